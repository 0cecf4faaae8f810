/*
 * Reads a tab-separated table with a fixed header, from bytes or from a Qt file or resource, into
 * numbered rows. Blank lines and lines starting with '#' are skipped; the first other line must
 * equal the header, and every later line needs as many cells, none empty. The first failure stops
 * reading and names the file and line in the error text.
 */
#include "Tabellendatei.h"

#include <QFile>
#include <QFileInfo>

namespace xmlexport {

bool LiesTabelle(const QByteArray& text, const QString& dateiname, const QStringList& kopf,
                 QList<Tabellenzeile>& zeilen, QString& fehler)
{
    zeilen.clear();
    fehler.clear();
    bool kopfGelesen = false;
    int nr = 0;
    for (const QByteArray& roh : text.split('\n')) {
        ++nr;
        // Line numbers count skipped lines too, so they match the file; a trailing carriage return
        // is dropped.
        const QString zeile = QString::fromUtf8(roh.endsWith('\r') ? roh.chopped(1) : roh);
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList zellen = zeile.split(QLatin1Char('\t'));
        const QString wo = dateiname + QStringLiteral(", Zeile ") + QString::number(nr) + QStringLiteral(": ");
        if (!kopfGelesen) {
            if (zellen != kopf) {
                fehler = wo + QStringLiteral("Kopfzeile „") + kopf.join(QLatin1Char(' ')) + QStringLiteral("“ erwartet");
                return false;
            }
            kopfGelesen = true;
            continue;
        }
        // An empty cell fails, so no value can be left blank.
        if (zellen.size() != kopf.size() || zellen.contains(QString())) {
            fehler = wo + QString::number(kopf.size()) + QStringLiteral(" gefüllte Spalten erwartet");
            return false;
        }
        zeilen.append({nr, zellen});
    }
    if (!kopfGelesen) {
        fehler = dateiname + QStringLiteral(": keine Kopfzeile");
        return false;
    }
    return true;
}

// Errors in the content name only the file name, not the full path.
bool LiesTabelle(const QString& ressource, const QStringList& kopf, QList<Tabellenzeile>& zeilen, QString& fehler)
{
    QFile datei(ressource);
    if (!datei.open(QIODevice::ReadOnly)) {
        zeilen.clear();
        fehler = ressource + QStringLiteral(": ") + datei.errorString();
        return false;
    }
    return LiesTabelle(datei.readAll(), QFileInfo(ressource).fileName(), kopf, zeilen, fehler);
}

}  // namespace xmlexport
