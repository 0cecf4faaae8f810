// The table and dictionary types of the masks, and the removal of an instance's rule rows.

#include "MaskFixture.h"
#include "RuleTables.h"
#include "StringDictionary.h"

#include <functional>
#include "XArrayDB.h"

namespace {

using vb::Variant;

XArrayDB Table(const std::vector<QStringList>& rows)
{
    // The column count comes from the first row, and an empty list gives a table of zero rows and
    // zero columns.
    XArrayDB t(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows.front().size()));
    for (int r = 0; r < t.Count(); ++r)
        for (int c = 0; c < t.Columns(); ++c)
            t.SetValue(r, c, Variant(rows[r][c]));
    return t;
}

// The texts of one column, read top to bottom, used to compare whole orders at once.
QStringList Column(const XArrayDB& t, int column)
{
    QStringList cells;
    for (int r = 0; r < t.Count(); ++r)
        cells.append(vb::TextOf(t.Value(r, column)));
    return cells;
}

TEST(MaskXArrayTest, SortsByThreeKeysKeepingEqualRowsInOrder)
{
    XArrayDB t = Table({{"b", "1", "r1"}, {"a", "0", "r2"}, {"b", "0", "r3"}, {"a", "1", "r4"}, {"b", "1", "r5"},
                        {"B", "1", "r6"}});
    using K = XArrayDB::SortKey;
    // Rows are sorted on column 1 descending, then on column 0 ascending. The rows with 1 come
    // first, r6 (B), r4 (a), r1 and r5 (b), and r1 stays before r5. After them come r2 (a) and r3
    // (b), the rows with 0.
    t.QuickSort(0, t.Count() - 1, {K{1, XArrayDB::SortOrder::Descending}, K{0}});
    // Upper case sorts before lower case: texts compare exactly.
    EXPECT_EQ(Column(t, 2), (QStringList{"r6", "r4", "r1", "r5", "r2", "r3"}));

    XArrayDB n = Table({{"10"}, {"9"}, {"x"}, {"-1"}});
    // Only rows 1 to 3, holding 9, x and -1, are sorted, and the result puts them in the order -1,
    // x, 9.
    n.QuickSort(1, 3, {K{0, XArrayDB::SortOrder::Ascending, XArrayDB::SortType::Number}});
    EXPECT_EQ(Column(n, 0), (QStringList{"10", "-1", "x", "9"}));   // row 0 is outside the range
}

TEST(MaskXArrayTest, InsertAndDeleteRows)
{
    XArrayDB t = Table({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // Two empty rows are inserted before index 1. DeleteRows then takes three rows starting at 0,
    // so its second argument is a count: a and the two empty rows go.
    t.InsertRows(1, 2);
    EXPECT_EQ(Column(t, 0), (QStringList{"a", "", "", "b", "c"}));
    EXPECT_TRUE(t.Value(2, 1).isEmpty());
    t.DeleteRows(0, 3);
    EXPECT_EQ(Column(t, 1), (QStringList{"2", "3"}));
    t.AppendRow();
    EXPECT_EQ(t.Count(), 3);
    // Each call reaches past the three rows or two columns. The calls are reading row 3, writing
    // column 2, deleting two rows from row 2, inserting at 4, and sorting rows up to 5.
    for (const auto& bad : std::vector<std::function<void()>>{
             [&] { t.Value(3, 0); }, [&] { t.SetValue(0, 2, Variant(1)); }, [&] { t.DeleteRows(2, 2); },
             [&] { t.InsertRows(4); }, [&] { t.QuickSort(0, 5, {}); }}) {
        EXPECT_THROW(bad(), vb::VbError);
    }
    // The failed calls left the row count unchanged.
    EXPECT_EQ(t.Count(), 3);
}

TEST(MaskDictionaryTest, KeysCountLetterCase)
{
    StringDictionary d;
    d.Add(QStringLiteral("FBBezug"), Variant::Integer(1));
    d.Add(QStringLiteral("fbbezug"), Variant::Integer(0));
    d.AddIfMissing(QStringLiteral("FBBezug"), Variant::Integer(7));
    d.SetItem(QStringLiteral("Neu"), Variant(QStringLiteral("1")));
    // Keys come back ordered by exact comparison, upper case first, and not in the order they were
    // added. The two spellings of FBBezug are separate keys.
    EXPECT_EQ(d.Keys(), (QStringList{"FBBezug", "Neu", "fbbezug"}));
    EXPECT_EQ(d.Item(QStringLiteral("FBBezug")), Variant::Integer(1));
    // Reading a missing key gives an empty value and does not add the key.
    EXPECT_TRUE(d.Item(QStringLiteral("Fehlt")).isEmpty());
    EXPECT_FALSE(d.Exists(QStringLiteral("Fehlt")));
    try {
        d.Add(QStringLiteral("fbbezug"), Variant());
        FAIL() << "a key added twice";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 457);
    }
    EXPECT_EQ(d.Item(QStringLiteral("fbbezug")), Variant::Integer(0)) << "the refused add leaves the value";
    EXPECT_EQ(d.Count(), 3);
    d.Remove(QStringLiteral("fbbezug"));
    // Removing a missing key raises no error.
    d.Remove(QStringLiteral("Fehlt"));
    EXPECT_EQ(d.Keys(), (QStringList{"FBBezug", "Neu"}));
    EXPECT_EQ(d.Count(), 2);
}

class MaskRuleRowsTest : public MaskFixture {};

TEST_F(MaskRuleRowsTest, RemovingAnInstancesRowsLeavesTheOthersInOrder)
{
    struct Case {
        const char* what;
        std::vector<QStringList> rows;   // column 0 and a row name
        const char* key;
        QStringList remaining;
    };
    const Case cases[] = {
        {"only the instance's rows",
         {{"Kind", "t"}, {"Kind|2", "a"}, {"Kind|3", "b"}, {"Kind|2", "c"}, {"Kind|3", "d"}},
         "Kind|2",
         {"t", "b", "d"}},
        {"adjacent rows", {{"Kind|2", "a"}, {"Kind|2", "b"}, {"Kind|3", "c"}}, "Kind|2", {"c"}},
        {"no row of the key", {{"Kind|2", "a"}, {"Kind|3", "b"}}, "Kind|4", {"a", "b"}},
        {"letter case counts", {{"kind|2", "a"}}, "Kind|2", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables hold the rows; the other columns name the key too and do not count.
        modDaten::XA_MaskeSichtbar.ReDim(0, 3);
        modDaten::XA_FelderAktivSichtbar.ReDim(0, 7);
        for (const QStringList& row : c.rows) {
            for (XArrayDB* t : {&modDaten::XA_MaskeSichtbar, &modDaten::XA_FelderAktivSichtbar}) {
                const int r = t->Count();
                t->AppendRow();
                t->SetValue(r, 0, Variant(row[0]));
                t->SetValue(r, 1, Variant(row[1]));
                t->SetValue(r, 2, Variant(QString::fromUtf8(c.key)));
            }
        }
        // Only an exact match on column 0 is removed. Kind, which is a prefix of the key, stays,
        // and so does kind|2, whose letter case differs.
        modFormeln::LoescheXA_MaskeSichtbar(QString::fromUtf8(c.key));
        modFormeln::LoescheXA_FelderAktivSichtbar(QString::fromUtf8(c.key));
        EXPECT_EQ(Column(modDaten::XA_MaskeSichtbar, 1), c.remaining);
        EXPECT_EQ(Column(modDaten::XA_FelderAktivSichtbar, 1), c.remaining);
    }
}

}  // namespace
