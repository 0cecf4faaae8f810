// Deleting instances: the record removal, and the whole removal of an instance with its
// sub-masks, rule rows, receipts, dictionary entries, field values and nodes.

#include "BelegeHook.h"
#include "InstanceRemoval.h"
#include "Instances.h"
#include "MaskFixture.h"
#include "MaskKeys.h"

namespace {

using vb::Variant;

TEST(MaskRecordRemovalTest, RemovesTheFirstRecordOfTheName)
{
    modDaten::Reset();
    std::vector<BaumKnoten> records;
    for (int i = 0; i < 10; ++i)
        records.push_back(Rec(QStringLiteral("R%1").arg(i)));
    // Record 7 gets the name R3 as well, so two records share that name, at positions 3 and 7.
    records[7].Name = QStringLiteral("R3");
    SetRecords(records);

    // Only the first R3, at position 3, goes. The copy that was at 7 moves up to position 6, as
    // the expected names show.
    modFormeln::LoescheMyBaumKnotenEintrag(QStringLiteral("R3"));
    EXPECT_EQ(RecordNames(), (QStringList{"R0", "R1", "R2", "R4", "R5", "R6", "R3", "R8", "R9"}));
    EXPECT_EQ(modDaten::Maskentabelle().Count(), 9);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().isEmpty());

    // An unknown name leaves all nine records in place and writes one warning.
    modFormeln::LoescheMyBaumKnotenEintrag(QStringLiteral("R99"));
    EXPECT_EQ(RecordNames().size(), 9);
    EXPECT_EQ(LogLines(), QStringList{QStringLiteral(
                              "Warning in modFormeln.LoescheMyBaumKnotenEintrag: zu löschendes Element existiert nicht.")});
    // This test has no fixture, so it resets the global data itself; otherwise its records would
    // still be there in later tests.
    modDaten::Reset();
}

// Records the receipt removals; can be told to fail.
class BelegeSpy : public BelegeHook {
public:
    void BelegeEinLoeschen(const QString& key) override
    {
        // The call is recorded before any error is raised, so failing calls still show up in
        // calls.
        calls.append(QStringLiteral("Ein ") + key);
        if (fail)
            vb::Raise(vb::ErrPathFileAccess);
    }
    void BelegeAusLoeschen(const QString& key) override { calls.append(QStringLiteral("Aus ") + key); }
    QStringList calls;
    bool fail = false;
};

class MaskRemovalTest : public MaskFixture {
protected:
    // The spy is a member of the fixture and lives as long as the test does, which is what allows
    // the global hook to point at it.
    void SetUp() override
    {
        MaskFixture::SetUp();
        Load();
        modDaten::InstanzBelege = &belege;
    }
    // The add command's work for a top-level instance: the record, and the node after the
    // template's node.
    QString NewInstanceWithNodes(const QString& from)
    {
        // For Kind, AddInstance returns Kind|1. mid(4) drops the four letters of Kind, so the
        // sub-mask node becomes KindSub|1 and hangs below the instance node, which goes right
        // after the template's node.
        const QString key = AddInstance(from);
        AddNode(key, QStringLiteral("Kind"), MaskTree::tvwNext);
        AddNode(QStringLiteral("KindSub") + key.mid(4), key);
        return key;
    }
    BelegeSpy belege;
};

TEST_F(MaskRemovalTest, DeletingAnInstanceLeavesWhatItsSiblingAlone)
{
    // Creating instances 1 and 2 and deleting 1 gives what creating 2 alone gives.
    NewInstanceWithNodes(QStringLiteral("Kind"));
    // Made from Kind|1, the second instance gets the key Kind|2, which is why its field values are
    // stored under the suffix |2.
    NewInstanceWithNodes(QStringLiteral("Kind|1"));
    registry.SetInstance(QStringLiteral("NameKind"), QStringLiteral("|2"), Variant(QStringLiteral("Anna")));
    registry.SetInstance(QStringLiteral("NameKind"), QStringLiteral("|1"), Variant(QStringLiteral("Ben")));
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Kind|1"));
    const MaskState after = MaskState::Now();
    // Each mask of the deleted instance gets its Ein call and then its Aus call. This covers the
    // instance, its sub-mask, the nested Inner|1| and InnerSub|1|.
    EXPECT_EQ(belege.calls, (QStringList{"Ein Kind|1", "Aus Kind|1", "Ein KindSub|1", "Aus KindSub|1", "Ein Inner|1|",
                                         "Aus Inner|1|", "Ein InnerSub|1|", "Aus InnerSub|1|"}));
    EXPECT_FALSE(registry.HasInstanceValue(QStringLiteral("NameKind"), QStringLiteral("|1")));
    EXPECT_FALSE(registry.HasInstanceValue(QStringLiteral("KindCheck"), QStringLiteral("|1")));
    EXPECT_EQ(registry.InstanceValue(QStringLiteral("NameKind"), QStringLiteral("|2")), Variant(QStringLiteral("Anna")));
    EXPECT_TRUE(LogLines().isEmpty()) << LogLines().join(QLatin1Char('\n')).toStdString();

    // The fixture is rebuilt from scratch, and Kind|2 is made on its own under the same key. The
    // deletion does not renumber the sibling, so both states must match.
    TearDown();
    SetUp();
    modMaske::MyBaumKnotenNewEntry(QStringLiteral("Kind"), QStringLiteral("Kind|2"));
    AddNode(QStringLiteral("Kind|2"), QStringLiteral("Kind"), MaskTree::tvwNext);
    AddNode(QStringLiteral("KindSub|2"), QStringLiteral("Kind|2"));
    EXPECT_EQ(after, MaskState::Now());
}

