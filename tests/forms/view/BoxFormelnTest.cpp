// The box formulas on a form of a few boxes: the language, rounding, failures and warnings, tick
// formulas, dependencies and cycles.

#include "BoxFormeln.h"
#include "FormularModell.h"
#include "TestFormular.h"
#include "modDaten.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace testformular;

// Finds the box by name with modFormeln::ErmittleIndex and writes the text at that index, so the
// test sees the same name resolution as the formulas.
void Setze(FormularModell& m, const QString& name, const QString& text)
{
    m.SetzeFeldText(modFormeln::ErmittleIndex(name, m), text);
}

// Reads a box's text through the same name lookup as Setze.
QString Text(const FormularModell& m, const QString& name)
{
    return m.FeldText(modFormeln::ErmittleIndex(name, m));
}

// One case of the parameterised test below: the formula placed in box R, the texts written into
// the other boxes before the solve, the text R must show afterwards, R's format, the thousands
// option, and the end of the one log line the solve must write.
struct Fall {
    const char* formel;
    std::map<std::string, const char*> werte;
    const char* erwartet;   // text of box R
    // Amount formatting is the default; cases that give "Text" see the plain number.
    const char* format = "Geldbetrag";
    bool tausender = true;
    // Null means the solve must leave the error log empty.
    const char* warnung = nullptr;
};

class BoxFormel : public ::testing::TestWithParam<Fall> {};

// Builds a form of five boxes: A, B and C from name-only rows, a checkbox T, and R with the case's
// format and formula. It applies the thousands option and the case's values, computes R once, then
// checks R's text and the log.
TEST_P(BoxFormel, GivesItsText)
{
    const Fall& c = GetParam();
    FormularModell m = Modell({{QStringLiteral("A")},
                               {QStringLiteral("B")},
                               {QStringLiteral("C")},
                               {QStringLiteral("T"), QStringLiteral("Checkbox"), QString()},
                               {QStringLiteral("R"), QStringLiteral("Textbox"), QString::fromUtf8(c.format),
                                QString::fromUtf8(c.formel)}});
    m.Tausender = c.tausender;
    for (const auto& [name, wert] : c.werte)
        Setze(m, QString::fromStdString(name), QString::fromUtf8(wert));
    // R starts as "alt", so an expected empty text shows that the solve emptied R and did not just
    // leave it alone.
    Setze(m, QStringLiteral("R"), QStringLiteral("alt"));
    // Cleared here so the count below covers only this one solve and not the setup writes.
    modDaten::ErrorLog.Clear();
    modFormeln::BerechneWertFormel(modFormeln::ErmittleIndex(QStringLiteral("R"), m), m);
    EXPECT_EQ(Text(m, QStringLiteral("R")), QString::fromUtf8(c.erwartet)) << c.formel;
    if (c.warnung) {
        ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
        // Only the end of the log entry is compared, so the check ignores anything written before
        // the message.
        EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].endsWith(QString::fromUtf8(c.warnung)));
    } else {
        EXPECT_EQ(modDaten::ErrorLog.Count(), 0) << c.formel;
    }
}

