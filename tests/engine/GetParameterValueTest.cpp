// The lookup by name that the mask texts' placeholders use: parameters by name and year, the
// year keys, the names it does not reach, and the failures it logs instead of raising.

#include "modDaten.h"
#include "modKonstante.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using vb::Variant;

namespace {

// One lookup case: the name, the optional year argument, the amount-text flag, the Variant the
// lookup must return, and whether exactly one error log entry is expected. The reason only labels
// the case in the output.
struct LookupCase {
    const char* name;
    std::optional<Variant> jahr;   // nullopt: the year is omitted
    bool betragText;
    Variant expected;
    bool logged;
    const char* reason;
};

// gtest calls this to print a case in messages and parameter names, so a failure shows the name
// and reason instead of the raw bytes of the Variants.
void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name << ": " << c.reason;
}

// These helpers build each expected Variant with an explicit subtype (Integer, Long, Double or
// text), so every case states the subtype the lookup should give as well as the value.
Variant I(std::int16_t v) { return Variant::Integer(v); }
Variant L(std::int32_t v) { return Variant::Long(v); }
Variant D(double v) { return Variant(v); }
Variant T(const char* text) { return Variant(QString::fromUtf8(text)); }
// An empty optional, passed as the year to leave the year out.
const std::optional<Variant> kOhneJahr;

class GetParameterValueTest : public ::testing::TestWithParam<LookupCase> {
protected:
    // Reset runs before and after each case, so log entries and the tax year set by one case never
    // reach the next.
    void SetUp() override { modDaten::Reset(); }
    void TearDown() override { modDaten::Reset(); }
};

TEST_P(GetParameterValueTest, AnswersAsTheMaskTextsExpect)
{
    const LookupCase& c = GetParam();
    // The tax year is fixed at 2014, so a lookup without a year resolves against it (P_WKP gives
    // 132) and so do the SJ keys (SJ-1 gives "2013").
    modKonstante::InitFuerSteuerjahr(2014);
    EXPECT_EQ(modKonstante::GetParameterValue(QString::fromUtf8(c.name), c.jahr, c.betragText), c.expected);
    // A failed lookup writes to the log instead of throwing. A failing case must leave exactly one
    // entry carrying the routine's prefix, and every other case must leave none.
    const QStringList& log = modDaten::ErrorLog.Entries();
    if (c.logged) {
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log.front().contains(QStringLiteral("Error in modKonstante.GetParameterValue: ")))
            << log.front().toStdString();
    } else {
        EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    }
}

// The year argument becomes an index from the first table year, 2001, and a fractional index
// rounds half to even. Whole results that fit in 16 bits come back as Integer, larger whole
// results as Long, and results with cents as Double.
INSTANTIATE_TEST_SUITE_P(Parameters, GetParameterValueTest, ::testing::ValuesIn(std::vector<LookupCase>{
    {"P_WKP", kOhneJahr, false, I(132), false, "without a year: the tax year 2014"},
    {"P_WKP", D(2001), false, I(1800), false, "2001 comes back in schillings, unconverted"},
    {"P_WKP", T("2001"), false, I(1800), false, "a numeric text is a year too"},
    {"P_UStKleinunternehmerFG", D(2006.5), false, I(30000), false, "index 5,5 rounds half to even: 2007"},
    {"P_UStKleinunternehmerFG", D(2005.5), false, I(22000), false, "index 4,5 rounds half to even: 2005"},
    {"P_UABKi1", kOhneJahr, false, D(29.2), false, "a value with cents is a double"},
    {"P_SoAEinschlOG", kOhneJahr, false, L(60000), false, "a whole value beyond 16 bit is a long"},
    {"P_UStKleinunternehmerFG", D(2002), false, I(22000), false, "the 2002 limit"},
    {"P_UStKleinunternehmerFG", D(2007), false, I(30000), false, "raised in 2007"},
    {"P_GrenzGPensionsG", D(2003), false, I(0), false, "a rule that begins later holds 0 before"},
    {"P_KMG", D(2008), false, D(0.42), false, "a per-km rate"},
}));

