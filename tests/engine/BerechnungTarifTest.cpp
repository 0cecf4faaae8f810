// The tariff of 2014 at every band limit and rounding edge, the tax on other payments of
// cross-border commuters, and the credit step with its refunds and commuter amounts.

#include "BerechnungTestBasis.h"
#include "Tarif.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace {

struct TarifFall {
    double einkommen;
    double steuer;
    std::array<double, 4> stufe;
    int band;            // 1-based band that holds the income
    double prozent;      // the rate shown for that band
    const char* grund;
};

std::ostream& operator<<(std::ostream& os, const TarifFall& f)
{
    return os << f.einkommen << " (" << f.grund << ")";
}

class TarifTest : public ::testing::TestWithParam<TarifFall> {};

TEST_P(TarifTest, SteuerBaenderUndDurchschnittssatz)
{
    const TarifFall& f = GetParam();
    const modTarif::TarifErgebnis t = modTarif::Tarifberechnung(f.einkommen);
    EXPECT_NEAR(t.steuerGesamt, f.steuer, 1e-7);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(t.stufe[i], f.stufe[i], 1e-7) << "ProgStufe" << i + 1;
    }
    EXPECT_DOUBLE_EQ(t.prozent[static_cast<std::size_t>(f.band - 1)], f.prozent);
    // Every other band shows the rate of the table.
    const std::array<double, 5> tabelle{0, 0.2044, 0.33725, 0.5, 0};
    for (int i = 0; i < 5; ++i) {
        if (i != f.band - 1) {
            EXPECT_DOUBLE_EQ(t.prozent[static_cast<std::size_t>(i)], tabelle[static_cast<std::size_t>(i)]);
        }
    }
    const double e = f.einkommen == 0.0 ? 0.0001 : f.einkommen;
    EXPECT_NEAR(t.tarifsteuersatz, f.steuer * 100.0 / e, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Tarif2014, TarifTest,
    ::testing::Values(
        TarifFall{0, 0, {0.0001, 0, 0, 0}, 1, 0, "no income counts as 0,0001: no zero divisor"},
        TarifFall{-500, 0, {-500, 0, 0, 0}, 1, 0, "a loss gives no negative tax"},
        TarifFall{11000, 0, {11000, 0, 0, 0}, 1, 0, "the first limit is still tax-free"},
        TarifFall{11000.01, 0.00365, {11000, 0.01, 0, 0}, 2, 0, "one cent above the first limit"},
        TarifFall{18000, 2555, {11000, 7000, 0, 0}, 2, 0.141944, "average rate rounded to six places"},
        TarifFall{25000, 5110, {11000, 14000, 0, 0}, 2, 0.2044, "the limit belongs to the lower band"},
        TarifFall{25000.01, 5110 + 0.01 * 15125.0 / 35000.0, {11000, 25000, 0.01, 0}, 3, 0.2044,
                  "one cent into band 3: band 2 shows its limit"},
        TarifFall{60000, 20235, {11000, 25000, 35000, 0}, 3, 0.33725, "tax at the top limit"},
        TarifFall{60000.01, 20235.005, {11000, 25000, 60000, 0.01}, 4, 0.33725, "one cent into the top band"},
        TarifFall{100000, 40235, {11000, 25000, 60000, 40000}, 4, 0.40235, "half of every euro above 60.000"}));

TEST(TarifTest, BandsteuernErgebenZusammenDieSteuer)
{
    // The lower bands show the tax reached at their limit less the bands below; the sum is the tax.
    const modTarif::TarifErgebnis t = modTarif::Tarifberechnung(100000);
    EXPECT_DOUBLE_EQ(t.steuer[0], 0.0);
    EXPECT_NEAR(t.steuer[1], 5110, 1e-9);
    EXPECT_NEAR(t.steuer[2], 15125, 1e-9);
    EXPECT_NEAR(t.steuer[3], 20000, 1e-9);
    EXPECT_DOUBLE_EQ(t.steuer[4], 0.0);
}

struct SonstigeFall {
    double betrag;
    double steuer;
    const char* grund;
};

