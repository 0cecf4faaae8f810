/*
 * Thin wrappers that clear or set the seen flags of the records in modDaten::Maskentabelle, plus
 * one query of the mask database that maps a control name to the name of the mask holding it.
 */
#include "SeenFlags.h"

#include "MaskData.h"
#include "MaskDatabase.h"
#include "MaskErrors.h"
#include "VbError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace modMaske {

void WasSeenLoeschen()
{
    modDaten::Maskentabelle().GesehenLoeschen();
}

void SetzeGesehen(int index)
{
    modDaten::Maskentabelle().SetzeGesehen(index, true);
}

QString GetMaskeZuFeld(const QString& name)
{
    // The database at MaskDatabase::Path() is opened in this local object just for the one query
    // below.
    MaskDatabase database(MaskDatabase::Path());
    QSqlQuery q(database.db());
    // When several masks hold a control of that name, the first row of the table decides.
    q.prepare(QStringLiteral("SELECT Explorerliste.\"Name\" AS Maske FROM Controls "
                             "INNER JOIN Explorerliste ON Controls.\"Maske\" = Explorerliste.\"Index\" "
                             "WHERE Controls.\"Bezeichnung\" = ? ORDER BY Controls.rowid"));
    q.addBindValue(name);
    if (!q.exec())
        vb::Raise(masks::ErrMaskDatabase, QStringLiteral("Abfrage der Maske zu \"") + name
                                              + QStringLiteral("\" fehlgeschlagen: ") + q.lastError().text());
    // Only the first result row is read; with no matching row the result is an empty QString.
    return q.next() ? q.value(0).toString() : QString();
}

}  // namespace modMaske
