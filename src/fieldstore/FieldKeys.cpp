/*
 * Splits keys at their first "|"; KeyOhneSuffix returns the name part alone and, unless quiet,
 * logs when the key had no suffix.
 */
#include "FieldKeys.h"

#include "modDaten.h"

namespace modMaske {

void ZerlegeKey(const QString& key, QString& name, QString& suffix)
{
    const qsizetype bar = key.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        name = key;
        suffix.clear();
        return;
    }
    name = key.left(bar);
    // The suffix keeps its "|": "Inner|2|1" gives "Inner" and "|2|1".
    suffix = key.mid(bar);
}

QString KeyOhneSuffix(const QString& key, bool quiet)
{
    const qsizetype bar = key.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        return key.left(bar);
    if (!quiet)
        modDaten::ErrorLog.AddToLog(
            QStringLiteral("Warning in modMaske.KeyOhneSuffix: Key ist bereits ohne Suffix"));
    return key;
}

}  // namespace modMaske
