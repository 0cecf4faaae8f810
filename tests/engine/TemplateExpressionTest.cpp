// The notice templates' postfix expressions, placeholders and value formatting, evaluated
// against a small stand-in for the engine.

#include "TemplateTestSource.h"
#include "modAusgabeTexte.h"
#include "modDaten.h"

#include <gtest/gtest.h>

using modAusgabeTexte::EvalAndFormat;
using modAusgabeTexte::Evaluate;
using modAusgabeTexte::ExpandPlaceholders;
using vb::Variant;

namespace {

// Each test starts from a reset engine and an empty error log, because several tests count log
// entries. The source is a fixture member, so its counters and its offersCollection switch start
// fresh for every test.
class TemplateExpressionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modDaten::ErrorLog.Clear();
    }

    // Tests use this to count how many failed reads were logged and to check the wording of an
    // entry.
    const QStringList& Log() const { return modDaten::ErrorLog.Entries(); }

    TemplateTestSource source;
};

// The expression is a row of postfix tokens split at single blanks. An empty format asks for the
// plain text form. The expected text is either the formatted value or the error text "Fehler bei
// Variable '<expression>' mit '<format>': [n]0", where n is the error number: the cases pair 11
// with division by zero and 13 with a value that is no number.
struct FormatCase {
    const char* expression;
    const char* format;
    const char* expected;
    const char* reason;
};

TEST_F(TemplateExpressionTest, EvalAndFormatGivesTheFormattedValueOrTheErrorText)
{
    // Worked trace of "ESt_Bescheid 100 -": 1234.56 is pushed, then 100, and "-" subtracts the top
    // from the entry below it, giving 1134.56, shown as "1.134,56". ROUND takes the number from
    // the top and the count of decimals from below it, so swapping the operands changes the
    // result. Ten values fit on the stack, and the eleventh fails. A failure is reported even when
    // later tokens would succeed.
    const FormatCase cases[] = {
        {"ESt_Bescheid", "#,##0.00", "1.234,56", "a member formatted as an amount"},
        {"ESt_Bescheid 100 -", "#,##0.00", "1.134,56", "member minus 100: the top is subtracted"},
        {"100 ESt_Bescheid -", "#,##0.00", "-1.134,56", "100 minus the member"},
        {"2 3.14159 ROUND", "", "3,14", "decimals first, the number on top"},
        {"3.14159 2 ROUND", "", "2", "the number first rounds the decimals instead"},
        {"2 0.125 ROUND", "", "0,12", "a half goes to the even digit"},
        {"0 2.5 ROUND", "", "2", "2,5 to whole goes down to the even 2"},
        {"0 3.5 ROUND", "", "4", "3,5 to whole goes up to the even 4"},
        {"steuerjahr", "", "2014", "member names match without regard to case"},
        {"SteuerJahr 1 +", "0", "2015", "a whole number plus one"},
        {"", "#,##0.00", "", "an empty expression gives empty, which formats to nothing"},
        {"   ", "", "", "blanks only: empty tokens are passed over"},
        {"1  2  +", "", "3", "two blanks in a row make an empty token"},
        {"0.5", "", "0,5", "a number token is read with the point as decimal point"},
        {"1,5", "", "1", "the reading stops at the comma"},
        {"10 4 /", "", "2,5", "division in double precision"},
        {"Leer", "", "0", "an empty member reads as the whole number 0"},
        {"Leertext 5 +", "", "5", "an empty text member reads as 0 too"},
        {"Text Text &", "", "abcabc", "two members joined as texts"},
        {"2,5 Text &", "", "2abc", "& joins the plain text form"},
        {"1 2 3", "", "1", "surplus values above the bottom are ignored"},
        {"Negativ ABS", "#,##0.00", "7,50", "absolute value"},
        {"6 3 AND", "", "2", "AND on numbers is bitwise"},
        {"0 NOT", "", "-1", "NOT on a number is bitwise"},
        {"1 2 3 4 5 6 7 8 9 10 11", "", "Fehler bei Variable '1 2 3 4 5 6 7 8 9 10 11' mit '': [9]0",
         "an eleventh value does not fit the stack"},
        {"+", "", "Fehler bei Variable '+' mit '': [9]0", "an operator without operands"},
        {"5 -", "", "Fehler bei Variable '5 -' mit '': [9]0", "an operator with one operand"},
        {"Text &", "", "Fehler bei Variable 'Text &' mit '': [9]0", "& with a single value"},
        {"1 0 /", "#,##0.00", "Fehler bei Variable '1 0 /' mit '#,##0.00': [11]0", "division by zero"},
        {"BLANK 1 +", "", "Fehler bei Variable 'BLANK 1 +' mit '': [13]0", "a blank text is no number"},
        {"Text SGN", "", "Fehler bei Variable 'Text SGN' mit '': [13]0", "the sign of a text"},
        {"1 0 / ESt_Bescheid +", "", "Fehler bei Variable '1 0 / ESt_Bescheid +' mit '': [11]0",
         "a failure stays visible even when a member read follows it"},
        {"1 + 0 /", "", "Fehler bei Variable '1 + 0 /' mit '': [9]0", "the first failure is the one reported"},
        {"Wert#", "", "Fehler bei Variable 'Wert#' mit '': [438]0",
         "a per-pass read from a source without a collection read"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.reason);
        if (QString::fromUtf8(c.expression) == QLatin1String("Wert#"))
            source.offersCollection = false;
        // EvalAndFormat takes the format first and the expression second, the reverse of the order
        // in the case table.
        EXPECT_EQ(EvalAndFormat(QString::fromUtf8(c.format), QString::fromUtf8(c.expression), &source),
                  QString::fromUtf8(c.expected));
        source.offersCollection = true;
    }
}

