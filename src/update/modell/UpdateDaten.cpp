/*
 * Reads and writes the update settings row of the SQLite file at btsPfad. Both go through
 * MitDatenbank, which opens a fresh connection, runs one piece of work on a query and removes the
 * connection again, turning any failure into the fehler text.
 */
#include "UpdateDaten.h"

#include "modMain.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace update {

namespace {

// One connection for one reading or writing: the dialog and the check never share one.
template <class Arbeit>
bool MitDatenbank(const QString& pfad, bool schreiben, QString& fehler, Arbeit arbeit)
{
    // The file is checked before opening because SQLite would create an empty database for a
    // missing file.
    if (!QFileInfo(pfad).isFile()) {
        fehler = DateiFehltText(pfad);
        return false;
    }
    // A unique connection name keeps each call from clashing with any other connection that is
    // open.
    const QString name = QStringLiteral("update-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        if (!schreiben)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            fehler = db.lastError().text();
        } else {
            QSqlQuery q(db);
            ok = arbeit(q);
            if (!ok)
                fehler = q.lastError().text();
            db.close();
        }
    }
    // The connection may only be removed once db has left its scope; before that Qt still holds it
    // in use.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

}  // namespace

QString BtsPfad()
{
    return QDir(modMain::ProgramFolder()).filePath(QStringLiteral("bts.dll"));
}

QString DateiFehltText(const QString& pfad)
{
    return QStringLiteral("Datei '") + QDir::toNativeSeparators(pfad) + QStringLiteral("' nicht gefunden.");
}

bool IstAn(const QVariant& bolAuto)
{
    // Any nonzero value counts, so -1 means on just as 1 does.
    return !bolAuto.isNull() && bolAuto.toInt() != 0;
}

bool JederStart(const QVariant& intTage)
{
    return intTage.isNull() || intTage.toLongLong() == 0;
}

bool LiesUpdateDaten(const QString& btsPfad, UpdateDaten& daten, QString& fehler)
{
    // Reset first, so an empty table or a failure leaves vorhanden false.
    daten = UpdateDaten();
    return MitDatenbank(btsPfad, false, fehler, [&](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("SELECT bolAuto, intTage FROM UPDATEDATA ORDER BY rowid LIMIT 1")))
            return false;
        if (q.next()) {
            daten.vorhanden = true;
            daten.bolAuto = q.value(0);
            daten.intTage = q.value(1);
        }
        return true;
    });
}

bool SchreibeUpdateDaten(const QString& btsPfad, const QVariant& intTage, bool bolAuto, QString& fehler)
{
    return MitDatenbank(btsPfad, true, fehler, [&](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("SELECT rowid FROM UPDATEDATA ORDER BY rowid LIMIT 1")))
            return false;
        // An invalid or Null interval is stored as Null and anything else as an integer, e.g. 7
        // days stays 7.
        const QVariant tage = intTage.isValid() && !intTage.isNull() ? QVariant(intTage.toLongLong()) : QVariant();
        if (q.next()) {
            const qint64 zeile = q.value(0).toLongLong();
            // finish releases the SELECT so that the same query can be prepared again.
            q.finish();
            if (!q.prepare(QStringLiteral("UPDATE UPDATEDATA SET intTage = ?, bolAuto = ? WHERE rowid = ?")))
                return false;
            q.addBindValue(tage);
            q.addBindValue(bolAuto ? 1 : 0);
            q.addBindValue(zeile);
        } else {
            q.finish();
            if (!q.prepare(QStringLiteral("INSERT INTO UPDATEDATA (intTage, bolAuto) VALUES (?, ?)")))
                return false;
            q.addBindValue(tage);
            q.addBindValue(bolAuto ? 1 : 0);
        }
        return q.exec();
    });
}

}  // namespace update
