// The country list: the table as the program ships it, and the searches' comparison.

#include "Tabellendatei.h"
#include "clsLaenderList.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Keeps one search input and what each of the three searches should answer for it; code stays
// empty where GetKuerzelByLangbez finds no name, and grund is printed when an expectation fails.
struct Fall {
    const char* text;
    bool kuerzel;        // ExistsKuerzel
    bool langbez;        // ExistsLangbez
    const char* code;    // GetKuerzelByLangbez
    const char* grund;
};

class LaenderListTest : public ::testing::TestWithParam<Fall> {};

TEST_P(LaenderListTest, SearchesCompareUpperCaseAndTrimNothing)
{
    const Fall& f = GetParam();
    // Every case searches the same list that modDaten::LaenderList() returns.
    const clsLaenderList& l = modDaten::LaenderList();
    const QString text = QString::fromUtf8(f.text);
    EXPECT_EQ(l.ExistsKuerzel(text), f.kuerzel) << f.grund;
    EXPECT_EQ(l.ExistsLangbez(text), f.langbez) << f.grund;
    EXPECT_EQ(l.GetKuerzelByLangbez(text), QString::fromUtf8(f.code)) << f.grund;
}

// The cases pin the comparison: letters match regardless of case, umlauts and accents included
// ("österreich" finds "Österreich"), but ß has no upper form, so "WEISSRUSSLAND" misses. Blanks
// before or after are never trimmed. Each of the three names of BY and of GB leads to its code.
// "USA" is found both as a code and as a name.
const Fall kFaelle[] = {
    {"", false, false, "", "the empty row that leads the list is never compared"},
    {"a", true, false, "", "a code in small letters"},
    {"A", true, false, "", "a code is no name"},
    {"D", true, false, "", "Deutschland's code"},
    {"Deutschland", false, true, "D", "a name is no code"},
    {"Belarus (Weißrussland)", false, true, "BY", "first of three names of BY"},
    {"Belarus", false, true, "BY", "second"},
    {"Weißrussland", false, true, "BY", "third"},
    {"Vereinigtes Königreich (Großbritannien)", false, true, "GB", "first of three names of GB"},
    {"Vereinigtes Königreich", false, true, "GB", "second"},
    {"Großbritannien", false, true, "GB", "third"},
    {"USA", true, true, "USA", "a code that is also a name"},
    {"österreich", false, true, "A", "a small initial umlaut finds its row"},
    {"ÄGYPTEN", false, true, "ET", "capital umlaut, first row"},
    {"Zypern", false, true, "CY", "last row"},
    {"côte d'ivoire", false, true, "CI", "accented letter in small letters"},
    {"WEISSRUSSLAND", false, false, "", "ß has no capital and stays ß"},
    {" Italien", false, false, "", "a blank in front is not trimmed"},
    {"Italien ", false, false, "", "nor one behind"},
    {"I ", false, false, "", "nor behind a code"},
    {"Atlantis", false, false, "", "not in the list"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, LaenderListTest, ::testing::ValuesIn(kFaelle));

// The shipped table: every row in order, the codes' shapes and the shared codes.
TEST(LaenderList, HoldsTheTableInItsOrder)
{
    // LiesTabelle reads the tab-separated table from the Qt resource, expecting kSpalten columns
    // per row, and on failure leaves its message in fehler for the assertion.
    QList<xmlexport::Tabellenzeile> zeilen;
    QString fehler;
    ASSERT_TRUE(xmlexport::LiesTabelle(QStringLiteral(":/xmlexport/Laender.tsv"), clsLaenderList::kSpalten, zeilen, fehler))
        << fehler.toStdString();
    // The file's row count must equal what the loaded list reports, so the list drops no rows and
    // adds none.
    ASSERT_EQ(zeilen.size(), 225);
    EXPECT_EQ(modDaten::LaenderList().Count(), 225);
    EXPECT_EQ(zeilen.first().zellen, (QStringList{QStringLiteral("ET"), QStringLiteral("Ägypten")}));
    // Pins a row in the middle (the 169th) as well as both ends, so a reordering is caught.
    EXPECT_EQ(zeilen[168].zellen, (QStringList{QStringLiteral("A"), QStringLiteral("Österreich")}));
    EXPECT_EQ(zeilen.last().zellen, (QStringList{QStringLiteral("CY"), QStringLiteral("Zypern")}));

    QHash<QString, int> jeCode;
    QSet<QString> namen;
    // Names are compared in upper case, so two names that differ only in case also fail. Codes are
    // counted per code.
    for (const xmlexport::Tabellenzeile& z : zeilen) {
        const QString& code = z.zellen[0];
        const QString& name = z.zellen[1];
        ++jeCode[code];
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{1,3}$")).match(code).hasMatch()) << code.toStdString();
        EXPECT_FALSE(namen.contains(name.toUpper())) << "twice: " << name.toStdString();
        namen.insert(name.toUpper());
    }
    // 225 rows less the 9 extra rows of shared codes (BY 2, GB 2, YU 2, MK 1, NGN 1, USA 1) gives
    // 216.
    EXPECT_EQ(jeCode.size(), 216);
    const QHash<QString, int> mehrfach{{"BY", 3}, {"GB", 3}, {"YU", 3}, {"MK", 2}, {"NGN", 2}, {"USA", 2}};
    // Any code missing from mehrfach gets the default 1, so it must appear exactly once.
    for (auto it = jeCode.cbegin(); it != jeCode.cend(); ++it)
        EXPECT_EQ(it.value(), mehrfach.value(it.key(), 1)) << it.key().toStdString();
}

TEST(LaenderList, AddedRowsAreSearchedAfterTheTableAndTakeAnything)
{
    // A new clsLaenderList already holds the 225 table rows, since two AddLine calls bring Count
    // to 227.
    clsLaenderList l;
    // AddLine takes an empty code, and takes "D" again although the table already has it.
    l.AddLine(QString(), QStringLiteral("Niemandsland"));
    l.AddLine(QStringLiteral("D"), QStringLiteral("Deutschland"));
    EXPECT_EQ(l.Count(), 227);
    // Added rows are searched with the same case folding as the table rows.
    EXPECT_TRUE(l.ExistsLangbez(QStringLiteral("niemandsland")));
    EXPECT_EQ(l.GetKuerzelByLangbez(QStringLiteral("Niemandsland")), QString());
    // In the shipped list an empty input finds nothing (the first case), but here it matches the
    // empty code that was added.
    EXPECT_TRUE(l.ExistsKuerzel(QString())) << "an added empty code is compared";
}

}  // namespace
