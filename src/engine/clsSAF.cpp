#include "clsSAF.h"

#include "WWCol.h"
#include "clsEingabefelder.h"
#include "Conversion.h"
#include "VariantOps.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modKonstante.h"

namespace modDaten {
std::unique_ptr<clsSAF> SAF;

const clsSAF& SAFGeprueft()
{
    if (!SAF)
        vb::Raise(vb::ErrObjectNotSet);
    return *SAF;
}
}  // namespace modDaten

namespace {

[[maybe_unused]] const bool kResetAngemeldet = [] {
    modDaten::AddResetHook([] { modDaten::SAF.reset(); });
    return true;
}();

// The small-business limits of § 6 Abs. 1 Z 27 UStG 1994 are read for the tax year. (They were
// once read at the 2002 entries, 22.000 and 25.300, which locked the opt-in to standard taxation
// for turnovers between 22.000 and 30.000, small-business turnovers since 2007.)
double Kleinunternehmergrenze()
{
    return modKonstante::P_UStKleinunternehmerFG(modKonstante::ParameterJahrIndex);
}

double KleinunternehmergrenzePlus15()
{
    return modKonstante::P_UStKleinunternehmerFG15(modKonstante::ParameterJahrIndex);
}

}  // namespace

double clsSAF::Umsatz(clsEingabefelder& ef)
{
    // The computed field's value, the total turnover of the annual VAT return.
    return V2D(ef.USumBem.Value());
}

bool clsSAF::UmsatzUeberschreitungKleinerGleich15Prozent(clsEingabefelder& ef) const
{
    const double umsatz = Umsatz(ef);
    return umsatz >= Kleinunternehmergrenze() && umsatz <= KleinunternehmergrenzePlus15();
}

bool clsSAF::UmsatzKleinerGleichRegelumsatz(clsEingabefelder& ef) const
{
    return Umsatz(ef) <= Kleinunternehmergrenze();
}

bool clsSAF::GenugKinderUndFBfuerMehrkindzuschlag(const clsEingabefelder& felder) const
{
    // The instances are the child nodes of the tree: values stored under keys of removed
    // children do not count.
    const clsKeys keys = felder.FBVon.GetMaskKeys();
    const int anzahl = keys.Count();
    const vb::Variant leer{QString()};
    int mitBeihilfe = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const vb::Variant key(keys.getItem(i));
        // Empty equals the empty text and Null compares as not true: neither counts.
        if (vb::Ne(felder.FBVon.item(key), leer) && vb::Ne(felder.FBBis.item(key), leer))
            ++mitBeihilfe;
    }
    return mitBeihilfe >= 3;
}

bool clsSAF::EinkommenKeinerGleichGrenzeMehrKindZuschl() const
{
    return false;
}

double clsSAF::V2D(const vb::Variant& TheVariant)
{
    return vb::AmountOrZero(TheVariant);
}
