// The walk of the notice's template rows: conditions, separator rows, loops, the value columns
// and the flags a line carries to the report.

#include "TemplateTestSource.h"
#include "clsOutput.h"
#include "modDaten.h"

#include <gtest/gtest.h>

#include <vector>

using vb::Variant;

namespace {

// The template columns a case can set. Add fills every other column with empty text or Integer 0,
// and an empty condition shows the row.
struct Row {
    const char* text;
    const char* spalte1 = "";
    const char* format1 = "";
    const char* condition = "";
};

struct WalkCase {
    const char* reason;
    std::vector<Row> rows;
    std::vector<const char*> expected;
};

class NoticeTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modDaten::ErrorLog.Clear();
    }

    // Only the text, column 1, format 1 and the condition come from the Row. The Variant named
    // null holds Integer 0, so indentation, bold, overline and page-break flags are all off.
    void Add(const Row& r)
    {
        const Variant leer{QString()};
        const Variant null = Variant::Integer(0);
        clsOutput::AddLine(zeilen, QString::fromUtf8(r.text), Variant(QString::fromUtf8(r.spalte1)),
                           Variant(QString::fromUtf8(r.format1)), leer, leer, leer, leer, null, null,
                           QString::fromUtf8(r.condition), QString(), QString(), null, null, null, null);
    }

    // Each call builds a new clsOutput over the fixture's rows and loop state. GetFirstLine starts
    // the walk and GetNextLine continues it until it returns false; the text of every line
    // returned is collected.
    QStringList Walk()
    {
        clsOutput out;
        // The placeholders and conditions are answered by the test source. The cases rely on its
        // values, for example ESt_Bescheid formatted as 1.234,56 and Wert# giving 10, 20 and 30 by
        // pass.
        out.c = &source;
        QStringList texts;
        Ausgabezeile line;
        for (bool more = out.GetFirstLine(zeilen, schleife, line); more; more = out.GetNextLine(line))
            texts.append(line.Text);
        return texts;
    }

    TemplateTestSource source;
    std::vector<BescheidZeile> zeilen;
    modAusgabeTexte::ForSchleifeState schleife;
};

TEST_F(NoticeTemplateTest, TheWalkProducesTheLinesOfTheTemplate)
{
    // Column 2 of a #FOR row is the pass count, and #NEXT closes the loop. An error does not stop
    // the walk: the line shows the failing text, condition or count with the Visual Basic error
    // number in brackets. Nested loops share one loop state, so the inner #FOR replaces the outer
    // loop: "a" appears once, "b" twice, and the second #NEXT finds no open loop.
    const WalkCase cases[] = {
        {"an empty condition always shows the row", {{"Kopf"}}, {"Kopf"}},
        {"conditions that are 0, false, empty or no truth value hide the row",
         {{"a", "", "", "Keine"}, {"b", "", "", "FALSE"}, {"c", "", "", "Leer"}, {"d", "", "", "Text"},
          {"e", "", "", "Anzahl"}, {"f", "", "", "ESt_Bescheid 1000 >"}},
         {"e", "f"}},
        {"a separator row shows its column 2 as written", {{"---", "Summe {ESt_Bescheid|0}"}},
         {"Summe {ESt_Bescheid|0}"}},
        {"an empty separator gives an empty line and the notice goes on", {{"---"}, {"danach"}}, {"", "danach"}},
        {"a text that comes out empty gives an empty line and the notice goes on", {{"{}"}, {"danach"}},
         {"", "danach"}},
        {"a placeholder is expanded in an ordinary row", {{"Steuer {ESt_Bescheid|#,##0.00}"}}, {"Steuer 1.234,56"}},
        {"a loop of three passes repeats its body",
         {{"#FOR", "Anzahl", "0"}, {"Durchgang {Wert#|0}"}, {"#NEXT"}, {"Ende"}},
         {"Durchgang 10", "Durchgang 20", "Durchgang 30", "Ende"}},
        {"a loop of no pass skips its body", {{"#FOR", "Keine"}, {"innen"}, {"#NEXT"}, {"Ende"}}, {"Ende"}},
        {"#for in lower case opens a loop", {{"#for", "2"}, {"x"}, {"#next"}}, {"x", "x"}},
        {"#FOR after a blank is an ordinary row", {{" #FOR", "2"}, {"x"}, {"#NEXT"}}, {" #FOR", "x"}},
        {"a loop start whose condition is false opens no loop",
         {{"#FOR", "3", "", "FALSE"}, {"x"}, {"#NEXT"}, {"Ende"}}, {"x", "Ende"}},
        {"a loop end without an open loop does nothing", {{"#NEXT"}, {"x"}}, {"x"}},
        {"a loop of no pass without a loop end skips the rest", {{"vor"}, {"#FOR", "0"}, {"x"}, {"y"}}, {"vor"}},
        {"an inner loop replaces the outer one, whose body then runs once",
         {{"#FOR", "2"}, {"a"}, {"#FOR", "2"}, {"b"}, {"#NEXT"}, {"#NEXT"}}, {"a", "b", "b"}},
        {"a placeholder without closing brace shows an error and the notice goes on",
         {{"Steuer {ESt_Bescheid|0"}, {"danach"}}, {"Fehler bei Text 'Steuer {ESt_Bescheid|0': [5]", "danach"}},
        {"a condition that fails shows an error instead of hiding the row", {{"x", "", "", "+"}},
         {"Fehler bei Bedingung '+': [9]"}},
        {"a loop count that is no whole number shows an error and skips the body",
         {{"#FOR", "Text"}, {"innen"}, {"#NEXT"}, {"Ende"}},
         {"Fehler bei Schleife '#FOR' mit Anzahl 'abc': [13]", "Ende"}},
        {"a template without rows gives no line", {}, {}},
    };
    // The rows belong to the fixture and Add appends to them, so they are cleared before each
    // case; otherwise one case's rows would run into the next.
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.reason);
        clsOutput::ClearLines(zeilen);
        for (const Row& r : c.rows)
            Add(r);
        QStringList expected;
        for (const char* e : c.expected)
            expected.append(QString::fromUtf8(e));
        EXPECT_EQ(Walk(), expected);
    }
}

