// The schedules read by one routine: a row at each bracket threshold and one past it.

#include "Staffel.h"
#include "VbError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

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

TEST_P(StaffelTest, FindsTheBracket)
{
    const StaffelCase& c = GetParam();
    EXPECT_EQ(modKonstante::Staffelwert(*c.staffel, c.x, c.year - modKonstante::ErstesJahr), c.expected);
}

const modKonstante::Staffel* const SB = &modKonstante::Selbstbehalt;
const modKonstante::Staffel* const FB = &modKonstante::BehindertenFreibetrag;
const modKonstante::Staffel* const FBK = &modKonstante::BehindertenFreibetragKind;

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

INSTANTIATE_TEST_SUITE_P(BehindertenFreibetragKind, StaffelTest, ::testing::ValuesIn(std::vector<StaffelCase>{
    {FBK, 24, 2014, 0, "below 25 %"},
    {FBK, 25, 2014, 75, "25 %"},
    {FBK, 44, 2014, 99, "top of the 35 % band"},
    {FBK, 45, 2014, 243, "45 %"},
    {FBK, 49, 2014, 243, "the last degree without the raised family allowance"},
    {FBK, 50, 2014, 0, "from 50 % the flat amount for the child replaces it"},
}));

TEST(Staffel, AParameterLimitOutsideTheTableRaisesNine)
{
    EXPECT_THROW(modKonstante::Staffelwert(modKonstante::Selbstbehalt, 1000, 14), vb::VbError);
}

}  // namespace
