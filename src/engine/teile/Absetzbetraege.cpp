// The personal tax credits of § 33 EStG (sole earner, single parent, child maintenance, traffic,
// pensioner, the general credit), the assessment allowance for side income of § 41 (3) EStG and
// the small personal flags they rest on.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Decimal.h"
#include "Rounding.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

#include <algorithm>
#include <array>

namespace {

// The children that raise the sole-earner and single-parent credits: those with family
// allowance for more than six months, and those the partner's masks count.
std::int16_t KinderFuerZuschlag(clsBerechnung& b, const clsEingabefelder& ef)
{
    return vb::CInt(vb::Variant(static_cast<double>(b.KinderFB_6()) + clsBerechnung::V2D(ef.Kep_AnzKmFB)));
}

std::int16_t Monat(const vb::Variant& name)
{
    return modFormeln::MonthNameToInt(vb::TextOf(name));
}

}  // namespace

bool clsBerechnung::Alleinerzieher()
{
    const clsEingabefelder& ef = Eingabe();
    return ef.AEAB || ef.Kep_AEAB;
}

bool clsBerechnung::Alleinverdiener()
{
    const clsEingabefelder& ef = Eingabe();
    return ef.AVAB || ef.Kep_AVAB;
}

bool clsBerechnung::AlleinverdienerohneKind()
{
    const clsEingabefelder& ef = Eingabe();
    return ef.Eheg && (ef.hEinkEheg || ef.kEinkEheg);
}

double clsBerechnung::PABErhoeh()
{
    // The platform's True, as the callers test it for non-zero.
    return Eingabe().ERH_PAB ? -1.0 : 0.0;
}

double clsBerechnung::KZ359()
{
    return V2D(Eingabe().EinkNsaOLst);
}

void clsBerechnung::Berechne_ArbeitslosengeldTage()
{
    ArbeitslosengeldTage = vb::CInt(vb::Variant(V2D(Eingabe().ArbeitslosUntTag)));
}

// Since 2009 the general tax credit is no longer granted.
double clsBerechnung::AllgSteuerabsetzbetrag(const vb::Variant&)
{
    return 0.0;
}

// Base amount plus the supplements for the first, the second and every further child. From
// 2011 on both credits need at least one child (§ 33 Abs. 4 Z 1 und 2 EStG); without one the
// credit is 0, also for a single parent who ticked the box.
namespace {

double MitKinderzuschlag(double basis, std::int16_t kinder, double zu1, double zu2, double zu3)
{
    double c = basis + zu1;
    if (kinder >= 2)
        c += zu2;
    if (kinder >= 3)
        c += (kinder - 2) * zu3;
    return c;
}

// The sole-earner or single-parent credit: its base amount with the children's supplements. The
// sole-earner credit is asked for first in the run: without a claim it clears a supplement left
// from an earlier call. The single-parent credit, asked for after it, leaves the supplement alone
// without a claim; where both apply, the supplement shown is its own.
template <class Parameter>
double Absetzbetrag(clsBerechnung& b, bool anspruch, const modKonstante::Jahreswerte& basisZeile,
                    bool ohneAnspruchZuschlagNull, Parameter parameter)
{
    const std::int16_t n = anspruch ? KinderFuerZuschlag(b, b.Eingabe()) : 0;
    if (n < 1) {
        if (ohneAnspruchZuschlagNull)
            b.Kinderzuschlag = 0.0;
        return 0.0;
    }
    const double basis = parameter(basisZeile);
    const double c = MitKinderzuschlag(basis, n, parameter(modKonstante::P_KindZu1),
                                       parameter(modKonstante::P_KindZu2), parameter(modKonstante::P_KindZu3));
    b.Kinderzuschlag = c - basis;
    return c;
}

}  // namespace

double clsBerechnung::AlleinverdienerAbsetzbetrag()
{
    return Absetzbetrag(*this, Alleinverdiener(), modKonstante::P_AVAB, true,
                        [this](const modKonstante::Jahreswerte& z) { return Parameter(z); });
}

double clsBerechnung::AlleinerzieherAbsetzbetrag()
{
    return Absetzbetrag(*this, Alleinerzieher(), modKonstante::P_AEAB, false,
                        [this](const modKonstante::Jahreswerte& z) { return Parameter(z); });
}

// Counted month by month: a month with one child gives the first rate, with two the first and
// the second, and every further child in that month the third.
double clsBerechnung::UnterhaltsAbsetzbetrag()
{
    const clsEingabefelder& ef = Eingabe();
    const clsKeys keys = Instanzen(ef.AlimVon);
    std::array<int, 12> kinderImMonat{};
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        const vb::Variant von = ef.AlimVon.item(key);
        const vb::Variant bis = ef.AlimBis.item(key);
        if (vb::IsEmptyText(von) || vb::IsEmptyText(bis))
            continue;
        // A start that is no month name reads as 0 and so counts from January.
        const int erster = Monat(von);
        const int letzter = Monat(bis);
        for (int m = 1; m <= 12; ++m)
            if (erster <= m && m <= letzter)
                ++kinderImMonat[static_cast<std::size_t>(m - 1)];
    }

    int n1 = 0;
    int n2 = 0;
    int n3 = 0;
    for (const int k : kinderImMonat) {
        if (k == 1)
            ++n1;
        if (k >= 2)
            ++n2;
        if (k >= 3)
            n3 += k - 2;
    }
    const double ki1 = Parameter(modKonstante::P_UABKi1);
    const double ki2 = Parameter(modKonstante::P_UABKi2);
    const double ki3 = Parameter(modKonstante::P_UABKi3);
    return n1 * ki1 + n2 * (ki1 + ki2) + n3 * ki3 + V2D(ef.Kep_UnterhaltsABSumme);
}

