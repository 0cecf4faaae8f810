// The tariff and credit step: the tariff tax of the taxable income, the average rates, the tax
// credits with their refundable parts, the commuter equalisation amount and the tax on other
// payments of cross-border commuters.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Decimal.h"
#include "Rounding.h"
#include "Tarif.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <algorithm>

namespace {

double HalbGerade(double x, int stellen)
{
    return vb::decimal::Round(x, stellen, vb::decimal::Mode::HalfEven);
}

}  // namespace

double clsBerechnung::TarifSteuer(double Einkommen)
{
    const modTarif::TarifErgebnis t = modTarif::Tarifberechnung(Einkommen);
    double* const stufe[] = {&ProgStufe1, &ProgStufe2, &ProgStufe3, &ProgStufe4, &ProgStufe5};
    double* const prozent[] = {&ProgProzent1, &ProgProzent2, &ProgProzent3, &ProgProzent4, &ProgProzent5};
    double* const steuer[] = {&ProgSteuer1, &ProgSteuer2, &ProgSteuer3, &ProgSteuer4, &ProgSteuer5};
    static_assert(modTarif::AnzahlStufen == 5, "the notice shows five tariff bands");
    for (std::size_t i = 0; i < 5; ++i) {
        *stufe[i] = t.stufe[i];
        *prozent[i] = t.prozent[i];
        *steuer[i] = t.steuer[i];
    }
    Steuer_P33_1 = t.steuerGesamt;
    Tarifsteuersatz = t.tarifsteuersatz;
    return Steuer_P33_1;
}

double clsBerechnung::SteuerUndAbsetzbetraege(double SteuerVorAB)
{
    const int stellen = modKonstante::RundungsStellen;
    double t0 = SteuerVorAB;
    const double kz440 = KZ440();

    // The income whose tariff tax T0 is: with a progression proviso the taxable income together
    // with the amount under the proviso (less the allowance share that falls on it), as the
    // caller taxed it.
    const double satzEinkommen =
        kz440 != 0.0 ? modMaske::Runden(ErhEinkArbeitslos + VerstEink_gerundet + kz440 - KZ2336, stellen)
                     : VerstEink_gerundet;

    // Progression proviso (§ 3 Abs. 3, § 33 Abs. 10 EStG): the income that only counts for the
    // rate sets the average rate before credits, and that rate taxes the taxable income alone.
    // Dividing T0 by the taxable income instead left the proviso without effect (18.000 with
    // 5.000 under the proviso gave 2.554,20 instead of 3.427,20).
    if (kz440 != 0.0) {
        const double basis = satzEinkommen;
        // Negative progression income (foreign losses) lowers the rate the same way. Left as it
        // was, the rate of a new engine is 0 and the whole tariff tax vanished.
        if (basis != 0.0) {
            DSatz = t0 / basis;
            DSatz2 = DSatz / 2.0;
        } else {
            DSatz = 0.0;
            DSatz2 = 0.0;
        }
        DSatz = std::max(DSatz, 0.0);
        DSatz2 = std::max(DSatz2, 0.0);
        if (VerstEinkEcht < 0.0 || VerstEink_gerundet < 0.0) {
            DSatz = 0.0;
            DSatz2 = 0.0;
        }
        DSatz = modMaske::Runden(DSatz, 4);
        DSatz2 = modMaske::Runden(DSatz2, 4);
        t0 = modMaske::Runden((VerstEinkEcht - HalbStSatz) * DSatz, 2) + modMaske::Runden(HalbStSatz * DSatz2, 2);
        Steuer_vorAB = t0;
    }

    AllgStAB = AllgSteuerabsetzbetrag(vb::Variant(modMaske::Runden(ErhEinkArbeitslos + VerstEink_gerundet, stellen)));
    AVAB_Wert = AlleinverdienerAbsetzbetrag();
    AEAB_Wert = AlleinerzieherAbsetzbetrag();
    UnterhaltsAB = UnterhaltsAbsetzbetrag();
    PendlerAB = PendlerEuroSumme();

    if (Arbeitnehmer()) {
        ANAB = AnrechnungAbsetzbetraege();
        GrenzGAB = 0.0;
    } else if (Grenzgaenger()) {
        GrenzGAB = AnrechnungAbsetzbetraege();
    } else {
        ANAB = AnrechnungAbsetzbetraege();
    }
    VerkehrsAB = VerkehrsAbsetzbetrag();
    PensAB = PensionistenAbsetzbetrag();

    SummeAB_anr = BerechneNegativsteuer(t0, negativsteuer);
    if (negativsteuer < 0.0 || t0 - SummeAB < 0.0)
        Steuer_nachAB = negativsteuer;
    else
        Steuer_nachAB = t0 - SummeAB_anr;

    // Income taxed abroad under a treaty that keeps the progression: the refund is reduced by
    // the tax that would fall on it, at most by the credits.
    const double kz725 = KZ725();
    if (kz725 > 0.0 && Steuer_nachAB < 0.0) {
        const double t = TarifSteuer(kz725 + VerstEink_gerundet);
        if (t > 0.0)
            Steuer_nachAB += std::min(modMaske::Runden(t, 2), SummeAB_anr);
        // The bands and the rate again of the income the pass taxed.
        TarifSteuer(satzEinkommen);
    }

    double ergebnis;
    if (kz440 == 0.0) {
        const double basis = modMaske::Runden(ErhEinkArbeitslos + VerstEink_gerundet, stellen);
        if (basis != 0.0) {
            DSatz = Steuer_nachAB / basis;
            DSatz2 = DSatz / 2.0;
        } else {
            DSatz = 0.0;
            DSatz2 = 0.0;
        }
        const int satzStellen = (HalbStSatz == 0.0 && ErhEinkArbeitslos == 0.0) ? 10 : 4;
        DSatz = modMaske::Runden(DSatz, satzStellen);
        DSatz2 = modMaske::Runden(DSatz2, satzStellen);
        if (Steuer_nachAB < 0.0)
            ergebnis = Steuer_nachAB;
        else
            ergebnis = modMaske::Runden((VerstEink_gerundet - HalbStSatz) * DSatz, 2) - Pendlerausgleichsbetrag
                       + modMaske::Runden(HalbStSatz * DSatz2, 2);
    } else {
        ergebnis = Steuer_nachAB - Pendlerausgleichsbetrag;
    }

    KZ805Steuer = HalbGerade(KZ805() * DSatz, 2);
    KZ806Steuer = HalbGerade(KZ806() * DSatz2, 2);
    return ergebnis;
}

