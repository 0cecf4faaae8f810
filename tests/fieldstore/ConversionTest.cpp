// Conversions of values in the Austrian format, dates, and the comparison and arithmetic of
// values. Each behaviour runs a table of cases, one row per case with its reason.

#include "Conversion.h"
#include "Dates.h"
#include "ValueTestHelpers.h"
#include "VariantOps.h"
#include "VbError.h"
#include "modDaten.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

using vb::Variant;
using vb::VarType;

namespace {

using namespace valuetest;

// Builds a value of a fixed variant type, so rows can expect a result's type as well as its
// number, as in Integer + Integer staying Integer.
Variant Int16(std::int16_t v)
{
    return Variant::Integer(v);
}
Variant Lng(std::int32_t v)
{
    return Variant::Long(v);
}
Variant Dt(double serial)
{
    return Variant::Date(serial);
}

// The error number a call raises, 0 when it returns.
template <typename F>
int ErrorOf(F&& f)
{
    // Only vb::VbError is caught; any other exception leaves the test, and a call that returns
    // normally gives 0, which never matches an expected error number.
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Number texts

struct NumberTextRow {
    const char* text;
    // Empty when the text must be rejected; otherwise the exact double the parser must return.
    std::optional<double> value;
    const char* why;
    // Lets gtest print the text and the row's reason when a case fails, instead of the raw bytes
    // of the struct.
    friend void PrintTo(const NumberTextRow& r, std::ostream* os) { *os << '"' << r.text << "\" (" << r.why << ')'; }
};

// A point is only ever a thousands separator and is dropped when it stands between digits, so
// "12.34.5" reads 12345, while the comma is the one decimal separator. Hex and octal texts take
// their width from the size of the number: up to FFFF it is a signed 16-bit number, so FFFF
// (65535) reads -1; up to eight hex digits it is signed 32-bit, and more digits are rejected.
const NumberTextRow kNumberTexts[] = {
    {"1.234,56", 1234.56, "thousands point and decimal comma"},
    {"1234,56", 1234.56, "decimal comma without grouping"},
    {"1.234.567,5", 1234567.5, "several thousands points"},
    {"1.5", 15.0, "a point between digits is a thousands point, wherever it stands"},
    {"12.34.5", 12345.0, "points between digits are dropped in any grouping"},
    {"0.5", 5.0, "a point is never a decimal separator"},
    {"1..5", std::nullopt, "two points in a row"},
    {"1.", std::nullopt, "a point that no digit follows"},
    {".5", std::nullopt, "a point that no digit precedes"},
    {",5", 0.5, "fraction without whole part"},
    {"5,", 5.0, "decimal comma without fraction digits"},
    {"1,2,3", std::nullopt, "two decimal commas"},
    {"1.234,5.6", std::nullopt, "a point in the fraction"},
    {"  42  ", 42.0, "blanks around the number"},
    {"-42", -42.0, "leading minus"},
    {"+42", 42.0, "leading plus"},
    {"42-", -42.0, "trailing minus"},
    {"60.000,-", 60000.0, "whole euros with a dash, not a trailing minus"},
    {"1.234,--", 1234.0, "whole euros with two dashes, as the amount texts write them"},
    {"-7,--", -7.0, "a negative whole amount"},
    {"€ 12,-", 12.0, "whole euros behind the euro sign"},
    {"12,- €", 12.0, "whole euros before the euro sign"},
    {",-", std::nullopt, "the dash without a number"},
    {"12,---", std::nullopt, "three dashes"},
    {"- 42", -42.0, "blank between sign and digits"},
    {"(42,5)", -42.5, "parentheses make the number negative"},
    {"(-42)", std::nullopt, "parentheses and a sign together"},
    {"-42-", std::nullopt, "two signs"},
    {"--42", std::nullopt, "doubled sign"},
    {"(42", std::nullopt, "unclosed parenthesis"},
    {"€ 12,50", 12.5, "euro sign in front"},
    {"12,50 €", 12.5, "euro sign behind"},
    {"-€ 5", -5.0, "sign before the euro sign"},
    {"€-5", -5.0, "sign after the euro sign"},
    {"1,5E3", 1500.0, "exponent"},
    {"1,5e-2", 0.015, "negative exponent, lower-case e"},
    {"2D2", 200.0, "D as exponent letter"},
    {"1E", std::nullopt, "exponent without digits"},
    {"E5", std::nullopt, "exponent without mantissa"},
    {"1,5E3x", std::nullopt, "text after the exponent"},
    {"1E400", std::nullopt, "beyond the double range"},
    {"&H10", 16.0, "hexadecimal"},
    {"&hff", 255.0, "hexadecimal in lower case"},
    {"&HFFFF", -1.0, "four hex digits make a signed 16-bit number"},
    {"&H8000", -32768.0, "smallest 16-bit number in hex"},
    {"&H10000", 65536.0, "five hex digits make a 32-bit number"},
    {"&HFFFFFFFF", -1.0, "eight hex digits, signed 32-bit"},
    {"&H100000000", std::nullopt, "more than eight hex digits"},
    {"&O17", 15.0, "octal"},
    {"&O177777", -1.0, "octal up to FFFF is a signed 16-bit number"},
    {"&O8", std::nullopt, "8 is no octal digit"},
    {"&HG", std::nullopt, "G is no hex digit"},
    {"&H", std::nullopt, "prefix alone"},
    {"&X12", std::nullopt, "unknown radix prefix"},
    {"0", 0.0, "zero"},
    {"-0", 0.0, "minus zero reads as zero"},
    {"", std::nullopt, "the empty text"},
    {"   ", std::nullopt, "blanks only"},
    {"abc", std::nullopt, "letters"},
    {"12abc", std::nullopt, "digits followed by letters"},
    {"1 234", std::nullopt, "a blank is no thousands separator"},
    {"-", std::nullopt, "sign alone"},
    {"()", std::nullopt, "parentheses alone"},
    {"€", std::nullopt, "euro sign alone"},
};

class ParseNumberTable : public ::testing::TestWithParam<NumberTextRow> {};

TEST_P(ParseNumberTable, ReadsTheTextLikeThePlatform)
{
    const NumberTextRow& row = GetParam();
    const std::optional<double> got = vb::ParseNumber(QString::fromUtf8(row.text));
    // Presence is asserted first, so *got is only read when a value exists.
    ASSERT_EQ(got.has_value(), row.value.has_value());
    if (row.value) {
        EXPECT_EQ(*got, *row.value);
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is checked apart; "-0" must give
        // plain zero.
        if (*got == 0.0) {
            EXPECT_FALSE(std::signbit(*got)) << "zero carries no sign";
        }
    }
}

TEST_P(ParseNumberTable, NumberTestAndCDblAgreeWithTheParser)
{
    const NumberTextRow& row = GetParam();
    const Variant text(row.text);
    // The number test must accept exactly the texts the parser accepts, and CDbl must give the
    // parsed number or raise type mismatch.
    EXPECT_EQ(vb::IsNumeric(text), row.value.has_value());
    if (row.value)
        EXPECT_EQ(vb::CDbl(text), *row.value);
    else
        EXPECT_EQ(ErrorOf([&] { vb::CDbl(text); }), vb::ErrTypeMismatch);
}

// Runs both tests above once per row of kNumberTexts.
INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTable, ::testing::ValuesIn(kNumberTexts));

// Amounts as the program stores them are read on a short path; it must give exactly the double
// of the decimal text, for every length of whole part and fraction, at the rounding edges of
// the double too (fractions that are no binary number, 15 significant digits).
TEST(ParseNumberAmounts, ReadExactlyTheDecimalValue)
{
    // A fixed seed makes the 20000 generated amounts the same on every run, so a failure can be
    // reproduced.
    std::uint64_t seed = 20141231;
    const auto next = [&seed] {
        // A linear congruential step; the shift keeps the upper bits, since the low bits of such a
        // generator repeat with short periods.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return seed >> 33;
    };
    for (int n = 0; n < 20000; ++n) {
        // The whole part has 1 to 12 digits and the fraction keeps the total at most 15: with 12
        // whole digits the fraction gets next() % 4, so 0 to 3 digits.
        const int wholeDigits = 1 + static_cast<int>(next() % 12);
        const int fractionDigits = static_cast<int>(next() % (16 - wholeDigits));
        std::string whole, fraction;
        for (int i = 0; i < wholeDigits; ++i)
            whole.push_back(static_cast<char>('0' + next() % 10));
        for (int i = 0; i < fractionDigits; ++i)
            fraction.push_back(static_cast<char>('0' + next() % 10));
        // About one text in three is negative and half of them are grouped.
        const bool negative = next() % 3 == 0;
        const bool grouped = next() % 2 == 0;

        std::string text = negative ? "-" : "";
        for (int i = 0; i < wholeDigits; ++i) {
            // A point goes before digit i when the digits left from i are a multiple of three, so
            // 7 digits group as 1.234.567.
            if (grouped && i > 0 && (wholeDigits - i) % 3 == 0)
                text.push_back('.');
            text.push_back(whole[static_cast<std::size_t>(i)]);
        }
        if (!fraction.empty())
            text += "," + fraction;

        // The same number in the form std::from_chars reads, with a point as decimal separator;
        // its result is the correctly rounded double of the decimal text.
        const std::string plain = (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
        double expected = 0;
        std::from_chars(plain.data(), plain.data() + plain.size(), expected);
        // A negative text of zeros such as "-0,00" gives -0.0 from from_chars; the parser must
        // give +0, so the expectation is made positive.
        if (expected == 0.0)
            expected = 0.0;
        // The text under test has the program's form: optional minus, grouping points and decimal
        // comma.
        const std::optional<double> got = vb::ParseNumber(QString::fromStdString(text));
        ASSERT_TRUE(got.has_value()) << text;
        ASSERT_EQ(*got, expected) << text;
        // The sign bit is compared too, since == alone lets -0.0 pass as 0.0.
        ASSERT_EQ(std::signbit(*got), std::signbit(expected)) << text;
    }
}

// ---------------------------------------------------------------------------------------------
// Number test and CDbl of every kind of value

FixedValue gObjectText{Variant("12,5")};
// kCDblRows stores pointers to these two objects, so they live at namespace scope and, being
// defined earlier in this file, are constructed before the table.
FixedValue gObjectEmpty{Variant()};

// Expected results of IsNumeric and CDbl for one value; number is checked whenever error is 0,
// which includes the date row whose number test fails.
struct CDblRow {
    Variant value;
    bool numeric;
    double number;   // when numeric
    int error;       // CDbl's error when not numeric
    const char* why;
    friend void PrintTo(const CDblRow& r, std::ostream* os) { *os << S(vb::DebugText(r.value)) << " (" << r.why << ')'; }
};

// Empty converts to 0 and counts as numeric, while the empty text raises type mismatch; an object
// converts as the value it holds.
const CDblRow kCDblRows[] = {
    {kEmpty, true, 0.0, 0, "Empty reads as 0"},
    {kNull, false, 0.0, vb::ErrInvalidUseOfNull, "Null is no number"},
    {Variant(true), true, -1.0, 0, "True is -1"},
    {Variant(false), true, 0.0, 0, "False is 0"},
    {Int16(-7), true, -7.0, 0, "Integer"},
    {Lng(100000), true, 100000.0, 0, "Long"},
    {Variant(12.25), true, 12.25, 0, "Double"},
    {Dt(k01032014), false, k01032014, 0, "a date fails the number test but converts to its day number"},
    {Variant(""), false, 0.0, vb::ErrTypeMismatch, "the empty text"},
    {Variant("12,5"), true, 12.5, 0, "numeric text"},
    {Variant::Object(&gObjectText), true, 12.5, 0, "an object stands for its default member"},
    {Variant::Object(&gObjectEmpty), true, 0.0, 0, "an object whose value is Empty"},
};

class CDblTable : public ::testing::TestWithParam<CDblRow> {};

TEST_P(CDblTable, NumberTestAndConversion)
{
    const CDblRow& row = GetParam();
    EXPECT_EQ(vb::IsNumeric(row.value), row.numeric);
    if (row.error == 0)
        EXPECT_EQ(vb::CDbl(row.value), row.number);
    else
        EXPECT_EQ(ErrorOf([&] { vb::CDbl(row.value); }), row.error);
}

INSTANTIATE_TEST_SUITE_P(Values, CDblTable, ::testing::ValuesIn(kCDblRows));

TEST(ObjectValue, UnsetObjectFailsWithObjectNotSet)
{
    // An object variant that holds no object raises ErrObjectNotSet instead of reading as Empty.
    EXPECT_EQ(ErrorOf([] { vb::CDbl(Variant::Object(nullptr)); }), vb::ErrObjectNotSet);
}

// ---------------------------------------------------------------------------------------------
// CInt and CLng: half to even on the decimal value

struct WholeRow {
    // Both conversions of one value share a row, so one value shows where the Integer range ends
    // and the Long range goes on.
    Variant value;
    int cint;        // expected CInt, when cintError is 0
    int cintError;
    long long clng;  // expected CLng, when clngError is 0
    int clngError;
    const char* why;
    friend void PrintTo(const WholeRow& r, std::ostream* os) { *os << S(vb::DebugText(r.value)) << " (" << r.why << ')'; }
};

// Halves go to the even neighbour: 2,5 gives 2 and 3,5 gives 4. 32767,5 rounds to the even 32768,
// one past the largest Integer, so CInt overflows while CLng returns it; -32768,5 rounds to the
// even -32768, still an Integer. The double of 2.675 * 100 lies just below 267,5, yet the row
// expects 268 because rounding is decided on the decimal value.
const WholeRow kWholeRows[] = {
    {Variant(0.5), 0, 0, 0, 0, "half goes to the even 0"},
    {Variant(1.5), 2, 0, 2, 0, "half goes to the even 2"},
    {Variant(2.5), 2, 0, 2, 0, "half goes down to the even 2"},
    {Variant(3.5), 4, 0, 4, 0, "half goes up to the even 4"},
    {Variant(-2.5), -2, 0, -2, 0, "negative half to even"},
    {Variant(-3.5), -4, 0, -4, 0, "negative half to even, away from zero"},
    {Variant(2.500001), 3, 0, 3, 0, "just above half"},
    {Variant(2.675 * 100), 268, 0, 268, 0, "267,5 by its decimal value, though the double lies below"},
    {Variant("2,5"), 2, 0, 2, 0, "numeric text"},
    {Variant(true), -1, 0, -1, 0, "True"},
    {kEmpty, 0, 0, 0, 0, "Empty"},
    {Variant(32767.4), 32767, 0, 32767, 0, "largest Integer"},
    {Variant(32767.5), 0, vb::ErrOverflow, 32768, 0, "rounds to 32768, beyond Integer"},
    {Variant(-32768.5), -32768, 0, -32768, 0, "rounds to the even -32768, still an Integer"},
    {Variant(-32769.0), 0, vb::ErrOverflow, -32769, 0, "below Integer"},
    {Variant(2147483647.5), 0, vb::ErrOverflow, 0, vb::ErrOverflow, "rounds beyond Long"},
    {Variant(-2147483648.0), 0, vb::ErrOverflow, -2147483648LL, 0, "smallest Long"},
    {Variant("abc"), 0, vb::ErrTypeMismatch, 0, vb::ErrTypeMismatch, "text that is no number"},
    {kNull, 0, vb::ErrInvalidUseOfNull, 0, vb::ErrInvalidUseOfNull, "Null"},
};

class WholeNumberTable : public ::testing::TestWithParam<WholeRow> {};

TEST_P(WholeNumberTable, CIntAndCLng)
{
    const WholeRow& row = GetParam();
    if (row.cintError == 0)
        EXPECT_EQ(vb::CInt(row.value), row.cint);
    else
        EXPECT_EQ(ErrorOf([&] { vb::CInt(row.value); }), row.cintError);
    if (row.clngError == 0)
        EXPECT_EQ(vb::CLng(row.value), row.clng);
    else
        EXPECT_EQ(ErrorOf([&] { vb::CLng(row.value); }), row.clngError);
}

INSTANTIATE_TEST_SUITE_P(Values, WholeNumberTable, ::testing::ValuesIn(kWholeRows));

// ---------------------------------------------------------------------------------------------
// CBool

struct BoolRow {
    Variant value;
    // Checked only when error is 0.
    bool result;
    int error;
    const char* why;
    friend void PrintTo(const BoolRow& r, std::ostream* os) { *os << S(vb::DebugText(r.value)) << " (" << r.why << ')'; }
};

// Truth words are matched in German and English, in any case, with blanks around them trimmed;
// other texts are tried as numbers, and a text that is none, the empty text included, raises type
// mismatch.
const BoolRow kBoolRows[] = {
    {Variant("Wahr"), true, 0, "German True"},
    {Variant(" falsch "), false, 0, "German False, any case, blanks around"},
    {Variant("TRUE"), true, 0, "English True in any case"},
    {Variant("0"), false, 0, "numeric text zero"},
    {Variant("0,5"), true, 0, "numeric text other than zero"},
    {Variant("abc"), false, vb::ErrTypeMismatch, "other text"},
    {Variant(""), false, vb::ErrTypeMismatch, "the empty text"},
    {kEmpty, false, 0, "Empty is False"},
    {Variant(-0.0001), true, 0, "any number other than zero"},
    {kNull, false, vb::ErrInvalidUseOfNull, "Null"},
};

class CBoolTable : public ::testing::TestWithParam<BoolRow> {};

TEST_P(CBoolTable, Converts)
{
    const BoolRow& row = GetParam();
    if (row.error == 0)
        EXPECT_EQ(vb::CBool(row.value), row.result);
    else
        EXPECT_EQ(ErrorOf([&] { vb::CBool(row.value); }), row.error);
}

INSTANTIATE_TEST_SUITE_P(Values, CBoolTable, ::testing::ValuesIn(kBoolRows));

// ---------------------------------------------------------------------------------------------
// The check-box test: every stored form a ticked box arrives in

struct TickRow {
    Variant value;
    bool ticked;
    const char* why;
    friend void PrintTo(const TickRow& r, std::ostream* os) { *os << S(vb::DebugText(r.value)) << " (" << r.why << ')'; }
};

// Every stored form of a ticked box reads true, including 2 and -1; the empty text, Empty, Null
// and a text such as "x" read false instead of raising an error.
const TickRow kTickRows[] = {
    {Int16(1), true, "a click stores the number 1"},
    {Variant("1"), true, "a client file or a rule stores the text 1"},
    {Variant(true), true, "the Boolean of a plain check box (True is -1)"},
    {Int16(-1), true, "True as a number"},
    {Variant("-1"), true, "True as a number text"},
    {Int16(2), true, "a greyed box is set"},
    {Variant(1.0), true, "a Double 1"},
    {Variant(" 1 "), true, "blanks around the digit"},
    {Variant("True"), true, "an English truth text"},
    {Variant("Wahr"), true, "a German truth text"},
    {Int16(0), false, "a cleared box stores 0"},
    {Variant("0"), false, "the text 0"},
    {Variant(false), false, "False"},
    {Variant("Falsch"), false, "a German false text"},
    {Variant(""), false, "the empty text: never answered"},
    {kEmpty, false, "Empty: never stored"},
    {kNull, false, "Null"},
    {Variant("x"), false, "a text that is no truth value"},
};

class TickTable : public ::testing::TestWithParam<TickRow> {};

TEST_P(TickTable, TellsATickedBoxSilently)
{
    const TickRow& row = GetParam();
    // The count taken before the calls shows that IsTicked logs nothing, even for rows like "x"
    // where CBool would fail.
    const int lines = modDaten::ErrorLog.Count();
    EXPECT_EQ(vb::IsTicked(row.value), row.ticked);
    // A local object holding the same value must give the same answer, so IsTicked reads through
    // an object to its value.
    FixedValue object(row.value);
    EXPECT_EQ(vb::IsTicked(Variant::Object(&object)), row.ticked) << "an object stands for its value";
    EXPECT_EQ(modDaten::ErrorLog.Count(), lines) << "the test logs nothing";
}

INSTANTIATE_TEST_SUITE_P(Values, TickTable, ::testing::ValuesIn(kTickRows));

TEST(AmountOrZero, NeverFailsAndNeverLogs)
{
    // AmountOrZero turns whatever no number can be read from into 0, with no error and no log
    // line, while a date still counts as its day number.
    const int lines = modDaten::ErrorLog.Count();
    EXPECT_EQ(vb::AmountOrZero(Variant::Object(nullptr)), 0.0) << "an object that is not set";
    EXPECT_EQ(vb::AmountOrZero(Variant::Date(k01032014)), k01032014) << "a date counts its day number";
    EXPECT_EQ(vb::AmountOrZero(Variant("  ")), 0.0) << "blanks are no number";
    EXPECT_EQ(modDaten::ErrorLog.Count(), lines);
}

TEST(TickTable, AnUnsetObjectIsNotTicked)
{
    // An object variant with no object is simply not ticked.
    EXPECT_FALSE(vb::IsTicked(Variant::Object(nullptr)));
}

// ---------------------------------------------------------------------------------------------
// CStr and the text form of values

struct TextRow {
    Variant value;
    const char* text;   // nullptr: CStr fails with 94
    const char* why;
    friend void PrintTo(const TextRow& r, std::ostream* os) { *os << S(vb::DebugText(r.value)) << " (" << r.why << ')'; }
};

// Numbers are written with 15 significant digits and a decimal comma: 0.1 + 0.2 is held as
// 0,30000000000000004 and writes as 0,3. Exponent form starts at 1E15 and below 1E-4, with a sign
// and two exponent digits. A date with no time part writes only the date, a day-zero value only
// the time.
const TextRow kTextRows[] = {
    {kEmpty, "", "Empty gives the empty text"},
    {kNull, nullptr, "Null cannot be a text"},
    {Variant(true), "True", "Booleans as the platform writes them"},
    {Variant(false), "False", "False"},
    {Int16(-5), "-5", "Integer"},
    {Lng(1234567), "1234567", "Long, no grouping"},
    {Variant(1234.5), "1234,5", "decimal comma, no grouping"},
    {Variant(-0.25), "-0,25", "negative fraction with leading zero"},
    {Variant(0.1 + 0.2), "0,3", "15 significant digits hide the binary noise"},
    {Variant(2.0 / 3.0), "0,666666666666667", "15 significant digits, rounded"},
    {Variant(123456789012345.0), "123456789012345", "15 digits stay plain"},
    {Variant(1e15), "1E+15", "from 1E15 on in exponent form"},
    {Variant(0.0001), "0,0001", "down to 1E-4 plain"},
    {Variant(0.00001), "1E-05", "below 1E-4 in exponent form"},
    {Variant(1.5e-5), "1,5E-05", "exponent form keeps the decimal comma"},
    {Variant(0.0), "0", "zero"},
    {Dt(k01032014), "01.03.2014", "a date alone"},
    {Dt(k01032014 + 0.5), "01.03.2014 12:00:00", "date and time"},
    {Dt(0.75), "18:00:00", "a time alone"},
    {Dt(0.0), "00:00:00", "day zero is midnight"},
    {Variant("text"), "text", "a text stays as it is"},
};

class CStrTable : public ::testing::TestWithParam<TextRow> {};

TEST_P(CStrTable, WritesTheValue)
{
    const TextRow& row = GetParam();
    // TextOf must agree with CStr wherever CStr succeeds, and gives the empty text for Null where
    // CStr raises.
    if (row.text) {
        EXPECT_EQ(S(vb::CStr(row.value)), row.text);
        EXPECT_EQ(S(vb::TextOf(row.value)), row.text);
    } else {
        EXPECT_EQ(ErrorOf([&] { vb::CStr(row.value); }), vb::ErrInvalidUseOfNull);
        EXPECT_EQ(S(vb::TextOf(row.value)), "") << "TextOf never fails";
    }
}

INSTANTIATE_TEST_SUITE_P(Values, CStrTable, ::testing::ValuesIn(kTextRows));

TEST(EmptyText, OnlyEmptyAndTheEmptyTextAreEmpty)
{
    struct Row {
        Variant value;
        bool empty;
        const char* why;
    };
    const Row rows[] = {
        {kEmpty, true, "Empty"},
        {Variant(""), true, "the empty text"},
        {Variant(" "), false, "a blank is a character"},
        {kNull, false, "Null is not the empty text"},
        {Variant(0), false, "zero is filled"},
        {Variant(false), false, "False is filled"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(vb::IsEmptyText(row.value), row.empty);
    }
}

// ---------------------------------------------------------------------------------------------
// Dates

struct DateTextRow {
    const char* text;
    // Empty when the text is no date; otherwise the day number, with any time as a fraction of a
    // day.
    std::optional<double> serial;
    const char* why;
    friend void PrintTo(const DateTextRow& r, std::ostream* os) { *os << '"' << r.text << "\" (" << r.why << ')'; }
};

// Two-digit years 00 to 29 fall in the 2000s and 30 to 99 in the 1900s. A time is added as its
// share of a day: 14:30 is 870 minutes, so 870/1440 is added to the day number. Texts that read as
// plain numbers, "41699" included, are no dates.
const DateTextRow kDateTexts[] = {
    {"01.03.2014", k01032014, "dd.mm.yyyy"},
    {"1.3.2014", k01032014, "day and month without leading zero"},
    {"1.3.14", k01032014, "two-digit year 14 is 2014"},
    {"1.3.29", vb::DateSerial(2029, 3, 1), "two-digit years up to 29 are 20xx"},
    {"1.3.30", vb::DateSerial(1930, 3, 1), "two-digit years from 30 are 19xx"},
    {" 01.03.2014 ", k01032014, "blanks around"},
    {"2014-03-01", k01032014, "ISO date"},
    {"2014-03-01T12:00", k01032014 + 0.5, "ISO date and time"},
    {"01.03.2014 14:30", k01032014 + (14 * 60 + 30) / 1440.0, "date and time without seconds"},
    {"01.03.2014 14:30:15", k01032014 + (14 * 3600 + 30 * 60 + 15) / 86400.0, "date and time with seconds"},
    {"18:00", 0.75, "a time alone"},
    {"29.02.2012", vb::DateSerial(2012, 2, 29), "29 February of a leap year"},
    {"31.12.9999", vb::DateSerial(9999, 12, 31), "last date"},
    {"31.02.2014", std::nullopt, "31 February does not exist"},
    {"29.02.2014", std::nullopt, "2014 is no leap year"},
    {"32.01.2014", std::nullopt, "day beyond the month"},
    {"01.13.2014", std::nullopt, "month 13"},
    {"00.01.2014", std::nullopt, "day 0"},
    {"01.03.2014 25:00", std::nullopt, "hour 25"},
    {"24:00", std::nullopt, "hour 24"},
    {"12:60", std::nullopt, "minute 60"},
    {"01.03.2014 abc", std::nullopt, "text behind the date"},
    {"1.3.014", std::nullopt, "three-digit year"},
    {"01.03.0099", std::nullopt, "year below 100"},
    {"1.5", std::nullopt, "a number is no date"},
    {"41699", std::nullopt, "a day number as text is no date text"},
    {"", std::nullopt, "the empty text"},
    {"abc", std::nullopt, "letters"},
};

class DateTextTable : public ::testing::TestWithParam<DateTextRow> {};

TEST_P(DateTextTable, IsDateAndCDate)
{
    const DateTextRow& row = GetParam();
    const Variant text(row.text);
    // IsDate must agree with ParseDate on every row.
    EXPECT_EQ(vb::IsDate(text), row.serial.has_value());
    const std::optional<double> parsed = vb::ParseDate(QString::fromUtf8(row.text));
    ASSERT_EQ(parsed.has_value(), row.serial.has_value());
    if (row.serial) {
        // Times are fractions of a day that a double cannot hold exactly, so day numbers are
        // compared within 1e-9 of a day, well below a second.
        EXPECT_NEAR(*parsed, *row.serial, 1e-9);
        // CDate must return a Date-typed variant, not a Double holding the day number.
        const Variant date = vb::CDate(text);
        EXPECT_EQ(date.type(), VarType::Date);
        EXPECT_NEAR(date.doubleValue(), *row.serial, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DateTextTable, ::testing::ValuesIn(kDateTexts));

TEST(CDateOfValues, ConvertsOrFails)
{
    struct Row {
        Variant value;
        double serial;
        int error;
        const char* why;
    };
    // A number converts to a Date with the same day number and Empty to day zero, while a numeric
    // text is rejected like any text that is no date.
    const Row rows[] = {
        {Dt(k01032014), k01032014, 0, "a date stays"},
        {Variant(k01032014 + 0.25), k01032014 + 0.25, 0, "a number is a day number"},
        {Variant("41699"), 0.0, vb::ErrTypeMismatch, "a numeric text is no date text"},
        {kEmpty, 0.0, 0, "Empty is day zero"},
        {Variant("31.02.2014"), 0.0, vb::ErrTypeMismatch, "impossible date"},
        {Variant("abc"), 0.0, vb::ErrTypeMismatch, "no date"},
        {kNull, 0.0, vb::ErrInvalidUseOfNull, "Null"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        if (row.error == 0) {
            const Variant d = vb::CDate(row.value);
            // CDate keeps the value and changes only the type to Date.
            EXPECT_EQ(d.type(), VarType::Date);
            EXPECT_EQ(d.doubleValue(), row.serial);
        } else {
            EXPECT_EQ(ErrorOf([&] { vb::CDate(row.value); }), row.error);
        }
    }
}

TEST(IsDateOfValues, OnlyDatesAndDateTexts)
{
    EXPECT_TRUE(vb::IsDate(Dt(k01032014)));
    // IsDate is true only for a Date variant or a date text; a Double with the same day number is
    // not a date.
    EXPECT_FALSE(vb::IsDate(Variant(k01032014))) << "a number is no date";
    EXPECT_FALSE(vb::IsDate(kNull));
    EXPECT_FALSE(vb::IsDate(kEmpty));
}

struct SerialRow {
    // The parts given to DateSerial, which may lie outside their calendar ranges.
    int year, month, day;
    double serial;
    int y, m, d;   // the calendar date it stands for
    const char* why;
    friend void PrintTo(const SerialRow& r, std::ostream* os) { *os << r.why; }
};

// Day numbers count whole days from day zero, negative before it. Parts out of range roll over:
// month 13 of 2014 lands in January 2015, day 42005, and day 0 of March is the last day of
// February.
const SerialRow kSerials[] = {
    {1899, 12, 30, 0.0, 1899, 12, 30, "day zero"},
    {1900, 1, 1, 2.0, 1900, 1, 1, "first day of 1900"},
    {1899, 12, 29, -1.0, 1899, 12, 29, "before day zero"},
    {2014, 1, 1, 41640.0, 2014, 1, 1, "first day of the tax year"},
    {2014, 3, 1, k01032014, 2014, 3, 1, "ordinary date"},
    {2014, 13, 1, 42005.0, 2015, 1, 1, "month 13 rolls into the next year"},
    {2014, 0, 1, 41609.0, 2013, 12, 1, "month 0 is December of the year before"},
    {2014, 3, 0, 41698.0, 2014, 2, 28, "day 0 is the last day of the month before"},
    {2014, 1, 32, 41671.0, 2014, 2, 1, "day 32 of January is 1 February"},
    {2014, -1, 1, 41579.0, 2013, 11, 1, "negative month"},
};

class DateSerialTable : public ::testing::TestWithParam<SerialRow> {};

TEST_P(DateSerialTable, DayNumberAndBack)
{
    const SerialRow& row = GetParam();
    // The day number must come out exactly, and Year, Month and Day must decode it to the
    // normalised calendar date, not to the parts given.
    EXPECT_EQ(vb::DateSerial(row.year, row.month, row.day), row.serial);
    EXPECT_EQ(vb::Year(row.serial), row.y);
    EXPECT_EQ(vb::Month(row.serial), row.m);
    EXPECT_EQ(vb::Day(row.serial), row.d);
}

INSTANTIATE_TEST_SUITE_P(Dates, DateSerialTable, ::testing::ValuesIn(kSerials));

TEST(DateTextOfSerials, DateTimeOrBoth)
{
    struct Row {
        double serial;
        const char* text;
        const char* why;
    };
    // The rows expect times rounded to the nearest second: 0.9999999 of a day is 86399.99 seconds,
    // which rounds to 86400, so the time becomes midnight of the next day and only the date is
    // written. For -1.25 the whole part -1 gives the day and the 0,25 behind the minus gives
    // 06:00:00.
    const Row rows[] = {
        {k01032014, "01.03.2014", "whole day: date alone"},
        {k01032014 + vb::TimeSerial(14, 30, 15), "01.03.2014 14:30:15", "date and time"},
        {k01032014 + vb::TimeSerial(23, 59, 59) + 0.4 / 86400, "01.03.2014 23:59:59", "fraction of a second drops"},
        {k01032014 + 0.9999999, "02.03.2014", "a time that rounds to midnight moves to the next day"},
        {vb::TimeSerial(9, 5, 0), "09:05:00", "time alone, two-digit fields"},
        {-1.0, "29.12.1899", "before day zero"},
        {-1.25, "29.12.1899 06:00:00", "negative day numbers carry the time behind the minus"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(S(vb::DateText(row.serial)), row.text);
    }
}

// ---------------------------------------------------------------------------------------------
// Comparison of values

struct CompareRow {
    Variant a, b;
    // Empty when Null takes part and there is no order; otherwise the sign of a compared with b.
    std::optional<int> order;
    const char* why;
    friend void PrintTo(const CompareRow& r, std::ostream* os)
    {
        *os << S(vb::DebugText(r.a)) << " vs " << S(vb::DebugText(r.b)) << " (" << r.why << ')';
    }
};

// Empty takes the kind of the other side: 0 next to a number, the empty text next to a text. Any
// number is below any text, texts compare by character code, and Booleans and dates compare as
// their numbers.
const CompareRow kCompareRows[] = {
    {kNull, Variant(1), std::nullopt, "Null on the left"},
    {Variant(1), kNull, std::nullopt, "Null on the right"},
    {kNull, kNull, std::nullopt, "Null is not even equal to Null"},
    {kEmpty, kEmpty, 0, "Empty equals Empty"},
    {kEmpty, Variant(0), 0, "Empty counts as 0 next to a number"},
    {kEmpty, Variant(-1.5), 1, "Empty counts as 0: above a negative number"},
    {kEmpty, Variant(""), 0, "Empty counts as \"\" next to a text"},
    {kEmpty, Variant("a"), -1, "Empty as \"\" is below any other text"},
    {Variant("a"), kEmpty, 1, "and the other way round"},
    {Variant(2), Variant(10), -1, "numbers compare numerically"},
    {Variant("2"), Variant("10"), 1, "texts compare as texts, even numeric ones"},
    {Variant(1000), Variant("1"), -1, "a number is below any text"},
    {Variant("1"), Variant(1000), 1, "a text is above any number"},
    {Variant("a"), Variant("A"), 1, "binary comparison: lower case above upper case"},
    {Variant("abc"), Variant("abc"), 0, "equal texts"},
    {Variant(true), Variant(0), -1, "True is -1"},
    {Variant(false), Variant(0.0), 0, "False is 0"},
    {Int16(3), Variant(3.0), 0, "Integer and Double of the same value"},
    {Dt(k01032014), Variant(k01032014), 0, "a date compares by its day number"},
    {Variant(1.5), Lng(2), -1, "Double below Long"},
};

class CompareTable : public ::testing::TestWithParam<CompareRow> {};

TEST_P(CompareTable, OrdersTheValues)
{
    const CompareRow& row = GetParam();
    // Compare gives no order when Null takes part, and then each of the six operators is false, Ne
    // included.
    EXPECT_EQ(vb::Compare(row.a, row.b), row.order);
    const bool known = row.order.has_value();
    const int o = row.order.value_or(0);
    EXPECT_EQ(vb::Eq(row.a, row.b), known && o == 0);
    EXPECT_EQ(vb::Ne(row.a, row.b), known && o != 0);
    EXPECT_EQ(vb::Lt(row.a, row.b), known && o < 0);
    EXPECT_EQ(vb::Le(row.a, row.b), known && o <= 0);
    EXPECT_EQ(vb::Gt(row.a, row.b), known && o > 0);
    EXPECT_EQ(vb::Ge(row.a, row.b), known && o >= 0);
}

INSTANTIATE_TEST_SUITE_P(Values, CompareTable, ::testing::ValuesIn(kCompareRows));

// ---------------------------------------------------------------------------------------------
// Arithmetic and concatenation of values

enum class Op { Add, Sub, Mul, Div, Neg, Concat };

// Symbol of the operation, used only when a failing row is printed.
const char* OpName(Op op)
{
    switch (op) {
    case Op::Add: return "+";
    case Op::Sub: return "-";
    case Op::Mul: return "*";
    case Op::Div: return "/";
    case Op::Neg: return "neg";
    case Op::Concat: return "&";
    }
    return "?";
}

struct ArithRow {
    Op op;
    // b is never read for Neg.
    Variant a, b;
    Variant result;   // type and value
    // The result is checked only when this is 0.
    int error;
    const char* why;
    friend void PrintTo(const ArithRow& r, std::ostream* os)
    {
        *os << S(vb::DebugText(r.a)) << ' ' << OpName(r.op) << ' ' << S(vb::DebugText(r.b)) << " (" << r.why << ')';
    }
};

// Routes a row's operation to its vb function; Neg takes only a.
Variant Apply(Op op, const Variant& a, const Variant& b)
{
    switch (op) {
    case Op::Add: return vb::Add(a, b);
    case Op::Sub: return vb::Sub(a, b);
    case Op::Mul: return vb::Mul(a, b);
    case Op::Div: return vb::Div(a, b);
    case Op::Neg: return vb::Neg(a);
    case Op::Concat: return vb::Concat(a, b);
    }
    return Variant();
}

// Null propagates through +, *, / and negation, even ahead of a division by zero. + joins two
// texts, while a text and a number add the number the text spells. Integer results beyond 16 bits
// widen to Long and Long results widen to Double: 32767 + 1 gives Long 32768, and negating -32768
// gives Long 32768 because +32768 is no Integer. / always gives a Double; & joins the text forms
// of its values, with Null taken as the empty text unless both sides are Null.
const ArithRow kArithRows[] = {
    {Op::Add, kNull, Variant(1), kNull, 0, "Null propagates from the left"},
    {Op::Add, Variant("a"), kNull, kNull, 0, "Null propagates through text addition"},
    {Op::Mul, Variant(0), kNull, kNull, 0, "Null propagates through multiplication"},
    {Op::Div, kNull, Variant(0), kNull, 0, "Null before the division by zero"},
    {Op::Neg, kNull, kEmpty, kNull, 0, "negated Null"},
    {Op::Add, Variant("ab"), Variant("cd"), Variant("abcd"), 0, "+ joins two texts"},
    {Op::Add, Variant("1"), Variant("2"), Variant("12"), 0, "+ joins numeric texts too"},
    {Op::Add, kEmpty, Variant("a"), Variant("a"), 0, "Empty + text is the text"},
    {Op::Add, Variant("a"), kEmpty, Variant("a"), 0, "text + Empty is the text"},
    {Op::Add, kEmpty, kEmpty, Int16(0), 0, "Empty + Empty is Integer 0"},
    {Op::Add, Variant("1,5"), Variant(2), Variant(3.5), 0, "text + number adds the number the text spells"},
    {Op::Add, Variant("abc"), Variant(1), Variant(), vb::ErrTypeMismatch, "text that spells no number"},
    {Op::Add, Int16(1), Int16(2), Int16(3), 0, "Integer + Integer stays Integer"},
    {Op::Add, Int16(32767), Int16(1), Lng(32768), 0, "Integer overflow widens to Long"},
    {Op::Add, Lng(2147483647), Lng(1), Variant(2147483648.0), 0, "Long overflow widens to Double"},
    {Op::Add, Variant(true), Variant(true), Int16(-2), 0, "True + True is -2"},
    {Op::Add, kEmpty, Variant(1.5), Variant(1.5), 0, "Empty counts as 0"},
    {Op::Add, Dt(k01032014), Variant(1), Dt(k01032014 + 1), 0, "date + days is a date"},
    {Op::Sub, Dt(k01032014), Variant(1.0), Dt(k01032014 - 1), 0, "date - days is a date"},
    {Op::Sub, Dt(k01032014), Dt(41640.0), Variant(59.0), 0, "date - date is a number of days"},
    {Op::Sub, kEmpty, Lng(5), Lng(-5), 0, "Empty - Long"},
    {Op::Mul, Variant(1.5), Variant(2), Variant(3.0), 0, "Double * Long"},
    {Op::Mul, Int16(200), Int16(200), Lng(40000), 0, "Integer product beyond Integer"},
    {Op::Div, Lng(4), Lng(2), Variant(2.0), 0, "/ always gives a Double"},
    {Op::Div, Variant(1), Variant(0), Variant(), vb::ErrDivByZero, "division by zero"},
    {Op::Div, Variant(1), kEmpty, Variant(), vb::ErrDivByZero, "division by Empty"},
    {Op::Neg, Int16(5), kEmpty, Int16(-5), 0, "negated Integer"},
    {Op::Neg, Int16(-32768), kEmpty, Lng(32768), 0, "negated smallest Integer widens"},
    {Op::Neg, kEmpty, kEmpty, Int16(0), 0, "negated Empty"},
    {Op::Concat, kNull, Variant("a"), Variant("a"), 0, "& takes Null as the empty text"},
    {Op::Concat, Variant("a"), kNull, Variant("a"), 0, "Null on the right"},
    {Op::Concat, kNull, kNull, kNull, 0, "Null & Null stays Null"},
    {Op::Concat, kEmpty, kEmpty, Variant(""), 0, "Empty & Empty is the empty text"},
    {Op::Concat, Variant(1.5), Variant("x"), Variant("1,5x"), 0, "numbers join in their text form"},
    {Op::Concat, Variant(true), Lng(1), Variant("True1"), 0, "Booleans join as True/False"},
    {Op::Concat, Dt(k01032014), Variant(""), Variant("01.03.2014"), 0, "dates join as date text"},
};

class ArithmeticTable : public ::testing::TestWithParam<ArithRow> {};

TEST_P(ArithmeticTable, ResultTypeAndValue)
{
    const ArithRow& row = GetParam();
    // Equality of the variants covers the type, so a wrong widening, such as Integer where Long is
    // expected, shows as a mismatch.
    if (row.error == 0)
        EXPECT_EQ(Apply(row.op, row.a, row.b), row.result);
    else
        EXPECT_EQ(ErrorOf([&] { Apply(row.op, row.a, row.b); }), row.error);
}

INSTANTIATE_TEST_SUITE_P(Values, ArithmeticTable, ::testing::ValuesIn(kArithRows));

}  // namespace
