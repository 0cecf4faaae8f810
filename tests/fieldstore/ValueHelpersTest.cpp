// The value helpers of the formulas and the program: rounding and cutting amounts, numbers from
// any value (with and without a log line), value tests, minimum and maximum, month and quarter
// names, check-box values.

#include "Conversion.h"
#include "Decimal.h"
#include "Rounding.h"
#include "ValueTestHelpers.h"
#include "clsFunctions.h"
#include "modDaten.h"
#include "modFormeln.h"
#include "modMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

using vb::Variant;

namespace {

using namespace valuetest;

// ---------------------------------------------------------------------------------------------
// Runden: half away from zero on the decimal value

struct RoundRow {
    // One case: x rounded or cut to n decimals must give expected; a negative n works on tens,
    // hundreds and so on, as the rows with -1 and -2 show.
    double x;
    int n;
    double expected;
    const char* why;
    // Lets gtest name a failing parameter by its value, its decimals and its reason instead of raw
    // bytes.
    friend void PrintTo(const RoundRow& r, std::ostream* os) { *os << r.x << " at " << r.n << " (" << r.why << ')'; }
};

// Many rows hold doubles that lie just below a decimal half, such as 1,005 or 2,675, and expect
// the result of rounding the decimal value, so rounding the binary value alone would fail them.
const RoundRow kRoundRows[] = {
    {1.005, 2, 1.01, "decimal half rounds up, though the double lies below 1,005"},
    {42.5 * 0.19, 2, 8.08, "19 % of 42,50 is 8,075 and rounds to 8,08"},
    {2.675, 2, 2.68, "decimal half, double below"},
    {1.15, 1, 1.2, "decimal half at one decimal, double below"},
    {0.285, 2, 0.29, "decimal half below one"},
    {0.125, 2, 0.13, "exact binary half rounds away from zero"},
    {1.0049, 2, 1.0, "below half"},
    {1.00499999, 2, 1.0, "just below half"},
    {-0.005, 2, -0.01, "negative half rounds away from zero"},
    {-1.005, 2, -1.01, "negative decimal half"},
    {-0.004, 2, 0.0, "negative value rounding to zero"},
    {0.0049, 2, 0.0, "first kept place is the rounding place"},
    {0.00049, 2, 0.0, "far below the rounding place"},
    {0.5, 0, 1.0, "half at whole numbers"},
    {0.49, 0, 0.0, "below half at whole numbers"},
    {-2.5, 0, -3.0, "negative half at whole numbers"},
    {2.5, 0, 3.0, "half away from zero, not to even"},
    {1234.5, 0, 1235.0, "whole euros"},
    {9.995, 2, 10.0, "carry into a new digit"},
    {99.995, 2, 100.0, "carry through two nines"},
    {999999.995, 2, 1000000.0, "carry through all places"},
    {-9.995, 2, -10.0, "negative carry"},
    {123456789.125, 2, 123456789.13, "large amount, half at the cents"},
    {123456789.124, 2, 123456789.12, "large amount below half"},
    {98765432109.875, 2, 98765432109.88, "14 significant digits"},
    {1234567890123.45, 1, 1234567890123.5, "15 significant digits, half in the last one"},
    {1.234565, 5, 1.23457, "five decimals"},
    {12.3, 4, 12.3, "fewer decimals than asked: unchanged"},
    {0.1 + 0.2, 2, 0.3, "binary noise vanishes"},
    {0.0, 2, 0.0, "zero"},
    {1249.99, -2, 1200.0, "hundreds, below half"},
    {1250.0, -2, 1300.0, "hundreds, half"},
    {-1250.0, -2, -1300.0, "negative hundreds, half"},
    {49.99, -2, 0.0, "hundreds, below the first hundred"},
    {50.0, -2, 100.0, "hundreds, half of the first hundred"},
    {15.0, -1, 20.0, "tens, half"},
    {14.9, -1, 10.0, "tens, below half"},
    {123.0, -5, 0.0, "far beyond the value"},
};

class RundenTable : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RundenTable, RoundsHalfAwayFromZero)
{
    const RoundRow& row = GetParam();
    const double got = modMaske::Runden(row.x, row.n);
    // Exact equality: the result must be the very double nearest to the expected decimal, not
    // merely close to it.
    EXPECT_EQ(got, row.expected);
    // A negative value that rounds to zero, such as -0,004 at two decimals, must come back as +0,
    // not -0.
    if (got == 0.0) {
        EXPECT_FALSE(std::signbit(got)) << "zero carries no sign";
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, RundenTable, ::testing::ValuesIn(kRoundRows));

// The decimal view of a double is found without printing it where that is safe; it must give
// the digits and exponent printf's "%.14e" gives, for amounts of every size, values a cent or a
// tenth of a cent apart (many lie next to a half) and doubles of any bit pattern.
// Rounding and cutting on whole numbers must give the double of the decimal result the digit
// text gives (ToFixed rounds the text; a cut keeps the leading digits of Split).
TEST(DecimalDigits, RoundAndCutAsOnTheDigitText)
{
    // A 64-bit linear congruential generator with a fixed seed, so every run tests the same
    // values; the shift by 11 keeps the top 53 bits.
    std::uint64_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return seed >> 11;
    };
    // Joins the sign, the digits and the fraction that ToFixed gives and reads that text back with
    // strtod. The appended "0" keeps the text valid when the fraction is empty at n = 0, for
    // example "12." becomes "12.0", and a -0 result is turned into +0.
    const auto roundedText = [](double x, int n, vb::decimal::Mode mode) {
        const vb::decimal::Fixed f = vb::decimal::ToFixed(x, n, mode);
        const std::string text = (f.negative ? "-" : "") + f.integer + "." + f.fraction + "0";
        const double r = std::strtod(text.c_str(), nullptr);
        return r == 0.0 ? 0.0 : r;
    };
    // Keeps exponent + 1 + n leading digits of Split: 12,349 has the exponent 1, so n = 2 keeps 4
    // digits and "0.1234e2" reads as 12,34. At most 15 digits are kept, and when no digit is kept
    // the result is 0.
    const auto cutText = [](double x, int n) {
        const vb::decimal::Digits d = vb::decimal::Split(x);
        const int keep = d.exponent + 1 + n;
        if (keep <= 0)
            return 0.0;
        const std::string kept = d.digits.substr(0, static_cast<std::size_t>(std::min(keep, 15)));
        const std::string text = (d.negative ? "-" : "") + std::string("0.") + kept + "e" + std::to_string(d.exponent + 1);
        const double r = std::strtod(text.c_str(), nullptr);
        return r == 0.0 ? 0.0 : r;
    };
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t r = next();
        // The amount is a whole number in [-10^9, 10^9) divided by 10^(scale+1), so it reaches
        // about 10^8 with one to five decimals.
        const int scale = static_cast<int>(r % 5);
        double x = static_cast<double>(static_cast<std::int64_t>(next() % 2000000000) - 1000000000) / std::pow(10.0, scale + 1);
        if (i % 3 == 0)
            x *= 0.19;
        // Every seventh value is replaced by a whole number below 10^8 times 2^-k with k below 40,
        // an exact binary fraction.
        if (i % 7 == 0)
            x = std::ldexp(static_cast<double>(next() % 100000000), -static_cast<int>(r % 40));
        // Each value is rounded in both modes and cut at 0 to 4 decimals, and every result is
        // compared exactly with its digit-text counterpart; Round must never return -0.
        for (int n = 0; n <= 4; ++n) {
            for (const auto mode : {vb::decimal::Mode::HalfAwayFromZero, vb::decimal::Mode::HalfEven}) {
                const double got = vb::decimal::Round(x, n, mode);
                ASSERT_EQ(got, roundedText(x, n, mode)) << x << " at " << n;
                ASSERT_FALSE(got == 0.0 && std::signbit(got)) << x << " at " << n;
            }
            ASSERT_EQ(vb::decimal::Truncate(x, n), cutText(x, n)) << x << " at " << n;
        }
    }
}

