// Adding mask nodes to the tree after start: ancestors, order among siblings, instance labels.

#include "MaskFixture.h"
#include "MaskKeys.h"
#include "TreeNodes.h"

namespace {

class MaskNodesTest : public MaskFixture {
protected:
    // A parent P with the children A, B and C (order numbers 10, 20, 30) in the tree, and the
    // records of further masks under P.
    void Siblings(std::vector<BaumKnoten> more)
    {
        // P has no parent and no order number, while A, B and C hang under P with 10, 20 and 30,
        // so any order number given to a further mask decides where it lands among these three.
        std::vector<BaumKnoten> records{Rec(QStringLiteral("P")), Rec(QStringLiteral("A"), "", QStringLiteral("P"), 10),
                                        Rec(QStringLiteral("B"), "", QStringLiteral("P"), 20),
                                        Rec(QStringLiteral("C"), "", QStringLiteral("P"), 30)};
        // The extra records come after those of P, A, B and C, and only those four get nodes
        // below, so every mask in more exists as a record but not yet as a node.
        records.insert(records.end(), more.begin(), more.end());
        // The records must be set before AddNode is called, because the nodes are built for masks
        // that already have records.
        SetRecords(records);
        AddNode(QStringLiteral("P"));
        for (const char* k : {"A", "B", "C"})
            AddNode(QString::fromUtf8(k), QStringLiteral("P"));
    }
    QStringList Children(const QString& key) const { return modDaten::MaskenBaum().ChildKeys(key); }
};

TEST_F(MaskNodesTest, PlacesTheNodeByItsOrderNumber)
{
    // Each pair is the new mask's order number and the children of P expected afterwards. A node
    // whose number equals a sibling's goes after that sibling: 10 puts N after A, 20 after B and
    // 30 after C. Only 5, below every sibling, puts N first.
    const std::pair<int, QStringList> cases[] = {
        {5, {"N", "A", "B", "C"}},
        {30, {"A", "B", "C", "N"}},
        {40, {"A", "B", "C", "N"}},
        {20, {"A", "B", "N", "C"}},
        {25, {"A", "B", "N", "C"}},
        {10, {"A", "N", "B", "C"}},
    };
    for (const auto& [reihenfolge, expected] : cases) {
        SCOPED_TRACE(reihenfolge);
        // Each case starts from empty data; without the reset, N would already exist from the case
        // before and would keep its earlier place.
        modDaten::Reset();
        Siblings({Rec(QStringLiteral("N"), "", QStringLiteral("P"), reihenfolge)});
        modMaske::MacheSichtbarKnoten(QStringLiteral("N"));
        EXPECT_EQ(Children(QStringLiteral("P")), expected);
        EXPECT_TRUE(modDaten::MaskenBaum().Expanded(QStringLiteral("N")));
        EXPECT_TRUE(LogLines().isEmpty());
    }
}

TEST_F(MaskNodesTest, AddsMissingAncestorsFirst)
{
    // Only Top and Onkel get nodes, so Kind is missing both its parent Vater and its grandparent
    // Opa. Opa's order number 5 is below Onkel's 9, which is why Opa must land before Onkel.
    SetRecords({Rec(QStringLiteral("Top")), Rec(QStringLiteral("Opa"), "", QStringLiteral("Top"), 5),
                Rec(QStringLiteral("Vater"), "", QStringLiteral("Opa"), 5), Rec(QStringLiteral("Kind"), "", QStringLiteral("Vater"), 5),
                Rec(QStringLiteral("Onkel"), "", QStringLiteral("Top"), 9)});
    AddNode(QStringLiteral("Top"));
    AddNode(QStringLiteral("Onkel"), QStringLiteral("Top"));
    // Making Kind visible has to create Opa, then Vater, then Kind, because each node needs its
    // parent in the tree first.
    modMaske::MacheSichtbarKnoten(QStringLiteral("Kind"));
    EXPECT_EQ(Children(QStringLiteral("Top")), (QStringList{"Opa", "Onkel"}));
    EXPECT_EQ(Children(QStringLiteral("Opa")), QStringList{QStringLiteral("Vater")});
    EXPECT_EQ(Children(QStringLiteral("Vater")), QStringList{QStringLiteral("Kind")});
    // A parent that had no child is expanded, so that the new node shows at once.
    EXPECT_TRUE(modDaten::MaskenBaum().Expanded(QStringLiteral("Vater")));
}

TEST_F(MaskNodesTest, MasksThatGetNoNode)
{
    // A record whose Lohnsteuer flag is false is never turned into a node, and no log line is
    // written for it.
    BaumKnoten nichtAngeboten = Rec(QStringLiteral("Ausland"), "", QStringLiteral("P"), 1);
    nichtAngeboten.Lohnsteuer = false;
    Siblings({nichtAngeboten, Rec(QStringLiteral("Oben"))});
    // Each case must leave the tree and records exactly as in this snapshot, whether it is refused
    // with a log line or without one.
    const MaskState before = MaskState::Now();
    struct Case {
        const char* key;
        const char* log;
    };
    const Case cases[] = {
        {"Ausland", nullptr},
        {"A", nullptr},   // already there
        {"Gibtsnicht", "MacheSichtbarKnoten: BKArrInd = -1 !"},
        {"Oben", "MacheSichtbarKnoten: empty parent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The log is cleared for each case so that each expectation sees only the line that its
        // own key produced.
        modDaten::ErrorLog.Clear();
        modMaske::MacheSichtbarKnoten(QString::fromUtf8(c.key));
        EXPECT_EQ(MaskState::Now(), before);
        EXPECT_EQ(LogLines(), c.log ? QStringList{QString::fromUtf8(c.log)} : QStringList{});
    }
}

TEST_F(MaskNodesTest, SubMaskTakesTheInstanceLabelOfItsParent)
{
    struct Case {
        int reihenfolge;
        const char* flags;
        const char* text;
    };
    // The expected texts show that P's text from the colon on, ": Anna", is added to N's text only
    // when N has the flag K and lands first (5, before A) or last (40, after C). At 25 it lands
    // between B and C and keeps its plain text.
    const Case cases[] = {
        {5, "K", "N: Anna"},    // first child
        {40, "K", "N: Anna"},   // last child
        {25, "K", "N"},         // in the middle the label is not added
        {5, "", "N"},           // not a sub-mask of a repeatable mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reihenfolge << c.flags);
        modDaten::Reset();
        Siblings({Rec(QStringLiteral("N"), c.flags, QStringLiteral("P"), c.reihenfolge)});
        // P's text is set after the tree is built, so the label that N copies comes from this
        // line.
        modDaten::MaskenBaum().SetText(QStringLiteral("P"), QStringLiteral("Kind: Anna"));
        modMaske::MacheSichtbarKnoten(QStringLiteral("N"));
        EXPECT_EQ(modDaten::MaskenBaum().Text(QStringLiteral("N")), QString::fromUtf8(c.text));
    }
}

}  // namespace