TEST_F(NoticeTemplateTest, ALineCarriesItsValuesAndFlags)
{
    // This row sets every column. Column 1 evaluates ESt_Bescheid with the format #,##0.00, column
    // 3 evaluates SteuerJahr with no format and gives "2014", and the flags pass through
    // unchanged. Here -1 is the Visual Basic true value and 0 is false.
    clsOutput::AddLine(zeilen, QStringLiteral("Einkommensteuer"), Variant("ESt_Bescheid"), Variant("#,##0.00"),
                       Variant(QString()), Variant("0"), Variant("SteuerJahr"), Variant(QString()),
                       Variant::Integer(2), Variant::Integer(-1), QString(), QStringLiteral("H1 RIGHT1"),
                       QStringLiteral("H1 RIGHT1"), Variant::Integer(-1), Variant::Integer(0),
                       Variant::Integer(-1), Variant::Integer(-1));
    clsOutput out;
    out.c = &source;
    Ausgabezeile line;
    ASSERT_TRUE(out.GetFirstLine(zeilen, schleife, line));
    EXPECT_EQ(line.Text, QStringLiteral("Einkommensteuer"));
    EXPECT_EQ(line.s1Res, Variant("1.234,56"));
    EXPECT_EQ(line.s2Res, Variant(QString())) << "an empty expression column is not evaluated";
    EXPECT_EQ(line.s3Res, Variant("2014"));
    EXPECT_EQ(line.Einrueckung, Variant::Integer(2));
    EXPECT_EQ(line.Fett, Variant::Integer(-1));
    EXPECT_EQ(line.Pre, Variant("H1 RIGHT1"));
    EXPECT_EQ(line.Suf, Variant("H1 RIGHT1"));
    EXPECT_EQ(line.us1, Variant::Integer(-1));
    EXPECT_EQ(line.us2, Variant::Integer(0));
    EXPECT_EQ(line.us3, Variant::Integer(-1));
    EXPECT_EQ(line.SeitenUmbruch, Variant::Integer(-1));

    // After the last line: false every time, with the end values.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(out.GetNextLine(line));
        EXPECT_EQ(line.Text, QString());
        EXPECT_EQ(line.s1Res, Variant(QString()));
        EXPECT_EQ(line.Fett, Variant::Integer(0));
        EXPECT_EQ(line.SeitenUmbruch, Variant::Integer(0));
    }
}

TEST_F(NoticeTemplateTest, ASeparatorAfterALoopRowKeepsTheLoopRowsValues)
{
    // The #FOR row's column 1 is "1" with the format "0", so the loop row's own value is "1". It
    // runs one pass, and the separator inside it is the first line returned.
    Add({"#FOR", "1", "0"});
    Add({"---", "Trenner"});
    Add({"#NEXT"});
    Add({"---", "zweiter"});
    clsOutput out;
    out.c = &source;
    Ausgabezeile line;
    ASSERT_TRUE(out.GetFirstLine(zeilen, schleife, line));
    // A separator is returned in the same fetch that evaluated the loop row, so the values that
    // row computed are still in the line. The next fetch begins with empty values and flags.
    EXPECT_EQ(line.Text, QStringLiteral("Trenner"));
    EXPECT_EQ(line.s1Res, Variant("1")) << "the loop row was evaluated in the same fetch";
    ASSERT_TRUE(out.GetNextLine(line));
    EXPECT_EQ(line.Text, QStringLiteral("zweiter"));
    EXPECT_EQ(line.s1Res, Variant()) << "a fetch starts with empty values";
    EXPECT_EQ(line.us1, Variant::Integer(0));
}