// With the flag set, the value comes back as German amount text: a comma before the cents, a point
// for thousands and ",--" for a whole amount, so 60000 gives "60.000,--" and 29.2 gives "29,20".
INSTANTIATE_TEST_SUITE_P(AmountTexts, GetParameterValueTest, ::testing::ValuesIn(std::vector<LookupCase>{
    {"P_UABKi1", kOhneJahr, true, T("29,20"), false, "keeps its cents"},
    {"P_SoAHB", kOhneJahr, true, T("2.920,--"), false, "a whole amount"},
    {"P_SoAEinschlOG", kOhneJahr, true, T("60.000,--"), false, "thousands point"},
    {"P_KMG", kOhneJahr, true, T("0,42"), false, "a rate below one euro"},
    {"P_SoAHB", D(2001), true, T("40.000,--"), false, "a schilling amount, as stored"},
}));

// SJ and SJ-1 through SJ-7, plus SJ+1, return the year as text, counted from the engine's tax
// year. The year argument is still converted first, so a year that is not a number fails even for
// a key.
INSTANTIATE_TEST_SUITE_P(YearKeys, GetParameterValueTest, ::testing::ValuesIn(std::vector<LookupCase>{
    {"SJ", kOhneJahr, false, T("2014"), false, "the tax year"},
    {"SJ-1", kOhneJahr, false, T("2013"), false, "one year back"},
    {"SJ-7", kOhneJahr, false, T("2007"), false, "the furthest year back"},
    {"SJ+1", kOhneJahr, false, T("2015"), false, "the year after"},
    {"SJ", kOhneJahr, true, T("2014"), false, "the amount-text flag leaves a year alone"},
    {"SJ-1", D(2005), false, T("2013"), false, "the year argument plays no part"},
    {"SJ", D(2015), false, T("2014"), false, "even a year outside the table"},
    {"SJ-8", kOhneJahr, false, Variant(), false, "only seven years back are keys"},
    {"sj", kOhneJahr, false, Variant(), false, "letter case counts for keys too"},
    {"SJ", T("kein Jahr"), false, Variant(), true, "a year that is no number fails first"},
}));

// Each of these names returns an empty Variant and logs nothing. The last case shows that an
// out-of-range year is never checked when no row matches the name.
INSTANTIATE_TEST_SUITE_P(NotReached, GetParameterValueTest, ::testing::ValuesIn(std::vector<LookupCase>{
    {"P_KMG_2", kOhneJahr, false, Variant(), false, "a row only direct readers reach"},
    {"P_PABErhoehtEinschlUG", kOhneJahr, true, Variant(), false, "not reached, not formatted"},
    {"P_ArgeBelPTaxi", kOhneJahr, false, Variant(), false, "read by a check, not by name"},
    {"p_wkp", kOhneJahr, false, Variant(), false, "names compare with their letter case"},
    {"", kOhneJahr, true, Variant(), false, "the empty name"},
    {"WKP", kOhneJahr, false, Variant(), false, "without the prefix"},
    {"P_Unbekannt", D(2015), false, Variant(), false, "an unknown name never reads a row"},
}));

// Each case returns an empty Variant and logs once. For example, 2015 minus 2001 gives index 14,
// one past the last index, 13, which belongs to 2014.
INSTANTIATE_TEST_SUITE_P(Failures, GetParameterValueTest, ::testing::ValuesIn(std::vector<LookupCase>{
    {"P_WKP", D(2015), false, Variant(), true, "after the last year"},
    {"P_WKP", D(2000), false, Variant(), true, "before the first year"},
    {"P_WKP", D(2014.5), false, Variant(), true, "index 13,5 rounds half to even to 14, past the end"},
    {"P_WKP", T("zweitausend"), true, Variant(), true, "a text that is no number"},
    {"P_WKP", Variant::Null(), false, Variant(), true, "Null is no year"},
    {"P_WKP", D(1e300), false, Variant(), true, "a year too large for an index"},
}));

// The log entry names the routine and carries the Visual Basic subscript error, 9, with its
// message text. Here the 2015 lookup reaches index 14 and raises that error.
TEST(GetParameterValueLog, NamesTheErrorAndTheLookup)
{
    modDaten::Reset();
    modKonstante::GetParameterValue(QStringLiteral("P_WKP"), Variant(2015), false);
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().front().contains(
        QStringLiteral("Error in modKonstante.GetParameterValue: 9 - Index außerhalb des gültigen Bereichs")));
    modDaten::Reset();
}

}  // namespace
