// The profit of a business instance and of an income kind, the participations' shares, and the
// basic profit allowance with its automatic entry.

#include "GewinnTestBasis.h"

#include "FieldEngine.h"

#include <QStringList>

namespace {

using vb::Variant;

// One row: a reason shown in the trace, the inputs for the business instances, and the expected
// profit of instance "|1".
struct BetriebFall {
    const char* grund;
    std::vector<Eingabe> eingaben;
    double gewinn;
};

class GewinnBetriebTest : public GewinnTestBasis, public ::testing::WithParamInterface<BetriebFall> {};

TEST_P(GewinnBetriebTest, GewinnEinesBetriebs)
{
    SCOPED_TRACE(GetParam().grund);
    // Two instances exist, so the row that writes only to "|2" can show that another instance's
    // values stay out of "|1".
    Betriebe(2);
    Fuelle(GetParam().eingaben);
    // The profit is computed directly for the key "|1".
    EXPECT_NEAR(b->BerechneGewinnBetrieb(QStringLiteral("|1")), GetParam().gewinn, 1e-9);
    // The registry's fields reach the same computation under the name Gewinn.
    EXPECT_NEAR(modDaten::EngineForFields().Gewinn(QStringLiteral("|1")), GetParam().gewinn, 1e-9);
}

// Worked rows. 1000 - 300 = 700; 100 - 40 = 60; -10 + 200 - 50 = 140. A transition loss is spread
// over seven years: -700 / 7 = -100, and -100 / 7 = -14.2857..., which rounds to -14.29. The sale
// box "1" takes the whole loss at once. In the last row, "viel" counts 0 and "12,5" is read as
// 12.5.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GewinnBetriebTest,
    ::testing::Values(
        BetriebFall{"nothing entered", {}, 0},
        BetriebFall{"income less expenses",
                    {{"KZ9040", "|1", Variant(1000.0)}, {"KZ9100", "|1", Variant(300.0)}}, 700},
        BetriebFall{"other instance does not count", {{"KZ9040", "|2", Variant(1000.0)}}, 0},
        BetriebFall{"allowance codes: 9234 adds, 9221 deducts",
                    {{"KZ9234", "|1", Variant(100.0)}, {"KZ9221", "|1", Variant(40.0)}}, 60},
        BetriebFall{"9030 deducts, 9020 adds, 9021 deducts",
                    {{"KZ9030", "|1", Variant(10.0)},
                     {"BetriebKZ9020", "|1", Variant(200.0)},
                     {"BetriebKZ9021", "|1", Variant(50.0)}},
                    140},
        BetriebFall{"9242 = 500 lowers the profit", {{"KZ9242", "|1", Variant(500.0)}}, -500},
        BetriebFall{"9242 = -500 has no effect", {{"KZ9242", "|1", Variant(-500.0)}}, 0},
        BetriebFall{"9247 adds", {{"KZ9247", "|1", Variant(30.0)}}, 30},
        BetriebFall{"transition loss spread over seven years", {{"BetriebKZ9010", "|1", Variant(-700.0)}}, -100},
        BetriebFall{"transition loss rounded to cents", {{"BetriebKZ9010", "|1", Variant(-100.0)}}, -14.29},
        BetriebFall{"transition loss at once on a sale",
                    {{"BetriebKZ9010", "|1", Variant(-700.0)}, {"BetriebGewErmVeraeuCheck", "|1", Variant("1")}},
                    -700},
        BetriebFall{"transition gain always at once", {{"BetriebKZ9010", "|1", Variant(700.0)}}, 700},
        BetriebFall{"a text that is no number counts 0",
                    {{"KZ9030", "|1", Variant("viel")}, {"KZ9247", "|1", Variant("12,5")}}, 12.5}));

// ---- profit of a kind -------------------------------------------------------------------------

class GewinnArtTest : public GewinnTestBasis {
protected:
    void SetUp() override
    {
        // Every test of this fixture starts with two business instances and two participation
        // instances.
        GewinnTestBasis::SetUp();
        Betriebe(2);
        Beteiligungen(2);
    }
};