TEST(SonstigeBezuegeTest, GrenzsaetzeJeBand)
{
    const SonstigeFall faelle[] = {
        {0, 0, "nothing"},
        {24380, 1462.8, "the fixed rate up to the first limit"},
        {49380, 1462.8 + 6750, "27 % on the next 25.000"},
        {82713, 1462.8 + 6750 + 33333 * 0.3575, "35,75 % on the next 33.333"},
        {92713, 1462.8 + 6750 + 33333 * 0.3575 + 5000, "50 % above"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        EXPECT_NEAR(modTarif::SonstigeBezuegeSteuer(f.betrag), f.steuer, 1e-6);
    }
    EXPECT_DOUBLE_EQ(modTarif::SonstigeBezuegeFestsatz(), 6.0);
}

class AbsetzbetraegeTest : public BerechnungTestBasis {};

TEST_F(AbsetzbetraegeTest, TarifSteuerSchreibtDieBandMitglieder)
{
    auto& b = Neu();
    EXPECT_DOUBLE_EQ(b.TarifSteuer(18000), 2555);
    EXPECT_DOUBLE_EQ(b.Steuer_P33_1, 2555);
    EXPECT_DOUBLE_EQ(b.ProgStufe2, 7000);
    EXPECT_DOUBLE_EQ(b.ProgProzent2, 0.141944);
    EXPECT_NEAR(b.Tarifsteuersatz, 2555 * 100.0 / 18000, 1e-12);
    // A second call replaces every band.
    b.TarifSteuer(5000);
    EXPECT_DOUBLE_EQ(b.ProgStufe2, 0);
    EXPECT_DOUBLE_EQ(b.ProgProzent2, 0.2044);
    EXPECT_DOUBLE_EQ(b.Steuer_P33_1, 0);
}

TEST_F(AbsetzbetraegeTest, ErstattungDerSozialversicherungMitUndOhnePendler)
{
    struct Fall {
        bool pendler;
        double beitraege;
        double anabAnr;
        const char* grund;
    };
    const Fall faelle[] = {
        {false, 2000, 110, "10 % of the contributions, at most 110"},
        {false, 500, 50, "10 % of the contributions below the limit"},
        {true, 2000, 360, "18 % with a commuter allowance, below 110 + 290"},
        {true, 3000, 400, "with a commuter allowance at most 110 + 290"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        // An employee with two wage slips: the contributions (code 225) on the first, the
        // commuter allowance on the second.
        Neustart();
        Lohnzettelmaske(2);
        Setze(QStringLiteral("EinkNsa225"), 1, vb::Variant(f.beitraege));
        Setze(QStringLiteral("PPAG"), 2, vb::Variant(f.pendler ? "1" : ""));
        auto& b = Neu();
        double negativ = 0;
        const double s = b.BerechneNegativsteuer(0.0, negativ);
        EXPECT_DOUBLE_EQ(b.ANAB_anr, f.anabAnr);
        EXPECT_DOUBLE_EQ(s, f.anabAnr);
        EXPECT_DOUBLE_EQ(negativ, -f.anabAnr);
        EXPECT_EQ(b.PendlerZuschlag, f.pendler);
    }
}

TEST_F(AbsetzbetraegeTest, PendlerausgleichsbetragBisZumPendlerzuschlag)
{
    struct Fall {
        double steuer;
        bool pendler;
        double ausgleich;
        const char* grund;
    };
    const Fall faelle[] = {
        {100, true, 190, "tops a small tax up to the supplement"},
        {290, true, 0, "tax equal to the supplement"},
        {291, true, 0, "tax above the supplement"},
        {100, false, 0, "no commuter allowance"},
        {0, true, 0, "no tax left"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        Lohnzettelmaske(1);
        Setze(QStringLiteral("PPAG"), 1, vb::Variant(f.pendler ? "1" : "0"));
        auto& b = Neu();
        double negativ = 0;
        b.BerechneNegativsteuer(f.steuer, negativ);
        EXPECT_DOUBLE_EQ(b.Pendlerausgleichsbetrag, f.ausgleich);
    }
}

TEST_F(AbsetzbetraegeTest, AlleinerzieherErhaeltDenUeberhangBisZumAbsetzbetrag)
{
    // An employee who claims the single-parent credit; the credits as a pass computed them.
    Lohnzettelmaske(1);
    Setze(QStringLiteral("AEAB"), vb::Variant(true));
    auto& b = Neu();
    b.AEAB_Wert = 494;
    b.VerkehrsAB = 291;
    double negativ = 0;
    const double s = b.BerechneNegativsteuer(100.0, negativ);
    // Credits 785 against a tax of 100: the single-parent credit is refunded up to its amount.
    EXPECT_DOUBLE_EQ(b.SummeAB, 785);
    EXPECT_DOUBLE_EQ(b.AEAB_anr, 494);
    EXPECT_DOUBLE_EQ(b.AVAB_anr, 0);
    EXPECT_DOUBLE_EQ(negativ, -494);
    EXPECT_DOUBLE_EQ(s, 494);
}

TEST_F(AbsetzbetraegeTest, SteuerNachAbsetzbetraegenEinesArbeitnehmers)
{
    // An employee whose pass reached an income of 18.000.
    Lohnzettelmaske(1);
    auto& b = Neu();
    b.NS = 18000;
    b.VerstEink = b.VerstEinkEcht = b.VerstEink_gerundet = 18000;
    const double t0 = b.TarifSteuer(18000);
    const double steuer = b.SteuerUndAbsetzbetraege(t0);
    // 2.555 less the employee credit 54 and the traffic credit 291, both whole: the tax is
    // far above them.
    EXPECT_DOUBLE_EQ(b.ANAB, 54);
    EXPECT_DOUBLE_EQ(b.VerkehrsAB, 291);
    EXPECT_DOUBLE_EQ(b.SummeAB, 345);
    EXPECT_DOUBLE_EQ(b.Steuer_nachAB, 2210);
    EXPECT_DOUBLE_EQ(steuer, 2210);
    EXPECT_NEAR(b.DSatz, 0.1227777778, 1e-12);
}

// Income that only sets the rate (progression proviso, code 440), in either direction: the
// tariff of the income together with the amount gives the average rate, rounded to 4 places,
// and that rate taxes the taxable income; the credits come off after (§ 33 Abs. 10 EStG). A
// foreign loss lowers the rate but does not take the whole tax away.
struct ProgressionsFall {
    double kz440;
    double dsatz;
    double steuerVorAB;
    double steuer;   // after the traffic and employee credits, 345
    const char* grund;
};

const ProgressionsFall kProgressionsFaelle[] = {
    {0, 0.1227777778, 2555, 2210, "no proviso: the tariff of 18.000"},
    {5000, 0.1904, 3427.2, 3082.2, "4.380 / 23.000 = 19,04 % of 18.000"},
    {-5000, 0.0562, 1011.6, 666.6, "730 / 13.000 = 5,62 % of 18.000"},
    {-20000, 0, 0, 0, "a foreign loss above the income: rate 0, nothing to refund"},
};

TEST_F(AbsetzbetraegeTest, ProgressionsvorbehaltInBeideRichtungen)
{
    for (const ProgressionsFall& f : kProgressionsFaelle) {
        if (f.kz440 == 0)
            continue;
        SCOPED_TRACE(f.grund);
        Neustart();
        Lohnzettelmaske(1);
        Setze(QStringLiteral("KZ440"), vb::Variant(f.kz440));
        auto& b = Neu();
        b.NS = 18000;
        b.VerstEink = b.VerstEinkEcht = b.VerstEink_gerundet = 18000;
        const double steuer = b.SteuerUndAbsetzbetraege(b.TarifSteuer(18000 + f.kz440));
        EXPECT_NEAR(b.DSatz, f.dsatz, 1e-12);
        EXPECT_NEAR(b.Steuer_vorAB, f.steuerVorAB, 1e-9);
        EXPECT_NEAR(b.Steuer_nachAB, f.steuer, 1e-9);
        EXPECT_NEAR(steuer, f.steuer, 1e-9);
    }
}

// The same through a whole pass: the pass taxes the income with the amount at the tariff
// before the credit step takes the rate from it.
TEST_F(AbsetzbetraegeTest, ProgressionsvorbehaltImGanzenDurchgang)
{
    for (const ProgressionsFall& f : kProgressionsFaelle) {
        SCOPED_TRACE(f.grund);
        // Wages of 18.192 less the flat amounts for expenses (132) and for special expenses (60).
        Neustart();
        Lohnzettelmaske(1);
        Setze(QStringLiteral("EinkNsa210"), 1, vb::Variant(18192.0));
        Setze(QStringLiteral("KZ440"), vb::Variant(f.kz440));
        auto& b = Neu();
        b.BerechnungGesamt(false, false, false);
        EXPECT_DOUBLE_EQ(b.WKP, 132);
        EXPECT_DOUBLE_EQ(b.Topfsonderausgaben_absetzbar, 60);
        EXPECT_DOUBLE_EQ(b.VerstEink_gerundet, 18000);
        EXPECT_DOUBLE_EQ(b.Welteinkommen, 18000 + f.kz440);
        EXPECT_NEAR(b.DSatz, f.dsatz, 1e-12);
        EXPECT_NEAR(b.Steuer_vorAB, f.steuerVorAB, 1e-9);
        EXPECT_NEAR(b.Steuer_P33, f.steuer, 1e-9);
    }
}

TEST_F(AbsetzbetraegeTest, GutschriftWennDieAbsetzbetraegeDieSteuerUebersteigen)
{
    // An employee with contributions of 2.000 on the wage slip, at an income of 11.500.
    Lohnzettelmaske(1);
    Setze(QStringLiteral("EinkNsa225"), 1, vb::Variant(2000.0));
    auto& b = Neu();
    b.NS = 11500;
    b.VerstEink = b.VerstEinkEcht = b.VerstEink_gerundet = 11500;
    // A tax of 182,50 takes the traffic credit only up to itself and leaves no room for the
    // employee credit; 10 % of the contributions are refunded, at most 110.
    const double t0 = b.TarifSteuer(11500);
    const double steuer = b.SteuerUndAbsetzbetraege(t0);
    EXPECT_DOUBLE_EQ(t0, 182.5);
    EXPECT_DOUBLE_EQ(b.VerkehrsAB, 182.5);
    EXPECT_DOUBLE_EQ(b.ANAB, 0);
    EXPECT_DOUBLE_EQ(b.negativsteuer, -110);
    EXPECT_DOUBLE_EQ(b.Steuer_nachAB, -110);
    EXPECT_DOUBLE_EQ(steuer, -110);
}

TEST_F(AbsetzbetraegeTest, SonstigeBezuegeDerGrenzgaenger)
{
    struct Fall {
        double basis;
        double kz3220;
        double steuer;
        double solidar;
        const char* grund;
    };
    const Fall faelle[] = {
        {12000, 0, 0, 0, "a sixth of 2.000 stays below the exemption limit"},
        {30000, 5000, 262.8, 0, "fixed rate on the amount above the allowance"},
        {400000, 60000, 11787.8, 8225, "solidarity bands above 24.380"},
        {400000, 2200, 30, 0, "capped at 30 % of the amount above the exemption limit"},
        {30000, 5000.25, 262.82, 0, "6 % of 4.380,25 = 262,815: cents, half away from 0"},
        {400000, 2200.05, 30.02, 0, "the cap 30,015 rounded after capping"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        // The running payments on the cross-border annex (the base of the one-sixth rule), the
        // other payments (code 220) on a wage slip.
        Neustart();
        Maske(QStringLiteral("GrenzG"), {"E17EUR", "E17KZ350"}, 1);
        Setze(QStringLiteral("E17KZ350"), 1, vb::Variant(f.basis));
        Maske(QStringLiteral("Lohnzettel"), {"EinkNsa220"}, 1);
        Setze(QStringLiteral("EinkNsa220"), 1, vb::Variant(f.kz3220));
        auto& b = Neu();
        EXPECT_NEAR(b.SonstigeBezuegeGrenzgaenger(), f.steuer, 1e-9);
        EXPECT_NEAR(b.Steuer_P67_Solidar, f.solidar, 1e-9);
    }
}

}  // namespace
