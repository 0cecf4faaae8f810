// How many instances a repeatable mask may have (Kind and Inner: 9 in the test masks): each way
// an instance is made refuses the one beyond the limit and leaves everything as it was; and the
// mask table's index answers right after the table was changed around it.

#include "InstanceAdd.h"
#include "InstanceRemoval.h"
#include "Instances.h"
#include "MaskFixture.h"
#include "MaskTable.h"
#include "MaskKeys.h"
#include "MaskLimits.h"

#include <functional>

namespace {

const QString kKindVoll = QStringLiteral("Von der Maske \"Kinder\" können höchstens 9 Einträge angelegt werden.");

class MaskLimitTest : public MaskFixture {
protected:
    void SetUp() override
    {
        MaskFixture::SetUp();
        Load();
    }

    // Runs the creation that should be refused; expects the limit's error and no change at all.
    void ExpectRefused(const std::function<void()>& create, const QString& text)
    {
        const MaskState before = MaskState::Now();
        modDaten::SetzeDatenGeaendert(false);
        registry.lets.clear();
        try {
            create();
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), masks::ErrMultipleMax);
            EXPECT_EQ(e.description(), text);
        }
        EXPECT_EQ(MaskState::Now(), before);
        EXPECT_FALSE(modDaten::DatenGeaendert());
        EXPECT_TRUE(registry.lets.isEmpty());
    }
};

struct Door {
    const char* name;
    std::function<void()> create;
    friend void PrintTo(const Door& d, std::ostream* os) { *os << d.name; }
};

class MaskLimitDoorTest : public MaskLimitTest, public ::testing::WithParamInterface<Door> {};

TEST_P(MaskLimitDoorTest, TheInstanceBeyondTheLimitIsRefused)
{
    ASSERT_EQ(modMaske::EnsureInstance(QStringLiteral("Kind"), {9}), QStringLiteral("Kind|9"));
    ExpectRefused(GetParam().create, kKindVoll);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MaskLimitDoorTest,
    ::testing::Values(
        // The window's add command on an instance node.
        Door{"AddCommand", [] { modMaske::InstanzHinzufuegen(QStringLiteral("Kind|4")); }},
        // Opening a client file that lists one instance more.
        Door{"FileOpen", [] { modMaske::MyBaumKnotenNewEntry(QStringLiteral("Kind"), QStringLiteral("Kind|10")); }},
        // The tools, by field key.
        Door{"ToolNext", [] { modMaske::EnsureInstance(QStringLiteral("KindSub"), {10}); }},
        Door{"ToolFarBeyond", [] { modMaske::EnsureInstance(QStringLiteral("Kind"), {32767}); }}),
    [](const ::testing::TestParamInfo<Door>& info) { return std::string(info.param.name); });

TEST_F(MaskLimitTest, AFarNumberIsRefusedBeforeTheFirstInstanceIsMade)
{
    ExpectRefused([] { modMaske::EnsureInstance(QStringLiteral("Kind"), {32767}); }, kKindVoll);
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind")));
    // Up to the limit is fine.
    EXPECT_EQ(modMaske::EnsureInstance(QStringLiteral("Kind"), {9}), QStringLiteral("Kind|9"));
}

TEST_F(MaskLimitTest, AMaskInsideAnInstanceCountsPerOuterInstance)
{
    ASSERT_EQ(modMaske::EnsureInstance(QStringLiteral("Inner"), {1, 9}), QStringLiteral("Inner|1|9"));
    ExpectRefused([] { modMaske::InstanzHinzufuegen(QStringLiteral("Inner|1|9")); },
                  QStringLiteral("Von der Maske \"Betreuung\" können höchstens 9 Einträge angelegt werden."));
    EXPECT_EQ(modMaske::EnsureInstance(QStringLiteral("Inner"), {2, 9}), QStringLiteral("Inner|2|9"));
    // Refused before the outer instance it needs is made.
    ExpectRefused([] { modMaske::EnsureInstance(QStringLiteral("InnerSub"), {3, 10}); },
                  QStringLiteral("Von der Maske \"Betreuung\" können höchstens 9 Einträge angelegt werden."));
}

TEST_F(MaskLimitTest, ARemovedInstanceMakesRoomAgain)
{
    ASSERT_EQ(modMaske::EnsureInstance(QStringLiteral("Kind"), {9}), QStringLiteral("Kind|9"));
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Kind|3"));
    // Numbers are not reused: the next is the highest plus one.
    EXPECT_EQ(modMaske::InstanzHinzufuegen(QStringLiteral("Kind|9")), QStringLiteral("Kind|10"));
    ExpectRefused([] { modMaske::InstanzHinzufuegen(QStringLiteral("Kind|10")); }, kKindVoll);
}

