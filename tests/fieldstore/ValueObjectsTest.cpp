/*
 * Tests the small value types of the field store: clsKeys as an ordered string list, computed
 * fields whose instances come from the mask directory, and clsPreserveVars snapshots of a mask's
 * input values. Before each test the fixture points the modDaten globals at its own TinyRegistry
 * and FakeMasks, so the lookups of masks and values in these tests read those two objects.
 * Instance keys come from masks.tree, so a test that changes the tree changes what a computed
 * field sees at its next read.
 */
#include "TinyRegistry.h"
#include "clsKeys.h"
#include "clsPreserveVars.h"
#include "modDaten.h"

#include <gtest/gtest.h>
#include <type_traits>

using vb::Variant;

TEST(clsKeys, TheListOfATemporaryIsHandedOverWholeForALoop)
{
    // Returns clsKeys by value, so each call yields a temporary that ends with the full expression
    // that made it.
    const auto liste = [] {
        clsKeys k;
        k.AddKeyToList(QStringLiteral("|1"));
        k.AddKeyToList(QStringLiteral("|3"));
        return k;
    };
    // A loop over liste().Items() holds the list itself, not a reference into the key list
    // that ends with the loop's head.
    static_assert(std::is_same_v<decltype(liste().Items()), QStringList>);
    QStringList gesehen;
    for (const QString& k : liste().Items())
        gesehen << k;
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("|1"), QStringLiteral("|3")}));
    const clsKeys bleibt = liste();
    // On a named object Items() gives a const reference, so only the temporary hands its list over
    // by value.
    static_assert(std::is_same_v<decltype(bleibt.Items()), const QStringList&>);
    EXPECT_EQ(bleibt.Items().size(), 2);
}

TEST(clsKeys, PositionsCaseAndDuplicates)
{
    clsKeys keys;
    EXPECT_EQ(keys.Count(), 0);
    keys.AddKeyToList(QStringLiteral("a"));
    keys.AddIfNotExists(QStringLiteral("A"));   // letter case counts
    keys.AddIfNotExists(QStringLiteral("a"));
    keys.AddKeyToList(QStringLiteral("a"));     // duplicates are the caller's choice
    // "A" is kept because case counts, and the second "a" comes from AddKeyToList because
    // AddIfNotExists skipped the exact duplicate, which makes three keys.
    EXPECT_EQ(keys.Count(), 3);
    // Positions are one-based, and 0, negatives or positions past Count() give an empty string
    // instead of failing.
    EXPECT_EQ(keys.getItem(1), QStringLiteral("a"));
    EXPECT_EQ(keys.getItem(2), QStringLiteral("A"));
    for (int bad : {0, -1, 4})
        EXPECT_EQ(keys.getItem(bad), QString()) << bad;
    // Exists compares the whole string, so a trailing blank makes a different key.
    EXPECT_FALSE(keys.Exists(QStringLiteral("a ")));
    keys.Clear();
    keys.Clear();
    EXPECT_EQ(keys.Count(), 0);
}

namespace {

class ValueObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset comes first so that globals such as ErrorLog start empty for this test.
        modDaten::Reset();
        modDaten::Eingabefelder = &reg;
        modDaten::Masken = &masks;
        // The mask "Kind" repeats; "Kinder" is another mask whose name starts alike.
        constexpr ControlType text = ControlType::TextBox;
        constexpr ControlType check = ControlType::CheckBox;
        constexpr ControlType label = ControlType::InfoLabel;
        constexpr ControlType frame = ControlType::Frame;
        // Each record holds a name, a flag for the definition of a repeated mask, and its controls
        // with their types. Instance controls end in the instance key, and one info label has an
        // empty name.
        masks.records = {
            {QStringLiteral("PersDaten"), false, {{QStringLiteral("Namestpfl"), text}, {QStringLiteral("FBStPfl"), check}}},
            {QStringLiteral("Kind"), true,
             {{QStringLiteral("Betrag"), text}, {QStringLiteral("Doppelt"), label}, {QString(), label},
              {QStringLiteral("Rahmen"), frame}}},
            {QStringLiteral("Kind|1"), false,
             {{QStringLiteral("Betrag|1"), text}, {QStringLiteral("Doppelt|1"), label}, {QString(), label},
              {QStringLiteral("Rahmen|1"), frame}}},
            {QStringLiteral("Kind|2"), false,
             {{QStringLiteral("Betrag|2"), text}, {QStringLiteral("Doppelt|2"), label}, {QString(), label},
              {QStringLiteral("Rahmen|2"), frame}}},
            {QStringLiteral("Kinder|1"), false, {}},
        };
        masks.tree = {QStringLiteral("PersDaten"), QStringLiteral("Kind"), QStringLiteral("Kind|1"),
                      QStringLiteral("Kind|2"), QStringLiteral("Kinder|1")};
    }

    TinyRegistry reg;
    FakeMasks masks;
};

TEST_F(ValueObjectsTest, InstanceKeysComeFromTheTreeWithoutTheDefinition)
{
    // Only nodes named Kind plus a key count, so the definition Kind and the mask Kinder|1 are
    // left out.
    EXPECT_EQ(MaskInstances::InstanceKeys(QStringLiteral("Kind")).Items(),
              (QStringList{QStringLiteral("|1"), QStringLiteral("|2")}));
    EXPECT_EQ(reg.Doppelt.Count(), 2);
    // A hidden mask has no nodes in the tree: no instances, whatever is stored.
    masks.tree = {QStringLiteral("PersDaten")};
    // A stored value without a tree node adds no instance.
    reg.Betrag.insert(QStringLiteral("|1"), Variant(5));
    EXPECT_EQ(reg.Doppelt.Count(), 0);
    EXPECT_EQ(reg.Doppelt.NumericMaskSum(), 0.0);
}

