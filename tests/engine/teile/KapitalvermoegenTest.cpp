// Participations and capital income: the totals and the 25 % taxes, rounded half-even to cents,
// and the positive substance gains.

#include "GewinnTestBasis.h"

#include <map>

namespace {

using vb::Variant;

// One case: a reason for the trace, inputs filled by field name, and the engine members expected
// after the call under test.
struct Fall {
    const char* grund;
    std::vector<Eingabe> eingaben;
    // The map is keyed by the pointer, so Pruefe checks the members in address order, not in the
    // order written.
    std::map<const char*, double> erwartet;   // engine member → value
};

// Shared by both parameterised suites and the plain tests below; GetParam is only used by Pruefe
// and the TEST_P bodies.
class KapitalTest : public GewinnTestBasis, public ::testing::WithParamInterface<Fall> {
protected:
    // Each expected member is read by name through Ergebnis and compared within 1e-9; members a
    // case does not list are not checked.
    void Pruefe()
    {
        for (const auto& [name, wert] : GetParam().erwartet) {
            SCOPED_TRACE(name);
            // CDbl turns the Variant the engine returns by name into a number.
            EXPECT_NEAR(vb::CDbl(Ergebnis(name)), wert, 1e-9);
        }
    }
};

// ---- capital assets ------------------------------------------------------------------------

class KapitalvermoegenTest : public KapitalTest {};

TEST_P(KapitalvermoegenTest, Salden)
{
    SCOPED_TRACE(GetParam().grund);
    // The inputs must be in the registry before KapitalvermoegenSummen runs, since the members
    // read afterwards hold what it computed from them.
    Fuelle(GetParam().eingaben);
    b->KapitalvermoegenSummen();
    Pruefe();
}

// A stored true for the option boxes OPT_27A and OPT_30A.
const Variant Ja(true);

// Worked cases: −500 and 200 total −300 with the whole 500 added back; 300 and −500 give −200 with
// 200 uncovered; the partner adds −20 and 10, so −100 − 20 + 10 = −110 and 120 is added back; 25 %
// of 1,000 is 250, of 1,000 + 400 it is 350; 0.50 and 0.70 at 25 % are 0.125 and 0.175, which go
// to the even cents 0.12 and 0.18; under the option 1,000 − 400 = 600 goes to the tariff and 400
// is added back.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KapitalvermoegenTest,
    ::testing::Values(
        Fall{"nothing entered", {}, {{"KZ2218", 0}, {"KZ2219", 0}, {"KZ2221", 0}, {"KZ2222", 0}}},
        Fall{"loss of 856 added back whole",
             {{"KZ856", "", Variant(-500.0)}, {"KZ857", "", Variant(200.0)}},
             {{"KZ2218", -300}, {"KZ2219", 500}}},
        Fall{"857 loss beyond a positive 856: the uncovered rest",
             {{"KZ856", "", Variant(300.0)}, {"KZ857", "", Variant(-500.0)}},
             {{"KZ2218", -200}, {"KZ2219", 200}}},
        Fall{"857 loss covered by 856: nothing",
             {{"KZ856", "", Variant(300.0)}, {"KZ857", "", Variant(-200.0)}},
             {{"KZ2218", 100}, {"KZ2219", 0}}},
        Fall{"both losses", {{"KZ856", "", Variant(-100.0)}, {"KZ857", "", Variant(-50.0)}}, {{"KZ2219", 150}}},
        Fall{"partner edition adds to 856 and 857",
             {{"KZ856", "", Variant(-100.0)}, {"Kep_KZ856", "", Variant(-20.0)}, {"Kep_KZ857", "", Variant(10.0)}},
             {{"KZ2218", -110}, {"KZ2219", 120}}},
        Fall{"final taxation, negative balance: 25 % of the foreign income only",
             {{"KZ859", "", Variant(1000.0)}, {"KZ862", "", Variant(-400.0)}},
             {{"KZ2222", 250}, {"KZ2221", 0}}},
        Fall{"final taxation, positive balance taxed too",
             {{"KZ859", "", Variant(1000.0)}, {"KZ863", "", Variant(400.0)}},
             {{"KZ2222", 350}, {"KZ2221", 0}}},
        Fall{"half-even to cents: 0.50 at 25 % is 0.12", {{"KZ861", "", Variant(0.5)}}, {{"KZ2222", 0.12}}},
        Fall{"half-even to cents: 0.70 at 25 % is 0.18", {{"KZ934", "", Variant(0.7)}}, {{"KZ2222", 0.18}}},
        Fall{"option: income and balance at the tariff, the negative balance added back",
             {{"OPT_27A", "", Ja}, {"KZ859", "", Variant(1000.0)}, {"KZ862", "", Variant(-400.0)}},
             {{"KZ2221", 600}, {"KZ2219", 400}, {"KZ2222", 0}}},
        Fall{"option: positive balance, nothing added back",
             {{"OPT_27A", "", Ja}, {"KZ935", "", Variant(100.0)}, {"KZ863", "", Variant(50.0)}},
             {{"KZ2221", 150}, {"KZ2219", 0}, {"KZ2222", 0}}}));

