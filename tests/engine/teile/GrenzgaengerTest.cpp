// Cross-border commuters: the codes of the foreign-income annex summed over its instances (francs
// converted per instance), the one-sixth rule, the code 2277 and the scale values with the rates
// they keep in the result members.

#include "teile/KennzahlenTestBasis.h"

#include <ostream>
#include <utility>
#include <vector>

using vb::Variant;
using namespace kennzahlentest;

namespace {

// One table row: the inputs set in order, the member checked within 1e-9, further result members
// to check after that read, and a reason that PrintTo shows for the row.
struct Fall {
    std::vector<Eingabe> eingaben;
    const char* member;
    double erwartet;
    // Result members after the read; each starts at the marker kUnberuehrt.
    std::vector<std::pair<const char*, double>> danach;
    const char* grund;
};

// SetUp writes this into the five rate and base members, so a row that expects it in danach
// asserts that the read left that member alone, while an expected 0 means the read wrote a zero.
constexpr double kUnberuehrt = 0.5;

// Googletest finds this overload through argument-dependent lookup, so a failing row is named by
// its member and reason instead of a byte dump of the struct.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.member << ": " << f.grund;
}

// Each row of the three tables below runs Wert once on its own fixture object, so inputs and
// markers of one row never reach the next.
class GrenzgaengerTabelle : public KennzahlenTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override
    {
        // The base SetUp creates the registry and the engine; the mask and the markers below need
        // both, so it has to run first.
        KennzahlenTest::SetUp();
        QStringList felder{QStringLiteral("E17EUR"), QStringLiteral("E17CHF"), QStringLiteral("E17CHFKurs")};
        // These sixteen codes become the controls E17KZ347 … E17KZ742 of the annex mask.
        for (const char* kz : {"347", "350", "351", "352", "354", "355", "356", "357", "358", "736", "737", "738",
                               "739", "740", "741", "742"})
            felder.append(QStringLiteral("E17KZ") + QString::fromLatin1(kz));
        // Only |1 and |2 exist in the tree; the row that writes E17KZ742 under |3 relies on that
        // instance being absent.
        Instanzen(QStringLiteral("E17"), felder, 2);
        // Set after the engine exists and before any input, so each of these members reads 0.5
        // unless the computation under test writes it.
        b->KZ2266 = b->KZ2566 = b->KZ2567 = b->KZ2568 = b->KZ2365 = kUnberuehrt;
    }
};

TEST_P(GrenzgaengerTabelle, Wert)
{
    const Fall& f = GetParam();
    // Setze stores each input under its ZZZ_ name, with the instance key when the row gives one.
    for (const Eingabe& e : f.eingaben)
        Setze(e);
    // Lies resolves the member by name, so each row's member string must be a name the engine
    // knows; V2D turns the returned Variant into a number.
    EXPECT_NEAR(Lies(f.member), f.erwartet, 1e-9);
    // A row can check several members, so SCOPED_TRACE adds the member's name to any failure
    // inside the loop.
    for (const auto& [member, wert] : f.danach) {
        SCOPED_TRACE(member);
        EXPECT_NEAR(Lies(member), wert, 1e-9);
    }
}

// A euro instance |1 with one amount.
std::vector<Eingabe> Euro(const char* feld, double betrag)
{
    // No E17CHF entry, so the instance is a euro instance and the amount counts as it is.
    return {{feld, "|1", Variant(betrag)}};
}

