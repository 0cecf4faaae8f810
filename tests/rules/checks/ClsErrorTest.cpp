// The message list: the level filter on every Add, the placeholder at position 0, the 16-bit
// positions, exact keys, and GetByMaskKey under the level of its own time.

#include "VbError.h"
#include "clsError.h"
#include "modDaten.h"

#include <gtest/gtest.h>

namespace {

// Each test starts and ends with modDaten::Reset, so a level set by Stufe never carries into the
// next test. clsError reads that level from modDaten::Optionen whenever it filters.
class ClsErrorTest : public ::testing::Test {
protected:
    void SetUp() override { modDaten::Reset(); }
    void TearDown() override { modDaten::Reset(); }
    // Writes the global level directly. Every later Add, and every later GetByMaskKey on an
    // existing list, sees the new value.
    static void Stufe(int level) { modDaten::Optionen.Meldungsstufe = level; }
};

// Returns the number of the vb::VbError that f throws, or 0 when f returns normally. Other
// exception types propagate. A result of 0 therefore means "nothing raised", as the overflow test
// relies on.
int RaisedNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// One row of the level table: the level set before Add, the kind passed to Add, and whether the
// entry must be kept.
struct LevelCase {
    int level;
    int kind;
    bool stored;
};

class ClsErrorLevel : public ClsErrorTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ClsErrorLevel, AddKeepsWhatTheLevelLets)
{
    const LevelCase c = GetParam();
    Stufe(c.level);
    clsError list;
    list.Add(QStringLiteral("Text"), QStringLiteral("PersDaten"), c.kind);
    // A kept entry returns its kind unchanged through GetErrInfoWarning.
    EXPECT_EQ(list.Count(), c.stored ? 1 : 0);
    if (c.stored) {
        EXPECT_EQ(list.GetErrInfoWarning(1), c.kind);
    }
}

// Kinds that no level names (3 and -1) survive every level tested. The filter therefore drops only
// the kinds a level excludes; it does not keep only the kinds a level names.
INSTANTIATE_TEST_SUITE_P(
    Levels, ClsErrorLevel,
    ::testing::Values(
        // "Nur Fehler": only errors, and kinds the level does not know.
        LevelCase{clsError::kNurFehler, 0, true}, LevelCase{clsError::kNurFehler, 1, false},
        LevelCase{clsError::kNurFehler, 2, false}, LevelCase{clsError::kNurFehler, 3, true},
        LevelCase{clsError::kNurFehler, -1, true},
        // "Nur Fehler und Warnungen": hints go.
        LevelCase{clsError::kFehlerUndWarnungen, 0, true},
        LevelCase{clsError::kFehlerUndWarnungen, 1, true},
        LevelCase{clsError::kFehlerUndWarnungen, 2, false},
        LevelCase{clsError::kFehlerUndWarnungen, 3, true},
        // "Alle …": everything.
        LevelCase{clsError::kAlle, 0, true}, LevelCase{clsError::kAlle, 1, true},
        LevelCase{clsError::kAlle, 2, true}, LevelCase{clsError::kAlle, -1, true}));

TEST_F(ClsErrorTest, EntriesInOrderWithThePlaceholderAtZero)
{
    clsError list;
    EXPECT_EQ(list.Count(), 0);
    // Positions are 1-based and follow call order. The second entry's empty key is stored as
    // given.
    list.Add(QStringLiteral("erste"), QStringLiteral("Kind|1"), 0);
    list.Add(QStringLiteral("zweite"), QString(), 2);
    list.Add(QStringLiteral("erste"), QStringLiteral("Kind|1"), 0);   // no duplicate check
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetErrText(1), QStringLiteral("erste"));
    EXPECT_EQ(list.GetMaskenKey(1), QStringLiteral("Kind|1"));
    EXPECT_EQ(list.GetErrInfoWarning(2), 2);
    EXPECT_EQ(list.GetMaskenKey(2), QString());
    EXPECT_EQ(list.GetErrText(3), QStringLiteral("erste"));

    // Position 0 is an empty placeholder with kind 0. Valid positions run from 0 to Count(); -1
    // and Count()+1 raise ErrSubscript in each getter.
    EXPECT_EQ(list.GetErrText(0), QString());
    EXPECT_EQ(list.GetMaskenKey(0), QString());
    EXPECT_EQ(list.GetErrInfoWarning(0), 0);
    EXPECT_EQ(RaisedNumber([&] { list.GetErrText(4); }), vb::ErrSubscript);
    EXPECT_EQ(RaisedNumber([&] { list.GetMaskenKey(-1); }), vb::ErrSubscript);
    EXPECT_EQ(RaisedNumber([&] { list.GetErrInfoWarning(4); }), vb::ErrSubscript);

    // Clear removes the entries but not the placeholder: position 0 still reads empty, while
    // position 1 now raises.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(RaisedNumber([&] { list.GetErrText(1); }), vb::ErrSubscript);
    EXPECT_EQ(list.GetErrText(0), QString());
}

