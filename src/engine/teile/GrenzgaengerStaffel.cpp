// The tax on the amounts of the foreign-income annex that are taxed apart from the tariff:
// pensions and severance pay at half the average rate of the cross-border scale, other payments
// up to 22,000 likewise, and a flat 6 % on the code 352. Each accessor also keeps the rate (and
// base) it applied in its result members, which the notice shows.

#include "clsBerechnung.h"

#include "Rounding.h"

#include <array>
#include <limits>
#include <span>

namespace {

// One band of the scale: above `ab`, the tax is (amount − ab) × satz / 100 + sockel.
struct Stufe {
    double ab;
    double satz;
    double sockel;
};

// The cross-border scale; the same in every year. The top band is a fixed amount.
constexpr std::array<Stufe, 4> kStaffel{{
    {3640.0, 21.0, 0.0},
    {7270.0, 31.0, 762.3},
    {21800.0, 41.0, 5266.6},
    {22000.0, 0.0, 5348.6},
}};

// Upper limit of the scale's use for other payments.
constexpr double kHoechstbasis = 22000.0;

// The tax on base g less the deduction d, by the given bands. An amount (g − d) above `grenze`
// or below 0 bears no tax by this scale.
double StaffelSteuer(double g, double d, std::span<const Stufe> stufen, double grenze)
{
    const double x = g - d;
    if (x < 0.0 || x > grenze)
        return 0.0;
    double t = 0.0;
    for (const Stufe& s : stufen) {
        if (x > s.ab)
            t = (g - s.ab - d) * s.satz / 100.0 + s.sockel;
    }
    return t;
}

// Half the average rate, in per cent rounded to 2 places, of base g with deduction d, and the
// amount it gives on g. Pensions and severance pay use the first two bands up to the pension
// limit; the divisor is the whole base, not the base less the deduction.
double HalberDurchschnittssatz(double g, double d, double grenze, double& satzProzent)
{
    const double t = StaffelSteuer(g, d, std::span<const Stufe>(kStaffel).first(2), grenze);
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
    return HalberSatzBisGrenze(KZ356(), KZ737(), Parameter(modKonstante::P_GrenzGPensionsG, "P_GrenzGPensionsG"),
                               KZ2266);
}

double clsBerechnung::KZ2666()
{
    return HalberSatzBisGrenze(KZ738(), KZ739(), Parameter(modKonstante::P_GrenzGPensionsG, "P_GrenzGPensionsG"),
                               KZ2566);
}

// Other payments: the whole scale; above 22,000 the rate of 22,000 applies to 22,000 only (the
// rest goes to the tariff through KZ742Sum).
double clsBerechnung::KZ2667()
{
    const double b = KZ740();
    if (b <= 0.0)
        return 0.0;
    const double t = StaffelSteuer(b, 0.0, kStaffel, std::numeric_limits<double>::infinity());
    const double basis = b <= kHoechstbasis ? b : kHoechstbasis;
    KZ2567 = modMaske::Runden(t * 100.0 / basis / 2.0, 2);
    KZ2568 = basis;
    const double ergebnis = modMaske::Runden(KZ2568 * KZ2567 / 100.0, 2);
    KZ2567 = KZ2567 / 100.0;
    return ergebnis;
}

// A flat 6 % of the code 352 less the code 736, not rounded; a negative base gives a negative
// amount.
double clsBerechnung::KZ2465()
{
    KZ2365 = KZ352() - KZ736();
    return KZ2365 * 6.0 / 100.0;
}
