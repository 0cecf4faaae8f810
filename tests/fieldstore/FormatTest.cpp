// Format in the Austrian format: numeric patterns, sections and literals, date patterns, named
// formats, and the amount texts of the masks.

#include "Dates.h"
#include "Format.h"
#include "Rounding.h"
#include "ValueTestHelpers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using vb::Variant;

namespace {

using namespace valuetest;

// One case for the Format tables: the value, the pattern, the expected text and the reason.
// PrintTo makes a failing parameter print as its value, pattern and reason instead of raw bytes.
struct FormatRow {
    Variant value;
    const char* format;
    const char* expected;
    const char* why;
    friend void PrintTo(const FormatRow& r, std::ostream* os)
    {
        *os << S(vb::DebugText(r.value)) << " with \"" << r.format << "\" (" << r.why << ')';
    }
};

// One parameterised fixture serves both the numeric and the date table.
class FormatTable : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatTable, Writes)
{
    const FormatRow& row = GetParam();
    // The pattern is decoded as UTF-8 because it may contain € or umlauts, and S turns the result
    // into std::string so a mismatch prints readably.
    EXPECT_EQ(S(vb::Format(row.value, QString::fromUtf8(row.format))), row.expected);
}

// ---------------------------------------------------------------------------------------------
// Numeric patterns