// The index of the mask table after each kind of change the table's methods make: each answer is
// the one a scan of the records gives.
struct TableChange {
    const char* name;
    std::function<void()> change;
    std::vector<std::pair<const char*, int>> found;
    friend void PrintTo(const TableChange& c, std::ostream* os) { *os << c.name; }
};

class MaskIndexTest : public MaskFixture, public ::testing::WithParamInterface<TableChange> {};

TEST_P(MaskIndexTest, AnswersAfterTheTableChanged)
{
    SetRecords({Rec(QStringLiteral("A"), "M"), Rec(QStringLiteral("A|1"), "M"), Rec(QStringLiteral("B"), "K", QStringLiteral("A")),
                Rec(QStringLiteral("A|5"), "M")});
    // The index is built before the change.
    ASSERT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("B")), 2);
    ASSERT_EQ(modDaten::Maskentabelle().HoechsteNummer(QStringLiteral("A|")), 5);
    GetParam().change();
    for (const auto& [key, index] : GetParam().found) {
        SCOPED_TRACE(key);
        EXPECT_EQ(modMaske::ErmittleBKArrInd(QString::fromUtf8(key)), index);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MaskIndexTest,
    ::testing::Values(
        TableChange{"Appended", [] { modDaten::Maskentabelle().Anhaengen(Rec(QStringLiteral("C"))); },
                    {{"C", 4}, {"A|5", 3}}},
        TableChange{"Erased", [] { modDaten::Maskentabelle().Entfernen(1); }, {{"A|1", -1}, {"B", 1}, {"A|5", 2}}},
        TableChange{"Renamed", [] { modDaten::Maskentabelle().Umbenennen(3, QStringLiteral("A|7")); },
                    {{"A|5", -1}, {"A|7", 3}, {"A|1", 1}}},
        TableChange{"RenamedToAnEarlierRecordsName",
                    [] { modDaten::Maskentabelle().Umbenennen(3, QStringLiteral("A")); },
                    {{"A", 0}, {"A|5", -1}}},
        TableChange{"ChangedOtherwise",
                    [] { modDaten::Maskentabelle().Aendern(0, [](BaumKnoten& r) { r.Name = QStringLiteral("B"); }); },
                    {{"A", -1}, {"B", 0}}},
        TableChange{"InstancesRemoved", [] { modDaten::Maskentabelle().InstanzenEntfernen(); },
                    {{"A", 0}, {"B", 1}, {"A|1", -1}, {"A|5", -1}}},
        TableChange{"AssignedAnew",
                    [] {
                        SetRecords({Rec(QStringLiteral("X")), Rec(QStringLiteral("Y")), Rec(QStringLiteral("B")),
                                    Rec(QStringLiteral("Z"))});
                    },
                    {{"A", -1}, {"X", 0}, {"B", 2}, {"Z", 3}}},
        TableChange{"Reset", [] { modDaten::Reset(); }, {{"A", -1}, {"B", -1}, {"", -1}}}),
    [](const ::testing::TestParamInfo<TableChange>& info) { return std::string(info.param.name); });

TEST_F(MaskLimitTest, TheNextNumberAndTheSubMasksFollowTheTable)
{
    ASSERT_EQ(modMaske::EnsureInstance(QStringLiteral("Kind"), {5}), QStringLiteral("Kind|5"));
    EXPECT_EQ(modMaske::NeuerMultipleKey(QStringLiteral("Kind|2")), QStringLiteral("|6"));
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Kind|5"));
    EXPECT_EQ(modMaske::NeuerMultipleKey(QStringLiteral("Kind|2")), QStringLiteral("|5"));
    // A record moved under another parent is found there, and no longer under the old one.
    const int sub = modMaske::ErmittleBKArrInd(QStringLiteral("KindSub|2"));
    modDaten::Maskentabelle().SetzeParent(sub, QStringLiteral("Kind|3"));
    EXPECT_TRUE(modDaten::Maskentabelle().RecordsUnter(QStringLiteral("Kind|3")).contains(sub));
    EXPECT_FALSE(modDaten::Maskentabelle().RecordsUnter(QStringLiteral("Kind|2")).contains(sub));
}

}  // namespace
