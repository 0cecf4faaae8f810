// Premium totals and the catastrophe premium, the E1kv balances, private land sales, the rental
// result per property and the building amounts of the special expenses.

#include "RegistryFixture.h"

#include <memory>
#include <vector>

using ::testing::Return;
using vb::Variant;

// Shares RegistryTest's fresh registry, fake masks and mock engine with no additions, so every
// test below reads and stores fields by name on a registry that starts empty.
class OtherTest : public RegistryTest {};

// --- premiums ---------------------------------------------------------------------------------

TEST_F(OtherTest, PremiumTotalsAreThePremiumWhenItIsNotZero)
{
    // One premium value stored under each premium code, the total expected from it, how many
    // conversion log lines the read adds, and the message shown on failure.
    struct Case {
        Variant premium;
        Variant expected;
        int logLines;
        const char* why;
    };
    // Empty, 0 and the text "0,00" all give an Empty total. "abc" also converts to 0 and so gives
    // Empty, but it adds one log line. Only 0 empties the total, so -500 stays -500. "1.234,50" is
    // read with a thousands point and a decimal comma as 1234.5.
    const Case cases[] = {
        {Variant(), Variant(), 0, "nothing entered"},
        {Variant(0), Variant(), 0, "0 leaves the total out"},
        {Variant(S("0,00")), Variant(), 0, "a text that reads as 0"},
        {Variant(S("abc")), Variant(), 1, "a text that is no number counts 0"},
        {Variant(-500), Variant(-500.0), 0, "only 0 gives empty"},
        {Variant(S("1.234,50")), Variant(1234.5), 0, "regional number text, not rounded"},
    };
    // Each pair names a total and the premium code it reads; the same case table runs through all
    // three pairs.
    const std::pair<const char*, const char*> fields[] = {
        {"GesamtsummeForschp", "KZ749"}, {"GesamtsummeLehrp", "KZ751"}, {"GesamtsummeBildp", "KZ750"}};
    for (const auto& [total, premium] : fields) {
        for (const Case& c : cases) {
            Set(S(premium), c.premium);
            // The log keeps the lines of earlier cases and pairs, so the count is taken before the
            // read and subtracted afterwards to isolate the lines this one read adds.
            const int before = LogLines(S("Error in modFormulare.Variant2Double: 0 - "));
            EXPECT_EQ(Get(S(total)), c.expected) << total << ": " << c.why;
            EXPECT_EQ(LogLines(S("Error in modFormulare.Variant2Double: 0 - ")) - before, c.logLines)
                << total << ": " << c.why;
        }
        // The code is cleared once its pair is done, so the last case's value is not left behind
        // while the next total is checked.
        Set(S(premium), Variant());
    }
}

// The total reads its premium from modDaten::Eingabefelder, not from the object it is called on:
// reg holds 100, the current registry holds 700, and the result is 700.
TEST_F(OtherTest, PremiumTotalsReadTheRegistryOfTheOpenClient)
{
    reg->KZ749 = Variant(100);
    auto open = std::make_unique<clsEingabefelder>();
    open->KZ749 = Variant(700);
    modDaten::Eingabefelder = open.get();
    EXPECT_EQ(reg->ZZZ_GesamtsummeForschp(), Variant(700.0));
    // The fixture's registry is made current again; otherwise modDaten::Eingabefelder would still
    // point at the object that open frees when the test ends.
    modDaten::Eingabefelder = reg.get();
}

// Stores into computed fields are ignored: Changed stays false, and the total still reads the
// premium 100 instead of the stored 5.
TEST_F(OtherTest, PremiumLetsChangeNothing)
{
    Set(S("KZ749"), Variant(100));
    // Changed is cleared after the one real input, so any true flag can only come from the stores
    // in the loop.
    reg->Changed = false;
    for (const char* f : {"GesamtsummeForschp", "GesamtsummeLehrp", "GesamtsummeBildp", "KZ747", "KZ752",
                          "SaldoKZ57x", "E1kv_SaldoInland", "E1kv_SaldoAusland"})
        Set(S(f), Variant(5));
    EXPECT_FALSE(reg->Changed);
    EXPECT_EQ(Get(S("GesamtsummeForschp")), Variant(100.0));
}

// The engine is expected to be called with 0.0 even though premium 100 and costs 500 are set; a
// call with any other argument fails the expectation. The engine's 0.0 comes back as a Double,
// unchanged.
TEST_F(OtherTest, CatastrophePremiumIsTheEnginesUntouchedZero)
{
    Fill({{"KZ749", Variant(100)}, {"KatastrophKosten", Variant(500)}});
    EXPECT_CALL(engine, BerechneKZ747(0.0)).WillOnce(Return(0.0));
    EXPECT_EQ(Get(S("KZ747")), Variant(0.0));
}

// --- capital income at special rates (E1kv) ---------------------------------------------------

