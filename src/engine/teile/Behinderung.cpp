// Disability values of the extraordinary burdens (§ 35 EStG 1988): the degrees, the months of
// care allowance, a child's cost share, the flat amount for a child's training away from home
// (§ 34 Abs. 8), and the form codes of the taxpayer, the spouse and the disabled children.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "MonthNumber.h"
#include "Dates.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

#include <cmath>
#include <optional>

namespace {


// A degree is a whole percentage: "67,5" counts as 67. Beyond the 16-bit range it overflows.
std::int16_t GanzerGrad(const vb::Variant& feld)
{
    return vb::CInt(vb::Variant(std::trunc(clsBerechnung::V2D(feld))));
}

// The months from the first to the last month of care allowance, both entered as 1 … 12; a
// value that is no month number counts as not entered.
double Pflegemonate(const vb::Variant& erster, const vb::Variant& letzter, const char* logAs)
{
    const double f = vb::MonthOrZero(erster, logAs);
    const double l = vb::MonthOrZero(letzter, logAs);
    return f > 0.0 && l > 0.0 && l >= f ? l - f + 1.0 : 0.0;
}

// The leading whole number of a text ("50,5" and "50 %" read 50); 0 when it starts with none.
double FuehrendeGanzeZahl(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    const qsizetype ziffern = i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    if (i == ziffern)
        return 0.0;
    return t.left(i).toDouble();
}

// The instance key of the n-th child marked disabled, in tree order.
std::optional<vb::Variant> BehindertesKind(const clsBerechnung& b, int n)
{
    const clsEingabefelder& ef = b.Eingabe();
    const clsKeys keys = b.Instanzen(ef.HabeKindBehinderung);
    int gezaehlt = 0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        if (vb::IsTicked(ef.HabeKindBehinderung.item(key)) && ++gezaehlt == n)
            return key;
    }
    return std::nullopt;
}

double Differenz(const WWCol& plus, const WWCol& minus, const vb::Variant& key)
{
    return clsBerechnung::V2D(plus.item(key)) - clsBerechnung::V2D(minus.item(key));
}

double Schulkosten(const clsBerechnung& b, int n)
{
    const auto key = BehindertesKind(b, n);
    return key ? clsBerechnung::V2D(b.Eingabe().AgBelKiSchul.item(*key)) : 0.0;
}

double Hilfsmittel(const clsBerechnung& b, int n)
{
    const auto key = BehindertesKind(b, n);
    return key ? Differenz(b.Eingabe().AgBelKiRoll, b.Eingabe().AgBelKiErs, *key) : 0.0;
}

double TatsaechlicheKosten(const clsBerechnung& b, int n)
{
    const auto key = BehindertesKind(b, n);
    return key ? Differenz(b.Eingabe().AgBelKiKost, b.Eingabe().AgBelKiGeld, *key) : 0.0;
}

vb::Variant Name(const clsBerechnung& b, int n)
{
    const auto key = BehindertesKind(b, n);
    return vb::Variant(key ? vb::TextOf(b.Eingabe().NameKind.item(*key)) : QString());
}

}  // namespace

std::int16_t clsBerechnung::EigBeh_Grad()
{
    return GanzerGrad(Eingabe().AgBelEigGrad);
}

std::int16_t clsBerechnung::EheBeh_Grad()
{
    return GanzerGrad(Eingabe().AgBelEheGrad);
}

// The taxpayer's care allowance counts from two months on; a single month gives none (the
// spouse's counts from one month on).
std::int16_t clsBerechnung::EigBeh_PflegegeldMonate()
{
    const double f = vb::MonthOrZero(Eingabe().AgBelEigPflG, "clsBerechnung.EigBeh_PflegegeldMonate");
    const double l = vb::MonthOrZero(Eingabe().AgBelEigPflGBis, "clsBerechnung.EigBeh_PflegegeldMonate");
    if (!(f > 0.0 && l > 0.0 && l >= f && l - f > 0.0 && l - f <= 11.0))
        return 0;
    return vb::CInt(vb::Variant(l - f + 1.0));
}

std::int16_t clsBerechnung::EheBeh_PflegegeldMonate()
{
    return vb::CInt(vb::Variant(Pflegemonate(Eingabe().AgBelEhePflG, Eingabe().AgBelEhePflGBis, "clsBerechnung.EheBeh_PflegegeldMonate")));
}