double clsBerechnung::AnrechnungAbsetzbetraege()
{
    if (!Arbeitnehmer() && !Grenzgaenger())
        return 0.0;

    const double n = NS < 0.0 ? 0.0 : NS;
    const double n2 = n - SumSonder + KZ469_5anr + KZ462anr - AgBel_Absetz;
    double r = std::min(Parameter(modKonstante::P_ANAB), n * Tarifsteuersatz / 100.0);

    // The credit is limited to the tax on the income after deductions that the other credits
    // leave. The traffic credit is this pass's (the member is stored only after this step);
    // GrenzGAB and the refundable parts AEAB_anr and AVAB_anr are stored later in the pass from
    // this very credit, so they hold the pass before (0 in the first pass of a run).
    const double verkehr = VerkehrsAbsetzbetrag();
    const double pendler = PendlerEuroSumme();
    const double pension = PensionistenAbsetzbetrag();
    const double b = n2 * Tarifsteuersatz / 100.0;
    const double x = r + GrenzGAB + verkehr + pendler + pension - AEAB_anr - AVAB_anr;
    if (b < x)
        r = std::max(0.0, std::min(r, b - GrenzGAB - verkehr - pendler - pension - AEAB_anr - AVAB_anr));
    return r;
}

double clsBerechnung::BerechneNegativsteuer(double SteuerVorAB, double& Negativ)
{
    clsEingabefelder& ef = Eingabe();
    const double zuschlagBetrag = Parameter(modKonstante::P_PendlerZuschlag);

    AVAB_anr = 0.0;
    AEAB_anr = 0.0;
    // The share of the social-insurance contributions that is refunded, raised with a commuter
    // allowance.
    double satz = Parameter(modKonstante::P_NegStErstattung);
    double zuschlag = 0.0;

    // A commuter allowance raises the refund of contributions.
    bool pendler = Summe(ef.PendlerPauschSumme) > 0.0 || Summe(ef.PendlerPauschSummeE16) > 0.0
                   || Summe(ef.PendlerPauschSummeE17) > 0.0;
    if (!pendler) {
        const clsKeys keys = Instanzen(ef.PPAG);
        for (int i = 1; i <= keys.Count() && !pendler; ++i)
            pendler = vb::IsTicked(ef.PPAG.item(vb::Variant(keys.getItem(i))));
    }
    if (pendler) {
        zuschlag = zuschlagBetrag;
        satz = Parameter(modKonstante::P_NegStErstattungPendler);
        PendlerZuschlag = true;
    }

    const double beitraege = KZ3225() + KZ3230() + KZ3226() + KZ274() + KZ347abzglUeberhang + KZ357();
    const double hoechstens = Parameter(modKonstante::P_ANABNegSt) + zuschlag;
    if (Arbeitnehmer()) {
        ANAB_anr = std::min(hoechstens, beitraege * satz);
        if (GrenzGAB_anr > 0.0)
            GrenzGAB_anr = 0.0;
    } else if (Grenzgaenger()) {
        GrenzGAB_anr = std::min(hoechstens, beitraege * satz);
        if (ANAB_anr > 0.0)
            ANAB_anr = 0.0;
        if (ANAB > 0.0)
            ANAB = 0.0;
    }

    SummeAB = AllgStAB + AVAB_Wert + AEAB_Wert + UnterhaltsAB + VerkehrsAB + ANAB + GrenzGAB + PensAB + PendlerAB;

    double s;
    if (HalbGerade(SteuerVorAB, 4) - HalbGerade(SummeAB, 4) <= 0.0
        && (ANAB > 0.0 || GrenzGAB > 0.0 || ANAB_anr >= 0.0 || GrenzGAB_anr >= 0.0 || PendlerAB >= 0.0)) {
        if (Alleinerzieher())
            AEAB_anr = std::min(SummeAB - SteuerVorAB, AEAB_Wert);
        else if (KinderFB_6() >= 1)
            AVAB_anr = std::min(SummeAB - SteuerVorAB, AVAB_Wert);
        s = AVAB_anr + AEAB_anr + ANAB_anr + GrenzGAB_anr + PensAB;
        Negativ = -(AVAB_anr + AEAB_anr + ANAB_anr + GrenzGAB_anr);
    } else {
        s = SummeAB;
        Negativ = 0.0;
    }

    // A small tax left after the credits is reduced by the commuter equalisation amount, up to
    // the commuter supplement.
    const double x = HalbGerade(SteuerVorAB, 2) - s;
    if (x > 0.0 && x <= zuschlagBetrag && PendlerZuschlag && Negativ >= 0.0)
        Pendlerausgleichsbetrag = zuschlagBetrag - x;
    else
        Pendlerausgleichsbetrag = 0.0;

    EsGibtErfassteTopfSonderausgaben = KZ455() != 0.0 || KZ456() != 0.0 || KZ450() != 0.0 || KZ465() != 0.0
                                       || V2D(ef.Kep_SondAGSumme) != 0.0;
    return s;
}

