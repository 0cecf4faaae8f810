// The tree of masks as the model code uses it, and as the Qt item model the main window shows.

#include "MaskFixture.h"
#include "MaskTree.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

class MaskTreeTest : public ::testing::Test {
protected:
    // The tester is declared after tree, so tree is already built when the tester attaches to it.
    // With Fatal mode, any breach of the item-model contract during a test stops it.
    MaskTreeTest() : tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal) {}

    void Add(const char* relative, int relationship, const char* key, int image = 0)
    {
        // Each node's text is its key followed by " Text", which the Text checks rely on.
        tree.Add(QString::fromUtf8(relative), relationship, QString::fromUtf8(key), QString::fromUtf8(key) + QStringLiteral(" Text"),
                 image);
    }
    // "Key(child child …)" of the whole tree.
    QString Shape(const QStringList& keys) const
    {
        QStringList parts;
        for (const QString& k : keys) {
            const QStringList children = tree.ChildKeys(k);
            parts.append(children.isEmpty() ? k : k + QLatin1Char('(') + Shape(children) + QLatin1Char(')'));
        }
        return parts.join(QLatin1Char(' '));
    }
    QString Shape() const { return Shape(tree.TopLevelKeys()); }

    MaskTree tree;
    QAbstractItemModelTester tester;
};

TEST_F(MaskTreeTest, AddPlacesNodesByRelationship)
{
    Add("", 0, "A");
    Add("", 0, "B");
    Add("A", MaskTree::tvwChild, "A2");
    // A1 is placed before A2 and A3 after it. A0 goes first among A3's siblings and A9 last among
    // A0's, so all five land under A in the order A0 A1 A2 A3 A9. AB, placed before B, ends up
    // between A and B at the top.
    Add("A2", MaskTree::tvwPrevious, "A1");
    Add("A2", MaskTree::tvwNext, "A3");
    Add("A1", MaskTree::tvwChild, "A1x");
    Add("A3", MaskTree::tvwFirst, "A0");
    Add("A0", MaskTree::tvwLast, "A9");
    Add("B", MaskTree::tvwPrevious, "AB");
    EXPECT_EQ(Shape(), QStringLiteral("A(A0 A1(A1x) A2 A3 A9) AB B"));
    // Keys keeps the order in which nodes were added, not their places in the tree.
    EXPECT_EQ(tree.Keys(), (QStringList{"A", "B", "A2", "A1", "A3", "A1x", "A0", "A9", "AB"}));
    EXPECT_EQ(tree.rowCount(), 3);
    EXPECT_EQ(tree.rowCount(tree.IndexOf(QStringLiteral("A"))), 5);
}

TEST_F(MaskTreeTest, Navigation)
{
    Add("", 0, "A");
    Add("A", MaskTree::tvwChild, "A1");
    Add("A", MaskTree::tvwChild, "A2");
    Add("A", MaskTree::tvwChild, "A3");
    // A node without children or without a next sibling gives an empty string, not an error.
    EXPECT_EQ(tree.Child(QStringLiteral("A")), QStringLiteral("A1"));
    EXPECT_EQ(tree.Child(QStringLiteral("A1")), QString());
    EXPECT_EQ(tree.Next(QStringLiteral("A1")), QStringLiteral("A2"));
    EXPECT_EQ(tree.Next(QStringLiteral("A3")), QString());
    EXPECT_EQ(tree.LastSibling(QStringLiteral("A1")), QStringLiteral("A3"));
    // A is the only top-level node, so it is its own last sibling.
    EXPECT_EQ(tree.LastSibling(QStringLiteral("A")), QStringLiteral("A"));
    EXPECT_EQ(tree.Parent(QStringLiteral("A2")), QStringLiteral("A"));
    EXPECT_EQ(tree.Parent(QStringLiteral("A")), QString());
    EXPECT_EQ(tree.Children(QStringLiteral("A")), 3);
    EXPECT_EQ(tree.Text(QStringLiteral("A2")), QStringLiteral("A2 Text"));
}

TEST_F(MaskTreeTest, ErrorsOfTheTreeControl)
{
    Add("", 0, "A");
    struct Case {
        const char* what;
        std::function<void()> call;
        int number;
    };
    // A key counts as taken anywhere in the tree, whatever its parent, so adding A under A fails
    // with 35602. The last case first adds B and then fails on the rekey.
    const Case cases[] = {
        {"relative missing", [&] { Add("X", MaskTree::tvwChild, "B"); }, 35601},
        {"key taken", [&] { Add("", 0, "A"); }, 35602},
        {"key taken under another parent", [&] { Add("A", MaskTree::tvwChild, "A"); }, 35602},
        {"empty key", [&] { Add("", 0, ""); }, 35603},
        {"unknown relationship", [&] { Add("A", 7, "B"); }, vb::ErrInvalidCall},
        {"remove missing", [&] { tree.Remove(QStringLiteral("X")); }, 35601},
        {"text of missing", [&] { tree.Text(QStringLiteral("a")); }, 35601},
        {"rekey onto a taken key", [&] { Add("", 0, "B"); tree.Rekey(QStringLiteral("B"), QStringLiteral("A")); }, 35602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), c.number);
        }
    }
    // B, from the last case, is the only node added; none of the refused calls left a node behind.
    EXPECT_EQ(Shape(), QStringLiteral("A B"));
}