// ---- participations -------------------------------------------------------------------------

class BeteiligungenSummenTest : public KapitalTest {};

TEST_P(BeteiligungenSummenTest, Summen)
{
    SCOPED_TRACE(GetParam().grund);
    Fuelle(GetParam().eingaben);
    // The call reads the registry filled just before and writes the participation members checked
    // by Pruefe.
    b->BeteiligungenSummen();
    Pruefe();
}

// Worked cases: a 1,000 loss against 2,000 of renting income adds back half, 500, and against 400
// the rest, 1,000 − 400 = 600; half of 0.05 is 0.025, kept as 0.02; the partner case gives 10 + 5
// + 1 = 16 for 2231; 25 % of 800 + 100 is 225; half of an 800 loss is 400 against 1,000 but only
// 300 against 300; without regular taxation 2231 is just 2 + 3 = 5, the 50 of 576 left out; 0.3 +
// 0.2 at 25 % is 0.125, kept as 0.12.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BeteiligungenSummenTest,
    ::testing::Values(
        Fall{"regular taxation, loss, no renting income: added back whole",
             {{"OPT_30A", "", Ja}, {"KZ573", "", Variant(-1000.0)}},
             {{"KZ2223", -1000}, {"KZ2237", 1000}, {"KZ2224", 0}}},
        Fall{"regular taxation, loss below the renting income: half",
             {{"OPT_30A", "", Ja}, {"KZ573", "", Variant(-1000.0)}, {"EinkVvSonst", "", Variant(2000.0)}},
             {{"KZ2237", 500}}},
        Fall{"regular taxation, loss above the renting income: the rest",
             {{"OPT_30A", "", Ja}, {"KZ572", "", Variant(-1000.0)}, {"EinkVvSonst", "", Variant(400.0)}},
             {{"KZ2237", 600}}},
        Fall{"regular taxation, loss equal to the renting income: 0",
             {{"OPT_30A", "", Ja}, {"KZ574", "", Variant(-1000.0)}, {"EinkVvSonst", "", Variant(1000.0)}},
             {{"KZ2237", 0}}},
        Fall{"regular taxation, half a loss rounded half-even",
             {{"OPT_30A", "", Ja}, {"KZ573", "", Variant(-0.05)}, {"EinkVvSonst", "", Variant(1.0)}},
             {{"KZ2237", 0.02}}},
        Fall{"partner 576 above 0 means regular taxation",
             {{"Kep_KZ576", "", Variant(10.0)}, {"KZ576", "", Variant(5.0)}, {"KZ583", "", Variant(1.0)},
              {"Kep_SaldoKZ57x", "", Variant(300.0)}},
             {{"KZ2223", 300}, {"KZ2231", 16}, {"KZ2227", 0}}},
        Fall{"special rate: 25 % of a positive balance",
             {{"KZ573", "", Variant(800.0)}, {"KZ551", "", Variant(100.0)}},
             {{"KZ2227", 225}, {"KZ2223", 0}, {"KZ2237", 0}}},
        Fall{"special rate, loss: half of it against renting income",
             {{"KZ573", "", Variant(-800.0)}, {"EinkVvSonst", "", Variant(1000.0)}},
             {{"KZ2224", 400}, {"KZ2227", 0}}},
        Fall{"special rate, loss: at most the renting income",
             {{"KZ573", "", Variant(-800.0)}, {"EinkVvSonst", "", Variant(300.0)}},
             {{"KZ2224", 300}}},
        Fall{"special rate, 576 only under regular taxation",
             {{"KZ576", "", Variant(50.0)}, {"KZ584", "", Variant(2.0)}, {"KZ585", "", Variant(3.0)}},
             {{"KZ2231", 5}}},
        Fall{"575 with the partner's",
             {{"KZ575", "", Variant(70.0)}, {"Kep_KZ575", "", Variant(30.0)}},
             {{"KZ2232", 100}}},
        Fall{"551 to 553 at 25 % half-even", {{"KZ552", "", Variant(0.3)}, {"KZ553", "", Variant(0.2)}},
             {{"KZ2227", 0.12}}}));