TEST_F(GewinnArtTest, NurAngekreuzteBetriebeZaehlenProArt)
{
    // "|1" is ticked for two kinds, one box given as text "1" and the other as the number 1. "|2"
    // is explicitly unticked with "0".
    Fuelle({{"KZ9040", "|1", Variant(1000.0)},
            {"BetriebGewerbeCheck", "|1", Variant("1")},
            {"BetriebSaCheck", "|1", Variant(1)},
            {"KZ9040", "|2", Variant(500.0)},
            {"BetriebGewerbeCheck", "|2", Variant("0")}});
    // Only the ticked "|1" counts, so the 500 of "|2" is left out.
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("GW", true, false), 1000);   // |2 is not ticked
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("SA", true, false), 1000);   // ticked for two kinds: both
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("LF", true, false), 0);

    // No kind: 0, and no allowance member changes.
    b->GewinnFBGW = -5;
    b->GewinnFBLF = -6;
    b->GewinnFBSE = -7;
    // "Gw" differs from "GW" only in letter case and matches no kind. This shows the kind code is
    // compared case-sensitively.
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("Gw", true, false), 0);
    EXPECT_DOUBLE_EQ(b->GewinnFBGW, -5);
    EXPECT_DOUBLE_EQ(b->GewinnFBLF, -6);
    EXPECT_DOUBLE_EQ(b->GewinnFBSE, -7);
    // Each kind resets only its own member.
    b->BerechneGewinn("GW", true, false);
    EXPECT_DOUBLE_EQ(b->GewinnFBGW, 0);
    EXPECT_DOUBLE_EQ(b->GewinnFBSE, -7);
}

// One row: berechnung is passed as the second argument of BerechneGewinn, gewinn is its expected
// return, and freibetragMember is the expected value of GewinnFBGW afterwards.
struct AutomatFall {
    const char* grund;
    std::vector<Eingabe> eingaben;
    bool berechnung;
    double gewinn;
    double freibetragMember;
};

class GewinnAutomatTest : public GewinnArtTest, public ::testing::WithParamInterface<AutomatFall> {};

TEST_P(GewinnAutomatTest, AutomatischerFreibetrag)
{
    SCOPED_TRACE(GetParam().grund);
    // A single ticked business with a profit of 10000, against which the stored automatic
    // allowance of 650 is applied.
    Fuelle({{"KZ9040", "|1", Variant(10000.0)}, {"BetriebGewerbeCheck", "|1", Variant("1")}});
    // The stored automatic allowance as a client file brings it; KZ9221 is stored without its
    // side effect so that the stored value stays as given.
    ef->KZ9221Automat.SetValue(Variant(650.0), Variant("|1"));
    for (const Eingabe& e : GetParam().eingaben)
        ef->KZ9221.SetValue(e.wert, Variant(e.key));
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("GW", GetParam().berechnung, false), GetParam().gewinn);
    // The member is read by name through Ergebnis rather than as b->GewinnFBGW.
    EXPECT_DOUBLE_EQ(vb::CDbl(Ergebnis("GewinnFBGW")), GetParam().freibetragMember);
}

// Worked rows: 10000 - 650 = 9350 with the member at -650, and 10000 - 1000 = 9000 with the member
// at 0. A claim of 0 or a non-number falls back to the automatic case. With the second argument
// false, the full 10000 remains.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GewinnAutomatTest,
    ::testing::Values(AutomatFall{"nothing claimed: the automatic allowance is deducted", {}, true, 9350, -650},
                      AutomatFall{"claimed 1,000: no automatic deduction (the claim is in the profit)",
                                  {{"KZ9221", "|1", Variant(1000.0)}}, true, 9000, 0},
                      AutomatFall{"a claim of 0 counts as none", {{"KZ9221", "|1", Variant(0.0)}}, true, 9350, -650},
                      AutomatFall{"a claim that is no number counts as none",
                                  {{"KZ9221", "|1", Variant("x")}}, true, 9350, -650},
                      AutomatFall{"outside the run: no automatic allowance", {}, false, 10000, 0}));

TEST_F(GewinnArtTest, BeteiligungenImBetriebsvermoegenZaehlenImmer)
{
    // "|1" is held as business property with 2000; "|2" is not, with 3000. Neither business is
    // ticked, so only participations can contribute.
    Fuelle({{"BetEKArt", "|1", Variant(QStringLiteral("Beteiligungseinkünfte Gewerbebetrieb"))},
            {"BetEKBV", "|1", Variant("1")},
            {"BetEinkGe", "|1", Variant(2000.0)},
            {"BetEKArt", "|2", Variant(QStringLiteral("Beteiligungseinkünfte Gewerbebetrieb"))},
            {"BetEinkGe", "|2", Variant(3000.0)}});
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("GW", true, false), 2000);
    // A third argument of true still gives the 2000, so the business-property share counts either
    // way.
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("GW", true, true), 2000);
    // The art text names Gewerbebetrieb, so the SA kind finds no matching participation.
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("SA", true, false), 0);
}