// The expected Variant is compared with its kind, so Variant::Integer(-1) from SGN is checked as a
// whole number and not as a double or a truth value.
struct ValueCase {
    const char* expression;
    Variant expected;
    const char* reason;
};

TEST_F(TemplateExpressionTest, OperatorsGiveTheKindOfValueTheTemplatesTest)
{
    // "Text 5 >" is true because the number ranks below the text abc. "TRUE FALSE" has no
    // operator, so the bottom entry, TRUE, is the result.
    const ValueCase cases[] = {
        {"ESt_Bescheid 1000 >", Variant(true), "numbers compare numerically"},
        {"ESt_Bescheid 1000 <=", Variant(false), "less or equal"},
        {"Text 5 >", Variant(true), "a number is smaller than a text"},
        {"Leer 0 =", Variant(true), "an empty member counts as 0"},
        {"5 2 <>", Variant(true), "not equal"},
        {"TRUE FALSE", Variant(true), "the bottom entry is the result"},
        {"TRUE FALSE AND", Variant(false), "AND on truth values"},
        {"TRUE FALSE OR", Variant(true), "OR on truth values"},
        {"TRUE TRUE XOR", Variant(false), "XOR on truth values"},
        {"Flag NOT", Variant(false), "NOT on a truth value"},
        {"BLANK ISBLANK", Variant(true), "one blank is blank"},
        {"0 ISBLANK", Variant(false), "0 is not blank"},
        {"Text BOOL", Variant(true), "a non-blank text is true"},
        {"BLANK BOOL", Variant(false), "a blank text is false"},
        {"Keine BOOL", Variant(false), "0 is false"},
        {"Negativ SGN", Variant::Integer(-1), "the sign as a whole number"},
        {"Keine SGN", Variant::Integer(0), "the sign of 0"},
        {"", Variant(), "nothing pushed gives empty"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.reason);
        // Evaluate returns the raw value together with a failure number. Here every case must
        // succeed with failure 0.
        const modAusgabeTexte::Evaluation e = Evaluate(QString::fromUtf8(c.expression), &source);
        EXPECT_EQ(e.value, c.expected);
        EXPECT_EQ(e.failure, 0);
    }
}

TEST_F(TemplateExpressionTest, UnknownNamesReadAsZeroAndAreLoggedOncePerRead)
{
    // The unknown name is read twice, so the log gets two entries, one per read, and each sum
    // operand reads as 0. The name appears upper-cased in the log message.
    EXPECT_EQ(EvalAndFormat(QString(), QStringLiteral("Unbekannt Unbekannt +"), &source), QStringLiteral("0"));
    ASSERT_EQ(Log().size(), 2);
    EXPECT_TRUE(Log()[0].contains(QStringLiteral("Error in CallByNameGetShowError with Property UNBEKANNT")));
}

TEST_F(TemplateExpressionTest, AProcedureWithSideEffectsIsRefusedAndLogged)
{
    // BerechnungHauptebene is in the source's name table, but IsTemplateReadable refuses it. The
    // evaluator must check readability before calling GetByName: the counter staying 0 proves the
    // lambda never ran.
    EXPECT_EQ(EvalAndFormat(QString(), QStringLiteral("BerechnungHauptebene"), &source), QStringLiteral("0"));
    EXPECT_EQ(source.berechnungen, 0) << "the procedure must not run";
    ASSERT_EQ(Log().size(), 1);
    EXPECT_TRUE(Log()[0].contains(QStringLiteral("Error in CallByNameGetShowError with Property BERECHNUNGHAUPTEBENE")));

    // A source that does not declare its readable members offers none of them.
    UndeclaredSource undeclared;
    // UndeclaredSource would answer 42 to any name, yet the read gives 0 and adds a log entry. A
    // source that does not implement TemplateReadable is not read at all.
    EXPECT_EQ(EvalAndFormat(QString(), QStringLiteral("SteuerJahr"), &undeclared), QStringLiteral("0"));
    EXPECT_EQ(Log().size(), 2);
}