TEST(DecimalDigits, SameAsPrinted)
{
    std::uint64_t seed = 42;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return seed;
    };
    // In the "%.14e" text of |x|, such as "1.23450000000000e+02", the digit text is the first
    // character plus the 14 after the point, and the exponent starts at index 17, just after the
    // 'e'.
    const auto check = [](double x) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
        const vb::decimal::Digits d = vb::decimal::Split(x);
        std::string printed(1, buf[0]);
        printed.append(buf + 2, 14);
        ASSERT_EQ(d.digits, printed) << buf;
        ASSERT_EQ(d.exponent, std::atoi(buf + 17)) << buf;
        ASSERT_EQ(d.negative, x < 0) << buf;
    };
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t r = next();
        // Cent amounts below 10^9 euros, taken from the top 44 bits of r; the same amount is also
        // checked as negative tenths of a cent and multiplied by 0.19.
        const double cents = static_cast<double>(static_cast<std::int64_t>(r >> 20) % 100000000000ll) / 100.0;
        check(cents);
        check(-cents / 10.0);
        check(cents * 0.19);
        std::uint64_t bits = next();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        // Any 64-bit pattern is taken as a double; NaN, the infinities and both zeros are skipped,
        // as they have no digits to compare.
        if (std::isfinite(any) && any != 0.0)
            check(any);
        // Whole numbers of up to 53 bits scaled by 2^-k, with k below 80, give exact binary
        // fractions with long decimal expansions.
        check(std::ldexp(static_cast<double>(r >> 11), -static_cast<int>(r % 80)));
    }
    // Fixed values near powers of ten and at the ends of the range, where a carry in the last
    // digit could change the exponent.
    for (const double x : {1e-300, 9.999999999999995e14, 9.9999999999999995e-5, 0.5, 1.0, 1e22, 123456789012345.6,
                           9999999999999.99, 99999999999.9999, 0.0999999999999999})
        check(x);
}

