/*
 * Builds and reads the starter's argument and lists the packages waiting in a folder.
 */
#include "Argumente.h"

#include "Definitionen.h"

#include <QDir>

namespace updater {

QString StarterArgument(const QString& programmOhneEndung)
{
    return QStringLiteral("-") + programmOhneEndung + QStringLiteral(" #") + kToDoRelativ;
}

std::optional<Argumente> ZerlegeArgument(const QString& text)
{
    const qsizetype raute = text.indexOf(QLatin1Char('#'));
    if (text.size() <= 1 || raute < 0)
        return std::nullopt;
    // The path begins after the first "-" and ends before the blank in front of " #".
    const qsizetype strich = text.indexOf(QLatin1Char('-'));
    Argumente a;
    // For -C:/P/prog #/x the path is C:/P/prog; without a "-", strich is -1 and the path starts at
    // the first character.
    a.ProgramPath = text.mid(strich + 1, raute - 1 - (strich + 1)).trimmed();
    a.UpdateFolder = text.mid(raute + 1);
    return a;
}

QStringList WartendePakete(const QString& ordner)
{
    QStringList namen;
    // Sorted by name; only names NameAusPaket accepts remain.
    const QStringList dateien = QDir(ordner).entryList({QStringLiteral("Pelnor_*.tar.gz")}, QDir::Files, QDir::Name);
    for (const QString& d : dateien)
        if (NameAusPaket(d))
            namen << d;
    return namen;
}

}  // namespace updater