// Worked rows: two franc instances of 10.125 at rate 1 each become 10.13, giving 20.26 rather than
// 20.25; 120 francs at rate "1,2" give 100, plus 30 euros is 130; the last row is 1000 − 1 − 2 − 4
// − 8 − 16 − 32 = 937.
const Fall kSummen[] = {
    {{{"E17KZ350", "|1", Variant(10.125)}}, "KZ350", 10.125, {}, "a euro amount is not rounded"},
    {{{"E17CHF", "|1", Variant("1")}, {"E17CHFKurs", "|1", Variant(1.0)}, {"E17KZ350", "|1", Variant(10.125)},
      {"E17CHF", "|2", Variant("1")}, {"E17CHFKurs", "|2", Variant(1.0)}, {"E17KZ350", "|2", Variant(10.125)}},
     "KZ350", 20.26, {}, "each franc instance is rounded to the cent before it is added"},
    {{{"E17CHF", "|1", Variant("1")}, {"E17CHFKurs", "|1", Variant("1,2")}, {"E17KZ351", "|1", Variant(120.0)},
      {"E17KZ351", "|2", Variant(30.0)}},
     "KZ351", 130, {}, "francs converted at the instance's rate, euros as they are"},
    {{{"E17CHF", "|1", Variant("1")}, {"E17KZ352", "|1", Variant(500.0)}}, "KZ352", 0,
     {}, "a franc instance without a rate adds nothing"},
    {{{"E17CHF", "|1", Variant("1")}, {"E17CHFKurs", "|1", Variant(0.0)}, {"E17KZ352", "|1", Variant(500.0)}},
     "KZ352", 0, {}, "a rate of 0 adds nothing instead of dividing by 0"},
    {{{"E17CHF", "|1", Variant("0")}, {"E17CHFKurs", "|1", Variant(2.0)}, {"E17KZ354", "|1", Variant(500.0)}},
     "KZ354", 500, {}, "franc box not ticked: a euro instance, the rate is not used"},
    {{{"E17KZ742", "|1", Variant(1.0)}, {"E17KZ742", "|3", Variant(100.0)}}, "KZ742", 1,
     {}, "a value of an instance no longer in the tree does not count"},
    {{{"E17KZ357", "|2", Variant("abc")}}, "KZ357", 0, {}, "a word counts 0"},
    {{{"E17KZ350", "|1", Variant(1000.0)}, {"E17KZ357", "|1", Variant(1.0)}, {"E17KZ347", "|1", Variant(2.0)},
      {"E17KZ736", "|2", Variant(4.0)}, {"E17KZ737", "|2", Variant(8.0)}, {"E17KZ739", "|2", Variant(16.0)},
      {"E17KZ355", "|2", Variant(32.0)}},
     "E17SumATSGesamt", 937, {}, "350 less six codes"},
};
INSTANTIATE_TEST_SUITE_P(Summen, GrenzgaengerTabelle, ::testing::ValuesIn(kSummen));

const Fall kSechstel[] = {
    // Parts that go to the tariff.
    {Euro("E17KZ356", 11400), "KZ742Sum", 0, {}, "pension exactly at the limit stays on the scale"},
    {{{"E17KZ356", "|1", Variant(12000.0)}, {"E17KZ737", "|1", Variant(100.0)}}, "KZ742Sum", 11900, {},
     "pension above the limit, less its deduction"},
    {Euro("E17KZ738", 12000), "KZ742Sum", 8000, {}, "two thirds of severance pay above the limit"},
    {Euro("E17KZ740", 22000), "KZ742Sum", 0, {}, "other payments exactly 22,000"},
    {Euro("E17KZ740", 22500), "KZ742Sum", 500, {}, "the part above 22,000"},
    {{{"E17KZ741", "|1", Variant(100.0)}, {"E17KZ742", "|2", Variant(50.0)}}, "KZ742Sum", 130, {},
     "four fifths of 741 plus 742"},

    // The one-sixth rule.
    {{{"E17KZ350", "|1", Variant(7.125)}, {"E17KZ351", "|1", Variant(1.125)}}, "GrenzBasisSechstel", 6, {},
     "running payments less the other payments"},
    {{{"E17KZ350", "|1", Variant(7.125)}, {"E17KZ351", "|1", Variant(1.125)}}, "GrenzSechstelUeberhang", 0.12, {},
     "0.125 goes to the even cent"},
    {{{"E17KZ350", "|1", Variant(7000.0)}, {"E17KZ351", "|1", Variant(1000.0)}}, "GrenzSechstelUeberhang", 0, {},
     "exactly one sixth"},
    {{{"E17KZ350", "|1", Variant(7000.0)}, {"E17KZ351", "|1", Variant(1000.01)}}, "GrenzSechstelUeberhang", 0.01,
     {}, "a cent above one sixth"},
    {Euro("E17KZ351", 600), "GrenzSechstelUeberhang", 700, {}, "a negative base raises the excess above 351"},
    {Euro("E17KZ350", 6000), "GrenzSechstelUeberhang", 0, {}, "no other payments"},

    // Code 2277.
    // Code 359 is the pensions without wage-tax deduction.
    {{{"KZ762", "", Variant(50.0)}, {"EinkNsaOLst", "", Variant(100.0)}}, "KZ2277", 150, {}, "no annex: 359 plus 762"},
    {{{"KZ762", "", Variant(50.0)}}, "KZ2277", 50, {}, "762 alone"},
    {{{"E17KZ350", "|1", Variant(7000.0)}, {"E17KZ351", "|1", Variant(1500.0)}, {"E17KZ354", "|1", Variant(200.0)},
      {"E17KZ741", "|2", Variant(100.0)}, {"EinkNsaOLst", "", Variant(10.0)}},
     "KZ2277", 5890, {}, "base 5,400 + excess 600 - 354 + four fifths of 741 + 359"},
};
INSTANTIATE_TEST_SUITE_P(Sechstel, GrenzgaengerTabelle, ::testing::ValuesIn(kSechstel));

