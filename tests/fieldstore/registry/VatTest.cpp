// The computed fields of the VAT returns U1 (annual) and U30 (advance): the two tax families,
// the totals, the result and the alias fields, read by name as masks and forms read them.

#include "RegistryFixture.h"

#include <ostream>
#include <vector>

using vb::Variant;

namespace {


// One computed field with the inputs that are set beforehand (everything else stays empty).
struct VatCase {
    // The computed field, read by name.
    const char* field;
    // The inputs, stored as plain fields without an instance key.
    std::vector<Input> inputs;
    // The expected value with its type: Empty means the field has no amount, while D(0) is an
    // entered or always-filled number.
    Variant expected;
    const char* reason;
};

// gtest uses this overload to name a failing parameter, so the output shows the field and the
// reason instead of the raw bytes.
void PrintTo(const VatCase& c, std::ostream* os)
{
    *os << c.field << ": " << c.reason;
}

Variant D(double x) { return Variant(x); }
// T builds a text Variant from UTF-8, so inputs can carry regional number text such as "1.234,50"
// or "33,35".
Variant T(const char* text) { return Variant(QString::fromUtf8(text)); }

// True when any one log line contains text; the number of matching lines is not counted.
bool LogHas(const QStringList& log, const QString& text)
{
    for (const QString& line : log)
        if (line.contains(text))
            return true;
    return false;
}

// Each prefix tells which conversion logged a value that is no number: the registry's own, or the
// form module's for codes shared with the forms.
const QString kNumLog = QStringLiteral("Error in clsEingabefelder.Variant2Double: ");
const QString kFormLog = QStringLiteral("Error in modFormulare.Variant2Double: ");

class VatTest : public RegistryTest {
protected:
    // Stores the inputs as plain fields, like Fill without a key.
    void SetInputs(const std::vector<Input>& inputs)
    {
        for (const Input& in : inputs)
            Set(QString::fromUtf8(in.field), in.value);
    }
};

class VatCaseTest : public VatTest, public ::testing::WithParamInterface<VatCase> {};

// Each case runs on the fresh registry SetUp creates. The log must stay empty, because every input
// in the tables is a number or a readable number text.
TEST_P(VatCaseTest, ComputesFromItsInputs)
{
    const VatCase& c = GetParam();
    SetInputs(c.inputs);
    EXPECT_EQ(Get(QString::fromUtf8(c.field)), c.expected);
    EXPECT_TRUE(Log().isEmpty()) << Log().join(QLatin1Char('\n')).toStdString();
}

// ---- taxes at a fixed rate -----------------------------------------------------------------------
// Each tax rounds half away from zero by the decimal value of base × rate.

INSTANTIATE_TEST_SUITE_P(FixedRates, VatCaseTest, ::testing::ValuesIn(std::vector<VatCase>{
    {"USt20P", {{"U022", D(12.35)}}, D(2.47), "20 % of 12,35"},
    {"USt20P", {{"U022", T("1.234,50")}}, D(246.9), "a base typed with thousands point and decimal comma"},
    {"USt10P", {{"U029", D(0.25)}}, D(0.03), "half a cent rounds up"},
    {"USt10P", {{"U029", D(-0.25)}}, D(-0.03), "and away from zero below 0"},
    {"USt12P", {{"U025", D(100.0)}}, D(12.0), "12 %"},
    {"USt10PLw", {{"U052", D(0.05)}}, D(0.01), "0,005 is a half cent"},
    {"UbSs8Proz", {{"UbSs8Wert", D(1000.5)}}, D(80.04), "8 %"},
    {"UStIE20P", {{"U072", D(0.025)}}, D(0.01), "0,005 is a half cent"},
    {"UStIE10P", {{"U073", T("33,35")}}, D(3.34), "3,335 rounds up"},
    {"KZ088Steuer", {{"KZ088", D(42.5)}}, D(8.08), "19 % of 42,50 is 8,075, rounded up"},
    {"KZ037Steuer", {{"KZ037BG", D(100.0)}}, D(19.0), "19 % of 100"},
    {"KZ037Steuer", {{"KZ037BG", D(100.5)}}, D(19.1), "19,095 rounds up"},
    {"KZ037Steuer", {{"KZ037BG", D(-50.5)}}, D(-9.6), "-9,595 rounds away from zero"},
    {"KZ037Steuer", {{"KZ037BG", D(42.5)}}, D(8.08), "8,075 is a half cent, not binary 8,0749…"},
    {"KZ037Steuer", {{"KZ037BG", D(49.5)}}, D(9.41), "9,405 is a half cent"},
    {"KZ037Steuer", {{"KZ037BG", D(86.5)}}, D(16.44), "16,435 is a half cent"},
    {"KZ037Steuer", {{"KZ037BG", D(0.0)}}, D(0.0), "an entered 0 is a base"},
    {"KZ037Steuer", {{"KZ037BG", T("")}}, Variant(), "the empty text is no base"},
    {"KZ037Steuer", {}, Variant(), "no base"},
    {"U30St20P", {{"U30KZ022", D(12.35)}}, D(2.47), "20 %"},
    {"U30St10P", {{"U30KZ029", D(-0.25)}}, D(-0.03), "away from zero below 0"},
    {"U3012P", {{"U30KZ025", D(0.125)}}, D(0.02), "0,015 is a half cent"},
    {"U3010PLw", {{"U30KZ052", D(0.0)}}, D(0.0), "an entered 0 is a base"},
    {"U30Ss8Proz", {{"U30Ss8Wert", D(0.0625)}}, D(0.01), "0,005 is a half cent"},
    {"U3019P", {{"U30KZ037", D(42.5)}}, D(8.08), "19 % of 42,50"},
    {"U3019P", {{"U30KZ037", D(86.5)}}, D(16.44), "16,435 is a half cent"},
    {"U30StIE20P", {{"U30KZ072", D(1000.0)}}, D(200.0), "20 %"},
    {"U30StIE10P", {{"U30KZ073", D(0.05)}}, D(0.01), "0,005 is a half cent"},
    {"U30StIE19P", {{"U30KZ088", D(49.5)}}, D(9.41), "9,405 is a half cent"},
    {"U30StIE19P", {}, Variant(), "no base"},
}));

// ---- taxes at an entered percentage --------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(EnteredRates, VatCaseTest, ::testing::ValuesIn(std::vector<VatCase>{
    {"UStPrz1", {{"UPrz1", D(7.5)}, {"UPrz1Bem", D(1234.5)}}, D(92.59), "7,5 % of 1.234,50 is 92,5875"},
    {"UStPrz1", {{"UPrz1", D(7.5)}}, Variant(), "a percentage without a base"},
    {"UStPrz1", {{"UPrz1Bem", D(1000.0)}}, Variant(), "a base without a percentage"},
    {"UStPrz1", {{"UPrz1", D(0.0)}, {"UPrz1Bem", D(1000.0)}}, D(0.0), "0 % is a percentage"},
    {"UStPrz2", {{"UPrz2", T("5,5")}, {"UPrz2Bem", T("0,5")}}, D(0.03), "0,0275 rounds up"},
    {"UStPrz3", {{"UPrz3", D(13.0)}, {"UPrz3Bem", D(-250.25)}}, D(-32.53), "-32,5325"},
    {"U30StPrz1", {{"U30Prz1", D(7.5)}, {"U30Prz1Bem", D(1234.5)}}, D(92.59), "as on U1"},
    {"U30StPrz1", {{"U30Prz1", D(7.0)}, {"U30Prz1Bem", D(0.5)}}, D(0.04), "0,035 is a half cent"},
    {"U30StPrz1", {{"U30Prz1Bem", D(1000.0)}}, Variant(), "a base without a percentage"},
}));

