// The boxes of the return as numbers: one field, the field plus its counterpart of the partner
// edition's masks (Kep_…), or a sum over the instances of a repeatable mask. Nothing is rounded
// here; the run rounds where the law says so.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"

#include <algorithm>

namespace {

clsEingabefelder& Felder()
{
    return modDaten::AktuelleEingabefelder();
}

}  // namespace

// ---- one field, same name --------------------------------------------------------------------

double clsBerechnung::KZ309() { return V2D(Felder().KZ309); }
double clsBerechnung::KZ377() { return V2D(Felder().KZ377); }
double clsBerechnung::KZ451() { return V2D(Felder().KZ451); }
double clsBerechnung::KZ562() { return V2D(Felder().KZ562); }
double clsBerechnung::KZ563() { return V2D(Felder().KZ563); }
double clsBerechnung::KZ725() { return V2D(Felder().KZ725); }
double clsBerechnung::KZ754() { return V2D(Felder().KZ754); }
double clsBerechnung::KZ755() { return V2D(Felder().KZ755); }
double clsBerechnung::KZ756() { return V2D(Felder().KZ756); }
double clsBerechnung::KZ760() { return V2D(Felder().KZ760); }
double clsBerechnung::KZ781() { return V2D(Felder().KZ781); }
double clsBerechnung::KZ783() { return V2D(Felder().KZ783); }
double clsBerechnung::KZ785() { return V2D(Felder().KZ785); }
double clsBerechnung::KZ792() { return V2D(Felder().KZ792); }
double clsBerechnung::KZ796() { return V2D(Felder().KZ796); }
double clsBerechnung::KZ799() { return V2D(Felder().KZ799); }
double clsBerechnung::KZ858() { return V2D(Felder().KZ858); }
double clsBerechnung::KZ859() { return V2D(Felder().KZ859); }
double clsBerechnung::KZ860() { return V2D(Felder().KZ860); }
double clsBerechnung::KZ861() { return V2D(Felder().KZ861); }
double clsBerechnung::KZ899() { return V2D(Felder().KZ899); }
double clsBerechnung::Kep_KZ899() { return V2D(Felder().Kep_KZ899); }
double clsBerechnung::KZ900() { return V2D(Felder().KZ900); }
double clsBerechnung::KZ901() { return V2D(Felder().KZ901); }
double clsBerechnung::KZ931() { return V2D(Felder().KZ931); }
double clsBerechnung::KZ934() { return V2D(Felder().KZ934); }
double clsBerechnung::KZ935() { return V2D(Felder().KZ935); }

// ---- one field under another name -----------------------------------------------------------

double clsBerechnung::KZ331() { return V2D(Felder().NichtAusglVerl); }
double clsBerechnung::KZ332() { return V2D(Felder().WarteTasteVerr); }
double clsBerechnung::KZ361() { return V2D(Felder().EinkKvPflOKESt); }
double clsBerechnung::KZ364() { return V2D(Felder().EinkKvEndbKESt); }
double clsBerechnung::KZ365() { return V2D(Felder().KEStAnrechenb); }
double clsBerechnung::KZ366() { return V2D(Felder().EinkKvEndbVoll); }
double clsBerechnung::KZ367() { return V2D(Felder().EinkKvPflKESt); }
double clsBerechnung::KZ369() { return V2D(Felder().EinkKvEndbHalb); }
double clsBerechnung::KZ375() { return V2D(Felder().TbErbSt); }
double clsBerechnung::KZ386() { return V2D(Felder().TbBetrag); }

// The registry computes its code 757 from the four parts of the form.
double clsBerechnung::KZ757()
{
    return V2D(Felder().KZ757.Value());
}

// Months of family allowance of the taxpayer, as a 16-bit count: halves go to the even
// neighbour, and a number that does not fit raises the overflow error (6) to the caller.
std::int16_t clsBerechnung::SelbstFBMonate()
{
    return vb::CInt(vb::Variant(V2D(Felder().FBStPflMonate)));
}

// The box has no input of its own in this year's return.
double clsBerechnung::KZ793()
{
    return 0.0;
}

// ---- own entry plus the partner edition's ----------------------------------------------------

