// Checks of the depreciation of the assets of agriculture and forestry, self-employment and
// business, and of the disaster premium.

#include "CheckRoutines.h"
#include "PruefHilfen.h"
#include "clsEingabefelder.h"

namespace modPlausible {

using namespace pruefen;

void Check_LFAbschreib(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeAnlage({f.LFProzentLF, f.LFVerwendeLF, f.LFAnschaffungskosten, f.LFAnschaffungsdatum, f.LFInbetriebnahme,
                  f.LFNutzungsdauer, &f.LFKSP},
                 suffix, QStringLiteral("LFAbschreib") + suffix);
}

void Check_SAAbschreib(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeAnlage({f.SAProzentSA, f.SAVerwendeSA, f.SAAnschaffungskosten, f.SAAnschaffungsdatum, f.SAInbetriebnahme,
                  f.SANutzungsdauer, &f.SAKSP},
                 suffix, QStringLiteral("SAAbschreib") + suffix);
}

void Check_BEAbschreib(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeAnlage({f.BEProzentBE, f.BEVerwendeBE, f.BEAnschaffungskosten, f.BEAnschaffungsdatum, f.BEInbetriebnahme,
                  f.BENutzungsdauer, nullptr},
                 suffix, QStringLiteral("BEAbschreib") + suffix);
}

void Check_KSPMaske(const QString& suffix)
{
    // Reported under the instance's own node: a message under the bare mask name marked no node,
    // since the tree has only the instances of this mask.
    if (VorKatastrophenStichtag(Wert(Felder().KatastrophDatum, suffix)))
        MeldeKatastrophenpraemie(QStringLiteral("KSPMaske") + suffix);
}

}  // namespace modPlausible