// The share of the child's costs the taxpayer bears; no share entered means all of them.
std::int16_t clsBerechnung::KindBeh_Kostentragung(const QString& KindNr)
{
    const double anteil = FuehrendeGanzeZahl(vb::TextOf(Eingabe().KindKostentragungProz.item(vb::Variant(KindNr))));
    return anteil > 0.0 ? vb::CInt(vb::Variant(anteil)) : std::int16_t{100};
}

namespace {

// The monthly amount for children in vocational training away from home, for the months
// `monate` counts of each child's period, at the share of the costs the taxpayer bears. A child
// for whom `monate` gives no count adds nothing (and its share is not read).
template <class Monate>
double AusbildungsSumme(const clsBerechnung& b, const clsEingabefelder& ef, double pauschale, Monate monate)
{
    double summe = 0.0;
    const clsKeys keys = b.Instanzen(ef.HabeKindAusb);
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        const vb::Variant vom = ef.AusbKinVom.item(key);
        const vb::Variant bis = ef.AusbKinBis.item(key);
        const std::optional<double> m = monate(vom, bis);
        if (m)
            summe += pauschale * *m * clsBerechnung::V2D(ef.KindKostentragungProz.item(key)) / 100.0;
    }
    return summe;
}

}  // namespace

// From month names; a period whose last month precedes the first reduces the sum, as the
// return has always shown it.
double clsBerechnung::Kind_Berufsausbildung()
{
    const double pauschale = Parameter(modKonstante::P_AuswBerufKindFB);
    return AusbildungsSumme(*this, Eingabe(), pauschale, [](const vb::Variant& vom, const vb::Variant& bis) {
        if (vb::IsEmptyText(bis) || vb::IsEmptyText(vom))
            return std::optional<double>(0.0);
        return std::optional<double>(modFormeln::MonthNameToInt(vb::TextOf(bis))
                                     - modFormeln::MonthNameToInt(vb::TextOf(vom)) + 1);
    });
}

// From dates: every month from the first month to the last one counts, both included; a period
// that ends before it begins counts no month.
double clsBerechnung::KZ2100()
{
    const double pauschale = Parameter(modKonstante::P_AuswBerufKindFB);
    return AusbildungsSumme(*this, Eingabe(), pauschale, [](const vb::Variant& vom, const vb::Variant& bis) {
        if (!vb::IsDate(vom) || !vb::IsDate(bis))
            return std::optional<double>();
        const double v = vb::CDate(vom).doubleValue();
        const double b = vb::CDate(bis).doubleValue();
        const int monate = (12 * vb::Year(b) + vb::Month(b)) - (12 * vb::Year(v) + vb::Month(v)) + 1;
        return monate > 0 ? std::optional<double>(monate) : std::optional<double>();
    });
}

double clsBerechnung::KZ439()
{
    return V2D(Eingabe().AgBelEigKost) - V2D(Eingabe().AgBelEigGeld);
}

double clsBerechnung::KZ418()
{
    return V2D(Eingabe().AgBelEheKost) - V2D(Eingabe().AgBelEheGeld);
}

double clsBerechnung::KZ417()
{
    return V2D(Eingabe().AgBelEheRoll) - V2D(Eingabe().AgBelEheErs);
}

vb::Variant clsBerechnung::NameBehKind1() { return Name(*this, 1); }
vb::Variant clsBerechnung::NameBehKind2() { return Name(*this, 2); }
vb::Variant clsBerechnung::NameBehKind3() { return Name(*this, 3); }

double clsBerechnung::KZ428() { return Schulkosten(*this, 1); }
double clsBerechnung::KZ728() { return Schulkosten(*this, 2); }
double clsBerechnung::KZ828() { return Schulkosten(*this, 3); }

double clsBerechnung::KZ471() { return Hilfsmittel(*this, 1); }
double clsBerechnung::KZ771() { return Hilfsmittel(*this, 2); }
double clsBerechnung::KZ871() { return Hilfsmittel(*this, 3); }

double clsBerechnung::KZ429() { return TatsaechlicheKosten(*this, 1); }
double clsBerechnung::KZ729() { return TatsaechlicheKosten(*this, 2); }
double clsBerechnung::KZ829() { return TatsaechlicheKosten(*this, 3); }