TEST_F(MaskRemovalTest, NestedInstanceGoesWithItsSubMaskOnly)
{
    const QString kind = AddInstance(QStringLiteral("Kind"));
    // Both nested instances are made from the template Inner|1| and get the suffixes |1|1 and |1|2
    // under the instance Kind|1.
    AddInstance(QStringLiteral("Inner|1|"), kind);
    AddInstance(QStringLiteral("Inner|1|1"), kind);
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Inner|1|1"));
    // The first 19 records are those loaded by the fixture. Only Inner|1|1 and its sub-mask are
    // gone; the nested template Inner|1| and the sibling Inner|1|2 stay.
    EXPECT_EQ(RecordNames().mid(19), (QStringList{"Kind|1", "KindSub|1", "Inner|1|", "InnerSub|1|", "Inner|1|2", "InnerSub|1|2"}));
    EXPECT_FALSE(modDaten::FelderAktiv.Exists(QStringLiteral("BetreuungKosten|1|1")));
    EXPECT_TRUE(modDaten::FelderAktiv.Exists(QStringLiteral("BetreuungKosten|1|2")));
}

TEST_F(MaskRemovalTest, RefusedRemovalsChangeNothing)
{
    NewInstanceWithNodes(QStringLiteral("Kind"));
    const MaskState before = MaskState::Now();
    // The field assignments are cleared so that the check in the loop sees only what the refused
    // removals would have assigned.
    registry.lets.clear();
    struct Case {
        const char* key;
        const char* warning;
    };
    const Case cases[] = {
        {"", "Warning in frmApplication.LoescheAlleDAtenZuMaske: leerer Parameter"},
        {"Kind|9", "Warning in modFormeln.LoescheMyBaumKnotenEintrag: zu löschendes Element existiert nicht."},
        // A mask of the mask database (here the template, whose sub-masks are records of the
        // database too) is never deleted.
        {"Kind", "Warning in modMaske.LoescheAlleDatenZuMaske: \"Kind\" ist keine Instanz und wird nicht gelöscht."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        modDaten::ErrorLog.Clear();
        modMaske::LoescheAlleDatenZuMaske(QString::fromUtf8(c.key));
        EXPECT_EQ(LogLines(), QStringList{QString::fromUtf8(c.warning)});
        EXPECT_EQ(MaskState::Now(), before);
        EXPECT_TRUE(registry.lets.isEmpty());
        EXPECT_TRUE(belege.calls.isEmpty());
    }
}

TEST_F(MaskRemovalTest, AFailingReceiptRemovalDoesNotStopTheRest)
{
    NewInstanceWithNodes(QStringLiteral("Kind"));
    // From here on, every Ein call raises error 75.
    belege.fail = true;
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Kind|1"));
    // Nineteen records means only the loaded ones are left, so the failures did not stop the
    // records from being removed.
    EXPECT_EQ(RecordNames().size(), 19);
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind|1")));
    EXPECT_EQ(modDaten::XA_MaskeSichtbar.Count(), 8);
    // One error line is written for each failing Ein call, four in all for Kind|1, KindSub|1,
    // Inner|1| and InnerSub|1|. The first one names Kind|1.
    ASSERT_EQ(LogLines().size(), 4);
    EXPECT_EQ(LogLines().front(),
              QStringLiteral("Error in modMaske.LoescheAlleDatenZuMaske: 75 - Fehler beim Zugriff auf Pfad/Datei - Kind|1"));
}

}  // namespace
