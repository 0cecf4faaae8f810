// Participations and capital income: the totals the official computation adds to the income or
// taxes at the special rate of 25 %, and the positive substance gains of business capital
// assets and of land.
//
// Every rounding here is to cents with a value exactly halfway going to the even digit, as the
// tax office's own computation does for these amounts.
//
// Each procedure writes all its members at every call, 0 on the paths where a member does not
// apply: a member left from an earlier call would otherwise count with inputs that no longer
// hold (the participation loss add-back after the loss was removed, say).

#include "clsBerechnung.h"

#include "Decimal.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

#include <algorithm>

namespace {

// The special rate (25 %) of x, to the even cent.
double Sondersteuer(double x)
{
    return vb::decimal::Round(x * modKonstante::P_SondersteuerSatz.ImSteuerjahr() / 100, 2, vb::decimal::Mode::HalfEven);
}

}  // namespace

void clsBerechnung::BeteiligungenSummen()
{
    clsEingabefelder& ef = Eingabe();
    const double kepKZ576 = Kep_KZ576();
    const bool regelbesteuerung = ef.OPT_30A || kepKZ576 > 0;
    const double p = KZ573() + KZ572() + KZ574() + Kep_SaldoKZ57x();

    KZ2223 = 0;
    KZ2237 = 0;
    KZ2224 = 0;
    double m = 0;
    double s = 0;
    if (regelbesteuerung) {
        KZ2223 = p;
        if (p < 0) {
            const double kz370 = KZ370();
            if (kz370 <= 0)
                KZ2237 = -p;
            else if (-p < kz370)
                KZ2237 = -vb::decimal::Round(p / 2, 2, vb::decimal::Mode::HalfEven);
            else
                KZ2237 = -p - kz370;
        }
        m = kepKZ576 + KZ576();
    } else {
        if (p > 0) {
            s = Sondersteuer(p);
        } else if (p < 0) {
            const double kz370 = KZ370();
            if (kz370 > 0)
                KZ2224 = std::min(kz370, -p / 2);
        }
    }
    KZ2232 = Kep_KZ575() + KZ575();
    KZ2227 = Sondersteuer(KZ552() + KZ551() + KZ553()) + s;
    KZ2231 = KZ583() + m + KZ584() + KZ585();
}

void clsBerechnung::KapitalertraegeKZ1503()
{
    clsEingabefelder& ef = Eingabe();
    if (!ef.OPT_27A) {
        KZ2235 = Sondersteuer(KZ503());
        KZ1503 = 0;
    } else {
        KZ1503 = KZ503();
        KZ2235 = 0;
    }
}

void clsBerechnung::KapitalvermoegenSummen()
{
    clsEingabefelder& ef = Eingabe();
    const double kz856 = KZ856();
    const double kz857 = KZ857();

    double kz2218 = kz856 + kz857;
    double kz2219 = kz856 < 0 ? -kz856 : 0.0;
    if (kz857 < 0 && kz856 < 0)
        kz2219 += -kz857;
    if (kz857 < 0 && kz856 > 0 && -kz857 > kz856)
        kz2219 += -kz857 - kz856;

    const double q = KZ859() + KZ858() + KZ860() + KZ861() + KZ934() + KZ935();
    const double b = E1kv_SaldoAusland() + E1kv_SaldoInland();
    double kz2221 = 0;
    double kz2222 = 0;
    if (!ef.OPT_27A) {
        kz2222 = Sondersteuer(q);
        if (b > 0)
            kz2222 += Sondersteuer(b);
    } else {
        kz2221 = q + b;
        if (b < 0)
            kz2219 -= b;
    }
    KZ2218 = kz2218;
    KZ2219 = kz2219;
    KZ2221 = kz2221;
    KZ2222 = kz2222;
}

namespace {

// Only positive balances count; a loss of one item is not set off against the gain of another.
double PositiveSalden(const clsBerechnung& b, clsWFmultiple& saldo)
{
    double summe = 0;
    const clsKeys keys = b.Instanzen(saldo);
    for (const QString& k : keys.Items()) {
        const double wert = clsBerechnung::V2D(saldo.item(vb::Variant(k)));
        if (wert > 0)
            summe += wert;
    }
    return summe;
}

}  // namespace

double clsBerechnung::BerechneSubstanzgewBetrKapitalAnlagen()
{
    return PositiveSalden(*this, Eingabe().SALDO_1);
}

double clsBerechnung::BerechneSubstanzgewBetrGrdst()
{
    return PositiveSalden(*this, Eingabe().SALDO_2);
}

double clsBerechnung::KZ503()
{
    return V2D(Eingabe().KZ503);
}
