// One pass of the official computation scheme, first half: the employment income, the income
// totals, the special expenses, the extraordinary burdens and the taxable income, up to the
// income tax after credits and the tax on other payments of cross-border commuters.

#include "clsBerechnung.h"

#include "Rounding.h"
#include "Staffel.h"
#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// A count of the 16-bit kind: a result outside its range overflows, as it would there.
std::int16_t AlsInteger(long wert)
{
    if (wert < std::numeric_limits<std::int16_t>::min() || wert > std::numeric_limits<std::int16_t>::max())
        vb::Raise(vb::ErrOverflow);
    return static_cast<std::int16_t>(wert);
}

// The deductible percentage of extraordinary burdens by income. A year outside the parameter
// table gives 0 and a log line instead of ending the run.
std::int16_t SelbstbehaltProzent(double einkommen)
{
    try {
        return static_cast<std::int16_t>(
            modKonstante::Staffelwert(modKonstante::Selbstbehalt, einkommen, modKonstante::ParameterJahrIndex));
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clsBerechnung.BerechnungGesamt: ")
                                    + QString::number(e.number()) + QStringLiteral(" - ") + e.description()
                                    + QStringLiteral(" (Selbstbehalt)"));
        return 0;
    }
}

}  // namespace

void clsBerechnung::EinkommenBisTarif(bool KapitalTarif, bool TbAbzug, bool MitArbeitslosengeld)
{
    clsEingabefelder& ef = Eingabe();
    const int stellen = modKonstante::RundungsStellen;

    // Employment income.
    BerechneMehrkindZuschlag();
    WerbungskostenGesamt();
    WKP = 0.0;
    NS = Bezug_KV() * 6.0 / 7.0 + KZ2277() + KZ245() + Bezug_TUE() * 6.0 / 7.0 + Bezug_SV()
         + (MitArbeitslosengeld ? Arbeitslosengeld() : 0.0) + Bezug_DLScheck() * 6.0 / 7.0
         + Berechne_AGBeitrKindBetreuung();

    // The flat amount for income-related expenses tops up what was claimed, never beyond the
    // income itself.
    if (Arbeitnehmer() || Grenzgaenger()) {
        const double pauschale = Parameter(modKonstante::P_WKP);
        if (KZ277() > pauschale)
            WKP = 0.0;
        else if (NS < pauschale)
            WKP = std::max(NS - KZ277(), 0.0);
        else
            WKP = pauschale - KZ277();
    }

    double anteilUeberhang = 0.0;
    if (KZ351() != 0.0) {
        anteilUeberhang = KZ347() * GrenzSechstelUeberhang() / KZ351();
        KZ347abzglUeberhang = KZ347() - anteilUeberhang;
    }
    KZ2207 = KZ274() + KZ279() + KZ357() + anteilUeberhang;
    NS = NS - KZ277() - WKP - KZ2207;

    // Capital income.
    Eink_KV = KZ361() + KZ367();
    KZ2274 = 0.0;
    EndEink_KV = 0.0;
    KZ2213 = 0.0;
    KZ2337 = 0.0;
    KZ2332 = 0.0;
    if (KapitalTarif) {
        EndEink_KV = KZ369() + KZ366() + KZ444() + KZ448();
        KZ2213 = EndEink_KV;
        KZ2337 = KZ756() + KZ755() + KZ754() + KZ785() + KZ783() + KZ781();
    }
    SetKZ9221automat(QString());
    BeteiligungenSummen();
    KapitalertraegeKZ1503();
    KapitalvermoegenSummen();

    // Income totals. The kinds the notice shows are kept as the pass counts them: reading the
    // computations again after the run would write their parts once more.
    EinkuenfteLF = KZ310(false);
    EinkuenfteSA = KZ320(false);
    EinkuenfteGW = KZ330(false);
    EinkuenfteSonstige = KZ380();
    // Rental income (a sum over every property's expenses) and the income under the progression
    // proviso are read from the input alone, which no step of the pass writes: each is summed
    // once per pass, not at every use.
    const double kz370 = KZ370();
    const double kz440 = KZ440();
    SummeEk = EinkuenfteSA + EinkuenfteLF + EinkuenfteGW + NS + Eink_KV + EndEink_KV + KZ2337 + kz370 + EinkuenfteSonstige
              + KZ331() + V2D(ef.KZ341) + V2D(ef.KZ344) + V2D(ef.KZ342) + V2D(ef.KZ371) - KZ332() - V2D(ef.KZ346)
              - V2D(ef.KZ372) + KZ792();
    if (TbAbzug)
        SummeEk -= KZ386();
    SummeEk = SummeEk + KZ2223 + KZ2237 + KZ2232 + KZ2236 - KZ2224 + KZ2218 + KZ2221 + KZ2219 + KZ796();
    BerechneFBiG(EinkuenfteLF + EinkuenfteSA + EinkuenfteGW);
    SummeEk -= GrundfreibetragFBiG;

    SE = EinkuenfteSA + EinkuenfteLF + EinkuenfteGW + Eink_KV + EndEink_KV + KZ2337 + kz370 + EinkuenfteSonstige
         + (kz440 - KZ442()) + KZ792();
    if (TbAbzug)
        SE -= KZ386();
    SelbstEinkuenfte = SE - GrundfreibetragFBiG;
    VeranFreibetrag = VeranlagungsFreibetrag();
    GesamtbEink = SummeEk - VeranFreibetrag;

    // Special expenses, credited in the order of the return against what is left of the income.
    Topfsonderausgaben_absetzbar = SonderausgabenGesamt();
    KZ469_5 = modMaske::Runden(V2D(ef.KZ469) / 5.0, 0);
    {
        double rest = SummeEk;
        const std::array<std::pair<double*, double>, 10> posten{{
            {&KZ450anr, KZ450()},
            {&Topfsonderausgabenanr, Topfsonderausgaben_absetzbar},
            {&KZ458anr, KZ458()},
            {&KZ459anr, KZ459()},
            {&KZ451anr, KZ451()},
            {&KZ562anr, KZ562()},
            {&KZ563anr, KZ563()},
            {&KZ460anr, KZ460()},
            {&KZ469_5anr, KZ469_5},
            {&KZ462anr, V2D(ef.KZ462) + V2D(ef.Kep_KZ462)},
        }};
        for (const auto& [anrechenbar, betrag] : posten) {
            *anrechenbar = std::max(0.0, std::min(rest, betrag));
            rest -= *anrechenbar;
        }
    }
    // Losses carried forward count only up to 75 % of the income above them.
    const double kz419 = V2D(ef.KZ419);
    const double verlustgrenze = (GesamtbEink - kz419) * 75.0 / 100.0 + kz419;
    KZ469_5anr = std::max(0.0, std::min(verlustgrenze, KZ469_5anr));
    KZ462anr = std::max(0.0, std::min(verlustgrenze - KZ469_5anr, KZ462anr));
    SumSonder = KZ450anr + Topfsonderausgabenanr + KZ458anr + KZ459anr + KZ451anr + KZ562anr + KZ563anr + KZ460anr
                + KZ469_5anr + KZ462anr + KZ752();

    // Extraordinary burdens. They are collected before the base of the deductible is formed,
    // which subtracts those without deductible: the base then holds this pass's burdens, not
    // the ones a pass before left in the members.
    AussergewBel(AgBel_m_SB, AgBel_o_SB);
    double basis = GesamtbEink - AgBel_o_SB - SumSonder + KZ3220() - KZ3225() - KZ3226() + kz440;
    if (MitArbeitslosengeld)
        basis -= Arbeitslosengeld();
    // The children's allowance, read from the input alone, once for both of its uses.
    const double kinderfreibetrag = Kinderfreibetrag();
    sp34 = basis - kinderfreibetrag;
    if (sp34 < 0.0)
        sp34 = 0.0;
    MehrbelProz = SelbstbehaltProzent(sp34);
    if (Alleinverdiener() || Alleinerzieher() || AlleinverdienerohneKind())
        MehrbelProz = AlsInteger(MehrbelProz - 1L);
    MehrbelProz = AlsInteger(static_cast<long>(MehrbelProz) - KinderFB_6() - KinderUH_6());
    if (MehrbelProz < 0)
        MehrbelProz = 0;
    AgBel_nachAbzugSB = AgBel_m_SB - MehrbelProz * sp34 / 100.0;
    if (AgBel_nachAbzugSB < 0.0)
        AgBel_nachAbzugSB = 0.0;
    AgBel_Absetz = AgBel_o_SB + AgBel_nachAbzugSB;

    // Taxable income.
    Progressionsvorbehalt = Arbeitslosengeld() != 0.0 && kz440 != 0.0;
    Kinderfreib = kinderfreibetrag;
    Welteinkommen = kz440 + GesamtbEink - KZ2336 - SumSonder - AgBel_Absetz - Kinderfreib;
    VerstEink = Welteinkommen - kz440 + KZ2336;
    VerstEinkEcht = VerstEink;

    const double halbX = std::max(KZ310(false), 0.0) + std::max(KZ330(false), 0.0) + KZ341() + KZ342() - KZ332()
                         - KZ346();
    const double halbH = std::max(0.0, std::min(KZ793(), halbX));
    HalbStSatz = KZ423() + halbH + KZ802();
    if (KapitalTarif)
        HalbStSatz += KZ369() + KZ756();
    VerstEink_gerundet = modMaske::Runden(VerstEink, stellen);
    if (VerstEink_gerundet > 0.0)
        HalbStSatz = std::min(HalbStSatz, VerstEink_gerundet);

    // Tax. Income under the progression proviso is not taxed but counts for the rate: the
    // tariff applies to the income together with it, and the credit step applies its average
    // rate to the taxable income.
    Steuer_vorAB = TarifSteuer(kz440 != 0.0 ? modMaske::Runden(VerstEink_gerundet + kz440 - KZ2336, stellen)
                                            : VerstEink_gerundet);

    // The unemployment benefit: included as income (control computation), or the rest of the
    // year projected from the other income. The projection is formed before the tax of the
    // projected income reads it, so that the pass taxes its own projection.
    const double arbeitslosengeld = Arbeitslosengeld();
    if (arbeitslosengeld <= 0.0) {
        ErhEinkArbeitslos = 0.0;
        HinzurEinkArbeitslos = 0.0;
    } else if (MitArbeitslosengeld) {
        ErhEinkArbeitslos = 0.0;
        HinzurEinkArbeitslos = arbeitslosengeld;
    } else {
        if (ArbeitslosengeldTage > 364.0)
            ArbeitslosengeldTage = 364.0;
        const double w = (Arbeitnehmer() || Grenzgaenger()) ? WKP : 0.0;
        Hochrechnungsbasis = KZ320(false) + KZ310(false) + KZ330(false) + NS + w - V2D(ef.KZ3907);
        HinzurEinkArbeitslos = 0.0;
        ErhEinkArbeitslos = Hochrechnungsbasis * 365.0 / (365.0 - ArbeitslosengeldTage) - Hochrechnungsbasis;
        Steuer_vorAB = TarifSteuer(modMaske::Runden(kz440 + VerstEinkEcht - KZ2336 + ErhEinkArbeitslos, stellen));
    }
    Steuer_P33 = SteuerUndAbsetzbetraege(Steuer_vorAB);

    // The income for the rate is the one the tariff taxed. The control computation holds the
    // benefit in its income already (HinzurEinkArbeitslos only names it): added once more, the
    // notice showed a rate income higher by the whole benefit.
    Progressionseinkommen_ungerundet = VerstEink + ErhEinkArbeitslos + kz440 - KZ2336;
    Progressionseinkommen = modMaske::Runden(Progressionseinkommen_ungerundet, stellen);
    Steuer_P67 = SonstigeBezuegeGrenzgaenger();
}