TEST_F(ClsErrorTest, IsErrComparesWholeKeysWithTheirCase)
{
    clsError list;
    // IsErr starts at position 1. An empty key only matches once a real entry carries one.
    EXPECT_FALSE(list.IsErr(QString()));   // the placeholder is never searched
    list.Add(QStringLiteral("a"), QStringLiteral("Kind|2"), 0);
    EXPECT_TRUE(list.IsErr(QStringLiteral("Kind|2")));
    // No case folding and no prefix or substring match: "kind|2", "Kind" and "Kind|20" all miss
    // "Kind|2".
    EXPECT_FALSE(list.IsErr(QStringLiteral("kind|2")));
    EXPECT_FALSE(list.IsErr(QStringLiteral("Kind")));
    EXPECT_FALSE(list.IsErr(QStringLiteral("Kind|20")));
    EXPECT_FALSE(list.IsErr(QString()));
    list.Add(QStringLiteral("b"), QString(), 1);
    EXPECT_TRUE(list.IsErr(QString()));
}

TEST_F(ClsErrorTest, GetByMaskKeyIsANewListUnderTheLevelOfNow)
{
    clsError list;
    list.Add(QStringLiteral("w1"), QStringLiteral("Art|1"), 1);
    list.Add(QStringLiteral("e"), QStringLiteral("PersDaten"), 0);
    list.Add(QStringLiteral("h"), QStringLiteral("Art|1"), 2);
    list.Add(QStringLiteral("e2"), QStringLiteral("Art|1"), 0);

    // After Reset the level keeps kinds 0, 1 and 2, so all three "Art|1" entries are copied in
    // their stored order. "PersDaten" is skipped.
    clsError art = list.GetByMaskKey(QStringLiteral("Art|1"));
    ASSERT_EQ(art.Count(), 3);
    EXPECT_EQ(art.GetErrText(1), QStringLiteral("w1"));
    EXPECT_EQ(art.GetErrText(2), QStringLiteral("h"));
    EXPECT_EQ(art.GetErrText(3), QStringLiteral("e2"));
    EXPECT_EQ(art.GetMaskenKey(3), QStringLiteral("Art|1"));
    EXPECT_EQ(list.GetByMaskKey(QStringLiteral("Nirgends")).Count(), 0);

    // The new list is independent of the old one.
    art.Clear();
    EXPECT_EQ(list.Count(), 4);

    // The level applies again to the copy, never to the stored entries.
    Stufe(clsError::kNurFehler);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_TRUE(list.IsErr(QStringLiteral("Art|1")));
    const clsError nurFehler = list.GetByMaskKey(QStringLiteral("Art|1"));
    ASSERT_EQ(nurFehler.Count(), 1);
    EXPECT_EQ(nurFehler.GetErrText(1), QStringLiteral("e2"));
}

TEST_F(ClsErrorTest, OnlyWarningsOfAKeyAfterTheLevelChanged)
{
    clsError list;
    list.Add(QStringLiteral("w"), QStringLiteral("Kilometergel"), 1);
    Stufe(clsError::kNurFehler);
    EXPECT_TRUE(list.IsErr(QStringLiteral("Kilometergel")));
    // IsErr ignores the level but GetByMaskKey does not. A lone warning under kNurFehler is found
    // yet yields an empty copy.
    EXPECT_EQ(list.GetByMaskKey(QStringLiteral("Kilometergel")).Count(), 0);
}

TEST_F(ClsErrorTest, The32768thEntryOverflowsAndLeavesTheList)
{
    clsError list;
    // Filling kMaxEntries entries occupies positions 1 to 32767, the largest signed 16-bit value.
    // The next kept Add raises ErrOverflow and is not stored.
    for (int i = 0; i < clsError::kMaxEntries; ++i)
        list.Add(QStringLiteral("x"), QStringLiteral("K"), 0);
    EXPECT_EQ(list.Count(), 32767);
    EXPECT_EQ(list.GetErrText(32767), QStringLiteral("x"));
    EXPECT_EQ(RaisedNumber([&] { list.Add(QStringLiteral("y"), QStringLiteral("K"), 0); }),
              vb::ErrOverflow);
    EXPECT_EQ(list.Count(), 32767);
    // A dropped kind never reaches the limit.
    Stufe(clsError::kNurFehler);
    // Kind 1 under kNurFehler is dropped before any position is taken, so nothing is raised even
    // on a full list.
    EXPECT_EQ(RaisedNumber([&] { list.Add(QStringLiteral("y"), QStringLiteral("K"), 1); }), 0);
}

}  // namespace
