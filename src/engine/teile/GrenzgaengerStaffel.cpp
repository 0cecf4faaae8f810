// The tax on the amounts of the foreign-income annex that are taxed apart from the tariff:
// pensions and severance pay at half the average rate of the cross-border scale, other payments
// up to the scale's limit likewise, and the fixed rate of other payments on the code 352. Each accessor also keeps the rate (and
// base) it applied in its result members, which the notice shows.

#include "clsBerechnung.h"

#include "Rounding.h"
#include "Staffel.h"

#include <limits>

namespace {

// The tax of the cross-border scale (data/parameters/schedules.tsv) on x. An amount above
// `grenze` or below 0 bears no tax by this scale.
double StaffelSteuer(double x, double grenze)
{
    if (x < 0.0 || x > grenze)
        return 0.0;
    return modKonstante::Grenzsteuer(modKonstante::GrenzgaengerStaffel, x, modKonstante::ParameterJahrIndex);
}

// Half the average rate, in per cent rounded to 2 places, of base g with deduction d, and the
// amount it gives on g. Pensions and severance pay use the scale up to the pension limit, which
// lies within its 31 % band; the divisor is the whole base, not the base less the deduction.
double HalberDurchschnittssatz(double g, double d, double grenze, double& satzProzent)
{
    const double t = StaffelSteuer(g - d, grenze);
    satzProzent = modMaske::Runden(t * 100.0 / g / 2.0, 2);
    return modMaske::Runden(g * satzProzent / 100.0, 2);
}

}  // namespace

// The tax on a cross-border income g at half the average rate, up to the limit; the rate (as a
// fraction) goes to satzMember (outside the limit it keeps its value).
static double HalberSatzBisGrenze(double g, double bemessung, double grenze, double& satzMember)
{
    if (g <= 0.0 || g > grenze)
        return 0.0;
    double satz = 0.0;
    const double ergebnis = HalberDurchschnittssatz(g, bemessung, grenze, satz);
    satzMember = satz / 100.0;
    return ergebnis;
}

double clsBerechnung::KZ2466()
{
    return HalberSatzBisGrenze(KZ356(), KZ737(), Parameter(modKonstante::P_GrenzGPensionsG),
                               KZ2266);
}

double clsBerechnung::KZ2666()
{
    return HalberSatzBisGrenze(KZ738(), KZ739(), Parameter(modKonstante::P_GrenzGPensionsG),
                               KZ2566);
}

// Other payments: the whole scale; above its limit (22,000) the rate of the limit applies to the
// limit only (the rest goes to the tariff through KZ742Sum).
double clsBerechnung::KZ2667()
{
    const double b = KZ740();
    if (b <= 0.0)
        return 0.0;
    const double t = StaffelSteuer(b, std::numeric_limits<double>::infinity());
    const double hoechstbasis = Parameter(modKonstante::P_GrenzGSonstBezG);
    const double basis = b <= hoechstbasis ? b : hoechstbasis;
    KZ2567 = modMaske::Runden(t * 100.0 / basis / 2.0, 2);
    KZ2568 = basis;
    const double ergebnis = modMaske::Runden(KZ2568 * KZ2567 / 100.0, 2);
    KZ2567 = KZ2567 / 100.0;
    return ergebnis;
}

// The fixed rate (6 %) of the code 352 less the code 736, not rounded; a negative base gives a
// negative amount.
double clsBerechnung::KZ2465()
{
    KZ2365 = KZ352() - KZ736();
    return KZ2365 * Parameter(modKonstante::P_GrenzGPauschSatz) / 100.0;
}