// ---- participations ----------------------------------------------------------------------------

struct BeteiligungFall {
    // One row: the text of the art field, the text of the business-property box, the kind code
    // passed in, the flag passed as second argument, and the expected sum.
    const char* grund;
    const char* art;
    const char* bv;
    const char* einkArt;
    bool notBetriebVerm;
    double summe;
};

class BeteiligungTest : public GewinnArtTest, public ::testing::WithParamInterface<BeteiligungFall> {};

TEST_P(BeteiligungTest, AnteileDerArt)
{
    SCOPED_TRACE(GetParam().grund);
    const BeteiligungFall& f = GetParam();
    // Each row fills "|1" with a share of 1000, capital assets of 100 and land of 50. Outside
    // business property the sum is therefore 1000 - 100 - 50 = 850.
    Fuelle({{"BetEKArt", "|1", Variant(QString::fromUtf8(f.art))},
            {"BetEKBV", "|1", Variant(QString::fromUtf8(f.bv))},
            {"BetEinkGe", "|1", Variant(1000.0)},
            {"KAPVM_B", "|1", Variant(100.0)},
            {"GRUND_B", "|1", Variant(50.0)}});
    EXPECT_DOUBLE_EQ(b->BerechneGewinnBeteiligung(QString::fromUtf8(f.einkArt), f.notBetriebVerm), f.summe);
}

// The kind word is matched as a substring of the art text, case-sensitively: "Gewerbebetrieb
// (Anteil)" matches GW, but the lower-case text matches nothing. An empty bv behaves like one not
// held as business property. "XX" matches no kind.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BeteiligungTest,
    ::testing::Values(
        BeteiligungFall{"business property: the entered share", "Beteiligungseinkünfte Gewerbebetrieb", "1", "GW",
                        false, 1000},
        BeteiligungFall{"business property is not counted outside it", "Beteiligungseinkünfte Gewerbebetrieb", "1",
                        "GW", true, 0},
        BeteiligungFall{"outside business property: the balance less capital assets and land",
                        "Beteiligungseinkünfte Gewerbebetrieb", "", "GW", true, 850},
        BeteiligungFall{"outside business property is not in the profit", "Beteiligungseinkünfte Gewerbebetrieb", "0",
                        "GW", false, 0},
        BeteiligungFall{"the word anywhere in the text", "Gewerbebetrieb (Anteil)", "1", "GW", false, 1000},
        BeteiligungFall{"the word in lower case does not match", "beteiligung gewerbebetrieb", "1", "GW", false, 0},
        BeteiligungFall{"agriculture matches on Forstwirtschaft", "Beteiligungseinkünfte Land-/Forstwirtschaft", "",
                        "LF", true, 850},
        BeteiligungFall{"self-employment matches on Freiberufler", "Beteiligungseinkünfte Freiberufler", "1", "SA",
                        false, 1000},
        BeteiligungFall{"other kind", "Beteiligungseinkünfte Freiberufler", "1", "GW", false, 0},
        BeteiligungFall{"no kind at all", "Beteiligungseinkünfte Gewerbebetrieb", "1", "XX", false, 0}));

TEST_F(GewinnArtTest, BeteiligungssummenDerRegistryZeigenDieAnteileAusserhalbDesBetriebsvermoegens)
{
    // The three computed fields sum the participations not held as business property; they are
    // never the empty sum of BetEinkSaldoForm over exactly those.
    Fuelle({{"BetEKArt", "|1", Variant(QStringLiteral("Beteiligungseinkünfte Freiberufler"))},
            {"BetEinkGe", "|1", Variant(1000.0)},
            {"GRUND_B", "|1", Variant(200.0)},
            {"BetEKArt", "|2", Variant(QStringLiteral("Beteiligungseinkünfte Freiberufler"))},
            {"BetEKBV", "|2", Variant("1")},
            {"BetEinkGe", "|2", Variant(5000.0)}});
    // Only "|1" is outside business property: 1000 - 200 = 800. The 5000 of "|2" is not in this
    // sum.
    EXPECT_DOUBLE_EQ(vb::CDbl(Feld("BetFreiberufler")), 800);
    // No participation names Gewerbebetrieb, so this sum is 0.
    EXPECT_DOUBLE_EQ(vb::CDbl(Feld("BetGewerbe")), 0);
    // And the business-property one goes into the profit of the kind.
    EXPECT_DOUBLE_EQ(b->BerechneGewinn("SA", false, false), 5000);
}

