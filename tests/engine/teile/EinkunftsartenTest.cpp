// The income of the income kinds as the return shows it: boxes 310, 320, 330, 370 and 380.

#include "GewinnTestBasis.h"

#include <functional>

namespace {

using vb::Variant;

// Every case starts with two businesses, two participations and two rental records that carry the
// listed fields.
class KennzahlTest : public GewinnTestBasis {
protected:
    void SetUp() override
    {
        GewinnTestBasis::SetUp();
        Betriebe(2);
        Beteiligungen(2);
        Maske(QStringLiteral("Vermietung"),
              {QStringLiteral("KZ9460"), QStringLiteral("VermWKSumme"), QStringLiteral("KZ9030E1b"),
               QStringLiteral("KZ9955")},
              2);
    }
};

// A case names the box to read through a callable, lists the inputs to fill and gives the expected
// total.
struct KennzahlFall {
    const char* grund;
    std::function<double(clsBerechnung&)> kennzahl;
    std::vector<Eingabe> eingaben;
    double erwartet;
};

class EinkunftsartTest : public KennzahlTest, public ::testing::WithParamInterface<KennzahlFall> {};

// A tolerance is used because sums such as 440,01 + 220,01 need not be exact in binary floating
// point.
TEST_P(EinkunftsartTest, Kennzahl)
{
    SCOPED_TRACE(GetParam().grund);
    Fuelle(GetParam().eingaben);
    EXPECT_NEAR(GetParam().kennzahl(*b), GetParam().erwartet, 1e-9);
}

// With false the boxes give the return's value, which has the automatic allowance deducted when
// one is stored; true leaves it out.
double Kz310(clsBerechnung& b) { return b.KZ310(false); }
double Kz320(clsBerechnung& b) { return b.KZ320(false); }
double Kz330(clsBerechnung& b) { return b.KZ330(false); }
double Kz370(clsBerechnung& b) { return b.KZ370(); }
double Kz380(clsBerechnung& b) { return b.KZ380(); }

// A participation counts toward box 310 only when its kind text matches this exactly.
const QString kLF = QStringLiteral("Beteiligungseinkünfte Land-/Forstwirtschaft");

// In the 310 case, 6244 = 5000 + 1000 + 10 − 1 − 2 − 3 + 20 + 30 + 40 + 50 + 100. In the 320 case,
// −200 is two thirds of the 300 in SumPosEink, and the text "8" is read as a number.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EinkunftsartTest,
    ::testing::Values(
        KennzahlFall{"310: nothing entered", Kz310, {}, 0},
        KennzahlFall{"320: nothing entered", Kz320, {}, 0},
        KennzahlFall{"330: nothing entered", Kz330, {}, 0},
        KennzahlFall{"370: nothing entered", Kz370, {}, 0},
        KennzahlFall{"380: nothing entered", Kz380, {}, 0},
        KennzahlFall{"310: profit, participation outside business property and the boxes of the kind",
                     Kz310,
                     {{"KZ9040", "|1", Variant(5000.0)},
                      {"BetriebLuFCheck", "|1", Variant("1")},
                      {"BetEKArt", "|1", Variant(kLF)},
                      {"BetEinkGe", "|1", Variant(1000.0)},
                      {"EinkLfEu", "", Variant(10.0)},
                      {"KZ311", "", Variant(1.0)},
                      {"KZ312", "", Variant(2.0)},
                      {"EinkLfGew24_4", "", Variant(3.0)},
                      {"ZZ9EinkLFKZ314", "", Variant(20.0)},
                      {"KZ780", "", Variant(30.0)},
                      {"KZ917", "", Variant(40.0)},
                      {"KZ500", "", Variant(50.0)},
                      {"Kep_EinkLfEASumme", "", Variant(100.0)}},
                     6244},
        KennzahlFall{"320: less two thirds of the positive income",
                     Kz320,
                     {{"KZ9040", "|1", Variant(3000.0)},
                      {"BetriebSaCheck", "|1", Variant("1")},
                      {"EinkSaEu", "", Variant(10.0)},
                      {"KZ321", "", Variant(1.0)},
                      {"KZ322", "", Variant(2.0)},
                      {"EinkSaGew24_4", "", Variant(3.0)},
                      {"ZZ9EinkSeKZ324", "", Variant(4.0)},
                      {"SumPosEink", "", Variant(300.0)},
                      {"KZ782", "", Variant(5.0)},
                      {"KZ501", "", Variant(6.0)},
                      {"KZ918", "", Variant(7.0)},
                      {"Kep_EinkSaEASumme", "", Variant("8")}},
                     3000 + 10 - 1 - 2 - 3 + 4 - 200 + 5 + 6 + 7 + 8},
        KennzahlFall{"330: profit and the boxes of the kind",
                     Kz330,
                     {{"KZ9040", "|2", Variant(700.0)},
                      {"BetriebGewerbeCheck", "|2", Variant("1")},
                      {"EinkGwEu", "", Variant(10.0)},
                      {"KZ327", "", Variant(1.0)},
                      {"KZ328", "", Variant(2.0)},
                      {"EinkGwGew24_4", "", Variant(3.0)},
                      {"zz9EinkGwKz326", "", Variant(4.0)},
                      {"KZ784", "", Variant(5.0)},
                      {"KZ502", "", Variant(6.0)},
                      {"KZ919", "", Variant(7.0)},
                      {"Kep_EinkGwEASumme", "", Variant(8.0)}},
                     700 + 10 - 1 - 2 - 3 + 4 + 5 + 6 + 7 + 8},
        KennzahlFall{"330: full lump sum of a business",
                     Kz330,
                     {{"VollpauschCheck", "|1", Variant(1)},
                      {"KZ9005", "|1", Variant(10000.0)},
                      {"KZ9006", "|1", Variant(500.0)},
                      {"KZ9010", "|1", Variant(100.0)},
                      {"KZ9020", "|1", Variant(50.0)},
                      {"KZ9242VP", "|1", Variant(20.0)},
                      {"KZ9021", "|1", Variant(6000.0)}},
                     4630},
        KennzahlFall{"330: two lump-sum businesses with a negative total add 0, not -4,000",
                     Kz330,
                     {{"VollpauschCheck", "|1", Variant("1")},
                      {"KZ9005", "|1", Variant(10000.0)},
                      {"KZ9021", "|1", Variant(12000.0)},
                      {"VollpauschCheck", "|2", Variant(1)},
                      {"KZ9005", "|2", Variant(10000.0)},
                      {"KZ9021", "|2", Variant(12000.0)}},
                     0},
        KennzahlFall{"330: a business without the lump-sum tick adds nothing",
                     Kz330,
                     {{"KZ9005", "|1", Variant(10000.0)}},
                     0},
        KennzahlFall{"330: box 9020 counts only with a transition amount entered",
                     Kz330,
                     {{"VollpauschCheck", "|1", Variant(1)},
                      {"KZ9005", "|1", Variant(1000.0)},
                      {"KZ9020", "|1", Variant(50.0)}},
                     1000},
        KennzahlFall{"330: a transition amount of 0 is entered",
                     Kz330,
                     {{"VollpauschCheck", "|1", Variant(1)},
                      {"KZ9005", "|1", Variant(1000.0)},
                      {"KZ9010", "|1", Variant(0.0)},
                      {"KZ9020", "|1", Variant(50.0)}},
                     1050},
        KennzahlFall{"370: rent less the expenses of the object",
                     Kz370,
                     {{"KZ9460", "|1", Variant(12000.0)}, {"KZ9480", "|1", Variant(4000.0)}},
                     8000},
        KennzahlFall{"370: the further boxes",
                     Kz370,
                     {{"KZ9460", "|2", Variant(1000.0)},
                      {"KZ9030E1b", "|1", Variant(100.0)},
                      {"KZ9955", "|2", Variant(10.0)},
                      {"EinkVvSonst", "", Variant(5.0)},
                      {"ZZ7Einkvvvert3j", "", Variant(3.0)},
                      {"ZZ9EinkVvVert3JVorj", "", Variant(2.0)},
                      {"Kep_VermUeberschussVerlust", "", Variant(1.0)}},
                     1000 - 100 + 10 + 5 - 3 + 2 + 1},
        KennzahlFall{"380: the parts above their limits",
                     Kz380,
                     {{"KZ800", "", Variant(1.0)},
                      {"KZ801", "", Variant(440.01)},
                      {"KZ802", "", Variant(2.0)},
                      {"KZ803", "", Variant(220.01)},
                      {"KZ804", "", Variant(3.0)},
                      {"Kep_EinkSonstEK", "", Variant(4.0)}},
                     1 + 440.01 + 2 + 220.01 + 3 + 4},
        KennzahlFall{"380: amounts at their limits do not count",
                     Kz380,
                     {{"KZ801", "", Variant(440.0)}, {"KZ803", "", Variant(220.0)}},
                     0},
        KennzahlFall{"380: a partner amount that is no number counts 0",
                     Kz380,
                     {{"KZ800", "", Variant(5.0)}, {"Kep_EinkSonstEK", "", Variant("fünf")}},
                     5}));