double clsBerechnung::KZ460() { return V2D(Felder().SoAuStB) + V2D(Felder().Kep_KZ460); }
double clsBerechnung::KZ459() { return V2D(Felder().SoAuForschung) + V2D(Felder().Kep_KZ459); }
double clsBerechnung::KZ444() { return V2D(Felder().EinkSeKZ444) + V2D(Felder().Kep_EinkSeKZ444); }
double clsBerechnung::KZ448() { return V2D(Felder().EinkSeKZ448) + V2D(Felder().Kep_EinkSeKZ448); }
double clsBerechnung::KZ409() { return V2D(Felder().EinkSeKZ409) + V2D(Felder().Kep_EinkSeKZ409); }
double clsBerechnung::KZ423() { return V2D(Felder().Tb37_38) + V2D(Felder().Kep_Tb37_38); }
double clsBerechnung::KZ395() { return V2D(Felder().TbAuslEinkStpfl) + V2D(Felder().Kep_TbAuslEinkStpfl); }
double clsBerechnung::KZ396() { return V2D(Felder().TbAnrbAuslSt) + V2D(Felder().Kep_TbAnrbAuslSt); }
double clsBerechnung::KZ3389() { return V2D(Felder().ZZ2Vorsteuer) + V2D(Felder().Kep_ZZ2Vorsteuer); }

// Church contributions count up to the yearly ceiling (§ 18 Abs. 1 Z 5 EStG 1988).
double clsBerechnung::KZ458()
{
    const double beitrag = V2D(Felder().SoAuKirch) + V2D(Felder().Kep_KZ458);
    return std::min(beitrag, Parameter(modKonstante::P_SoAKircheFB));
}

// ---- sums over instances ----------------------------------------------------------------------

double clsBerechnung::KZ455()
{
    return V2D(Felder().VersHoeherV) + Felder().VersPraem.NumericMaskSum();
}

double clsBerechnung::KZ456()
{
    return Felder().DWohnrRueckz.NumericMaskSum() + Felder().WohnrZahl.NumericMaskSum();
}

double clsBerechnung::KZ465()
{
    return Felder().GenussZahl.NumericMaskSum();
}

double clsBerechnung::KZ442()
{
    return Felder().EinkNsaAuslTaetigkeit.NumericMaskSum();
}

double clsBerechnung::KZ3226()
{
    return Felder().EinkNsa226.NumericMaskSum();
}

// The partner edition's amount is read like every other input: a text that is no number counts
// as 0 instead of ending the whole run with a type mismatch.
double clsBerechnung::KZ450()
{
    return Felder().FreiwVersZahl.NumericMaskSum() + Felder().FreiwVersZahl2.NumericMaskSum()
           + V2D(Felder().Kep_KZ450);
}

// Income exempt under a double-taxation agreement, which only raises the rate.
double clsBerechnung::KZ440()
{
    return V2D(Felder().KZ440) + V2D(Felder().KZ453) + Felder().EinkNsaAuslTaetigkeit.NumericMaskSum()
           + V2D(Felder().Kep_DbaAndStaat);
}

// ---- capital income of the annex E1kv ---------------------------------------------------------

double clsBerechnung::E1kv_SaldoInland()
{
    auto& f = Felder();
    return V2D(f.KZ862) + V2D(f.KZ864) - V2D(f.KZ891) + V2D(f.KZ893) - V2D(f.KZ895) + V2D(f.KZ897) + V2D(f.KZ936);
}

double clsBerechnung::E1kv_SaldoAusland()
{
    auto& f = Felder();
    return V2D(f.KZ863) + V2D(f.KZ865) - V2D(f.KZ892) + V2D(f.KZ894) - V2D(f.KZ896) + V2D(f.KZ898) + V2D(f.KZ937)
           + V2D(f.Kep_KZ859_937);
}

double clsBerechnung::KapErtrInlandNeu()
{
    auto& f = Felder();
    return V2D(f.Kep_KZ858_859) + V2D(f.Kep_KZ860_861) + V2D(f.Kep_KZ862_898);
}

// ---- wage tax ---------------------------------------------------------------------------------

// The wage tax of the slips, plus the tax that sickness benefit and military pay would have
// borne above their tax-free days: those are paid out without wage tax but are credited as if
// it had been withheld.
double clsBerechnung::KZ3260()
{
    auto& f = Felder();
    double summe = f.ZZ3Lohnsteuer.NumericMaskSum();
    // The rate that the wage tax would have taken from them (§ 69 Abs. 2 and 3 EStG 1988).
    const double satz = Parameter(modKonstante::P_LStSatzBezuege);
    const double krank
        = V2D(f.EinkNsaKrGeldH) - V2D(f.ZZ8EinkNsaKrTag) * Parameter(modKonstante::P_KrankGFB);
    if (krank > 0.0)
        summe += krank * satz;
    const double heer
        = V2D(f.EinkNsaBhH) - V2D(f.ZZ8EinkNsaBHTag) * Parameter(modKonstante::P_HeerGFB);
    if (heer > 0.0)
        summe += heer * satz;
    return summe;
}