// Traced examples: "A + B * C" with 1, 2, 3 gives (1 + 2) * 3 = 9. "( ( A + B ) * ( C - 1 ) ) / 4"
// gives 4 * 2 / 4 = 2. R100 of 1250 lands on 1300 because a half goes away from zero. "Abs ( A )"
// shows 1,23 but "Abs A" keeps 1,234. "A - 100" in the amount format shows nothing for the zero. A
// ticked checkbox T used as a number fails, and lower-case names still find A and B.
INSTANTIATE_TEST_SUITE_P(
    Sprache, BoxFormel,
    ::testing::Values(
        // Left to right without precedence; brackets group.
        Fall{"A + B * C", {{"A", "1"}, {"B", "2"}, {"C", "3"}}, "9", "Text"},
        Fall{"( A + B ) * C", {{"A", "1"}, {"B", "2"}, {"C", "3"}}, "9", "Text"},
        Fall{"A + ( B * C )", {{"A", "1"}, {"B", "2"}, {"C", "3"}}, "7", "Text"},
        Fall{"( ( A + B ) * ( C - 1 ) ) / 4", {{"A", "1"}, {"B", "3"}, {"C", "3"}}, "2", "Text"},
        // Rounding half away from zero, by the decimal value.
        Fall{"R1 ( A )", {{"A", "2,5"}}, "3", "Text"},
        Fall{"R1 ( A )", {{"A", "-2,5"}}, "-3", "Text"},
        Fall{"R100 ( A )", {{"A", "1250"}}, "1300", "Text"},
        Fall{"R100 ( A )", {{"A", "149"}}, "100", "Text"},
        Fall{"R1000 A", {{"A", "1500"}}, "2000", "Text"},
        Fall{"R2Dez ( A )", {{"A", "1,125"}}, "1,13", "Text"},
        Fall{"R2Dez ( A )", {{"A", "-1,125"}}, "-1,13", "Text"},
        Fall{"Abs ( A )", {{"A", "-1,234"}}, "1,23", "Text"},
        Fall{"Abs A", {{"A", "-1,234"}}, "1,234", "Text"},
        Fall{"WhenPositive ( A - B )", {{"A", "5"}, {"B", "3"}}, "2", "Text"},
        Fall{"WhenPositive ( A - B )", {{"A", "3"}, {"B", "5"}}, "", "Text"},
        Fall{"MaximalZero ( A - B )", {{"A", "3"}, {"B", "5"}}, "-2", "Text"},
        Fall{"MaximalZero ( A - B )", {{"A", "5"}, {"B", "3"}}, "", "Text"},
        // Amounts: thousands and two decimals while the option is on.
        Fall{"A + B", {{"A", "1.000"}, {"B", "234,5"}}, "1.234,50"},
        Fall{"A + B", {{"A", "1.000"}, {"B", "234,5"}}, "1234,5", "Geldbetrag", false},
        Fall{"A - 100", {{"A", "100"}}, ""},
        Fall{"A + -3 + 0,5", {{"A", "1"}}, "-1,5", "Text"},
        // An empty box counts 0; failures empty the box.
        Fall{"A + B", {{"A", "7"}}, "7", "Text"},
        Fall{"A / B", {{"A", "7"}}, "", "Text"},
        Fall{"A / B", {{"A", "7"}, {"B", "0"}}, "", "Text"},
        Fall{"A + T", {{"A", "7"}, {"T", "X"}}, "", "Text"},
        Fall{"A + Unbekannt", {{"A", "7"}}, "", "Text"},
        Fall{"( A + B", {{"A", "7"}}, "", "Text"},
        Fall{"R1", {}, "", "Text"},
        Fall{"R1 A B", {{"A", "1"}}, "", "Text"},
        Fall{"a + b", {{"A", "2"}, {"B", "3"}}, "5", "Text"},
        // Warnings end the solve with no value, which empties the box.
        Fall{"A % B", {{"A", "1"}, {"B", "2"}}, "", "Text", true, "Warning in modFormeln.LoeseFormel: Fehler 652"},
        Fall{"R1 ( A ) * 2", {{"A", "1"}}, "", "Text", true, "Warning in modFormeln.LoeseFormel: Fehler 587"},
        Fall{"A + Klammer123", {{"A", "1"}}, "", "Text", true, "Warning in modFormeln.LoeseFormel: Fehler 588"}));

// Wraps A in n bracket pairs: n = 2 gives "( ( A ) )". The form's only box A is then the value at
// every depth.
QString Klammern(int n)
{
    QString f = QStringLiteral("A");
    for (int i = 0; i < n; ++i)
        f = QStringLiteral("( ") + f + QStringLiteral(" )");
    return f;
}

// Sets the nesting limit: with A = 4, ninety-nine nested pairs solve to the number 4, and one more
// pair yields an empty solution instead of a value.
TEST(BoxFormel, NinetyNineBracketsSolveAHundredFail)
{
    FormularModell m = Modell({{QStringLiteral("A")}});
    // Index 1 is the form's only box, A.
    m.SetzeFeldText(1, QStringLiteral("4"));
    const modFormeln::Loesung gut = modFormeln::LoeseFormel(Klammern(99), m);
    EXPECT_EQ(gut.art, modFormeln::Loesung::Art::Zahl);
    EXPECT_EQ(gut.wert, 4);
    EXPECT_EQ(modFormeln::LoeseFormel(Klammern(100), m).art, modFormeln::Loesung::Art::Leer);
}