// ---- U1 totals ---------------------------------------------------------------------------------------
// The addends are powers of two, so that each sum shows which terms it holds and with what sign.

INSTANTIATE_TEST_SUITE_P(AnnualTotals, VatCaseTest, ::testing::ValuesIn(std::vector<VatCase>{
    {"USumStfr_2",
     {{"U011", D(1)}, {"U012", D(2)}, {"U015", D(4)}, {"U016", D(8)}, {"U017", D(16)}, {"U018", D(32)},
      {"U019", D(64)}, {"U020", D(128)}},
     D(255), "the eight exempt codes"},
    {"USumStfr_1", {{"U018", D(32)}}, D(32), "the value of its partner"},
    {"USumStfr_1", {}, Variant(), "Empty like its partner"},
    {"USumBem",
     {{"U022", D(1024)}, {"U029", D(512)}, {"U011", D(256)}, {"U025", D(128)}, {"U035", D(64)},
      {"U052", D(32)}, {"UbSs8Wert", D(16)}, {"UPrz1Bem", D(8)}, {"UPrz2Bem", D(4)}, {"UPrz3Bem", D(2)},
      {"KZ037BG", D(1)}},
     D(2047), "every base and the exempt turnover"},
    {"USumBem", {{"UPrz1", D(10)}, {"U001", D(5)}}, Variant(), "a percentage or code 001 is no base"},
    {"USumStpfl", {{"U022", D(1000)}, {"U011", D(300)}}, D(1000), "all bases less the exempt ones"},
    {"USumStpfl", {{"U011", D(1000)}}, D(0), "only exempt turnover"},
    {"U000", {{"U022", D(1000)}, {"U001", D(200)}, {"KZ021", T("50")}}, D(850), "bases − 001 + 021"},
    {"U000", {{"U001", D(200)}}, D(-200), "code 001 alone is filled"},
    {"U000", {{"KZ021", D(0)}}, D(0), "code 021 alone is filled"},
    {"USumSoSaetze_2",
     {{"U025", D(100)}, {"U052", D(1000)}, {"UbSs8Wert", D(10000)}, {"UPrz1", D(1)}, {"UPrz1Bem", D(0.25)},
      {"UPrz2", D(1)}, {"UPrz2Bem", D(0.5)}, {"UPrz3", D(1)}, {"UPrz3Bem", D(1)}, {"KZ037BG", D(1000000)}},
     D(12.0 + 100.0 + 800.0 + 0.0 + 0.01 + 0.01 + 190000.0), "12, 10, 8 %, three entered rates and 19 %"},
    {"USumSoSaetze_2", {{"U022", D(100)}, {"U029", D(100)}}, Variant(), "20 % and 10 % are not further rates"},
    {"USumSoSaetze_2", {{"UPrz1", D(10)}}, Variant(), "a percentage without base leaves it Empty"},
    {"USumBesSchuld_1",
     {{"U056", D(1)}, {"U057", D(2)}, {"KZ048", D(4)}, {"U1KZ044", D(8)}, {"U1KZ032", D(16)}},
     D(31), "the five further tax debts"},
    {"USumIEBem", {{"U072", D(1)}, {"U073", D(2)}, {"U075", D(4)}, {"KZ088", D(8)}}, D(15),
     "the taxable acquisitions"},
    {"U070", {{"U072", D(1)}, {"U071", D(16)}}, D(17), "with the exempt acquisitions"},
    {"U070", {{"U071", D(16)}}, D(16), "exempt acquisitions alone"},
    {"USumUStIE_2", {{"U072", D(100)}, {"U073", D(100)}, {"KZ088", D(100)}}, D(49), "20 + 10 + 19"},
    {"USumUStS2_2",
     {{"U022", D(100)}, {"U029", D(100)}, {"U025", D(100)}, {"U056", D(5)}, {"U072", D(100)}},
     D(20 + 10 + 12 + 5 + 20), "20 %, 10 %, further rates, further debts, acquisitions"},
    {"USumUStS2_2", {}, D(0), "always a number"},
    {"U063", {{"UBer12_10", D(10)}, {"UBer12_11", D(5)}}, D(15), "the two corrections"},
    {"USumVSt_2",
     {{"U060", D(2048)}, {"U061", D(1024)}, {"U065", D(512)}, {"U066", D(256)}, {"U064", D(128)},
      {"U062", D(64)}, {"UBer12_10", D(32)}, {"U067", D(16)}, {"KZ082", D(8)}, {"U083", D(4)},
      {"U1KZ087", D(2)}, {"U1KZ089", D(1)}},
     D(2048 + 1024 + 512 + 256 + 128 - 64 - 32 - 16 + 8 + 4 + 2 + 1), "062, 063 and 067 are subtracted"},
    {"USumVSt_2", {{"U060", D(100)}, {"U067", D(-50)}, {"UBer12_11", D(-25)}}, D(175),
     "negative corrections raise the input tax"},
    {"USumVSt_2", {{"U1KZ089", D(0)}}, D(0), "one entered 0 makes it a number"},
    {"U095", {{"U022", D(1000)}, {"U060", D(50)}, {"U090_2", D(10)}}, D(160), "tax − input tax + 090"},
    {"U095", {{"U060", D(500)}}, D(-500), "a credit"},
    {"UNachz", {{"U060", D(500)}, {"UVz", D(100)}}, D(-600), "less the advance payments"},
    {"UNachz", {{"U022", D(1000)}, {"UVz", T("150,50")}}, D(49.5), "the amount still to pay"},
    {"SummeKZ060VSt",
     {{"KZ084", D(1)}, {"KZ085", D(2)}, {"KZ086", D(4)}, {"KZ069", D(8)}, {"KZ078", D(16)}, {"KZ068", D(32)},
      {"KZ079", D(64)}},
     D(127), "the seven amounts after code 060"},
    {"SummeKZ060VSt", {{"KZ084", D(100)}, {"KZ079", D(50.5)}}, D(150.5), "two of them"},
    {"SummeKZ060VSt", {{"KZ084", D(100)}, {"KZ068", D(-30)}}, D(70), "a negative amount reduces it"},
    {"SummeKZ060VSt", {}, D(0), "never blank"},
}));