TEST_F(OtherTest, CapitalIncomeBalances)
{
    // The inputs for one fresh registry and the domestic and foreign balances expected from them.
    struct Case {
        std::vector<Input> inputs;
        double domestic;
        double foreign;
        const char* why;
    };
    // Domestic is KZ862 + KZ864 − KZ891 + KZ893 − KZ895 + KZ897 + KZ936, and foreign uses the
    // matching odd codes. The worked example is 1000 − 300 + 50 = 750. The powers of two make each
    // sum show which terms count and with what sign: 1 + 2 − 4 + 8 − 16 + 32 + 64 = 87.
    const Case cases[] = {
        {{}, 0, 0, "nothing entered gives the number 0"},
        {{{"KZ862", Variant(1000)}, {"KZ891", Variant(300)}, {"KZ936", Variant(50)}}, 750, 0, "the worked example"},
        {{{"KZ892", Variant(200)}}, 0, -200, "a subtracted code stays subtracted"},
        {{{"KZ862", Variant(1)},
          {"KZ864", Variant(2)},
          {"KZ891", Variant(4)},
          {"KZ893", Variant(8)},
          {"KZ895", Variant(16)},
          {"KZ897", Variant(32)},
          {"KZ936", Variant(64)}},
         1 + 2 - 4 + 8 - 16 + 32 + 64, 0, "every domestic term with its sign"},
        {{{"KZ863", Variant(1)},
          {"KZ865", Variant(2)},
          {"KZ892", Variant(4)},
          {"KZ894", Variant(8)},
          {"KZ896", Variant(16)},
          {"KZ898", Variant(32)},
          {"KZ937", Variant(S("64"))}},
         0, 1 + 2 - 4 + 8 - 16 + 32 + 64, "every foreign term with its sign"},
    };
    for (const Case& c : cases) {
        auto fresh = std::make_unique<clsEingabefelder>();
        reg.swap(fresh);
        modDaten::Eingabefelder = reg.get();
        Fill(c.inputs);
        EXPECT_EQ(Get(S("E1kv_SaldoInland")), Variant(c.domestic)) << c.why;
        EXPECT_EQ(Get(S("E1kv_SaldoAusland")), Variant(c.foreign)) << c.why;
    }
}

TEST_F(OtherTest, CapitalIncomeBalanceWithATextThatIsNoNumber)
{
    // "viel" converts to 0 and is logged, so the balance is 10. It is read twice, which adds two
    // log lines because the conversion is repeated at every read.
    Fill({{"KZ864", Variant(S("viel"))}, {"KZ862", Variant(10)}});
    EXPECT_EQ(Get(S("E1kv_SaldoInland")), Variant(10.0));
    EXPECT_EQ(Get(S("E1kv_SaldoInland")), Variant(10.0));
    EXPECT_EQ(LogLines(S("Error in modFormulare.Variant2Double: 0 - ")), 2);
}

TEST_F(OtherTest, CapitalIncomeBalancesReadTheRegistryOfTheOpenClient)
{
    // Both balances read the current registry: reg's own 5 is ignored, and the open registry gives
    // 1000 domestic and 20 foreign.
    reg->KZ862 = Variant(5);
    auto open = std::make_unique<clsEingabefelder>();
    open->KZ862 = Variant(1000);
    open->KZ863 = Variant(20);
    modDaten::Eingabefelder = open.get();
    EXPECT_EQ(reg->ZZZ_E1kv_SaldoInland(), Variant(1000.0));
    EXPECT_EQ(reg->ZZZ_E1kv_SaldoAusland(), Variant(20.0));
    modDaten::Eingabefelder = reg.get();
}

// --- private land sales -----------------------------------------------------------------------

TEST_F(OtherTest, PrivateLandSalesLeaveOutCodes575And576)
{
    // With nothing entered the balance is the number 0.0, not Empty.
    EXPECT_EQ(Get(S("SaldoKZ57x")), Variant(0.0));
    // 100 + "50" + 25 = 175; the 7 in KZ575 and the 999 in KZ576 do not count.
    Fill({{"KZ572", Variant(100)},
          {"KZ573", Variant(S("50"))},
          {"KZ574", Variant(25)},
          {"KZ575", Variant(7)},
          {"KZ576", Variant(999)}});
    EXPECT_EQ(Get(S("SaldoKZ57x")), Variant(175.0));
}

// Unlike the premium totals and the E1kv balances, this balance reads the object it is called on:
// 3 from reg, not 100 from the current registry.
TEST_F(OtherTest, PrivateLandSalesReadTheirOwnRegistry)
{
    reg->KZ572 = Variant(3);
    auto other = std::make_unique<clsEingabefelder>();
    other->KZ572 = Variant(100);
    modDaten::Eingabefelder = other.get();
    EXPECT_EQ(reg->ZZZ_SaldoKZ57x(), Variant(3.0));
    modDaten::Eingabefelder = reg.get();
}

// --- rental income per property ----------------------------------------------------------------

