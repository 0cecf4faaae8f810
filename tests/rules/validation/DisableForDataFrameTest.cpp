// The frame of the rebuild: its error rule and the mask switches.

#include "LoadFixture.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "clsEingabefelder.h"
#include "clsSAF.h"

namespace {

// A statement that fails is logged and the rebuild goes on with the next one; the caller sees
// no error.
TEST_F(LoadFixture, AFailingStatementIsLoggedAndTheNextOneRuns)
{
    Enter({"Eheg=1"});
    modDaten::SAF.reset();
    AllesAktiv();
    EXPECT_NO_THROW(modValidation::DisableForData());
    const QStringList errors = LogLines().filter(QStringLiteral("Error in modValidation.DisableForData: "));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.front(), QStringLiteral("Error in modValidation.DisableForData: 91 - ")
                                  + vb::ErrorText(vb::ErrObjectNotSet));
    // Rule 8 after the failing rule 7 ran, and so did the last block.
    EXPECT_EQ(States({"MehrkindzuE", "TitelEheg", "KZ775"}), "0 1 0");
}

// Opening keeps the masks of the account and receipt boxes that are set, with their data, and
// takes out those of boxes that are not. It used to take them all out, deleting the stored
// receipts of every client that had them.
TEST_F(LoadFixture, ReceiptMasksOfSetBoxesStay)
{
    Enter({"HabeEinkBetriebl=1", "BetriebName|1=Hof", "BetriebLuFCheck|1=1", "BetriebName|2=Praxis",
           "BetriebSaCheck|2=1", "HabeEinkLfEARechnung=1", "HabeEinkLfEABelege=1"});
    MaskTree& tree = modDaten::MaskenBaum();
    ASSERT_TRUE(tree.Exists(QStringLiteral("LFAbschreib")));
    // The self-employment receipts mask is there, its box is not set.
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkSaEABelege"), true);
    ASSERT_TRUE(tree.Exists(QStringLiteral("SAAbschreib")));
    Open();
    EXPECT_TRUE(tree.Exists(QStringLiteral("LFAbschreib")));
    EXPECT_FALSE(tree.Exists(QStringLiteral("SAAbschreib")));
    EXPECT_TRUE(modDaten::AktuelleEingabefelder().HabeEinkLfEABelege);
}

// Business income set: its masks are added where they are missing.
TEST_F(LoadFixture, BusinessIncomeAddsItsMasks)
{
    Enter({"HabeEinkBetriebl=1"});
    modDaten::MaskenBaum().Remove(QStringLiteral("NaverMaske"));
    ASSERT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("NaverMaske")));
    Open();
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("NaverMaske")));
}

}  // namespace

namespace {

// Without a registry every block fails at its start; each is logged and the caller sees no error.
TEST_F(LoadFixture, WithoutARegistryEachBlockIsLogged)
{
    modDaten::Eingabefelder = nullptr;
    EXPECT_NO_THROW(modValidation::DisableForData());
    EXPECT_GE(LogLines().filter(QStringLiteral("Error in modValidation.DisableForData: 91 - ")).size(), 7);
}

}  // namespace
