// Seen flags, the mask of a control in the mask database, and the field store's view of the
// masks.

#include "MaskDatabase.h"
#include "MaskDirectory.h"
#include "MaskFixture.h"
#include "MaskTable.h"
#include "MaskKeys.h"
#include "SeenFlags.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

namespace {

class MaskLookupTest : public MaskFixture {
protected:
    void SetUp() override
    {
        MaskFixture::SetUp();
        Load();
    }
};

TEST_F(MaskLookupTest, GetMaskeZuFeld)
{
    const std::pair<const char*, const char*> cases[] = {
        {"HabeWbk", "PersDaten"},
        {"NameKind", "Kind"},
        {"lblHinweis", "PersDaten"},
        {"AltesFeld", "PersDaten"},   // the database holds every row, loaded or not
        {"NameKind|1", ""},           // instance names are not in the database
        {"namekind", ""},
        {"Gibtsnicht", ""},
        {"O'Brien", ""},              // an apostrophe is only a character of the name
        {"x' OR '1'='1", ""},
    };
    for (const auto& [name, mask] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(modMaske::GetMaskeZuFeld(QString::fromUtf8(name)), QString::fromUtf8(mask));
    }
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST_F(MaskLookupTest, GetMaskeZuFeldWithoutDatabaseRaisesAndClosesItsConnection)
{
    QTemporaryDir empty;
    modMain::SetProgramFolder(empty.path());
    try {
        modMaske::GetMaskeZuFeld(QStringLiteral("HabeWbk"));
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 3049);
        EXPECT_TRUE(e.description().contains(QStringLiteral("vareri.dll"))) << e.description().toStdString();
    }
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST_F(MaskLookupTest, WasSeenLoeschenClearsEveryRecord)
{
    for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i)
        modDaten::Maskentabelle().SetzeGesehen(i, true);
    modMaske::WasSeenLoeschen();
    for (const BaumKnoten& r : modDaten::Maskentabelle())
        EXPECT_FALSE(r.WasSeen) << r.Name.toStdString();
}

TEST_F(MaskLookupTest, FieldStoreFindsInstancesThroughTheDirectory)
{
    for (int n = 1; n <= 3; ++n) {
        const QString key = AddInstance(n == 1 ? QStringLiteral("Kind") : QStringLiteral("Kind|1"));
        if (n != 2)
            AddNode(key, QStringLiteral("Kind"), MaskTree::tvwNext);
    }
    // Instances are the tree's nodes (Kind|2 has none), without the template.
    EXPECT_EQ(MaskInstances::InstanceKeys(QStringLiteral("Kind")).Items(), (QStringList{"|1", "|3"}));
    EXPECT_EQ(MaskInstances::MaskOfField(QStringLiteral("NameKind"), Qt::CaseSensitive), QStringLiteral("Kind"));
    EXPECT_EQ(modDaten::Masken->ControlVariable(modDaten::Masken->FindRecord(QStringLiteral("Kind|3")), 0),
              QStringLiteral("NameKind|3"));
    EXPECT_EQ(modDaten::Masken->RecordCount(), 19 + 12);
    EXPECT_THROW(modDaten::Masken->RecordName(19 + 12), vb::VbError);   // behind the last record
}

// The mask of a field is found through an index of the masks' fields; it answers as the walk over
// every control did while instances come and go and records are removed before and behind the
// indexed ones.
TEST_F(MaskLookupTest, TheMaskOfAFieldFollowsTheTableAsItChanges)
{
    struct Fall {
        const char* feld;
        Qt::CaseSensitivity cs;
        const char* vorher;   // before the changes
        const char* nachher;  // after them
    };
    const Fall faelle[] = {
        {"NameKind", Qt::CaseSensitive, "Kind", "Kind"},
        {"namekind", Qt::CaseInsensitive, "Kind", "Kind"},
        {"namekind", Qt::CaseSensitive, "", ""},
        {"HabeWbk", Qt::CaseSensitive, "PersDaten", ""},     // its mask's record goes
        {"habewbk", Qt::CaseInsensitive, "PersDaten", ""},
        {"BetreuungKosten", Qt::CaseSensitive, "Inner", "Inner"},
        {"NameKind|2", Qt::CaseSensitive, "Kind", ""},       // its instance goes
        {"NameKind|3", Qt::CaseInsensitive, "Kind", "Kind"},
        {"Gibtsnicht", Qt::CaseInsensitive, "", ""},
        {"", Qt::CaseSensitive, "Start", "Start"},            // the first control without a field
    };
    for (int n = 1; n <= 3; ++n)
        AddInstance(n == 1 ? QStringLiteral("Kind") : QStringLiteral("Kind|1"));
    const auto maske = [](const Fall& f) { return MaskInstances::MaskOfField(QString::fromLatin1(f.feld), f.cs); };
    for (const Fall& f : faelle)
        EXPECT_EQ(maske(f), QString::fromLatin1(f.vorher)) << f.feld;

    modDaten::Maskentabelle().Entfernen(modMaske::ErmittleBKArrInd(QStringLiteral("Kind|2")));
    modDaten::Maskentabelle().Entfernen(modMaske::ErmittleBKArrInd(QStringLiteral("PersDaten")));
    for (const Fall& f : faelle)
        EXPECT_EQ(maske(f), QString::fromLatin1(f.nachher)) << f.feld;
}

}  // namespace