// ---------------------------------------------------------------------------------------------
// Abschneiden: cut towards zero on the decimal value, sign kept

const RoundRow kCutRows[] = {
    {12.349, 2, 12.34, "cut, not rounded"},
    {-12.349, 2, -12.34, "the sign stays"},
    {0.29, 2, 0.29, "decimal value, though 0,29 × 100 lies below 29 in binary"},
    {0.58, 2, 0.58, "decimal value, binary product below 58"},
    {4.35, 1, 4.3, "one decimal"},
    {1.999, 0, 1.0, "to whole numbers"},
    {-0.999, 0, 0.0, "negative value cut to zero"},
    {99.99999, 2, 99.99, "no carry"},
    {1234.5678, -2, 1200.0, "hundreds"},
    {99.0, -2, 0.0, "below the first hundred"},
    {12.3, 4, 12.3, "fewer decimals than asked: unchanged"},
    {0.0, 2, 0.0, "zero"},
};

class AbschneidenTable : public ::testing::TestWithParam<RoundRow> {};

TEST_P(AbschneidenTable, CutsTowardsZero)
{
    const RoundRow& row = GetParam();
    const double got = modMaske::Abschneiden(row.x, row.n);
    // Cut results are compared exactly as well, and -0,999 cut to whole numbers must give +0, not
    // -0.
    EXPECT_EQ(got, row.expected);
    if (got == 0.0) {
        EXPECT_FALSE(std::signbit(got)) << "zero carries no sign";
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, AbschneidenTable, ::testing::ValuesIn(kCutRows));

// ---------------------------------------------------------------------------------------------
// Numbers from values: Variant2Double (logs) and ToDoubleOrZero (silent)

FixedValue gObjectNumber{Variant("12,5")};
// Each FixedValue holds the value shown, so an object argument is read through it: "12,5" gives
// 12,5, the empty ones give 0 silently, and "abc" gives 0 with a log line.
FixedValue gObjectEmpty{Variant()};
FixedValue gObjectEmptyText{Variant("")};
FixedValue gObjectText{Variant("abc")};

// logged says whether the logging conversions must add exactly one log line for the value; the
// silent conversion never adds one.
struct NumberRow {
    Variant value;
    double number;
    bool logged;
    const char* why;
    friend void PrintTo(const NumberRow& r, std::ostream* os) { *os << S(vb::DebugText(r.value)) << " (" << r.why << ')'; }
};

// Text is read with a comma as the decimal sign and points as thousands separators, so "1.5" gives
// 15; True reads as -1 and a trailing minus makes the number negative.
const NumberRow kNumberRows[] = {
    {Variant(12.5), 12.5, false, "a number"},
    {Variant("12,50"), 12.5, false, "numeric text"},
    {Variant("1.234,56"), 1234.56, false, "numeric text with thousands point"},
    {Variant("1.5"), 15.0, false, "points between digits are thousands points"},
    {Variant("3-"), -3.0, false, "trailing minus"},
    {Variant(true), -1.0, false, "True"},
    {Variant(false), 0.0, false, "False"},
    {Variant::Integer(7), 7.0, false, "Integer"},
    {Variant(""), 0.0, false, "the empty text is silently 0"},
    {kEmpty, 0.0, false, "Empty is silently 0"},
    {Variant("abc"), 0.0, true, "other text is 0 and logged"},
    {Variant("  "), 0.0, true, "blanks are no empty text"},
    {kNull, 0.0, true, "Null is 0 and logged"},
    {Variant::Date(41699.0), 0.0, true, "a date fails the number test"},
    {Variant::Object(&gObjectNumber), 12.5, false, "an object gives its value"},
    {Variant::Object(&gObjectEmpty), 0.0, false, "an object whose value is Empty"},
    {Variant::Object(&gObjectEmptyText), 0.0, false, "an object whose value is the empty text"},
    {Variant::Object(&gObjectText), 0.0, true, "an object whose value is no number"},
};

class NumberFromValue : public ::testing::TestWithParam<NumberRow> {
protected:
    // The log must be empty before each row, so ExpectLogged sees only the lines the conversion
    // added.
    void SetUp() override { modDaten::Reset(); }
    const QStringList& Log() const { return modDaten::ErrorLog.Entries(); }
    void ExpectLogged(bool logged, const char* line) const
    {
        if (!logged) {
            EXPECT_TRUE(Log().isEmpty()) << S(Log().join(QLatin1Char('\n')));
            return;
        }
        // A logging row adds exactly one line, which must end in " --> " followed by the given
        // text; whatever comes before that is not checked.
        ASSERT_EQ(Log().size(), 1);
        EXPECT_TRUE(Log()[0].endsWith(QStringLiteral(" --> ") + QString::fromLatin1(line))) << S(Log()[0]);
    }
};

TEST_P(NumberFromValue, FormulasVariant2Double)
{
    const NumberRow& row = GetParam();
    EXPECT_EQ(modFormeln::Variant2Double(row.value), row.number);
    // Each module names itself in its line: the formulas report as
    // clsEingabefelder.Variant2Double, with error number 0 and an empty description.
    ExpectLogged(row.logged, "Error in clsEingabefelder.Variant2Double: 0 - ");
}

TEST_P(NumberFromValue, FormsVariant2Double)
{
    const NumberRow& row = GetParam();
    EXPECT_EQ(modFormulare::Variant2Double(row.value), row.number);
    ExpectLogged(row.logged, "Error in modFormulare.Variant2Double: 0 - ");
}

TEST_P(NumberFromValue, IsNonZero)
{
    const NumberRow& row = GetParam();
    // IsNonZero must be true exactly when the row's number is not 0, and it logs for the same rows
    // and with the same line as the formulas' Variant2Double.
    EXPECT_EQ(modFormeln::IsNonZero(row.value), row.number != 0.0);
    ExpectLogged(row.logged, "Error in clsEingabefelder.Variant2Double: 0 - ");
}

TEST_P(NumberFromValue, ToDoubleOrZeroNeverLogs)
{
    const NumberRow& row = GetParam();
    EXPECT_EQ(modMain::ToDoubleOrZero(row.value), row.number);
    // The same numbers as the logging versions are required, with the log still empty afterwards.
    ExpectLogged(false, "");
}

INSTANTIATE_TEST_SUITE_P(Values, NumberFromValue, ::testing::ValuesIn(kNumberRows));

TEST(NumberFromUnsetObject, LogsTheFailure)
{
    modDaten::Reset();
    EXPECT_EQ(modFormeln::Variant2Double(Variant::Object(nullptr)), 0.0);
    ASSERT_EQ(modDaten::ErrorLog.Entries().size(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].endsWith(
        QStringLiteral("Error in clsEingabefelder.Variant2Double: 91 - "
                       "Objektvariable oder With-Blockvariable nicht festgelegt")))
        << S(modDaten::ErrorLog.Entries()[0]);
    EXPECT_EQ(modMain::ToDoubleOrZero(Variant::Object(nullptr)), 0.0);
    EXPECT_EQ(modDaten::ErrorLog.Entries().size(), 1) << "ToDoubleOrZero stays silent";
}

// ---------------------------------------------------------------------------------------------
// ToIntegerOrZero: half to even, 0 outside 16 bits

struct IntegerRow {
    Variant value;
    int expected;
    const char* why;
    friend void PrintTo(const IntegerRow& r, std::ostream* os) { *os << S(vb::DebugText(r.value)) << " (" << r.why << ')'; }
};

// Rounding is half to even by the decimal value, and any result outside -32768 to 32767 gives 0:
// 32767,5 rounds to 32768, which lies outside, so the result is 0.
const IntegerRow kIntegerRows[] = {
    {Variant("2,5"), 2, "half to the even 2"},
    {Variant(3.5), 4, "half to the even 4"},
    {Variant(-2.5), -2, "negative half to even"},
    {Variant(2.675 * 100), 268, "267,5 by its decimal value goes to the even 268"},
    {Variant(2.51), 3, "above half"},
    {Variant("40000"), 0, "beyond 16 bits"},
    {Variant(32767.0), 32767, "largest 16-bit value"},
    {Variant(32767.5), 0, "rounds to 32768, beyond 16 bits"},
    {Variant(-32768.5), -32768, "rounds to the even -32768"},
    {Variant(-32769.0), 0, "below 16 bits"},
    {Variant(true), -1, "True"},
    {kEmpty, 0, "Empty"},
    {Variant("abc"), 0, "no number"},
    {kNull, 0, "Null"},
    {Variant::Date(41699.0), 0, "a date is no number"},
};

class ToIntegerOrZeroTable : public ::testing::TestWithParam<IntegerRow> {};

TEST_P(ToIntegerOrZeroTable, RoundsOrGivesZero)
{
    modDaten::Reset();
    const IntegerRow& row = GetParam();
    EXPECT_EQ(modMain::ToIntegerOrZero(row.value), row.expected);
    // No row may add a log line, not even a text that is no number or Null.
    EXPECT_TRUE(modDaten::ErrorLog.Entries().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Values, ToIntegerOrZeroTable, ::testing::ValuesIn(kIntegerRows));

// ---------------------------------------------------------------------------------------------
// HasValue

struct HasValueRow {
    Variant value;
    bool expected;
    const char* why;
    friend void PrintTo(const HasValueRow& r, std::ostream* os) { *os << S(vb::DebugText(r.value)) << " (" << r.why << ')'; }
};

// HasValue is false for Empty, the empty text, False and anything that reads as 0, including the
// date 0 and " 0,00 ", while Null and texts that are no number count as values.
const HasValueRow kHasValueRows[] = {
    {Variant(2), true, "a number other than zero"},
    {Variant(-0.5), true, "a negative fraction"},
    {kNull, true, "Null has a value"},
    {Variant(true), true, "True"},
    {Variant("abc"), true, "a text that is no number"},
    {Variant(""), false, "the empty text"},
    {kEmpty, false, "Empty"},
    {Variant(0), false, "zero"},
    {Variant(0.0), false, "zero as a double"},
    {Variant("0"), false, "a text that reads as zero"},
    {Variant(" 0,00 "), false, "another text that reads as zero"},
    {Variant("1"), true, "a text that reads as one"},
    {Variant(false), false, "False"},
    {Variant::Date(0.0), false, "day zero equals 0"},
    {Variant::Date(41699.0), true, "an ordinary date"},
};

class HasValueTable : public ::testing::TestWithParam<HasValueRow> {};

TEST_P(HasValueTable, Tests)
{
    const HasValueRow& row = GetParam();
    EXPECT_EQ(modFormeln::HasValue(row.value), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, HasValueTable, ::testing::ValuesIn(kHasValueRows));

// ---------------------------------------------------------------------------------------------
// MinOf and MaxOf

struct MinMaxRow {
    Variant a, b;
    Variant min, max;   // compared by type and value, so a tie shows which operand came back
    const char* why;
    friend void PrintTo(const MinMaxRow& r, std::ostream* os)
    {
        *os << S(vb::DebugText(r.a)) << ", " << S(vb::DebugText(r.b)) << " (" << r.why << ')';
    }
};

// The operands come back unchanged, so the type shows which one was returned: on a tie both
// functions give b, a Null first gives b, a Null second gives Null, and Empty compares as 0.
const MinMaxRow kMinMaxRows[] = {
    {Variant(500), Variant(3900), Variant(500), Variant(3900), "ordinary numbers"},
    {Variant(3900.0), Variant(500), Variant(500), Variant(3900.0), "the other order"},
    {Variant::Integer(3), Variant(3.0), Variant(3.0), Variant(3.0), "a tie gives the second operand"},
    {Variant(3.0), Variant::Integer(3), Variant::Integer(3), Variant::Integer(3), "a tie, the other way round"},
    {kNull, Variant(5), Variant(5), Variant(5), "Null first gives the second"},
    {Variant(5), kNull, kNull, kNull, "Null second gives Null"},
    {Variant(-1), kEmpty, Variant(-1), kEmpty, "Empty counts as 0"},
    {Variant(-2.5), Variant(-2.25), Variant(-2.5), Variant(-2.25), "negative amounts"},
};

class MinMaxTable : public ::testing::TestWithParam<MinMaxRow> {};

TEST_P(MinMaxTable, ByTheValueComparison)
{
    const MinMaxRow& row = GetParam();
    EXPECT_EQ(modFormeln::MinOf(row.a, row.b), row.min);
    EXPECT_EQ(modFormeln::MaxOf(row.a, row.b), row.max);
}

INSTANTIATE_TEST_SUITE_P(Values, MinMaxTable, ::testing::ValuesIn(kMinMaxRows));

// ---------------------------------------------------------------------------------------------
// Nz

TEST(Nz, OnlyNullTakesTheDefault)
{
    struct Row {
        Variant value, fallback, expected;
        const char* why;
    };
    const Row rows[] = {
        {kNull, Variant(0), Variant(0), "Null gives the default"},
        {kNull, Variant("x"), Variant("x"), "any default"},
        {Variant(""), Variant(0), Variant(""), "the empty text stays"},
        {kEmpty, Variant(0), kEmpty, "Empty stays"},
        {Variant(5.5), Variant(0), Variant(5.5), "a value stays"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Only Null is replaced by the fallback; Empty and the empty text are returned as they
        // are.
        EXPECT_EQ(modMain::Nz(row.value, row.fallback), row.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Month and quarter names

TEST(MonthNames, EachMonthByItsAustrianName)
{
    const char* const names[] = {"Jänner", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                 "August", "September", "Oktober", "November", "Dezember"};
    // Month m must give m and its two-digit text, so März gives 3 and "03" and Dezember gives 12
    // and "12".
    for (int m = 1; m <= 12; ++m) {
        const QString name = QString::fromUtf8(names[m - 1]);
        SCOPED_TRACE(names[m - 1]);
        EXPECT_EQ(modFormeln::MonthNameToInt(name), m);
        EXPECT_EQ(S(modFormeln::MonthNameToNumber(name)), S(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))));
    }
}

TEST(MonthNames, AnythingElseIsNoMonth)
{
    const char* const others[] = {
        "Januar",    // the German, not the Austrian name
        "jänner",    // letter case counts
        "Jänner ",   // a trailing blank counts
        "Maerz",     // no transliteration
        "Mär",       // no abbreviation
        "1",         // no number
        "",
    };
    // Each of these gives 0 and the empty text, because no trimming, case folding, abbreviation or
    // number is accepted.
    for (const char* other : others) {
        SCOPED_TRACE(other);
        EXPECT_EQ(modFormeln::MonthNameToInt(QString::fromUtf8(other)), 0);
        EXPECT_EQ(S(modFormeln::MonthNameToNumber(QString::fromUtf8(other))), "");
    }
}

TEST(QuarterNames, FirstAndLastMonth)
{
    struct Row {
        const char* name;
        const char* first;
        const char* last;
        const char* why;
    };
    // Quarter q spans months 3q-2 to 3q as two-digit texts, so "2. Quartal" gives "04" and "06";
    // any other spelling gives two empty texts.
    const Row rows[] = {
        {"1. Quartal", "01", "03", "first quarter"},
        {"2. Quartal", "04", "06", "second quarter"},
        {"3. Quartal", "07", "09", "third quarter"},
        {"4. Quartal", "10", "12", "fourth quarter"},
        {"5. Quartal", "", "", "no fifth quarter"},
        {"1. quartal", "", "", "letter case counts"},
        {"1.Quartal", "", "", "the blank belongs to the name"},
        {"1. Quartal ", "", "", "a trailing blank counts"},
        {"", "", "", "the empty text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(S(modFormeln::QuarterFirstMonth(QString::fromUtf8(row.name))), row.first);
        EXPECT_EQ(S(modFormeln::QuarterLastMonth(QString::fromUtf8(row.name))), row.last);
    }
}

// ---------------------------------------------------------------------------------------------
// Booleans as digits and check-box values

TEST(BooleanDigits, OneForTrueNotMinusOne)
{
    // True becomes "1" and 1, not the -1 that True reads as in the number rows.
    EXPECT_EQ(S(modFormeln::BoolToDigit(true)), "1");
    EXPECT_EQ(S(modFormeln::BoolToDigit(false)), "0");
    EXPECT_EQ(modFormeln::BoolToInt(true), 1);
    EXPECT_EQ(modFormeln::BoolToInt(false), 0);
}

TEST(CheckBoxValues, ToBooleanAndBack)
{
    struct Row {
        std::int16_t check;
        bool checked;
        const char* why;
    };
    const Row rows[] = {
        {0, false, "unchecked"},
        {1, true, "checked"},
        {2, true, "greyed counts as checked"},
        {-1, true, "any other value counts as checked"},
    };
    // Only 0 counts as unchecked; greyed (2) and any other value count as checked, while Bol2Chk
    // maps back to 0 and 1 only.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(clsFunctions::Chk2Bol(row.check), row.checked);
    }
    EXPECT_EQ(clsFunctions::Bol2Chk(true), 1) << "1, not the platform's -1";
    EXPECT_EQ(clsFunctions::Bol2Chk(false), 0);
}

}  // namespace
