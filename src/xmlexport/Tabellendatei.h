#pragma once
// The program's own tables that ship inside it (the country list, the boxes of U30): tab-separated
// text, a header row naming the columns, then one row per line; empty lines and lines starting
// with "#" are comments. A table that does not have this shape is refused with its file's name,
// the line and why: it is part of the program, so a test reads every one of them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace xmlexport {

struct Tabellenzeile {
    int nr = 0;   // the line in the file, from 1
    QStringList zellen;
};

// True with the rows when the header equals kopf and every row has that many filled cells.
bool LiesTabelle(const QByteArray& text, const QString& dateiname, const QStringList& kopf,
                 QList<Tabellenzeile>& zeilen, QString& fehler);

// The same for a table of the program's resources (":/xmlexport/…").
bool LiesTabelle(const QString& ressource, const QStringList& kopf, QList<Tabellenzeile>& zeilen, QString& fehler);

}  // namespace xmlexport
