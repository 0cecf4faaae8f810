// One pass of the official computation scheme, second half: the taxes at the special rate of
// 25 %, the crediting of foreign and withheld taxes, the assessed income tax and the payable or
// refundable amount.

#include "clsBerechnung.h"

#include "Decimal.h"
#include "Rounding.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <algorithm>

namespace {

// The special rate in per cent (25 %).
double SondersteuerSatz()
{
    return modKonstante::P_SondersteuerSatz.ImSteuerjahr();
}

// The tax at the special rate, rounded to the cent.
double Sondersatz(double basis)
{
    return modMaske::Runden(basis * SondersteuerSatz() / 100.0, 2);
}

double HalbGerade(double x, int stellen)
{
    return vb::decimal::Round(x, stellen, vb::decimal::Mode::HalfEven);
}

}  // namespace

void clsBerechnung::SondersteuernUndZahllast(bool KapitalTarif)
{
    clsEingabefelder& ef = Eingabe();

    // Only a tariff pass credits the child credit paid with the capital income; every pass
    // computes it anew, so that a final-taxation pass that wins does not show the credit of the
    // tariff pass before it.
    AnrechKZ364 = 0.0;

    // Taxes at the special rate.
    Steuer_Eigenkapitalverzinsung = Sondersatz(V2D(ef.KZ403));
    KZ2331 = Sondersatz(KZ409());
    Steuer_WertpapierFest = Sondersatz(KZ503());
    Steuer_KapitalAusl = KapitalTarif ? 0.0 : Sondersatz(KZ783() + KZ781() + KZ785() + KZ754());
    KZ2274 += Sondersatz(KZ760());

    // Withheld taxes on capital income count up to the special-rate tax of that income.
    AnrechQuellenSt = std::min(KZ757(), Sondersatz(V2D(ef.KZ781) + V2D(ef.KZ754) + V2D(ef.KZ783) + V2D(ef.KZ785)));
    const double s900 = KZ901() + KZ900() + KZ931() + V2D(ef.Kep_KZ900_901) + V2D(ef.Kep_KZ931) + V2D(ef.Kep_KZ942);
    if (!ef.OPT_27A) {
        const double f = KZ859() + E1kv_SaldoAusland() + KZ861() + KZ935();
        AnrechQuellenSt += std::min(HalbGerade(f * SondersteuerSatz() / 100.0, 2), s900);
    } else if (KZ2218 != 0.0 || KZ2221 != 0.0) {
        const double g = KZ2221 + KZ2218 + KZ2219 - KZ858() - KZ860() - KZ934() - E1kv_SaldoInland();
        if (!(g > GesamtbEink)) {
            const double satz = HalbGerade(DSatz * 100.0, 2);
            const double hoechstens = HalbGerade(satz * g / 100.0, 2);
            AnrechQuellenSt += hoechstens <= s900 ? hoechstens : s900;
        }
    }

    // Foreign tax, credited up to the tax that falls on the foreign income.
    double grenze = 0.0;
    const double auslSteuer = KZ377() + KZ396();
    const double auslEinkommen = KZ359() + KZ395();
    if (auslSteuer > 0.0) {
        if (NS <= 0.0) {
            grenze = VerstEinkEcht <= auslEinkommen ? std::max(Steuer_nachAB, 0.0)
                                                    : std::max(auslEinkommen * DSatz, 0.0);
        } else {
            grenze = (auslEinkommen > 0.0 && VerstEinkEcht <= auslEinkommen) ? Steuer_nachAB
                                                                              : std::max(auslEinkommen * DSatz, 0.0);
        }
    }
    AnrechAuslSt = std::min(grenze, auslSteuer);
    AnrechAuslSt = std::max(AnrechAuslSt - KZ775(), 0.0);
    // Each of these writes its rate or base into a member that the notice shows; computed once.
    Steuer_Grenzgaenger = KZ2466() + KZ2666() + KZ2667() + KZ2465();
    const double steuerSumme = Steuer_P67 + Steuer_P33 + Steuer_Grenzgaenger
                               + Steuer_Eigenkapitalverzinsung + Steuer_KZ409 + Steuer_KapitalAusl;
    AnrechAuslSt += std::max(0.0, std::min(steuerSumme, std::max(KZ358(), 0.0)));

    if (KapitalTarif) {
        // Capital income at the tariff: its withheld tax counts up to the average rate.
        const double r1 = std::max(modMaske::Runden(DSatz, 4), 0.0);
        const double r2 = std::max(modMaske::Runden(DSatz2, 4), 0.0);
        const double alleinverdiener = AlleinverdienerEheg() ? Parameter(modKonstante::P_AVAB) : 0.0;
        const double kinderabsetz = Parameter(modKonstante::P_KAB) * SelbstFBMonate();
        if (KZ364() > kinderabsetz + alleinverdiener)
            AnrechKZ364 = KZ364() - alleinverdiener - kinderabsetz;
        KZ2274 += AnrechKZ364;

        const auto anrechnen = [this](double einkommen, double satz, double einbehalten, double hoechstens) {
            AnrechQuellenSt += std::min(std::min(modMaske::Runden(einkommen * satz, 2), einbehalten), hoechstens);
        };
        anrechnen(KZ755(), r1, KZ758(), std::max(steuerSumme, 0.0));
        anrechnen(KZ756(), r2, KZ759(), std::max(steuerSumme, 0.0));
        anrechnen(KZ366(), r1, KZ773(), std::max(steuerSumme - KZ2274, 0.0));
        anrechnen(KZ369(), r2, KZ774(), std::max(steuerSumme - KZ2274, 0.0));
        // The foreign capital balance of this engine: a run on another engine than the one
        // modDaten holds must not read that one's balance.
        AnrechQuellenSt += std::min(KZ900() + KZ901(), Sondersatz(E1kv_SaldoAusland()));
    } else {
        Steuer_KapitalAusl += Sondersatz(KZ756() + KZ755());
        AnrechQuellenSt += std::min(Sondersatz(KZ755()), KZ758());
        AnrechQuellenSt += std::min(Sondersatz(KZ756()), KZ759());
        if (KZ448() > 0.0)
            KZ2331 += Sondersatz(KZ448());
    }

    Steuer_KapitalErtrInland = std::max(Sondersatz(KapErtrInlandNeu()), 0.0);
    KZ2274 += KZ365();
    KZ2274 = KZ2274 + KZ899() + std::min(Steuer_KapitalErtrInland, Kep_KZ899());
    Steuer_SubstanzgewBetrKapitalAnlagen = std::max(Sondersatz(BerechneSubstanzgewBetrKapitalAnlagen()), 0.0);
    Steuer_SubstanzgewBetrGrdst = std::max(Sondersatz(BerechneSubstanzgewBetrGrdst()), 0.0);

    // The section 11a re-taxation is computed before the assessed tax adds it, so that both the
    // assessed tax and the payable amount hold this pass's total.
    BerechneP11aNachversteuerung();

    // The assessed tax holds each tax once: the 25 % on code 503 is KZ2235 (Steuer_WertpapierFest
    // is the same amount and once counted beside it).
    ESt_Bescheid = HalbGerade(Steuer_P67 + Steuer_P33 + Steuer_Grenzgaenger
                                  + Steuer_Eigenkapitalverzinsung + KZ2227 + KZ2235 + Steuer_KapitalAusl + Steuer_KZ409
                                  + KZ2331 + P11aNachversteuerungSum + Steuer_KapitalErtrInland + KZ2222
                                  + Steuer_SubstanzgewBetrKapitalAnlagen + Steuer_SubstanzgewBetrGrdst,
                              2);
    const double nachAusland = Steuer_P33 - AnrechAuslSt;
    AnrechKZ375 = nachAusland <= 0.0 ? 0.0 : std::min(KZ375(), nachAusland);

    // The payable amount is the assessed tax less the credits (and less the section 11a
    // re-taxation, which the amount due adds below). The substance gains of business capital
    // assets and of land leave the tariff profit; their 25 % tax is due here, or they were
    // taxed nowhere.
    // Stored in cents: a sum of amounts in cents is one in cents, but the doubles add up to a
    // binary tail (-14,2299999999996) that the notice and the tools would show.
    SteuerNachzahlung = modMaske::Runden(
        Steuer_P67 + Steuer_P33 + Steuer_Grenzgaenger + Steuer_Eigenkapitalverzinsung + Steuer_KZ409 + KZ2331
            + Steuer_KapitalAusl + Steuer_KapitalErtrInland + Steuer_SubstanzgewBetrKapitalAnlagen
            + Steuer_SubstanzgewBetrGrdst - (KZ3260() + AnrechKZ375 + KZ3389() + AnrechAuslSt + KZ2274 + AnrechQuellenSt)
            - KZ309() - KZ799() - Steuer_BetrKapitalInland - KZ2231 + KZ2227 + KZ2235 + KZ2222,
        2);

    BerechneFBiG(EinkuenfteLF + EinkuenfteSA + EinkuenfteGW);

    Abgabenschuld = modMaske::Runden(
        SteuerNachzahlung - BAOnichtfestsetzbar - KZ805Steuer - KZ806Steuer + P11aNachversteuerungSum, 0);
    Gutschrift = Abgabenschuld < 0.0 ? -Abgabenschuld : 0.0;
}