TEST_F(TemplateExpressionTest, AMemberThatNeedsArgumentsOrAMissingSourceReadsAsZero)
{
    // KindBeh_Kostentragung requires one argument and a template read passes none, so RequireArgs
    // fails and the read becomes 0 with a log entry. A null source reads as 0 and logs too, making
    // two entries in total.
    EXPECT_EQ(EvalAndFormat(QString(), QStringLiteral("KindBeh_Kostentragung"), &source), QStringLiteral("0"));
    EXPECT_EQ(EvalAndFormat(QString(), QStringLiteral("SteuerJahr"), nullptr), QStringLiteral("0"));
    EXPECT_EQ(Log().size(), 2);
}

TEST_F(TemplateExpressionTest, PerPassReadsAskTheSourceForThePassOfTheOpenLoop)
{
    // Pass 2 of the walk's loop.
    EXPECT_EQ(EvalAndFormat(QStringLiteral("#,##0.00"), QStringLiteral("Wert# 1 +"), &source, 2),
              QStringLiteral("21,00"));
    EXPECT_EQ(source.collectionReads, QStringList{QStringLiteral("WERT/2")});
}

struct PlaceholderCase {
    const char* text;
    const char* expected;
    const char* reason;
};

TEST_F(TemplateExpressionTest, PlaceholdersAreReplacedInTheLineText)
{
    // A placeholder is {expression|format}. Without a "|" only the braces are dropped. A second
    // "{" before the closing brace is kept as text, so "{a{b}c" becomes "a{bc". A failing
    // placeholder puts its error text into the line.
    const PlaceholderCase cases[] = {
        {"Einkommensteuer {ESt_Bescheid|#,##0.00} EUR", "Einkommensteuer 1.234,56 EUR", "an amount placeholder"},
        {"Jahr {SteuerJahr 1 +|0}", "Jahr 2015", "an expression inside a placeholder"},
        {"{SteuerJahr|}", "2014", "an empty format gives the plain text form"},
        {"{nur Text} bleibt", "nur Text bleibt", "braces without | only drop the braces"},
        {"{a{b}c", "a{bc", "a { inside a placeholder is an ordinary character"},
        {"{}", "", "empty braces give nothing"},
        {"ohne Platzhalter", "ohne Platzhalter", "a text without braces stays"},
        {"{1 0 /|0}", "Fehler bei Variable '1 0 /' mit '0': [11]0", "a failing placeholder shows its error"},
    };
    for (const PlaceholderCase& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(ExpandPlaceholders(QString::fromUtf8(c.text), &source), QString::fromUtf8(c.expected));
    }
}

TEST_F(TemplateExpressionTest, APlaceholderWithoutClosingBraceCannotBeExpanded)
{
    // An unclosed placeholder throws instead of returning the text unchanged.
    EXPECT_THROW(ExpandPlaceholders(QStringLiteral("Steuer {ESt_Bescheid|0"), &source), vb::VbError);
}

TEST_F(TemplateExpressionTest, TruthValuesAndEmptyConversions)
{
    struct Case {
        Variant value;
        std::optional<bool> expected;
        const char* reason;
    };
    // TruthValue returns nullopt for values that have no truth value, such as "abc" or Null. A
    // text like "1" counts by its number.
    const Case cases[] = {
        {Variant(), false, "empty is false"},
        {Variant::Integer(0), false, "0 is false"},
        {Variant(2.5), true, "a number other than 0 is true"},
        {Variant("1"), true, "a text counts as its number"},
        {Variant("True"), true, "the word for true"},
        {Variant("abc"), std::nullopt, "any other text has no truth value"},
        {Variant::Null(), std::nullopt, "Null has none either"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(modAusgabeTexte::TruthValue(c.value), c.expected);
    }
    // EmptyToZero turns the empty text into the whole number 0 but leaves False alone.
    // EmptyToFalse turns Empty into False but leaves the number 0 alone.
    EXPECT_EQ(modAusgabeTexte::EmptyToZero(Variant(QString())), Variant::Integer(0));
    EXPECT_EQ(modAusgabeTexte::EmptyToZero(Variant(false)), Variant(false));
    EXPECT_EQ(modAusgabeTexte::EmptyToFalse(Variant()), Variant(false));
    EXPECT_EQ(modAusgabeTexte::EmptyToFalse(Variant(0)), Variant(0));
}

}  // namespace