TEST_F(OtherTest, RentalExpensesAndResultPerProperty)
{
    // The inputs for one property instance, with the expected expense total and surplus or loss.
    struct Case {
        std::vector<Input> inputs;
        double expenses;
        double result;
        const char* why;
    };
    // The expenses are the sum of KZ9470 through KZ9530, less KZ9414, so 1 + … + 64 = 127 and 100
    // − 300 = −200. The result is KZ9955 + KZ9460 less the expenses: 1000 + 500.5 − 127, 50 −
    // (−200) = 250, and 1000 + 2000 − 5000 = −2000.
    const Case cases[] = {
        {{}, 0, 0, "a property with no amounts"},
        {{{"KZ9470", Variant(1)},
          {"KZ9480", Variant(2)},
          {"KZ9490", Variant(4)},
          {"KZ9500", Variant(8)},
          {"KZ9510", Variant(16)},
          {"KZ9520", Variant(32)},
          {"KZ9530", Variant(64)},
          {"KZ9955", Variant(1000)},
          {"KZ9460", Variant(S("500,5"))}},
         127, 1500.5 - 127, "seven expense codes; two income codes"},
        {{{"KZ9480", Variant(100)}, {"KZ9414", Variant(300)}, {"KZ9460", Variant(50)}}, -200, 250,
         "9414 above the expenses raises the surplus"},
        {{{"KZ9470", Variant(5000)}, {"KZ9955", Variant(1000)}, {"KZ9460", Variant(2000)}}, 5000, -2000,
         "expenses above the income: a loss"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own instance key, "|1", "|2" and so on, so earlier cases stay stored
        // in their own instances.
        const QString key = QStringLiteral("|%1").arg(++n);
        Fill(c.inputs, key);
        EXPECT_EQ(Get(S("VermWKSumme"), key), Variant(c.expenses)) << c.why;
        EXPECT_EQ(Get(S("VermUeberschussVerlust"), key), Variant(c.result)) << c.why;
    }
    // The properties keep separate values.
    EXPECT_EQ(Get(S("VermWKSumme"), S("|2")), Variant(127.0));
}

TEST_F(OtherTest, RentalExpenseThatIsNoNumberCountsZero)
{
    // "abc" counts 0 and logs one line, so the expenses are 30 and the result, with no income, is
    // −30.
    Fill({{"KZ9480", Variant(S("abc"))}, {"KZ9490", Variant(30)}}, S("|1"));
    EXPECT_EQ(Get(S("VermWKSumme"), S("|1")), Variant(30.0));
    EXPECT_EQ(LogLines(S("Error in modFormulare.Variant2Double: 0 - ")), 1);
    EXPECT_EQ(Get(S("VermUeberschussVerlust"), S("|1")), Variant(-30.0));
}

TEST_F(OtherTest, RentalTextBoxIsAlwaysTheWholeNumberZero)
{
    // The text box gives an Integer 0 both with an instance key and, when called directly, with a
    // null key, even with income entered.
    Fill({{"KZ9460", Variant(500)}}, S("|1"));
    EXPECT_EQ(Get(S("VermietungVeTextbox7"), S("|1")), Variant::Integer(0));
    EXPECT_EQ(reg->ZZZ_VermietungVeTextbox7(QString()), Variant::Integer(0));
    // Stores into the three computed fields are ignored: VermWKSumme stays 0.0 because no expense
    // code is filled in "|1".
    Set(S("VermWKSumme"), S("|1"), Variant(5));
    Set(S("VermUeberschussVerlust"), S("|1"), Variant(5));
    Set(S("VermietungVeTextbox7"), S("|1"), Variant(5));
    EXPECT_EQ(Get(S("VermWKSumme"), S("|1")), Variant(0.0));
}

// --- special expenses -------------------------------------------------------------------------

TEST_F(OtherTest, BuildingExpenses)
{
    // The land and construction amounts stored for one case, the KZ752 expected from them, and the
    // log lines the read adds.
    struct Case {
        Variant land;
        Variant construction;
        double expected;
        int logLines;
        const char* why;
    };
    // KZ752 is the sum of SoAuGrundentgelt and SoAuHerstell. Two empty fields give the number 0,
    // and "1234,50" + 100 = 1334.5. "Grund" counts 0 and is logged under the registry's own
    // conversion, not the form's as with the premiums. −10 is kept as −10.
    const Case cases[] = {
        {Variant(), Variant(), 0, 0, "both empty: 0, not empty"},
        {Variant(S("1234,50")), Variant(100), 1334.5, 0, "comma decimal"},
        {Variant(S("Grund")), Variant(50), 50, 1, "letters count 0 and are logged"},
        {Variant(-10), Variant(), -10, 0, "not floored"},
    };
    for (const Case& c : cases) {
        // Both fields are stored in every case, Empty included, so no value is carried over from
        // the case before.
        Set(S("SoAuGrundentgelt"), c.land);
        Set(S("SoAuHerstell"), c.construction);
        const int before = LogLines(S("Error in clsEingabefelder.Variant2Double: 0 - "));
        EXPECT_EQ(Get(S("KZ752")), Variant(c.expected)) << c.why;
        EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double: 0 - ")) - before, c.logLines) << c.why;
    }
}
