/*
 * Reads support.tsv line by line and returns the second field of the first line whose first field
 * equals the key; lines without exactly two tab-separated fields are skipped.
 */
#include "Support.h"

#include "modMain.h"

#include <QDir>
#include <QFile>

namespace update {

QString SupportText(const QString& schluessel)
{
    QFile datei(QDir(modMain::ProgramFolder()).filePath(QStringLiteral("support.tsv")));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!datei.atEnd()) {
        const QStringList teile = QString::fromUtf8(datei.readLine()).trimmed().split(QLatin1Char('\t'));
        if (teile.size() == 2 && teile[0] == schluessel)
            return teile[1];
    }
    return QString();
}

}  // namespace update