// ---- basic allowance ----------------------------------------------------------------------------

struct GrundFBFall {
    // One row: the reason, the inputs, and the expected allowance of "|1" and "|2".
    const char* grund;
    std::vector<Eingabe> eingaben;
    double fb1;
    double fb2;
};

class GrundFBTest : public GewinnTestBasis, public ::testing::WithParamInterface<GrundFBFall> {};

TEST_P(GrundFBTest, AnteileDerBetriebe)
{
    SCOPED_TRACE(GetParam().grund);
    Betriebe(2);
    // Only four field names are mapped to columns. Any other name leaves feld null and stops the
    // test at the assertion.
    for (const Eingabe& e : GetParam().eingaben) {
        // Stored without the let's side effect, as a client file brings them.
        WWCol* feld = nullptr;
        const QString name = QString::fromUtf8(e.feld);
        if (name == QLatin1String("KZ9040"))
            feld = &ef->KZ9040;
        else if (name == QLatin1String("KZ9221"))
            feld = &ef->KZ9221;
        else if (name == QLatin1String("GrundFB"))
            feld = &ef->GrundFB;
        else if (name == QLatin1String("BetriebKZ9020"))
            feld = &ef->BetriebKZ9020;
        ASSERT_NE(feld, nullptr) << e.feld;
        feld->SetValue(e.wert, Variant(e.key));
    }
    EXPECT_NEAR(vb::CDbl(b->BerechneGrundFB("|1")), GetParam().fb1, 1e-9);
    EXPECT_NEAR(vb::CDbl(b->BerechneGrundFB("|2")), GetParam().fb2, 1e-9);
    // "|9" is not among the two instances and yields 0.
    EXPECT_DOUBLE_EQ(vb::CDbl(b->BerechneGrundFB("|9")), 0);   // no such instance
}

// Worked rows. 13 % of 40000 is 5200, capped at 3900. 29999 x 0.13 = 3899.87. 1234.5 x 0.13 =
// 160.485, which is cut to 160.48. Shares for 20000 and 10000 are 2600 and 1300, exactly 3900
// together. With a claim of 1000, the remaining 2900 would exceed 13 % of 10000, so "|2" gets
// 1300. With a claim of 100, "|2" is again limited to 1300.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GrundFBTest,
    ::testing::Values(
        GrundFBFall{"one business of 40,000: 13 % capped at 3,900", {{"KZ9040", "|1", Variant(40000.0)}}, 3900, 0},
        GrundFBFall{"13 % exactly at the cap", {{"KZ9040", "|1", Variant(30000.0)}}, 3900, 0},
        GrundFBFall{"just below the cap", {{"KZ9040", "|1", Variant(29999.0)}}, 3899.87, 0},
        GrundFBFall{"small profit: 13 %", {{"KZ9040", "|1", Variant(1000.0)}}, 130, 0},
        GrundFBFall{"13 % cut to cents, not rounded", {{"KZ9040", "|1", Variant(1234.5)}}, 160.48, 0},
        GrundFBFall{"shared by profit: 20,000 and 10,000",
                    {{"KZ9040", "|1", Variant(20000.0)}, {"KZ9040", "|2", Variant(10000.0)}}, 2600, 1300},
        GrundFBFall{"a loss takes no share",
                    {{"KZ9040", "|1", Variant(20000.0)}, {"KZ9040", "|2", Variant(-10000.0)}}, 2600, 0},
        GrundFBFall{"excluded business: 0, and its profit not in the total",
                    {{"KZ9040", "|1", Variant(20000.0)},
                     {"KZ9040", "|2", Variant(10000.0)},
                     {"GrundFB", "|2", Variant("1")}},
                    2600, 0},
        GrundFBFall{"box 9020 is not part of the base",
                    {{"KZ9040", "|1", Variant(1000.0)}, {"BetriebKZ9020", "|1", Variant(500.0)}}, 130, 0},
        GrundFBFall{"a claim uses up the cap: the others get nothing",
                    {{"KZ9040", "|1", Variant(40000.0)},
                     {"KZ9221", "|1", Variant(3900.0)},
                     {"KZ9040", "|2", Variant(10000.0)}},
                    3900, 0},
        GrundFBFall{"a claim first, the rest by profit",
                    {{"KZ9040", "|1", Variant(20000.0)},
                     {"KZ9221", "|1", Variant(1000.0)},
                     {"KZ9040", "|2", Variant(10000.0)}},
                    1000, 1300},
        GrundFBFall{"the rest shared by profit, at most 13 % each",
                    {{"KZ9040", "|1", Variant(30000.0)},
                     {"KZ9221", "|1", Variant(100.0)},
                     {"KZ9040", "|2", Variant(10000.0)}},
                    100, 1300}));