std::int16_t clsBerechnung::KinderUHMonate()
{
    const clsEingabefelder& ef = Eingabe();
    const clsKeys keys = Instanzen(ef.AlimVon);
    long monate = 0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        const int von = Monat(ef.AlimVon.item(key));
        const int bis = Monat(ef.AlimBis.item(key));
        if (von > 0 && bis > 0 && bis >= von)
            monate += bis - von + 1;
    }
    return vb::CInt(vb::Variant(static_cast<double>(monate)));
}

// The traffic credit is limited to the tax on the employment income after the deductions that
// the employee and commuter credits leave.
double clsBerechnung::VerkehrsAbsetzbetrag()
{
    double v = 0.0;
    if (Arbeitnehmer() || Grenzgaenger()) {
        const double e = std::max(NS, 0.0);
        v = Parameter(modKonstante::P_VAB);
        const double e2 = e - SumSonder + KZ469_5anr + KZ462anr - AgBel_Absetz;
        const double t = e2 * Tarifsteuersatz / 100.0;
        const double pendlerEuro = PendlerEuroSumme();
        if (t < ANAB + GrenzGAB + v + pendlerEuro)
            v = std::max(0.0, std::min(v, t - ANAB - GrenzGAB - pendlerEuro));
    }
    return modMaske::Runden(v, 2);
}

double clsBerechnung::PensionistenAbsetzbetrag()
{
    if (!Pensionist())
        return 0.0;
    const clsEingabefelder& ef = Eingabe();

    double e = std::max(NS, 0.0);
    const double kz791 = V2D(ef.KZ791);
    if (kz791 > 0.0 && (KZ440() > 0.0 || V2D(ef.KZ453) > 0.0))
        e += kz791;

    const double pab = Parameter(modKonstante::P_PAB);
    const double untergrenze = Parameter(modKonstante::P_PABEinschlUG);
    const double obergrenze = Parameter(modKonstante::P_PABEinschlOG);
    double ab = 0.0;
    if (PABErhoeh() != 0.0) {
        const double untergrenzeErhoeht = Parameter(modKonstante::P_PABErhoehtEinschlUG);
        double r = pab;
        if (e <= Parameter(modKonstante::P_PABGrenzeErhoeht))
            r = pab + Parameter(modKonstante::P_AVAB);
        if (e < untergrenzeErhoeht)
            ab = r;
        else if (e <= obergrenze && obergrenze > untergrenzeErhoeht)
            ab = r * (obergrenze - e) / (obergrenze - untergrenzeErhoeht);
    } else if (e < untergrenze) {
        ab = pab;
    } else if (e <= obergrenze && obergrenze > untergrenze) {
        // Falls evenly from the full credit at the lower limit to 0 at the upper one.
        ab = vb::decimal::Round((obergrenze - e) * pab / (obergrenze - untergrenze), 2, vb::decimal::Mode::HalfEven);
    }

    // Limited to the tax on this income that the other credits leave. The traffic credit is
    // computed anew for both the test and the limit, so that they agree also where the stored
    // member still holds the pass before (the employee credit asks for this credit before the
    // traffic credit of its pass is stored).
    const double verkehr = VerkehrsAbsetzbetrag();
    const double pendlerEuro = PendlerEuroSumme();
    const double t = e * Tarifsteuersatz / 100.0;
    if (t < ANAB + GrenzGAB + verkehr + pendlerEuro + ab)
        ab = std::max(0.0, std::min(ab, t - ANAB - GrenzGAB - verkehr - pendlerEuro));
    return ab;
}

// The allowance for side income beside wages: the full amount up to the simple limit, then
// falling to 0 at twice the limit. Income under a double-taxation treaty cannot use it; the
// share that falls on it is kept in KZ2336 for the progression.
double clsBerechnung::VeranlagungsFreibetrag()
{
    const clsEingabefelder& ef = Eingabe();
    const double p = Parameter(modKonstante::P_VeranlFB);

    // Written on every call: a pass that does not reach the treaty rule must not keep the share
    // of an earlier pass (the variants differ in the finally taxed capital income).
    KZ2336 = 0.0;

    double x = KZ2277() + SE;
    x -= KZ332();
    x -= V2D(ef.KZ346);
    x -= V2D(ef.KZ372);
    x += KZ331();
    x += V2D(ef.KZ341);
    x += V2D(ef.KZ344);
    x += V2D(ef.KZ342);
    x += V2D(ef.KZ334);
    x += V2D(ef.KZ371);
    x += KZ2223 + KZ2237 + KZ2232 + KZ2236 + KZ2224;

    double a = 0.0;
    if (KZ245() > 0.0) {
        if (x < 0.0 || x >= 2.0 * p)
            a = 0.0;
        else if (x > p)
            a = 2.0 * p - x;
        else
            a = x;
        const double d = x - EndEink_KV;
        if (d <= 0.0)
            a = 0.0;
        else if (a > d)
            a = d;
    }

    if (a > 0.0) {
        const double kz440 = KZ440();
        if (kz440 > 0.0) {
            const double y = std::max(x - kz440, 0.0);
            if (y == 0.0) {
                KZ2336 = a;
                a = 0.0;
            } else {
                a = std::min(a, y);
            }
        }
    }
    return a;
}