TEST_F(MaskTreeTest, RemoveTakesTheDescendantsAndTheSelection)
{
    Add("", 0, "A");
    Add("A", MaskTree::tvwChild, "A1");
    Add("A1", MaskTree::tvwChild, "A1a");
    Add("A", MaskTree::tvwChild, "A2");
    // The selected node lies below the one about to be removed.
    tree.Select(QStringLiteral("A1a"));
    QSignalSpy selected(&tree, &MaskTree::selectedChanged);
    // Removing A1 also takes A1a, and the selection inside it is cleared with a single
    // selectedChanged signal.
    tree.Remove(QStringLiteral("A1"));
    EXPECT_EQ(Shape(), QStringLiteral("A(A2)"));
    EXPECT_EQ(tree.Keys(), (QStringList{"A", "A2"}));
    EXPECT_FALSE(tree.Exists(QStringLiteral("A1a")));
    EXPECT_EQ(tree.SelectedKey(), QString());
    ASSERT_EQ(selected.count(), 1);
    // The key is free again.
    Add("A", MaskTree::tvwChild, "A1");
    // A1 is added again as a child and goes after A2, the last child, and not back to its old
    // place.
    EXPECT_EQ(Shape(), QStringLiteral("A(A2 A1)"));
}

TEST_F(MaskTreeTest, RekeyKeepsThePlaceAndTheSelection)
{
    Add("", 0, "Kind");
    Add("Kind", MaskTree::tvwChild, "Sub");
    Add("", 0, "Gesamt");
    tree.Select(QStringLiteral("Kind"));
    // The key changes but the place, the child Sub, the order in Keys and the selection stay; the
    // KeyRole data follows the new key.
    tree.Rekey(QStringLiteral("Kind"), QStringLiteral("Kind|1"));
    EXPECT_EQ(Shape(), QStringLiteral("Kind|1(Sub) Gesamt"));
    EXPECT_EQ(tree.Keys(), (QStringList{"Kind|1", "Sub", "Gesamt"}));
    EXPECT_EQ(tree.SelectedKey(), QStringLiteral("Kind|1"));
    EXPECT_EQ(tree.data(tree.IndexOf(QStringLiteral("Kind|1")), MaskTree::KeyRole).toString(), QStringLiteral("Kind|1"));
    EXPECT_FALSE(tree.Exists(QStringLiteral("Kind")));
}

TEST_F(MaskTreeTest, ItemModelShowsTextKeyImageAndExpansion)
{
    Add("", 0, "A", 2);
    Add("A", MaskTree::tvwChild, "A1", 4);
    QSignalSpy changed(&tree, &QAbstractItemModel::dataChanged);
    tree.SetExpanded(QStringLiteral("A"), true);
    tree.SetText(QStringLiteral("A1"), QStringLiteral("Neu"));
    // SetExpanded and SetText each send one dataChanged.
    ASSERT_EQ(changed.count(), 2);

    const QModelIndex a = tree.index(0, 0);
    const QModelIndex a1 = tree.index(0, 0, a);
    EXPECT_EQ(a.data(MaskTree::KeyRole).toString(), QStringLiteral("A"));
    EXPECT_EQ(a.data(MaskTree::ImageRole).toInt(), 2);
    EXPECT_TRUE(a.data(MaskTree::ExpandedRole).toBool());
    // Without a role, the data is the node's text.
    EXPECT_EQ(a1.data().toString(), QStringLiteral("Neu"));
    EXPECT_EQ(tree.parent(a1), a);
    EXPECT_EQ(tree.IndexOf(QStringLiteral("A1")), a1);
}

TEST_F(MaskTreeTest, ReplaceTakesOverAnotherTreeInOneStep)
{
    Add("", 0, "Alt");
    tree.Select(QStringLiteral("Alt"));
    MaskTree other;
    other.Add(QString(), 0, QStringLiteral("Neu"), QStringLiteral("Neu"));
    other.Add(QStringLiteral("Neu"), MaskTree::tvwChild, QStringLiteral("Neu1"), QStringLiteral("Neu1"));
    QSignalSpy reset(&tree, &QAbstractItemModel::modelReset);
    // The other tree is moved in with one modelReset. The old selection is dropped and the
    // moved-from tree is left empty.
    tree.Replace(std::move(other));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(Shape(), QStringLiteral("Neu(Neu1)"));
    EXPECT_EQ(tree.SelectedKey(), QString());
    EXPECT_EQ(other.Count(), 0);
    EXPECT_EQ(tree.Count(), 2);
}

}  // namespace