TEST_F(GewinnArtTest, AutomatischerFreibetragWirdGespeichertUndImLaufAbgezogen)
{
    // The profits total 41000 and both businesses are ticked GW. The 3900 cap is shared by profit:
    // 3900 x 40000 / 41000 = 3804.88 and 3900 x 1000 / 41000 = 95.12.
    Fuelle({{"KZ9040", "|1", Variant(40000.0)},
            {"BetriebGewerbeCheck", "|1", Variant("1")},
            {"KZ9040", "|2", Variant(1000.0)},
            {"BetriebGewerbeCheck", "|2", Variant("1")}});
    // The flag is reset so the next check shows that the empty key, which refreshes every
    // instance, marks the data as changed.
    ef->Changed = false;
    b->SetKZ9221automat(QString());
    EXPECT_TRUE(ef->Changed);
    EXPECT_DOUBLE_EQ(vb::CDbl(ef->KZ9221Automat.item(Variant("|1"))), 3804.88);
    EXPECT_DOUBLE_EQ(vb::CDbl(ef->KZ9221Automat.item(Variant("|2"))), 95.12);

    // The whole 3900 is deducted from the 41000 profit, and the member holds it as a negative.
    EXPECT_NEAR(b->BerechneGewinn("GW", true, false), 41000 - 3900, 1e-9);
    EXPECT_NEAR(b->GewinnFBGW, -3900, 1e-9);
    // The form shows the income before the automatic allowance.
    EXPECT_NEAR(b->KZ330(true) - b->KZ330(false), 3900, 1e-9);

    // A key that is no instance gets 0; one instance alone is refreshed by itself.
    b->SetKZ9221automat(QStringLiteral("|7"));
    EXPECT_EQ(vb::TextOf(ef->KZ9221Automat.item(Variant("|7"))), QStringLiteral("0"));
    // After "|2" drops to 0, a full refresh would give "|1" the whole 3900. Refreshing only "|2"
    // leaves "|1" at its old 3804.88.
    ef->KZ9040.SetValue(Variant(0.0), Variant("|2"));
    b->SetKZ9221automat(QStringLiteral("|2"));
    EXPECT_DOUBLE_EQ(vb::CDbl(ef->KZ9221Automat.item(Variant("|2"))), 0);
    EXPECT_DOUBLE_EQ(vb::CDbl(ef->KZ9221Automat.item(Variant("|1"))), 3804.88);   // not refreshed
}

TEST_F(GewinnArtTest, EinGeltendGemachterFreibetragAktualisiertDenAutomatischenUeberDieMaschine)
{
    // Neither business is ticked here. The check is only about the stored allowance and the tax
    // profit per instance.
    Fuelle({{"KZ9040", "|1", Variant(20000.0)}, {"KZ9040", "|2", Variant(10000.0)}});
    // The let of KZ9221 by name asks the engine modDaten holds for the instance's new entry.
    Setze(QStringLiteral("KZ9221"), QStringLiteral("|1"), Variant(1000.0));
    EXPECT_DOUBLE_EQ(vb::CDbl(ef->KZ9221Automat.item(Variant("|1"))), 1000);
    // The registry's view of the allowance and the tax profit ask the same engine.
    EXPECT_DOUBLE_EQ(vb::CDbl(Feld(QStringLiteral("KZ9221Automat"), QStringLiteral("|2"))), 1300);
    // The tax profit of "|2" is its 10000 less its 1300 share.
    EXPECT_DOUBLE_EQ(vb::CDbl(Feld(QStringLiteral("GewinnStR"), QStringLiteral("|2"))), 10000 - 1300);
}

TEST_F(GewinnArtTest, BerechneFBiGAendertNichts)
{
    // The sentinel -1 shows whether BerechneFBiG writes the member. GrundfreibetragFBiG is
    // expected to still be 0 on the new client.
    b->GewinnFBGW = -1;
    b->BerechneFBiG(50000);
    EXPECT_DOUBLE_EQ(b->GewinnFBGW, -1);
    EXPECT_DOUBLE_EQ(b->GrundfreibetragFBiG, 0);
}

}  // namespace
