/*
 * Has the engine recompute the receipt totals of each business that keeps receipts, taking the
 * instance keys from BetriebName in the open client's registry.
 */
#include "BelegeSummen.h"

#include "Conversion.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

namespace modMaske {

void BerechneBelegeSummen()
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    clsBerechnung& engine = *modDaten::Berechnung;
    const clsKeys keys = ef.BetriebName.GetMaskKeys();
    const int n = keys.Count();
    for (int i = 1; i <= n; ++i) {
        const QString key = keys.getItem(i);
        const vb::Variant* beleg = ef.BetriebBelegCheck.Stored(key);
        if (beleg == nullptr || vb::TextOf(*beleg) != QLatin1String("1"))
            continue;
        // The engine names a business by its number, without the "|".
        const QString nummer = key.mid(1);
        engine.BerechneBelegeNeu(nummer, QStringLiteral("Ein"));
        engine.BerechneBelegeNeu(nummer, QStringLiteral("Aus"));
    }
}

}  // namespace modMaske
