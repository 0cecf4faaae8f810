// Cross-border commuters: the codes of the foreign-income annex as euro totals over its
// instances, the one-sixth rule for other payments (§ 67 Abs. 1 and 2 EStG 1988) and the code
// 2277 built from them.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Decimal.h"
#include "Rounding.h"
#include "clsEingabefelder.h"

// The total of one amount field over the annex's instances in euros. A franc instance is
// converted at its own rate and rounded to the cent before it is added, as the form does; a franc
// instance without a usable rate adds nothing rather than dividing by 0. An instance whose franc
// box is not ticked counts as a euro instance.
double clsBerechnung::E17Summe(const WWCol& feld)
{
    auto& f = Eingabe();
    const clsKeys keys = Instanzen(f.E17EUR);
    const int anzahl = keys.Count();
    double summe = 0.0;
    for (int i = 1; i <= anzahl; ++i) {
        const vb::Variant key(keys.getItem(i));
        const double betrag = clsBerechnung::V2D(feld.item(key));
        if (vb::IsTicked(f.E17CHF.item(key))) {
            const double kurs = clsBerechnung::V2D(f.E17CHFKurs.item(key));
            if (kurs != 0.0)
                summe += modMaske::Runden(betrag / kurs, 2);
        } else {
            summe += betrag;
        }
    }
    return summe;
}

// The parts of the annex that leave its own scales and go to the tariff: pensions above the
// pension limit, the taxable two thirds of severance pay above it, other payments above the
// scale's limit and four fifths of the code 741.
double clsBerechnung::KZ742Sum()
{
    const double grenze = Parameter(modKonstante::P_GrenzGPensionsG);
    double s = KZ742();
    if (KZ356() > grenze)
        s = s + KZ356() - KZ737();
    if (KZ738() > grenze)
        s = s + (KZ738() - KZ739()) / 3.0 * 2.0;
    // Other payments above the limit of the annex's scale are taxed at the tariff.
    const double grenzeKZ740 = Parameter(modKonstante::P_GrenzGSonstBezG);
    if (KZ740() > grenzeKZ740)
        s = s + (KZ740() - grenzeKZ740);
    s = s + KZ741() / 5.0 * 4.0;
    return s;
}

// The running payments of the year, against which the other payments are measured.
double clsBerechnung::GrenzBasisSechstel()
{
    return KZ350() - KZ742() - KZ351() - KZ352() - KZ356() - KZ738() - KZ740() - KZ741();
}

// The part of the other payments (code 351) above one sixth of the running payments, which is
// taxed at the tariff. Ties go to the even cent, as the tax office's own computation rounds.
double clsBerechnung::GrenzSechstelUeberhang()
{
    const double sonstige = KZ351();
    const double sechstel = GrenzBasisSechstel() / 6.0;
    if (sechstel >= sonstige || sonstige == 0.0)
        return 0.0;
    return vb::decimal::Round(sonstige - sechstel, 2, vb::decimal::Mode::HalfEven);
}

double clsBerechnung::KZ2277()
{
    double s = (GrenzSechstelUeberhang() + GrenzBasisSechstel()) - KZ354();
    s = s + KZ742Sum();
    s = s + KZ359();
    s = s + V2D(Eingabe().KZ762);
    return s;
}

// The running payments of the annex less its other codes, in euros.
double clsBerechnung::E17SumATSGesamt()
{
    return KZ350() - KZ357() - KZ347() - KZ736() - KZ737() - KZ739() - KZ355();
}