// ---- further boxes ------------------------------------------------------------------------------

double clsBerechnung::KZ435() { return V2D(Felder().AgBelEigTaxi); }
double clsBerechnung::KZ436() { return V2D(Felder().AgBelEheTaxi); }
double clsBerechnung::KZ449() { return V2D(Felder().FbBH); }
double clsBerechnung::KZ453() { return V2D(Felder().KZ453); }
double clsBerechnung::KZ551() { return V2D(Felder().KZ551); }
double clsBerechnung::KZ552() { return V2D(Felder().KZ552); }
double clsBerechnung::KZ553() { return V2D(Felder().KZ553); }
double clsBerechnung::KZ572() { return V2D(Felder().KZ572); }
double clsBerechnung::KZ573() { return V2D(Felder().KZ573); }
double clsBerechnung::KZ574() { return V2D(Felder().KZ574); }
double clsBerechnung::KZ575() { return V2D(Felder().KZ575); }
double clsBerechnung::KZ576() { return V2D(Felder().KZ576); }
double clsBerechnung::KZ580() { return V2D(Felder().KZ580); }
double clsBerechnung::KZ581() { return V2D(Felder().KZ581); }
double clsBerechnung::KZ582() { return V2D(Felder().KZ582); }
double clsBerechnung::KZ583() { return V2D(Felder().KZ583); }
double clsBerechnung::KZ584() { return V2D(Felder().KZ584); }
double clsBerechnung::KZ585() { return V2D(Felder().KZ585); }
double clsBerechnung::Kep_SaldoKZ57x() { return V2D(Felder().Kep_SaldoKZ57x); }
double clsBerechnung::Kep_KZ575() { return V2D(Felder().Kep_KZ575); }
double clsBerechnung::Kep_KZ576() { return V2D(Felder().Kep_KZ576); }
double clsBerechnung::KZ762() { return V2D(Felder().KZ762); }
double clsBerechnung::KZ791() { return V2D(Felder().KZ791); }
double clsBerechnung::KZ794() { return V2D(Felder().KZ794); }
double clsBerechnung::KZ795() { return V2D(Felder().KZ795); }
double clsBerechnung::KZ936() { return V2D(Felder().KZ936); }
double clsBerechnung::KZ937() { return V2D(Felder().KZ937); }
double clsBerechnung::KZ856() { return V2D(Felder().KZ856) + V2D(Felder().Kep_KZ856); }
double clsBerechnung::KZ857() { return V2D(Felder().KZ857) + V2D(Felder().Kep_KZ857); }

// The box is printed empty this year.
double clsBerechnung::KZ457() { return 0.0; }

// Costs of a wheelchair less what was refunded; a refund above the costs stays negative.
double clsBerechnung::KZ476()
{
    return V2D(Felder().AgBelEigRoll) - V2D(Felder().AgBelEigErs);
}

// The expenses of the rental annex E16 as entered; no currency is converted.
double clsBerechnung::E16SumATSGesamt()
{
    return Felder().E16Sum.NumericMaskSum();
}

// ---- family home trips --------------------------------------------------------------------------

// The creditable amounts of the income-related expenses of the kind "Familienheimfahrten".
// A creditable amount that is no number counts 0, as every other input does.
double clsBerechnung::KZ300ohneLimit()
{
    auto& f = Felder();
    const clsKeys keys = f.WBKAnrb.GetMaskKeys();
    const int anzahl = keys.Count();
    double summe = 0.0;
    for (int i = 1; i <= anzahl; ++i) {
        const vb::Variant key(keys.getItem(i));
        if (vb::TextOf(f.WbkArt.item(key)).trimmed() == QStringLiteral("Familienheimfahrten"))
            summe += V2D(f.WBKAnrb.item(key));
    }
    return summe;
}

// Home trips count up to the highest commuter allowance of the year (§ 20 Abs. 1 Z 2 lit. e
// EStG 1988).
double clsBerechnung::KZ300()
{
    return std::min(KZ300ohneLimit(), Parameter(modKonstante::P_PendlerG60));
}