TEST_F(ValueObjectsTest, ComputedSimpleFieldAsksTheRegistryEachTime)
{
    reg.Betrag.insert(QStringLiteral("|1"), Variant(2));
    // Summe adds all Betrag values: 2 now, then 2 + 3 = 5, and each read calls the computation
    // once, hence 2 calls.
    EXPECT_EQ(reg.Summe.Value(), Variant(2.0));
    reg.Betrag.insert(QStringLiteral("|2"), Variant(3));
    EXPECT_EQ(vb::ValueOf(Variant::Object(&reg.Summe)), Variant(5.0));   // used as a value
    EXPECT_EQ(reg.computeCalls, 2);
}

TEST_F(ValueObjectsTest, ComputedPerInstance)
{
    reg.Betrag.insert(QStringLiteral("|1"), Variant(QStringLiteral("12,5")));
    reg.Betrag.insert(QStringLiteral("|2"), Variant(1));
    // Doppelt doubles its instance's Betrag. The text 12,5 with a decimal comma gives 25, and the
    // sum over |1 and |2 is 25 + 2 = 27.
    EXPECT_EQ(reg.Doppelt.item(Variant(QStringLiteral("|1"))), Variant(25.0));
    EXPECT_DOUBLE_EQ(reg.Doppelt.NumericMaskSum(), 27.0);

    const int before = reg.computeCalls;
    // An empty string, Empty and Null key each return Empty before any computation.
    EXPECT_EQ(reg.Doppelt.item(Variant(QString())), Variant());
    EXPECT_EQ(reg.Doppelt.item(Variant()), Variant());
    EXPECT_EQ(reg.Doppelt.item(Variant::Null()), Variant());
    EXPECT_EQ(reg.computeCalls, before) << "an empty key never reaches the registry";
}

TEST_F(ValueObjectsTest, NumericMaskSumFailsOnATextThatIsNoNumber)
{
    reg.Betrag.insert(QStringLiteral("|1"), Variant(QStringLiteral("abc")));
    // The sum converts each instance value and throws VbError on text that does not parse as a
    // number.
    EXPECT_THROW(reg.Doppelt.NumericMaskSum(), vb::VbError);
}

TEST_F(ValueObjectsTest, ComputedFieldFindsItsMaskOnlyByExactName)
{
    clsWFmultiple other;
    // The mask lookup matches ObjectName with case, so doppelt finds no mask and has no instances.
    other.ObjectName = QStringLiteral("doppelt");
    reg.Betrag.insert(QStringLiteral("|1"), Variant(1));
    EXPECT_EQ(other.Count(), 0);
    EXPECT_EQ(other.NumericMaskSum(), 0.0);
}

TEST_F(ValueObjectsTest, SnapshotRecordsInputControlsAndWritesThemBack)
{
    reg.Betrag.insert(QStringLiteral("|2"), Variant(7));
    clsPreserveVars snapshot;
    // Only the text box is recorded, under its field name without the suffix and with the key |2.
    snapshot.AddMaskVariables(QStringLiteral("Kind|2"));
    // The info labels (bound or not) and the frame are not recorded.
    ASSERT_EQ(snapshot.Records().size(), 1);
    EXPECT_EQ(snapshot.Records()[0].Name, QStringLiteral("Betrag"));
    EXPECT_EQ(snapshot.Records()[0].Key, QStringLiteral("|2"));
    EXPECT_EQ(snapshot.Records()[0].Value, Variant(7));

    reg.Betrag.remove(QStringLiteral("|2"));   // the mask is rebuilt
    reg.Changed = false;
    // WriteBack stores each record again and sets Changed. The records are kept, so it can be
    // repeated.
    snapshot.WriteBack();
    EXPECT_EQ(reg.Betrag.value(QStringLiteral("|2")), Variant(7));
    EXPECT_TRUE(reg.Changed);
    snapshot.WriteBack();   // the records stay
    EXPECT_EQ(reg.Betrag.value(QStringLiteral("|2")), Variant(7));
}

TEST_F(ValueObjectsTest, SnapshotOfAnUnknownMaskDoesNothing)
{
    clsPreserveVars snapshot;
    // Kind|9 has no record, so nothing is recorded and WriteBack leaves Changed false.
    snapshot.AddMaskVariables(QStringLiteral("Kind|9"));
    snapshot.WriteBack();
    EXPECT_TRUE(snapshot.Records().isEmpty());
    EXPECT_FALSE(reg.Changed);
}

TEST_F(ValueObjectsTest, SnapshotOfAMaskThatDoesNotRepeatLogsEachField)
{
    clsPreserveVars snapshot;
    snapshot.AddMaskVariables(QStringLiteral("PersDaten"));
    ASSERT_EQ(snapshot.Records().size(), 2);
    EXPECT_EQ(snapshot.Records()[0].Value, Variant());
    // Both PersDaten controls are recorded with an Empty value. Each one logs an error, numbered
    // in the message.
    EXPECT_EQ(modDaten::ErrorLog.Count(), 2);   // the plain fields take no instance key
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains(QStringLiteral("AddMaskVariables 1")));
}

}  // namespace