// Worked rows: 10,000 × 0.0804 = 804; 11,400 × 0.0896 = 1,021.44; 7,270 × 0.0524 = 380.948, kept
// as 380.95; 649 is 0.0649 × 10,000; 22,000 × 0.1216 = 2,675.20 and 21,900 × 0.1212 = 2,654.28;
// the flat rows give 1,000 − 1,500 = −500, and 6 % of that is −30.
const Fall kStaffel[] = {
    // Pensions (2466 from 356 and 737) and severance pay (2666 from 738 and 739).
    {Euro("E17KZ356", 10000), "KZ2466", 804, {{"KZ2266", 0.0804}}, "third band: 8.043 % rounded to 8.04"},
    {Euro("E17KZ356", 12000), "KZ2466", 0, {{"KZ2266", kUnberuehrt}}, "above the limit: nothing written"},
    {Euro("E17KZ356", 11400), "KZ2466", 1021.44, {{"KZ2266", 0.0896}}, "exactly the limit"},
    {Euro("E17KZ356", 7270), "KZ2466", 380.95, {{"KZ2266", 0.0524}}, "top of the second band"},
    {Euro("E17KZ356", 3000), "KZ2466", 0, {{"KZ2266", 0}}, "first band: rate 0 written"},
    {{{"E17KZ356", "|1", Variant(3000.0)}, {"E17KZ737", "|1", Variant(4000.0)}}, "KZ2466", 0, {{"KZ2266", 0}},
     "deduction above the base"},
    {{{"E17KZ738", "|1", Variant(10000.0)}, {"E17KZ739", "|1", Variant(1000.0)}}, "KZ2666", 649,
     {{"KZ2566", 0.0649}, {"KZ2266", kUnberuehrt}}, "severance pay less its deduction; rate on the whole base"},
    {Euro("E17KZ738", 11400.01), "KZ2666", 0, {{"KZ2566", kUnberuehrt}}, "a cent above the limit"},

    // Other payments (2667 from 740).
    {Euro("E17KZ740", 30000), "KZ2667", 2675.2, {{"KZ2567", 0.1216}, {"KZ2568", 22000}},
     "above 22,000: the rate of 22,000 on 22,000"},
    {Euro("E17KZ740", 22000), "KZ2667", 2675.2, {{"KZ2567", 0.1216}, {"KZ2568", 22000}}, "exactly 22,000"},
    {Euro("E17KZ740", 21900), "KZ2667", 2654.28, {{"KZ2567", 0.1212}, {"KZ2568", 21900}}, "fourth band"},
    {Euro("E17KZ740", 3640), "KZ2667", 0, {{"KZ2567", 0}, {"KZ2568", 3640}}, "top of the free band"},
    {{}, "KZ2667", 0, {{"KZ2567", kUnberuehrt}, {"KZ2568", kUnberuehrt}}, "no base: nothing written"},

    // Flat 6 %.
    {{{"E17KZ352", "|1", Variant(1000.0)}, {"E17KZ736", "|2", Variant(1500.0)}}, "KZ2465", -30, {{"KZ2365", -500}},
     "a negative base gives a negative amount"},
    {{}, "KZ2465", 0, {{"KZ2365", 0}}, "the base is written at every call"},
};
INSTANTIATE_TEST_SUITE_P(Staffel, GrenzgaengerTabelle, ::testing::ValuesIn(kStaffel));

}  // namespace
