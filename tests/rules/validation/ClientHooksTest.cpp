// New and Open of a client rebuild the enable states through the rules: a new client gets the
// start's states, an opened one the states its stored data calls for.

#include "LoadFixture.h"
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
    modDaten::Reset();   // releases the open file before its folder goes
}

}  // namespace