// Business 1 is ticked as both agriculture and SA, and business 2 as SA only.
TEST_F(KennzahlTest, FormularwertOhneAutomatischenFreibetrag)
{
    Fuelle({{"KZ9040", "|1", Variant(20000.0)},
            {"BetriebLuFCheck", "|1", Variant("1")},
            {"BetriebSaCheck", "|1", Variant("1")},
            {"KZ9040", "|2", Variant(5000.0)},
            {"BetriebSaCheck", "|2", Variant("1")}});
    // Without a stored automatic allowance the two agree.
    EXPECT_DOUBLE_EQ(b->KZ310(true), b->KZ310(false));
    // An empty text as the stored automatic allowance lets the engine compute it.
    b->SetKZ9221automat(QString());
    // |1 gets 13 % of 20,000 of the 3,250 that 25,000 allow: 2,600; |2 650.
    EXPECT_DOUBLE_EQ(b->KZ310(false), 20000 - 2600);
    EXPECT_DOUBLE_EQ(b->KZ310(true), 20000);
    // The computed agricultural allowance is kept as a negative amount in GewinnFBLF.
    EXPECT_DOUBLE_EQ(b->GewinnFBLF, -2600);
    // For SA, 13 % of the 25.000 total gives 3250, of which business 1 takes 2600 and business 2
    // takes 650.
    EXPECT_DOUBLE_EQ(b->KZ320(false), 25000 - 3250);
    EXPECT_DOUBLE_EQ(b->KZ320(true), 25000);
    // The registry's box fields read the engine's value for the return (without the form's
    // correction).
    EXPECT_DOUBLE_EQ(vb::CDbl(Feld(QStringLiteral("KZ320"))), 25000 - 3250);
}

