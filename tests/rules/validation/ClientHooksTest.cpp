// New and Open of a client rebuild the enable states through the rules: a new client gets the
// start's states, an opened one the states its stored data calls for.

#include "LoadFixture.h"
#include "MaskTree.h"
#include "modMandant.h"

#include <QTemporaryDir>

namespace {

TEST_F(LoadFixture, NewAndOpenRebuildTheStates)
{
    Enter({"U30Umbuchung=1", "Eheg=1", "famstand=Ledig"});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kunde.qdr"));
    ASSERT_TRUE(modMandant::SpeichernUnter(path));

    modMandant::Mandant_Neu(false);
    EXPECT_EQ(States({"U30UeberAbgKonto", "TitelEheg", "famstandseit", "TbBetrag"}), "0 0 0 1");

    ASSERT_TRUE(modMandant::Mandant_Oeffnen(path));
    EXPECT_EQ(States({"U30UeberAbgKonto", "TitelEheg", "famstandseit", "U30UeberrKonto"}), "1 1 0 0");
    EXPECT_FALSE(modDaten::LadeVorgang);
    modMandant::Freigeben();   // the open file's lock goes before its folder
}

// Opening a client with businesses shows them by their instance nodes; the rebuild adds the
// masks of the business switch that are missing, but no blank template business beside them.
TEST_F(LoadFixture, OpeningAddsNoTemplateBesideTheInstances)
{
    Enter({"HabeEinkBetriebl=1", "BetriebName|1=Tischlerei", "BetriebGewerbeCheck|1=1"});
    const MaskTree& baum = modDaten::MaskenBaum();
    ASSERT_TRUE(baum.Exists(QStringLiteral("Betrieb|1")));
    ASSERT_FALSE(baum.Exists(QStringLiteral("Betrieb")));
    Open();
    EXPECT_FALSE(baum.Exists(QStringLiteral("Betrieb")));
    EXPECT_TRUE(baum.Exists(QStringLiteral("Betrieb|1")));
    EXPECT_TRUE(baum.Exists(QStringLiteral("P11aMaske")));
}

}  // namespace
