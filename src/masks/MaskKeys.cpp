#include "MaskKeys.h"

#include "MaskData.h"
#include "MaskTable.h"
#include "MaskTree.h"
#include "VbError.h"
#include "modDaten.h"

namespace modMaske {

QString KeyOhneLastSuffix(const QString& key, bool quiet)
{
    const qsizetype bar = key.lastIndexOf(QLatin1Char('|'));
    if (bar < 0) {
        if (!quiet)
            modDaten::ErrorLog.AddToLog(
                QStringLiteral("Warning in modMaske.KeyOhneLastSuffix: Key bereits ohne Suffix."));
        return key;
    }
    return bar == 0 ? key : key.left(bar);
}

int ErmittleBKArrInd(const QString& key)
{
    return modDaten::Maskentabelle().Finde(key);
}

bool IstMultipleVorlage(int index)
{
    return IstMultipleVorlage(modDaten::Maskentabelle().At(index));
}

bool IstMultipleVorlage(const BaumKnoten& r)
{
    if (!r.Multiple && !r.KindofMultipe)
        return false;
    // Asked for every node of a mask at every look-up of its instances: a plain loop, not the
    // general search (which costs more for names this short), from the end, where an instance's
    // name has its "|" a few characters before.
    const QChar* p = r.Name.constData();
    const qsizetype n = r.Name.size();
    if (n > 0 && p[n - 1] == QLatin1Char('|'))
        return true;
    for (qsizetype i = n - 1; i >= 0; --i)
        if (p[i] == QLatin1Char('|'))
            return false;
    return true;
}

bool KnotenExistiert(const QString& key)
{
    return modDaten::MaskenBaum().Exists(key);
}

int GrafikIndex(const QString& grafik)
{
    if (grafik == QLatin1String("a"))
        return 1;
    if (grafik == QLatin1String("e"))
        return 2;
    if (grafik == QLatin1String("u"))
        return 4;
    return 0;
}

}  // namespace modMaske
