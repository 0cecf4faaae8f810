// The income of one income kind as the return shows it (boxes 310, 320, 330, 370 and 380):
// the profit of the kind with its participations and the further boxes of the kind. The sums run
// left to right in the order of the form; nothing is rounded.
//
// The profit is asked of this engine itself, not through the registry's computed profit field
// (which asks the engine modDaten holds): the allowance member the form value takes back is the
// one the same call has just written.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "WWCol.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

double clsBerechnung::KZ310(bool Formular)
{
    const double gewinn = BerechneGewinn(QStringLiteral("LF"), true, false);
    clsEingabefelder& ef = Eingabe();
    double r = ef.EinkLfGe_NotBV_NumericMaskSum();
    r = r + V2D(ef.EinkLfEu) + gewinn;
    r = r - V2D(ef.KZ312) - V2D(ef.KZ311) - V2D(ef.EinkLfGew24_4);
    r = r + V2D(ef.ZZ9EinkLFKZ314) + V2D(ef.KZ780) + V2D(ef.KZ917) + V2D(ef.KZ500);
    // The form shows the income before the automatic basic allowance (the member is 0 or
    // negative).
    if (Formular)
        r = r - GewinnFBLF;
    return r + V2D(ef.Kep_EinkLfEASumme);
}

double clsBerechnung::KZ320(bool Formular)
{
    const double gewinn = BerechneGewinn(QStringLiteral("SA"), true, false);
    clsEingabefelder& ef = Eingabe();
    double r = ef.EinkSaGe_NotBV_NumericMaskSum();
    r = r + V2D(ef.EinkSaEu) + gewinn;
    r = r - V2D(ef.KZ322) - V2D(ef.KZ321) - V2D(ef.EinkSaGew24_4);
    r = r + V2D(ef.ZZ9EinkSeKZ324);
    r = r - V2D(ef.SumPosEink23.Value());
    r = r + V2D(ef.KZ782) + V2D(ef.KZ501) + V2D(ef.KZ918);
    if (Formular)
        r = r - GewinnFBSE;
    return r + V2D(ef.Kep_EinkSaEASumme);
}

namespace {

// The full lump-sum profit of the trade businesses that use it: turnover-based amounts plus the
// transition amount, less the lump-sum expenses; never below 0 in total.
double VollpauschalierteGewinne(const clsBerechnung& engine, clsEingabefelder& ef)
{
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    const clsKeys betriebe = engine.Instanzen(ef.BetriebName);
    for (const QString& k : betriebe.Items()) {
        if (!vb::IsTicked(At(ef.VollpauschCheck, k)))
            continue;
        a += clsBerechnung::V2D(At(ef.KZ9005, k));
        b += clsBerechnung::V2D(At(ef.KZ9006, k));
        const vb::Variant kz9010 = At(ef.KZ9010, k);
        c += clsBerechnung::V2D(kz9010);
        // Box 9020 belongs to a transition and counts only with a transition amount entered.
        if (!vb::IsEmptyText(kz9010))
            d += clsBerechnung::V2D(At(ef.KZ9020, k));
        e += clsBerechnung::V2D(At(ef.KZ9242VP, k));
        f += clsBerechnung::V2D(At(ef.KZ9021, k));
    }
    const double s = a + b + c + d - e - f;
    return s > 0 ? s : 0.0;
}

}  // namespace

double clsBerechnung::KZ330(bool Formular)
{
    const double gewinn = BerechneGewinn(QStringLiteral("GW"), true, false);
    clsEingabefelder& ef = Eingabe();
    const double pauschal = VollpauschalierteGewinne(*this, ef);
    double r = ef.EinkGwGe_NotBV_NumericMaskSum();
    r = r + V2D(ef.EinkGwEu) + gewinn;
    r = r - V2D(ef.KZ328) - V2D(ef.KZ327) - V2D(ef.EinkGwGew24_4);
    r = r + V2D(ef.zz9EinkGwKz326) + V2D(ef.KZ784) + pauschal + V2D(ef.KZ502) + V2D(ef.KZ919);
    if (Formular)
        r = r - GewinnFBGW;
    return r + V2D(ef.Kep_EinkGwEASumme);
}

double clsBerechnung::KZ370()
{
    clsEingabefelder& ef = Eingabe();
    double r = ef.EinkVvMit_NotBV_NumericMaskSum();
    r = r + (Summe(ef.KZ9460) - Summe(ef.VermWKSumme));
    r = r + V2D(ef.EinkVvSonst);
    r = r - V2D(ef.ZZ7Einkvvvert3j);
    r = r + V2D(ef.ZZ9EinkVvVert3JVorj);
    r = r - Summe(ef.KZ9030E1b);
    r = r + Summe(ef.KZ9955);
    return r + V2D(ef.Kep_VermUeberschussVerlust);
}

namespace {

// Other income up to a limit is tax-free and the return only marks it (the "code"). A text that
// is no number is treated as not entered.
struct Grenzbetrag {
    double betrag = 0;
    bool code = false;
};

Grenzbetrag NachGrenze(const vb::Variant& eingabe, double grenze)
{
    if (vb::IsEmptyText(eingabe) || !vb::IsNumeric(eingabe))
        return {};
    const double wert = vb::CDbl(eingabe);
    if (wert > grenze)
        return {wert, false};
    return {0, true};
}

}  // namespace

// Writes its parts at every call, also back to 0 and False, so that the members always show
// the inputs of this call (a KZ801 lowered below its limit no longer counts).
double clsBerechnung::KZ380()
{
    clsEingabefelder& ef = Eingabe();
    KZ1800 = V2D(ef.KZ800);
    const Grenzbetrag kz801 = NachGrenze(ef.KZ801, Parameter(modKonstante::P_SpekFG));
    KZ1801 = kz801.betrag;
    KZ1801code = kz801.code;
    KZ1802 = KZ802();
    const Grenzbetrag kz803 = NachGrenze(ef.KZ803, Parameter(modKonstante::P_LeistungenFG));
    KZ1803 = kz803.betrag;
    KZ1803code = kz803.code;
    BegruendungsCode = KZ1801code || KZ1803code;
    KZ1804 = V2D(ef.KZ804);
    return KZ1801 + KZ1800 + KZ1802 + KZ1803 + KZ1804 + KZ1503 + V2D(ef.Kep_EinkSonstEK);
}