double clsBerechnung::SonstigeBezuegeGrenzgaenger()
{
    const double freibetrag = Parameter(modKonstante::P_SZFB);
    const double freigrenze = Parameter(modKonstante::P_SZFG);
    const double dlScheck = Bezug_DLScheck() / 7.0;
    // Sums over the wage slips, read from the input alone: once each, not at every use.
    const double kz351 = KZ351();
    const double kz3220 = KZ3220();
    const double kz3225 = KZ3225();

    // The one-sixth rule: other payments up to a sixth of the regular ones are taxed at the
    // fixed rate.
    double sechstel = (GrenzBasisSechstel() + KZ210s() + kz351 - GrenzSechstelUeberhang() - kz3220) / 6.0 + dlScheck;
    if (kz351 != 0.0 && (kz3220 - kz3225 + dlScheck) > sechstel)
        sechstel = kz3220 - kz3225 + dlScheck;
    if (sechstel <= freigrenze)
        return 0.0;

    double q = kz3220 - kz3225 - KZ347abzglUeberhang - freibetrag + dlScheck;
    if (q < 0.0)
        q = 0.0;
    const double t = modTarif::SonstigeBezuegeSteuer(q);
    Steuer_P67_Solidar = modMaske::Runden(t, 2) - modMaske::Runden(q * modTarif::SonstigeBezuegeFestsatz() / 100.0, 2);

    // The tax on other payments is capped at a share (30 %) of the amount above the exemption
    // limit. It is a tax at a fixed rate like those at 25 %: assessed in cents, half a cent away
    // from 0 (unrounded, 6 % of an amount with cents left a tenth of a cent in the assessed tax).
    double z = dlScheck + kz3220 - freigrenze;
    if (z < 0.0)
        z = 0.0;
    const double hoechstens = z * Parameter(modKonstante::P_SoBezHoechstSatz) / 100.0;
    return modMaske::Runden((t - Steuer_P67_Solidar > hoechstens) ? hoechstens : t, 2);
}
