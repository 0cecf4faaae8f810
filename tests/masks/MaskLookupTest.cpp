// Seen flags, the mask of a control in the mask database, and the field store's view of the
// masks.

#include "MaskDatabase.h"
#include "MaskDirectory.h"
#include "MaskFixture.h"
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
    for (BaumKnoten& r : modDaten::MyBaumKnoten)
        r.WasSeen = true;
    modMaske::WasSeenLoeschen();
    for (const BaumKnoten& r : modDaten::MyBaumKnoten)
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
    EXPECT_THROW(modDaten::Masken->RecordName(19 + 12), vb::VbError);   // the spare is no record
}

}  // namespace