TEST_F(BeteiligungenSummenTest, EinWegfallenderVerlustHinterlaesstNichts)
{
    // Members that apply only on one path are 0 on the others, also after an earlier call.
    Setze(QStringLiteral("OPT_30A"), Ja);
    Setze(QStringLiteral("KZ573"), Variant(-1000.0));
    // First pass: regular taxation with a 1,000 loss, so the whole 1,000 is added back.
    b->BeteiligungenSummen();
    EXPECT_DOUBLE_EQ(b->KZ2237, 1000);
    Setze(QStringLiteral("KZ573"), Variant(1000.0));
    // Same path with a gain: the add-back must drop to 0 and the 1,000 appears in 2223.
    b->BeteiligungenSummen();
    EXPECT_DOUBLE_EQ(b->KZ2237, 0);
    EXPECT_DOUBLE_EQ(b->KZ2223, 1000);
    Setze(QStringLiteral("OPT_30A"), Variant(false));
    // Option off: the special rate takes the 1,000, 25 % of it is 250, and 2223 must fall back to
    // 0.
    b->BeteiligungenSummen();
    EXPECT_DOUBLE_EQ(b->KZ2223, 0);
    EXPECT_DOUBLE_EQ(b->KZ2227, 250);
}

// ---- code 503 ----------------------------------------------------------------------------------

TEST_F(BeteiligungenSummenTest, Kennzahl503)
{
    Setze(QStringLiteral("KZ503"), Variant(0.5));
    // KZ503 reads the stored field as a number.
    EXPECT_DOUBLE_EQ(b->KZ503(), 0.5);
    // Without the option the 0.5 is taxed at 25 % in 2235 and nothing goes to 1503.
    b->KapitalertraegeKZ1503();
    EXPECT_DOUBLE_EQ(b->KZ2235, 0.12);   // 0.125 goes to the even cent
    EXPECT_DOUBLE_EQ(b->KZ1503, 0);

    Setze(QStringLiteral("OPT_27A"), Ja);
    // With OPT_27A the same call moves the amount: 1503 takes the 0.5 and 2235 becomes 0.
    b->KapitalertraegeKZ1503();
    EXPECT_DOUBLE_EQ(b->KZ1503, 0.5);
    EXPECT_DOUBLE_EQ(b->KZ2235, 0);
    // Under the option it is other income.
    EXPECT_DOUBLE_EQ(b->KZ380(), 0.5);

    // A text that is no number reads as 0.
    Setze(QStringLiteral("KZ503"), Variant("kein Betrag"));
    EXPECT_DOUBLE_EQ(b->KZ503(), 0);
}

// ---- substance gains ---------------------------------------------------------------------------

TEST_F(BeteiligungenSummenTest, NurPositiveSubstanzgewinneZaehlen)
{
    // The first mask gets three instances and the second two; values are set only under these
    // keys.
    Maske(QStringLiteral("Substanz1"), {QStringLiteral("SUBGEW_1"), QStringLiteral("SUBVER_1"), QStringLiteral("SALDO_1")},
          3);
    Maske(QStringLiteral("Substanz2"), {QStringLiteral("SUBGEW_2"), QStringLiteral("SUBVER_2"), QStringLiteral("SALDO_2")},
          2);
    // With masks but no values the sum is 0.
    EXPECT_DOUBLE_EQ(b->BerechneSubstanzgewBetrKapitalAnlagen(), 0);
    // Per instance of the first mask: |1 gains 500, |2 has only a 200 loss, |3 nets 300 − 200 =
    // 100, and the positive ones give 600; the second mask has −40 and 70, so 70.
    Fuelle({{"SUBGEW_1", "|1", Variant(500.0)},
            {"SUBVER_1", "|2", Variant(200.0)},
            {"SUBGEW_1", "|3", Variant(300.0)},
            {"SUBVER_1", "|3", Variant(200.0)},
            {"SUBGEW_2", "|1", Variant(-40.0)},
            {"SUBGEW_2", "|2", Variant(70.0)}});
    EXPECT_DOUBLE_EQ(b->BerechneSubstanzgewBetrKapitalAnlagen(), 600);
    EXPECT_DOUBLE_EQ(b->BerechneSubstanzgewBetrGrdst(), 70);
    // The notice reads them by name.
    EXPECT_DOUBLE_EQ(vb::CDbl(Ergebnis("BerechneSubstanzgewBetrKapitalAnlagen")), 600);
}

}  // namespace