// ---- U30 totals --------------------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(AdvanceTotals, VatCaseTest, ::testing::ValuesIn(std::vector<VatCase>{
    {"U30SumStpfl",
     {{"U30KZ022", D(1)}, {"U30KZ029", D(2)}, {"U30KZ025", D(4)}, {"U30KZ052", D(8)}, {"U30Ss8Wert", D(16)},
      {"U30Prz1Bem", D(32)}, {"U30KZ037", D(64)}},
     D(127), "the seven bases"},
    {"U30SumStpfl", {{"U30KZ011", D(100)}}, Variant(), "exempt turnover is not taxable"},
    {"U30KZ018", {{"U30KFZPriv", D(100)}, {"U30KFZHaendler", T("50,25")}}, D(150.25), "the two vehicle amounts"},
    {"U30KZ018", {}, D(0), "always a number"},
    {"U30SumStfr_2",
     {{"U30KZ011", D(1)}, {"U30KZ012", D(2)}, {"U30KZ015", D(4)}, {"U30KZ016", D(8)}, {"U30KZ017", D(16)},
      {"U30KFZPriv", D(32)}, {"U30KZ019", D(64)}, {"U30KZ020", D(128)}},
     D(255), "the exempt codes with 018"},
    {"U30SumStfr_2", {}, D(0), "always a number"},
    {"U30SumBem", {{"U30KZ022", D(1000)}, {"U30KZ011", D(100)}, {"U30KZ001", D(50)}, {"U30KZ021", D(5)}},
     D(1055), "taxable + exempt − 001 + 021"},
    {"U30SumBem", {}, D(0), "always a number"},
    {"USumSoSaetze",
     {{"U30KZ025", D(100)}, {"U30KZ052", D(1000)}, {"U30Ss8Wert", D(10000)}, {"U30Prz1", D(1)},
      {"U30Prz1Bem", D(1)}, {"U30KZ037", D(1000000)}},
     D(12.0 + 100.0 + 800.0 + 0.01 + 190000.0), "12, 10, 8 %, the entered rate and 19 %"},
    {"USumSoSaetze", {{"U30KZ022", D(100)}}, Variant(), "20 % is not a further rate"},
    {"U30SumBesSchuld",
     {{"U30KZ056", D(1)}, {"U30KZ057", D(2)}, {"U30KZ048", D(4)}, {"KZ044", D(8)}, {"KZ032", D(16)}},
     D(31), "the five special debts"},
    {"U30SumBesSchuld", {{"KZ032", D(16)}}, D(16), "a code without the U30 prefix alone"},
    {"U30SumIEBem", {{"U30KZ072", D(1)}, {"U30KZ073", D(2)}, {"U30KZ088", D(4)}}, D(7), "the taxable acquisitions"},
    {"U30KZ070", {{"U30KZ072", D(1)}, {"U30KZ071", D(8)}}, D(9), "with the exempt acquisitions"},
    {"U30KZ070", {{"U30KZ071", D(8)}}, D(8), "exempt acquisitions alone"},
    {"U30SumUStIE_2", {{"U30KZ072", D(100)}, {"U30KZ073", D(100)}, {"U30KZ088", D(100)}}, D(49), "20 + 10 + 19"},
    {"U30SumUStIE_2", {{"U30KZ088", D(0)}}, D(0), "the 19 % tax alone"},
    {"U30SumUStIE_1", {{"U30KZ072", D(100)}}, D(20), "the value of its partner"},
    {"U30SumUStS2",
     {{"U30KZ022", D(100)}, {"U30KZ029", D(100)}, {"U30KZ025", D(100)}, {"U30KZ056", D(5)}, {"U30KZ072", D(100)}},
     D(20 + 10 + 12 + 5 + 20), "20 %, 10 %, further rates, special debts, acquisitions"},
    {"U30SumUStS2", {}, Variant(), "Empty on an empty return"},
    {"U30SumVSt",
     {{"U30KZ060", D(2048)}, {"U30KZ061", D(1024)}, {"U30KZ065", D(512)}, {"U30KZ066", D(256)},
      {"U30KZ064", D(128)}, {"U30KZ062", D(64)}, {"U30Ber12_10", D(32)}, {"U30KZ067", D(16)},
      {"U30KZ082", D(8)}, {"U30KZ083", D(4)}, {"KZ087", D(2)}, {"KZ089", D(1)}},
     D(2048 + 1024 + 512 + 256 + 128 - 64 - 32 - 16 + 8 + 4 + 2 + 1), "062, 063 and 067 are subtracted"},
    {"U30SumVSt", {{"U30KZ060", D(100)}, {"U30Ber12_10", D(-20)}, {"U30KZ067", D(-5)}}, D(125),
     "negative corrections raise the input tax"},
    {"U30SumVSt", {{"KZ089", D(7)}}, D(7), "a code without the U30 prefix alone"},
}));