TEST_F(NoticeTemplateTest, TheTemplateRowsAreReadNotChanged)
{
    Add({"Steuer {ESt_Bescheid|0}", "SteuerJahr"});
    // Two walks are compared against a copy taken before them. The walk only reads the rows, and
    // this comparison relies on BescheidZeile's equality.
    const std::vector<BescheidZeile> before = zeilen;
    Walk();
    Walk();
    EXPECT_EQ(zeilen, before);
}

// The walk keeps nothing between notices: the loop state is the caller's, and a walk ends with
// every loop closed, so the next walk (of the same or other rows) starts from scratch.
TEST_F(NoticeTemplateTest, EachWalkUsesTheRowsAndTheLoopStateItIsGiven)
{
    Add({"#FOR", "2"});
    Add({"x {Wert#|0}"});
    Add({"#NEXT"});
    // Two passes read Wert# as 10 and 20.
    EXPECT_EQ(Walk(), (QStringList{"x 10", "x 20"}));
    EXPECT_EQ(schleife.Zaehler, 0) << "the loop end closed the loop";

    // A loop left open by the caller does not reach the next walk.
    std::vector<BescheidZeile> andere;
    clsOutput::AddLine(andere, QStringLiteral("Wert {Wert#|0}"), Variant(QString()), Variant(QString()),
                       Variant(QString()), Variant(QString()), Variant(QString()), Variant(QString()),
                       Variant::Integer(0), Variant::Integer(0), QString(), QString(), QString(),
                       Variant::Integer(0), Variant::Integer(0), Variant::Integer(0), Variant::Integer(0));
    // The caller sets a loop state by hand before the next walk. GetFirstLine still starts outside
    // any loop, so the per-pass read gives 0.
    schleife = {3, 3, 1};
    clsOutput out;
    out.c = &source;
    Ausgabezeile line;
    ASSERT_TRUE(out.GetFirstLine(andere, schleife, line));
    EXPECT_EQ(line.Text, QStringLiteral("Wert 0")) << "outside a loop a per-pass read asks for pass 0";
}

// A template row carries its columns by name: AddLine puts each argument in its place.
TEST_F(NoticeTemplateTest, AddLineFillsTheNamedColumns)
{
    // Argument order of AddLine: the text, three column and format pairs, indentation, bold, the
    // condition, Pre, Suf, the three Ueberstreichen flags, then the page break.
    clsOutput::AddLine(zeilen, QStringLiteral("Text"), Variant("S1"), Variant("F1"), Variant("S2"), Variant("F2"),
                       Variant("S3"), Variant("F3"), Variant::Integer(2), Variant::Integer(-1),
                       QStringLiteral("Bedingung"), QStringLiteral("H1"), QStringLiteral("H2"), Variant::Integer(-1),
                       Variant::Integer(0), Variant::Integer(-1), Variant::Integer(-1));
    ASSERT_EQ(zeilen.size(), 1u);
    const BescheidZeile& z = zeilen.front();
    EXPECT_EQ(z.Text, QStringLiteral("Text"));
    EXPECT_EQ(QStringList({z.Spalte1, z.Formatierung1, z.Spalte2, z.Formatierung2, z.Spalte3, z.Formatierung3}),
              QStringList({"S1", "F1", "S2", "F2", "S3", "F3"}));
    EXPECT_EQ(z.AnzeigenWenn, QStringLiteral("Bedingung"));
    EXPECT_EQ(z.Einrueckung, Variant::Integer(2));
    EXPECT_EQ(z.Fett, Variant::Integer(-1));
    EXPECT_EQ(z.Pre, QStringLiteral("H1"));
    EXPECT_EQ(z.Suf, QStringLiteral("H2"));
    EXPECT_EQ(z.Ueberstreichen1, Variant::Integer(-1));
    EXPECT_EQ(z.Ueberstreichen2, Variant::Integer(0));
    EXPECT_EQ(z.Ueberstreichen3, Variant::Integer(-1));
    EXPECT_EQ(z.SeitenUmbruch, Variant::Integer(-1));
    // ClearLines leaves the row list empty, ready for the next template.
    clsOutput::ClearLines(zeilen);
    EXPECT_TRUE(zeilen.empty());
}

}  // namespace
