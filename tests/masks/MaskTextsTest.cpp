// Placeholders in mask texts and the wrapping of help texts.

#include "Format.h"
#include "JahresParameter.h"
#include "MaskFixture.h"
#include "MaskTexts.h"
#include "Rounding.h"

namespace {

// Two parameters: P_Betrag (1.234,50 in the tax year, 1.000 the year before) and P_Klammer,
// whose value brings a placeholder of its own.
class TestParameter : public JahresParameter {
public:
    int SteuerJahr() const override { return 2014; }
    vb::Variant GetParameterValue(const QString& name, const std::optional<vb::Variant>& jahr, bool betragText) const override
    {
        calls.append(name);
        // A name that JahrAusSchluessel reads as a year, such as SJ+1, is answered with that year
        // as text; this is how {SJ+1} becomes 2015.
        if (const auto y = NurSteuerjahr::JahrAusSchluessel(name, 2014))
            return vb::Variant(QString::number(*y));
        // Without a year argument, the tax year 2014 is used.
        const int year = jahr ? vb::CInt(*jahr) : 2014;
        double value = 0;
        if (name == QLatin1String("P_Betrag"))
            value = year == 2014 ? 1234.5 : (year == 2013 ? 1000.0 : -1);
        else if (name == QLatin1String("P_Klammer"))
            return vb::Variant(QStringLiteral("{SJ}"));
        else
            return vb::Variant();
        // With betragText set, the amount is formatted: the cases show 1234.5 as 1.234,50 and 1000
        // as 1.000,--.
        return betragText ? modMaske::FormatBetrag(value) : vb::Variant(value);
    }
    // The list is mutable because the const lookup records each name it is asked for.
    mutable QStringList calls;
};

class MaskTextsTest : public MaskFixture {
protected:
    void SetUp() override
    {
        MaskFixture::SetUp();
        // The global points at the fixture's member, which lives for the whole test.
        modDaten::Jahresparameter = &parameter;
    }
    TestParameter parameter;
};

TEST_F(MaskTextsTest, ReplaceConstants)
{
    struct Case {
        const char* text;
        const char* expected;
        const char* warning;   // the log line's text after "Warning in modMaske.ReplaceConstants: "
    };
    // A lone closing brace is left as it is. In {SJ} {SJ the first placeholder is replaced, and
    // the unclosed rest then gives a warning with the text as far as it got, 2014 {SJ, and an
    // empty result. In {P_Betrag('SJ'} the closing parenthesis is missing, so the name is not
    // recognized.
    const Case cases[] = {
        {"ohne Platzhalter }", "ohne Platzhalter }", nullptr},
        {"Jahr {SJ}", "Jahr 2014", nullptr},
        {"{SJ+1} und {SJ-7}", "2015 und 2007", nullptr},
        {"Betrag {P_Betrag} Euro", "Betrag 1.234,50 Euro", nullptr},
        {"Vorjahr {P_Betrag('SJ-1')}", "Vorjahr 1.000,--", nullptr},
        {"Vorjahr {P_Betrag(\"SJ-1\")}", "Vorjahr 1.000,--", nullptr},
        {"unbekannt {P_Gibtsnicht}.", "unbekannt .", nullptr},
        {"{P_Klammer}", "2014", nullptr},   // a value with a placeholder is scanned again
        {"a{b{SJ}c}d", "ad", nullptr},      // nested braces name no parameter
        {"{SJ} {SJ", "", "Ungültige Formel: 2014 {SJ"},
        {"{P_Betrag('SJ'}", "", "Unbekannter Paramter in Formel: {P_Betrag('SJ'}"},
        {"{P_Betrag('')}", "", "Unbekannter Paramter in Formel: {P_Betrag('')}"},
        {"{P_Betrag('XY')}", "", "Unbekannter Paramter in Formel: {P_Betrag('XY')}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        modDaten::ErrorLog.Clear();
        EXPECT_EQ(modMaske::ReplaceConstants(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
        if (c.warning == nullptr)
            EXPECT_TRUE(LogLines().isEmpty()) << LogLines().join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(LogLines(), QStringList{QStringLiteral("Warning in modMaske.ReplaceConstants: ")
                                              + QString::fromUtf8(c.warning)});
    }
}

TEST_F(MaskTextsTest, WithoutParameterTablesOnlyTheYearKeysHaveValues)
{
    modDaten::Jahresparameter = nullptr;
    // With no parameter tables, the year key still becomes 2013, while P_Betrag becomes empty.
    EXPECT_EQ(modMaske::ReplaceConstants(QStringLiteral("{SJ-1}: {P_Betrag}")), QStringLiteral("2013: "));
}

TEST_F(MaskTextsTest, UmbrechenText)
{
    const QString sixty(60, QLatin1Char('x'));
    struct Case {
        QString text;
        QString expected;
    };
    // The cases show the rule: the last blank among the first 60 characters is replaced by CRLF,
    // and a text with no blank there is left whole. With 58 d's and three blanks, the blank at
    // character 60 breaks the line, and the blanks on either side of it stay.
    const Case cases[] = {
        {sixty, sixty},
        {sixty + QLatin1Char(' '), sixty + QLatin1Char(' ')},   // the only blank is the 61st character
        {QStringLiteral("kurz und gut"), QStringLiteral("kurz und gut")},
        {QString(30, QLatin1Char('a')) + QLatin1Char(' ') + QString(40, QLatin1Char('b')),
         QString(30, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(40, QLatin1Char('b'))},
        {QLatin1Char(' ') + QString(70, QLatin1Char('c')),
         QStringLiteral("\r\n") + QString(70, QLatin1Char('c'))},   // no other blank: an empty first line
        {QString(58, QLatin1Char('d')) + QStringLiteral("   ") + QString(10, QLatin1Char('e')),
         QString(58, QLatin1Char('d')) + QStringLiteral(" \r\n ") + QString(10, QLatin1Char('e'))},
        {QString(70, QLatin1Char('f')) + QStringLiteral(" g"), QString(70, QLatin1Char('f')) + QStringLiteral(" g")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(modMaske::UmbrechenText(c.text), c.expected);
    }
}

TEST_F(MaskTextsTest, EveryWrappedLineFitsUnlessItHasNoBlank)
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("Wort%1 ").arg(i * 37);
    // The words are short enough that each line can break at a blank within 25 characters.
    const QStringList lines = modMaske::UmbrechenText(text, 25).split(QStringLiteral("\r\n"));
    EXPECT_GT(lines.size(), 5);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 25) << line.toStdString();
    // Joining with single blanks gives back the input, so each break replaced exactly one blank
    // and nothing else changed.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text);
}

}  // namespace
