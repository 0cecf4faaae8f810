// The schedules read by one routine: a row at each bracket threshold and one past it.

#include "Staffel.h"
#include "VbError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// One schedule lookup: the amount x, the calendar year (the test turns it into an index from
// ErstesJahr), and the value expected for x's bracket.
struct StaffelCase {
    const modKonstante::Staffel* staffel;
    double x;
    int year;
    double expected;
    const char* reason;
};

void PrintTo(const StaffelCase& c, std::ostream* os)
{
    *os << c.staffel->name << " " << c.x << " (" << c.year << "): " << c.reason;
}

class StaffelTest : public ::testing::TestWithParam<StaffelCase> {};

// Staffelwert finds the bracket containing x in the schedule's limits at the given year index and
// returns that bracket's value.
TEST_P(StaffelTest, FindsTheBracket)
{
    const StaffelCase& c = GetParam();
    EXPECT_EQ(modKonstante::Staffelwert(*c.staffel, c.x, c.year - modKonstante::ErstesJahr), c.expected);
}

// Short aliases for the schedules, used only to keep the case tables narrow.
const modKonstante::Staffel* const SB = &modKonstante::Selbstbehalt;
const modKonstante::Staffel* const FB = &modKonstante::BehindertenFreibetrag;
const modKonstante::Staffel* const FBK = &modKonstante::BehindertenFreibetragKind;

// A bracket includes its upper limit, so 7300 still gives 6 and 7300.01 gives 8. Above the last
// limit the bracket is open, and in 2001 the limits are schilling amounts.
INSTANTIATE_TEST_SUITE_P(Selbstbehalt, StaffelTest, ::testing::ValuesIn(std::vector<StaffelCase>{
    {SB, 0, 2014, 6, "no income"},
    {SB, 7300, 2014, 6, "the limit belongs to the lower bracket"},
    {SB, 7300.01, 2014, 8, "one cent more"},
    {SB, 14600, 2014, 8, "second limit"},
    {SB, 14600.01, 2014, 10, "past it"},
    {SB, 36400, 2014, 10, "third limit"},
    {SB, 36400.01, 2014, 12, "the open bracket"},
    {SB, 150000, 2001, 8, "2001 limits are schilling amounts"},
}));

INSTANTIATE_TEST_SUITE_P(BehindertenFreibetrag, StaffelTest, ::testing::ValuesIn(std::vector<StaffelCase>{
    {FB, 24, 2014, 0, "below 25 %"},
    {FB, 25, 2014, 75, "25 % opens the first band"},
    {FB, 34, 2014, 75, "both ends of a band belong to it"},
    {FB, 35, 2014, 99, "35 %"},
    {FB, 54, 2014, 243, "top of the 45 % band"},
    {FB, 55, 2014, 294, "55 %"},
    {FB, 65, 2014, 363, "65 %"},
    {FB, 75, 2014, 435, "75 %"},
    {FB, 94, 2014, 507, "top of the 85 % band"},
    {FB, 95, 2014, 726, "95 %"},
    {FB, 100, 2014, 726, "the open band"},
}));

// The child schedule follows the adult bands up to 49 % and gives 0 from 50 %.
INSTANTIATE_TEST_SUITE_P(BehindertenFreibetragKind, StaffelTest, ::testing::ValuesIn(std::vector<StaffelCase>{
    {FBK, 24, 2014, 0, "below 25 %"},
    {FBK, 25, 2014, 75, "25 %"},
    {FBK, 44, 2014, 99, "top of the 35 % band"},
    {FBK, 45, 2014, 243, "45 %"},
    {FBK, 49, 2014, 243, "the last degree without the raised family allowance"},
    {FBK, 50, 2014, 0, "from 50 % the flat amount for the child replaces it"},
}));

// Marginal rates in per cent on the part of the amount in each bracket.
struct GrenzsteuerCase {
    const modKonstante::Staffel* staffel;
    double x;
    double expected;
    const char* reason;
};

void PrintTo(const GrenzsteuerCase& c, std::ostream* os)
{
    *os << c.staffel->name << " " << c.x << ": " << c.reason;
}

class GrenzsteuerTest : public ::testing::TestWithParam<GrenzsteuerCase> {};

// The tax is summed part by part in doubles, so the comparison allows a tolerance. For example, at
// 10000: 21 % of (7270 − 3640) = 762.3, plus 31 % of (10000 − 7270) = 846.3, gives 1608.6; at
// 22000, 41 % of 200 = 82 more gives 5348.6.
TEST_P(GrenzsteuerTest, TaxesEachPartAtItsRate)
{
    const GrenzsteuerCase& c = GetParam();
    EXPECT_NEAR(modKonstante::Grenzsteuer(*c.staffel, c.x, 2014 - modKonstante::ErstesJahr), c.expected, 1e-9);
}

const modKonstante::Staffel* const GG = &modKonstante::GrenzgaengerStaffel;

INSTANTIATE_TEST_SUITE_P(GrenzgaengerStaffel, GrenzsteuerTest, ::testing::ValuesIn(std::vector<GrenzsteuerCase>{
    {GG, -5, 0, "nothing below 0"},
    {GG, 3640, 0, "the first band bears no tax"},
    {GG, 7270, 762.3, "21 % of the second band"},
    {GG, 10000, 1608.6, "31 % above 7,270"},
    {GG, 21800, 5266.6, "the top of the 31 % band"},
    {GG, 22000, 5348.6, "41 % of the last 200"},
    {GG, 30000, 5348.6, "a fixed amount above 22,000"},
}));

// The pension limit of the cross-border annex stays within the scale's 31 % band in every year:
// pensions and severance pay use the scale only up to that band.
TEST(Staffel, ThePensionLimitStaysWithinTheThirdBand)
{
    // The third stage's upper limit, read with argument 0, is the bound each year's
    // P_GrenzGPensionsG entry is checked against.
    const double dritteGrenze = modKonstante::GrenzgaengerStaffel.stufen[2].bis.Wert(0);
    for (int j = 0; j < modKonstante::AnzahlJahre; ++j)
        EXPECT_LE(modKonstante::P_GrenzGPensionsG(j), dritteGrenze) << modKonstante::ErstesJahr + j;
}

// The notice shows five tariff bands.
TEST(Staffel, TheTariffFitsTheNoticesBands)
{
    // The tariff may have at most five stages, and its last stage must be open.
    EXPECT_LE(modKonstante::Tarif.stufen.size(), 5u);
    EXPECT_TRUE(modKonstante::Tarif.stufen.back().offen);
}

TEST(Staffel, AParameterLimitOutsideTheTableRaisesNine)
{
    // Year index 14 is one past the table, so reading the schedule's limits raises VbError instead
    // of returning a value.
    EXPECT_THROW(modKonstante::Staffelwert(modKonstante::Selbstbehalt, 1000, 14), vb::VbError);
}

}  // namespace