// ---- whole returns -----------------------------------------------------------------------------------

TEST_F(VatTest, AnEmptyAnnualReturnIsBlankButItsResult)
{
    // The fields that stay Empty when nothing is entered on the annual return.
    const QStringList blank = {
        "U000", "USumBem", "USumStpfl", "USumStfr_2", "USumStfr_1", "USt20P", "USt10P", "USt12P", "USt10PLw",
        "UbSs8Proz", "UStIE20P", "UStIE10P", "KZ088Steuer", "UStPrz1", "UStPrz2", "UStPrz3", "USumSoSaetze_2",
        "USumSoSaetze_1", "USumBesSchuld_1", "USumBesSchuld_2", "U070", "USumIEBem", "USumUStIE_2",
        "USumUStIE_1", "U063", "USumVSt_2", "USumVSt_1", "KZ037Steuer"};
    for (const QString& f : blank)
        EXPECT_EQ(Get(f), Variant()) << f.toStdString();
    // The fields that always hold a number, 0 on an empty return.
    for (const QString f : {"USumUStS2_2", "USumUStS2_1", "U095", "UNachz", "SummeKZ060VSt"})
        EXPECT_EQ(Get(f), D(0)) << f.toStdString();
    // Kept for old client files: a whole number 0 whatever the return holds.
    EXPECT_EQ(Get("U090_1"), Variant::Integer(0));
    // Entering 500 in U090_2 leaves U090_1 at the whole number 0.
    Set("U090_2", D(500));
    EXPECT_EQ(Get("U090_1"), Variant::Integer(0));
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(VatTest, AnEmptyAdvanceReturnHasOnlyItsTurnoverTotals)
{
    for (const QString f : {"U30SumBem", "U30KZ000", "U30SumStfr_2", "U30SumStfr_1", "U30KZ018"})
        EXPECT_EQ(Get(f), D(0)) << f.toStdString();
    const QStringList blank = {
        "U30SumStpfl", "U30St20P", "U30St10P", "U3012P", "U3010PLw", "U30Ss8Proz", "U30StPrz1", "USumSoSaetze",
        "U30SumSoSaetze", "U30SumBesSchuld", "U30SumBesSchuld_inRahmen", "U30StIE20P", "U30StIE10P",
        "U30SumIEBem", "U30KZ070", "U30SumUStIE_2", "U30SumUStIE_1", "U30SumUStS2", "U30SumVSt", "U30StIE19P",
        "U3019P"};
    for (const QString& f : blank)
        EXPECT_EQ(Get(f), Variant()) << f.toStdString();
    EXPECT_TRUE(Log().isEmpty());
}

// U011 = 1000 counts in the exempt sum, the base total and U000. The taxable sum is 1000 − 1000 =
// 0, yet the taxes stay Empty, while the tax total and U095 are 0.
TEST_F(VatTest, OnlyExemptTurnoverOnTheAnnualReturn)
{
    Set("U011", D(1000));
    EXPECT_EQ(Get("USumStfr_2"), D(1000));
    EXPECT_EQ(Get("USumStfr_1"), D(1000));
    EXPECT_EQ(Get("USumBem"), D(1000));
    EXPECT_EQ(Get("USumStpfl"), D(0));
    EXPECT_EQ(Get("U000"), D(1000));
    for (const QString f : {"USt20P", "USt10P", "USumSoSaetze_2", "USumUStIE_2"})
        EXPECT_EQ(Get(f), Variant()) << f.toStdString();
    EXPECT_EQ(Get("USumUStS2_2"), D(0));
    EXPECT_EQ(Get("U095"), D(0));
}

// A whole annual return: every tax to the cent, the totals unrounded, and the result.
TEST_F(VatTest, AnnualReturnFromTurnoverToAmountPayable)
{
    // "12.345,67" is entered as text, so the whole chain also checks the regional number
    // conversion.
    SetInputs({{"U022", T("12.345,67")}, {"U029", D(1000.05)}, {"U025", D(250.25)}, {"KZ037BG", D(42.5)},
               {"U011", D(500)}, {"U001", D(100)}, {"KZ021", D(20)}, {"U056", D(10)}, {"U072", D(300.15)},
               {"U060", D(1500.4)}, {"U062", D(50)}, {"UBer12_10", D(10)}, {"U090_2", D(5)}, {"UVz", D(800)}});
    // 12345.67 × 20 % = 2469.134, which rounds to 2469.13, and 1000.05 × 10 % = 100.005, which
    // rounds up to 100.01.
    EXPECT_EQ(Get("USt20P"), D(2469.13));     // 2.469,134
    EXPECT_EQ(Get("USt10P"), D(100.01));      // 100,005
    // 250.25 × 12 % = 30.03, 42.5 × 19 % = 8.075, which rounds to 8.08, and 300.15 × 20 % = 60.03.
    EXPECT_EQ(Get("USt12P"), D(30.03));
    EXPECT_EQ(Get("KZ037Steuer"), D(8.08));
    EXPECT_EQ(Get("UStIE20P"), D(60.03));
    // Only the 12 % and 19 % taxes count as further rates; 20 % and 10 % do not.
    EXPECT_EQ(Get("USumSoSaetze_2"), D(30.03 + 8.08));
    EXPECT_EQ(Get("USumStfr_2"), D(500));
    // All bases plus the 500 exempt; U001 and KZ021 are not bases.
    EXPECT_EQ(Get("USumBem"), D(12345.67 + 1000.05 + 500 + 250.25 + 42.5));
    EXPECT_EQ(Get("USumStpfl"), D((12345.67 + 1000.05 + 500 + 250.25 + 42.5) - 500));
    EXPECT_EQ(Get("U000"), D((12345.67 + 1000.05 + 500 + 250.25 + 42.5) - 100 + 20));

    // The 20 %, 10 % and further-rate taxes, U056's 10 as a further debt, and the acquisition tax.
    const double tax = 2469.13 + 100.01 + (30.03 + 8.08) + 10.0 + 60.03;
    EXPECT_EQ(Get("USumUStS2_2"), D(tax));
    // U060 less the subtracted U062 and UBer12_10.
    const double inputTax = 1500.4 - 50 - 10;
    EXPECT_EQ(Get("USumVSt_2"), D(inputTax));
    // U090_2's 5 is added to tax − input tax, and UNachz then subtracts the 800 in advance
    // payments.
    EXPECT_EQ(Get("U095"), D(tax - inputTax + 5));
    EXPECT_EQ(Get("UNachz"), D(tax - inputTax + 5 - 800));
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(VatTest, AdvanceReturnFromTurnoverToTotals)
{
    SetInputs({{"U30KZ022", D(10000)}, {"U30KZ029", D(0.25)}, {"U30KZ037", D(86.5)}, {"U30KZ011", D(200)},
               {"U30KFZPriv", D(300)}, {"U30KZ001", D(40)}, {"U30KZ021", D(15)}, {"KZ044", D(25)},
               {"U30KZ088", D(49.5)}, {"U30KZ060", D(900)}, {"KZ087", D(25)}});
    // 10000 + 0.25 + 86.5; the exempt U30KZ011 is not taxable.
    EXPECT_EQ(Get("U30SumStpfl"), D(10000 + 0.25 + 86.5));
    // The exempt 200 plus U30KFZPriv's 300, which reaches the total through U30KZ018.
    EXPECT_EQ(Get("U30SumStfr_2"), D(500));
    EXPECT_EQ(Get("U30SumBem"), D((10000 + 0.25 + 86.5) + 500 - 40 + 15));
    EXPECT_EQ(Get("U30KZ000"), Get("U30SumBem"));
    // 86.5 × 19 % = 16.435, which rounds to 16.44, and 49.5 × 19 % = 9.405, which rounds to 9.41.
    EXPECT_EQ(Get("USumSoSaetze"), D(16.44));
    EXPECT_EQ(Get("U30SumUStIE_2"), D(9.41));
    // 10000 × 20 % = 2000 and 0.25 × 10 % = 0.025, which rounds to 0.03, plus 16.44, KZ044's 25 as
    // a special debt, and the acquisition tax 9.41.
    EXPECT_EQ(Get("U30SumUStS2"), D(2000 + 0.03 + 16.44 + 25 + 9.41));
    // 900 + KZ087's 25.
    EXPECT_EQ(Get("U30SumVSt"), D(925));
    EXPECT_TRUE(Log().isEmpty());
}

// ---- values that are no numbers ----------------------------------------------------------------------

TEST_F(VatTest, ATextThatIsNoNumberCountsZeroAndIsLogged)
{
    // "abc" converts to 0, so the base counts as filled and the tax is the number 0; one line is
    // logged under the registry's conversion.
    Set("KZ037BG", T("abc"));
    EXPECT_EQ(Get("KZ037Steuer"), D(0));   // filled, so a number, not Empty
    EXPECT_EQ(Log().size(), 1);
    EXPECT_TRUE(LogHas(Log(), kNumLog));

    // Assigning a new clsErrorLog empties the log, so each part counts only its own lines.
    modDaten::ErrorLog = clsErrorLog();
    // U30KFZPriv goes through the form's conversion: "abc" counts 0, so U30KZ018 = 0 + 100.
    Set("U30KFZPriv", T("abc"));
    Set("U30KFZHaendler", D(100));
    EXPECT_EQ(Get("U30KZ018"), D(100));
    EXPECT_EQ(Log().size(), 1);
    EXPECT_TRUE(LogHas(Log(), kFormLog));
}

TEST_F(VatTest, EachTotalLogsUnderTheConversionOfItsTerm)
{
    // Own amounts go through the registry's conversion, codes shared with the forms through the
    // form's conversion.
    Set("U011", T("abc"));
    Set("U012", D(40));
    EXPECT_EQ(Get("USumStfr_2"), D(40));
    EXPECT_TRUE(LogHas(Log(), kNumLog));
    EXPECT_FALSE(LogHas(Log(), kFormLog));

    // Both codes are set back to empty text before U000 is read, so only the KZ021 text can log.
    Set("U011", T(""));
    Set("U012", T(""));
    modDaten::ErrorLog = clsErrorLog();
    Set("KZ021", T("x"));
    // KZ021 "x" counts 0, and U000 is the number 0, logged under the form's conversion.
    EXPECT_EQ(Get("U000"), D(0));
    EXPECT_TRUE(LogHas(Log(), kFormLog));

    modDaten::ErrorLog = clsErrorLog();
    // KZ069 "abc" counts 0, so the sum is 10 with exactly one log line.
    Set("KZ069", T("abc"));
    Set("KZ084", D(10));
    EXPECT_EQ(Get("SummeKZ060VSt"), D(10));
    EXPECT_EQ(Log().size(), 1);
    EXPECT_TRUE(LogHas(Log(), kFormLog));

    modDaten::ErrorLog = clsErrorLog();
    // KZ089 is read through the form's conversion even within the U30 input tax, which gives the
    // number 0 rather than Empty.
    Set("KZ089", T("abc"));
    EXPECT_EQ(Get("U30SumVSt"), D(0));
    EXPECT_EQ(Log().size(), 1);
    EXPECT_TRUE(LogHas(Log(), kFormLog));

    modDaten::ErrorLog = clsErrorLog();
    // U30KZ056 is a registry amount, so it logs under the registry's conversion.
    Set("U30KZ056", T("abc"));
    EXPECT_EQ(Get("U30SumBesSchuld"), D(0));
    EXPECT_EQ(Log().size(), 1);
    EXPECT_TRUE(LogHas(Log(), kNumLog));
}

TEST_F(VatTest, NullCountsAsNotEntered)
{
    // Null is assigned to the members directly, bypassing the stores by name, and the reads treat
    // it as not entered: the results are Empty, not 0.
    reg->U022 = Variant::Null();
    reg->U30KZ088 = Variant::Null();
    EXPECT_EQ(Get("USt20P"), Variant());
    EXPECT_EQ(Get("U30StIE19P"), Variant());
    EXPECT_EQ(Get("U30SumIEBem"), Variant());
}

// ---- aliases and partners ----------------------------------------------------------------------------

struct Pair {
    // The field whose read should always equal its target's.
    const char* alias;
    const char* target;
    // A store that must move the target away from its value on an empty return.
    Input input;
};

// Names a failing parameter as alias -> target in gtest output.
void PrintTo(const Pair& p, std::ostream* os)
{
    *os << p.alias << " -> " << p.target;
}

class VatPairTest : public VatTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(VatPairTest, FollowsItsTargetAtEveryRead)
{
    const Pair& p = GetParam();
    const QString alias = QString::fromUtf8(p.alias);
    const QString target = QString::fromUtf8(p.target);
    // The check is made before and after the store. EXPECT_NE ensures the input really moves the
    // target, so the alias cannot pass just because both fields stay Empty.
    const Variant before = Get(target);
    EXPECT_EQ(Get(alias), before);
    Set(QString::fromUtf8(p.input.field), p.input.value);
    const Variant after = Get(target);
    EXPECT_NE(after, before);
    EXPECT_EQ(Get(alias), after);
}

INSTANTIATE_TEST_SUITE_P(Vat, VatPairTest, ::testing::Values(
    Pair{"USumSoSaetze_1", "USumSoSaetze_2", {"U025", D(100)}},
    Pair{"USumUStIE_1", "USumUStIE_2", {"U073", D(100)}},
    Pair{"USumUStS2_1", "USumUStS2_2", {"U022", D(100)}},
    Pair{"USumVSt_1", "USumVSt_2", {"U061", D(100)}},
    Pair{"USumBesSchuld_2", "USumBesSchuld_1", {"U057", D(100)}},
    Pair{"USumStfr_1", "USumStfr_2", {"U019", D(100)}},
    Pair{"U30KZ000", "U30SumBem", {"U30KZ022", D(100)}},
    Pair{"U30SumStfr_1", "U30SumStfr_2", {"U30KFZHaendler", D(100)}},
    Pair{"U30SumSoSaetze", "USumSoSaetze", {"U30KZ037", D(100)}},
    Pair{"U30SumBesSchuld_inRahmen", "U30SumBesSchuld", {"KZ044", D(100)}},
    Pair{"U30SumUStIE_1", "U30SumUStIE_2", {"U30KZ088", D(100)}},
    Pair{"UNachz_NEU", "UNachz", {"UVz", D(100)}}));

// The value-object members give the same result as the reads by name: 100 × 20 % = 20 and 100 × 19
// % = 19.
TEST_F(VatTest, ValueObjectsGiveTheSameValues)
{
    Set("U022", D(100));
    Set("U30KZ037", D(100));
    EXPECT_EQ(reg->USt20P.Value(), D(20));
    EXPECT_EQ(reg->USumUStS2_1.Value(), D(20));
    EXPECT_EQ(reg->U30SumSoSaetze.Value(), D(19));
    EXPECT_EQ(reg->ZZZ_U3019P(), D(19));
}

TEST_F(VatTest, StoringIntoAComputedFieldChangesNothing)
{
    // The 20 % base is entered before Changed is cleared, so the computed fields have real values
    // to defend against the 999 stores.
    Set("U022", D(100));
    reg->Changed = false;
    for (const QString f : {"USt20P", "USumUStS2_2", "USumUStS2_1", "U090_1", "U30KZ018", "SummeKZ060VSt",
                            "U30SumUStIE_1", "U30KZ000"})
        Set(f, D(999));
    // None of the stores set Changed. The fields keep their computed values: 20, the whole number
    // 0 for U090_1, and 0 for the U30 totals with nothing entered.
    EXPECT_FALSE(reg->Changed);
    EXPECT_EQ(Get("USt20P"), D(20));
    EXPECT_EQ(Get("USumUStS2_1"), D(20));
    EXPECT_EQ(Get("U090_1"), Variant::Integer(0));
    EXPECT_EQ(Get("U30KZ018"), D(0));
    EXPECT_EQ(Get("U30KZ000"), D(0));
}

}  // namespace
