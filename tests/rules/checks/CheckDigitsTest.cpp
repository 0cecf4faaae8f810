// Check digits of tax numbers (with their office) and social-insurance numbers.

#include "CheckDigits.h"

#include <gtest/gtest.h>

namespace {

// The office is given apart from the seven-character number it belongs to.
struct StNrCase {
    long office;
    const char* number;
    bool valid;
    const char* why;
};

class SteuernummerCases : public ::testing::TestWithParam<StNrCase> {};

TEST_P(SteuernummerCases, CheckSteuernummer)
{
    const StNrCase c = GetParam();
    EXPECT_EQ(modPlausible::CheckSteuernummer(c.office, QString::fromUtf8(c.number)), c.valid) << c.why;
}

// The office takes two digits (3 as 0 and 3) ahead of the first six digits, and weights alternate
// 1, 2. A doubled digit above 9 loses 9. The check digit is 10 minus the last digit of the sum, or
// 0 when the sum ends in 0: office 3 with 1234560 gives 0+6+1+4+3+8+5+3 = 30, so 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SteuernummerCases,
    ::testing::Values(
        StNrCase{3, "1234560", true, "sum 30: check digit 0"},
        StNrCase{3, "1234567", false, "check digit 7, 0 expected"},
        StNrCase{3, " 1234560 ", true, "surrounding blanks do not count"},
        StNrCase{3, "NEU", true, "not yet given"},
        StNrCase{57, "neu", true, "any letter case"},
        StNrCase{3, "", true, "empty"},
        StNrCase{3, "    ", true, "blanks only"},
        StNrCase{3, "123456", false, "six characters"},
        StNrCase{3, "12345601", false, "eight characters: the caller drops the separator"},
        StNrCase{3, "123/4567", false, "the function itself keeps the separator"},
        // office 46, 1234567: 4 + (12-9) + 1 + 4 + 3 + 8 + 5 + (12-9) = 31 -> 9
        StNrCase{46, "1234569", true, "doubled digits above 9 lose 9"},
        StNrCase{46, "1234561", false, "wrong digit"},
        // A letter in the number counts 0 but keeps its place: 0+6+1+4+0+8+5+3 = 27 -> 3
        StNrCase{3, "12x4560", false, "x in place of 3 changes the sum"},
        StNrCase{3, "12x4563", true, "x counts as 0"},
        StNrCase{3, "1204563", true, "the same with the digit 0"},
        // A letter where the check digit stands is no check digit, whatever the sum says.
        StNrCase{3, "123456x", false, "letter as check digit"}));

// A number of up to eleven characters and whether it must be accepted.
struct SvCase {
    const char* number;
    bool valid;
    const char* why;
};

class SvNummerCases : public ::testing::TestWithParam<SvCase> {};

TEST_P(SvNummerCases, CheckSVNummer)
{
    const SvCase c = GetParam();
    EXPECT_EQ(modFeldValidierung::CheckSVNummer(QString::fromUtf8(c.number)), c.valid) << c.why;
}

// The fourth character is the check digit and must equal the weighted sum modulo 11, so a
// remainder of 10 never matches. Six characters are read as a birth date, so 310299 fails while
// 290200 passes. Lengths 4, 5, 7 and 9 are refused, and an eleventh character is ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, SvNummerCases,
    ::testing::Values(
        SvCase{"1237010180", true, "weighted sum 62, remainder 7"},
        SvCase{"1234010180", false, "check digit 4, 7 expected"},
        SvCase{" 1237010180 ", true, "surrounding blanks"},
        SvCase{"", true, "empty"},
        SvCase{"010180", true, "a birth date"},
        SvCase{"290200", true, "29 February 2000"},
        SvCase{"310299", false, "no such date"},
        SvCase{"1232", false, "four characters"},
        SvCase{"12345", false, "five characters"},
        SvCase{"1234567", false, "seven characters"},
        SvCase{"123456789", false, "nine characters"},
        SvCase{"12370101809", true, "the eleventh character is not looked at"},
        // 1*3 + 2*6 = 15, remainder 4
        SvCase{"1004000002", true, "remainder 4"},
        // 2*5 = 10: no digit matches
        SvCase{"0000200000", false, "remainder 10 matches no digit (digit 0)"},
        SvCase{"0001200000", false, "remainder 10 matches no digit (digit 1)"},
        SvCase{"123x010180", false, "a letter as check digit"}));

}  // namespace