// P ticks when A - B is above zero, and N ticks when it is below zero. U refers to a box that does
// not exist. With A = 5: B = 3 gives 2, so P is "X" and N is empty. B = 5 gives 0, which clears P.
// B = 9 gives -4, which ticks N. U was ticked by hand and keeps its mark through the failed solve.
TEST(BoxFormel, TickFormulasSetAndClearTheMark)
{
    FormularModell m = Modell({{QStringLiteral("A")},
                               {QStringLiteral("B")},
                               {QStringLiteral("P"), QStringLiteral("Checkbox"), QString(), QStringLiteral("IsPositive ( A - B )")},
                               {QStringLiteral("N"), QStringLiteral("Optionbox"), QString(), QStringLiteral("IsNegative ( A - B )")},
                               {QStringLiteral("U"), QStringLiteral("Checkbox"), QString(), QStringLiteral("IsPositive ( A - Fehlt )")}});
    Setze(m, QStringLiteral("A"), QStringLiteral("5"));
    Setze(m, QStringLiteral("B"), QStringLiteral("3"));
    Setze(m, QStringLiteral("U"), QStringLiteral("X"));
    m.Wertformeln(true);
    EXPECT_EQ(Text(m, QStringLiteral("P")), "X");
    EXPECT_EQ(Text(m, QStringLiteral("N")), "");
    EXPECT_EQ(Text(m, QStringLiteral("U")), "X");   // a failed solve leaves the tick
    Setze(m, QStringLiteral("B"), QStringLiteral("5"));
    m.Wertformeln(true);
    EXPECT_EQ(Text(m, QStringLiteral("P")), "");
    Setze(m, QStringLiteral("B"), QStringLiteral("9"));
    m.Wertformeln(true);
    EXPECT_EQ(Text(m, QStringLiteral("N")), "X");
}

// S is listed before Z but needs Z, and Z needs A. Passing true computes both regardless of the
// Wertformel option: Z = 3 * 2 = 6 and S = 7. With the option off, the false call changes nothing.
// With the option on, the same call recomputes from A = 4: Z = 8 and S = 9.
TEST(BoxFormel, DependenciesComeFirstAndTheOptionDecides)
{
    FormularModell m = Modell({{QStringLiteral("S"), QStringLiteral("Textbox"), QStringLiteral("Text"), QStringLiteral("Z + 1")},
                               {QStringLiteral("Z"), QStringLiteral("Textbox"), QStringLiteral("Text"), QStringLiteral("A * 2")},
                               {QStringLiteral("A")}});
    Setze(m, QStringLiteral("A"), QStringLiteral("3"));
    m.Wertformel = false;
    m.Wertformeln(false);
    EXPECT_EQ(Text(m, QStringLiteral("S")), "");
    m.Wertformeln(true);
    EXPECT_EQ(Text(m, QStringLiteral("S")), "7");
    EXPECT_EQ(Text(m, QStringLiteral("Z")), "6");
    Setze(m, QStringLiteral("A"), QStringLiteral("4"));
    m.Wertformel = true;
    m.Wertformeln(false);
    EXPECT_EQ(Text(m, QStringLiteral("S")), "9");
}

// X and Y refer to each other, so neither is computed and both keep their typed texts. Z does not
// take part in the cycle and is still computed: A is empty and counts 0, so Z = 1. The whole run
// writes exactly one log line, and that line names the Zirkelbezug.
TEST(BoxFormel, ACycleLeavesItsBoxesUnchangedWithOneLogLine)
{
    FormularModell m = Modell({{QStringLiteral("X"), QStringLiteral("Textbox"), QStringLiteral("Text"), QStringLiteral("Y + 1")},
                               {QStringLiteral("Y"), QStringLiteral("Textbox"), QStringLiteral("Text"), QStringLiteral("X + 1")},
                               {QStringLiteral("Z"), QStringLiteral("Textbox"), QStringLiteral("Text"), QStringLiteral("A + 1")},
                               {QStringLiteral("A")}});
    Setze(m, QStringLiteral("X"), QStringLiteral("x"));
    Setze(m, QStringLiteral("Y"), QStringLiteral("y"));
    modDaten::ErrorLog.Clear();
    m.Wertformeln(true);
    EXPECT_EQ(Text(m, QStringLiteral("X")), "x");
    EXPECT_EQ(Text(m, QStringLiteral("Y")), "y");
    EXPECT_EQ(Text(m, QStringLiteral("Z")), "1");
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains(QStringLiteral("Zirkelbezug")));
}

// Box indices follow the row order: 1 "a", 2 "A", 3 "B", 4 "R". R's formula names "A", which only
// the exact match and the case-blind match tell apart.
TEST(BoxFormel, NamesDifferingInCaseOnlyTheSolverTakesTheFirst)
{
    FormularModell m = Modell({{QStringLiteral("a")},
                               {QStringLiteral("A"), QStringLiteral("Textbox"), QStringLiteral("Text"), QStringLiteral("B + 1")},
                               {QStringLiteral("B")},
                               {QStringLiteral("R"), QStringLiteral("Textbox"), QStringLiteral("Text"), QStringLiteral("A + 0")}});
    m.SetzeFeldText(1, QStringLiteral("10"));
    m.SetzeFeldText(3, QStringLiteral("1"));
    // Computes only R, at index 4.
    modFormeln::BerechneWertFormel(4, m);
    // The dependency scan matched "A" exactly and computed it (2); the solver read "a" (10).
    EXPECT_EQ(m.FeldText(2), "2");
    EXPECT_EQ(m.FeldText(4), "10");
}

}  // namespace