// Each call of KZ380 writes the counted amount and the marker flags again, so the flags follow the
// latest inputs.
TEST_F(KennzahlTest, SonstigeEinkuenfteSchreibenIhreTeileBeiJedemAufruf)
{
    Setze(QStringLiteral("KZ801"), Variant(1000.0));
    Setze(QStringLiteral("KZ803"), Variant(100.0));
    // 1000 in KZ801 is over its limit and counts, while 100 in KZ803 stays under its limit and
    // only sets its marker.
    EXPECT_DOUBLE_EQ(b->KZ380(), 1000);
    EXPECT_DOUBLE_EQ(b->KZ1801, 1000);
    EXPECT_FALSE(b->KZ1801code);
    EXPECT_TRUE(b->KZ1803code);
    EXPECT_TRUE(b->BegruendungsCode);

    // Lowered below its limit, KZ801 no longer counts and is marked instead.
    Setze(QStringLiteral("KZ801"), Variant(300.0));
    Setze(QStringLiteral("KZ803"), Variant());
    EXPECT_DOUBLE_EQ(b->KZ380(), 0);
    EXPECT_DOUBLE_EQ(b->KZ1801, 0);
    EXPECT_TRUE(b->KZ1801code);
    EXPECT_FALSE(b->KZ1803code);
    EXPECT_TRUE(b->BegruendungsCode);

    // Nothing entered: no code.
    Setze(QStringLiteral("KZ801"), Variant());
    EXPECT_DOUBLE_EQ(b->KZ380(), 0);
    EXPECT_FALSE(b->KZ1801code);
    // With nothing entered the reason flag is cleared as well, read here by name.
    EXPECT_FALSE(vb::CBool(Ergebnis("BegruendungsCode")));

    // A text that is no amount is not entered.
    Setze(QStringLiteral("KZ803"), Variant("nichts"));
    EXPECT_DOUBLE_EQ(b->KZ380(), 0);
    EXPECT_FALSE(b->KZ1803code);
}

}  // namespace