const FormatRow kNumberRows[] = {
    {Variant(1234.5), "#,##0.00", "1.234,50", "thousands point, decimal comma"},
    {Variant(0.0), "#,##0.00", "0,00", "zero keeps the required digit"},
    {Variant(0.5), "#,##0.00", "0,50", "leading zero before the comma"},
    {Variant(999.0), "#,##0.00", "999,00", "no point below a thousand"},
    {Variant(1234567.891), "#,##0.00", "1.234.567,89", "two groups"},
    {Variant(-1234.5), "#,##0.00", "-1.234,50", "minus in front"},
    {Variant(1.005), "#,##0.00", "1,01", "decimal half rounds away from zero"},
    {Variant(42.5 * 0.19), "#,##0.00", "8,08", "19 % of 42,50"},
    {Variant(2.675), "0.00", "2,68", "decimal half, double below"},
    {Variant(0.125), "0.00", "0,13", "binary half"},
    {Variant(9.995), "0.00", "10,00", "carry into a new digit"},
    {Variant(999.995), "#,##0.00", "1.000,00", "carry into a new group"},
    {Variant(-0.004), "#,##0.00", "0,00", "a negative value that rounds to zero has no minus"},
    {Variant(-0.005), "#,##0.00", "-0,01", "a negative half rounds away from zero"},
    {Variant(123456789.125), "###,###,##0.00", "123.456.789,13", "large amount, half at the cents"},
    {Variant(1e15), "#,##0.00", "1.000.000.000.000.000,00", "beyond the 15 digits of the plain text"},
    {Variant(12345.6), "##,##0.00", "12.345,60", "grouping pattern with two leading #"},
    {Variant(1234.5), "#,##0", "1.235", "whole euros, half up"},
    {Variant(1234.4999), "#,##0", "1.234", "whole euros, below half"},
    {Variant(1000.0), "#,##0", "1.000", "exactly a thousand"},
    {Variant(0.5), "#,##0", "1", "half at whole numbers"},
    {Variant(-0.4), "#,##0", "0", "negative, rounds to zero, no minus"},
    {Variant(-0.5), "0", "-1", "negative half at whole numbers"},
    {Variant(2.5), "0", "3", "half away from zero, not to even"},
    {Variant(1234.5), "0.00", "1234,50", "no grouping without a comma in the pattern"},
    {Variant(0.15), "0.0", "0,2", "one decimal, decimal half"},
    {Variant(5.0), "00", "05", "two required digits"},
    {Variant(123.0), "00", "123", "more digits than required"},
    {Variant(0.125), "0%", "13%", "percent, half away from zero"},
    {Variant(0.5), "0%", "50%", "percent"},
    {Variant(0.12345), "0.00%", "12,35%", "percent with decimals, decimal half"},
    {Variant(1234.567), "#,##0.##", "1.234,57", "optional decimals, rounded"},
    {Variant(1234.5), "#,##0.##", "1.234,5", "optional decimal zero is dropped"},
    {Variant(1234.0), "#,##0.##", "1.234,", "without decimals the comma stays"},
    {Variant(1234.0), "#,##0.--", "1.234,--", "dashes for the cents"},
    {Variant(1234.5), "#,##0.--", "1.235,--", "the dash pattern rounds to whole euros"},
    {Variant(0.0), "#,##0.--", "0,--", "zero with dashes"},
    {Variant(5.0), "0.00;(0.00);\"null\"", "5,00", "positive section"},
    {Variant(-5.0), "0.00;(0.00);\"null\"", "(5,00)", "negative section writes its own sign"},
    {Variant(0.0), "0.00;(0.00);\"null\"", "null", "zero section"},
    {Variant(0.001), "0.00;(0.00);\"null\"", "0,00", "a value rounding to zero is no zero"},
    {Variant(-5.0), "0.00;0.00", "5,00", "a negative section without sign"},
    {Variant(-5.0), "0.00;;\"null\"", "-5,00", "an empty negative section takes the first with a minus"},
    {Variant(5.0), "0.00 \"€\"", "5,00 €", "quoted literal behind"},
    {Variant(5.0), "\"EUR \"0.00", "EUR 5,00", "quoted literal in front"},
    {Variant(5.0), "\\€ 0.00", "€ 5,00", "backslash literal"},
    {Variant("1.234,5"), "#,##0.00", "1.234,50", "numeric text is formatted as its number"},
    {Variant("-7"), "#,##0.00", "-7,00", "negative numeric text"},
    {Variant("abc"), "#,##0.00", "abc", "other text comes back unchanged"},
    {Variant(""), "#,##0.00", "", "the empty text"},
    {kEmpty, "#,##0.00", "", "Empty gives the empty text"},
    {kNull, "#,##0.00", "", "Null gives the empty text"},
    {Variant(true), "0", "-1", "True is -1"},
    {Variant::Long(1234), "#,##0.00", "1.234,00", "Long"},
    {Variant::Integer(-3), "00", "-03", "Integer, minus before required digits"},
    {Variant(0.0), ".", ",", "a point alone gives the decimal separator alone"},
    {Variant(5.0), ".", "5,", "a point alone after the whole digits"},
    {Variant(0.6), ".", "1,", "a point alone rounds to whole numbers"},
    {Variant(0.0), "\".\"", ".", "a quoted point stays a point"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, FormatTable, ::testing::ValuesIn(kNumberRows));

// ---------------------------------------------------------------------------------------------
// Date patterns and named formats

const double kAfternoon = k01032014 + vb::TimeSerial(14, 30, 5);

// kAfternoon is the same day plus 14:30:05, so time fields can be checked next to the date. Values
// come as dates, plain day numbers or date texts. A text that is no valid date, such as the 31st
// of February, comes back unchanged. An empty pattern gives the plain number or date text.
const FormatRow kDateRows[] = {
    {Variant::Date(k01032014), "dd.mm.yyyy", "01.03.2014", "the Austrian date"},
    {Variant::Date(k01032014), "dd\\.mm\\.yyyy", "01.03.2014", "escaped points"},
    {Variant::Date(k01032014), "dd.mm.", "01.03.", "day and month"},
    {Variant::Date(k01032014), "ddmm", "0103", "day and month without separator"},
    {Variant::Date(k01032014), "/", ".", "the date separator alone"},
    {Variant::Date(k01032014), "dd/mm/yyyy", "01.03.2014", "the date separator between the fields"},
    {Variant::Date(k01032014), "d.m.yy", "1.3.14", "short fields"},
    {Variant::Date(k01032014), "yyyy", "2014", "year"},
    {Variant::Date(k01032014), "mmmm", "März", "month name with umlaut"},
    {Variant::Date(41640.0), "mmmm", "Jänner", "January the Austrian way"},
    {Variant::Date(41974.0), "mmmm yyyy", "Dezember 2014", "month name and year"},
    {Variant::Date(k01032014), "mmm", "Mär", "abbreviated month name"},
    {Variant::Date(k01032014), "dddd", "Samstag", "day name"},
    {Variant::Date(k01032014), "q", "1", "quarter"},
    {Variant::Date(kAfternoon), "hh:mm", "14:30", "m after h is the minute"},
    {Variant::Date(kAfternoon), "dd.mm.yyyy hh:mm:ss", "01.03.2014 14:30:05", "date and time"},
    {Variant::Date(k01032014), "General Date", "01.03.2014", "general date of a whole day"},
    {Variant::Date(kAfternoon), "General Date", "01.03.2014 14:30:05", "general date with time"},
    {Variant::Date(k01032014), "Short Date", "01.03.2014", "short date"},
    {Variant(k01032014), "dd.mm.yyyy", "01.03.2014", "a number as a day number"},
    {Variant("1.3.14"), "dd.mm.yyyy", "01.03.2014", "a date text is read first"},
    {Variant("1.3.14"), "General Date", "01.03.2014", "general date of a date text"},
    {Variant("31.02.2014"), "dd.mm.yyyy", "31.02.2014", "an impossible date text comes back unchanged"},
    {Variant("abc"), "General Date", "abc", "other text comes back unchanged"},
    {kEmpty, "dd.mm.yyyy", "", "Empty gives the empty text"},
    {kNull, "Short Date", "", "Null gives the empty text"},
    {Variant(1234.5), "Standard", "1.234,50", "named format Standard"},
    {Variant(1234.5), "Fixed", "1234,50", "named format Fixed"},
    {Variant(0.125), "Percent", "12,50%", "named format Percent"},
    {Variant(1234.5), "", "1234,5", "no format: the plain text"},
    {Variant::Date(k01032014), "", "01.03.2014", "no format: the date text"},
};

// Date rows run under the prefix Dates through the same Writes test as the numbers.
INSTANTIATE_TEST_SUITE_P(Dates, FormatTable, ::testing::ValuesIn(kDateRows));

TEST(MonthName, AustrianNames)
{
    // January uses the Austrian name, and the second argument true gives the three-letter form.
    EXPECT_EQ(S(vb::MonthName(1)), "Jänner");
    EXPECT_EQ(S(vb::MonthName(3)), "März");
    EXPECT_EQ(S(vb::MonthName(12)), "Dezember");
    EXPECT_EQ(S(vb::MonthName(1, true)), "Jän");
    // Months outside 1 to 12 give the empty text rather than an error.
    EXPECT_EQ(S(vb::MonthName(0)), "");
    EXPECT_EQ(S(vb::MonthName(13)), "");
}

// ---------------------------------------------------------------------------------------------
// Amount texts of the masks

struct AmountRow {
    // The amount as a plain double, so the rows can carry binary noise such as 0.1 + 0.2.
    double x;
    const char* expected;
    const char* why;
    friend void PrintTo(const AmountRow& r, std::ostream* os) { *os << r.x << " (" << r.why << ')'; }
};

// FormatBetrag writes dashes only for a whole amount. 0.1 * 3 * 10 still counts as whole despite
// its binary noise, but 1234.0000001 does not: it gets cents that round to 00. Cents that round up
// carry into the euros and into a new group (999.995 gives 1.000,00). A negative amount keeps its
// minus before the euros, as in -0,50.
const AmountRow kAmountRows[] = {
    {1234.0, "1.234,--", "whole amount with dashes"},
    {1234.5, "1.234,50", "amount with cents"},
    {-7.0, "-7,--", "negative whole amount"},
    {0.0, "0,--", "zero is whole"},
    {1234.0000001, "1.234,00", "not whole, though the cents round to zero"},
    {0.999, "1,00", "not whole, cents round up to a euro"},
    {-0.5, "-0,50", "negative cents"},
    {1234567.0, "1.234.567,--", "two groups"},
    {0.1 + 0.2, "0,30", "binary noise in the cents"},
    {0.1 * 3 * 10, "3,--", "binary noise on a whole amount"},
    {42.5 * 0.19, "8,08", "tax at 19 %, decimal half"},
    {999.995, "1.000,00", "cents carry into a new group"},
};

class FormatBetragTable : public ::testing::TestWithParam<AmountRow> {};

TEST_P(FormatBetragTable, WritesTheAmount)
{
    const AmountRow& row = GetParam();
    // FormatBetrag returns a Variant; the assertion stops the test before stringValue if the
    // result is not a string.
    const Variant text = modMaske::FormatBetrag(row.x);
    ASSERT_TRUE(text.isString());
    EXPECT_EQ(S(text.stringValue()), row.expected);
}

// Each amount row runs as its own test under the prefix Amounts.
INSTANTIATE_TEST_SUITE_P(Amounts, FormatBetragTable, ::testing::ValuesIn(kAmountRows));

}  // namespace
