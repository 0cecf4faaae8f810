/*
 * Starts the application model from the build's program folder and shows the main window, checking
 * its title and the first tree entries. A second test points the program folder at a path with no
 * masks, and expects the start to fail with one prompt that names vareri.dll. The fixture resets
 * modDaten and sets the program folder before each test, and clears both afterwards.
 */
#include "MaskData.h"
#include "MaskTree.h"
#include "ScriptedPrompt.h"
#include "RegistryAccess.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        // The program folder of the build, with the mask database the build made.
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    }
    void TearDown() override
    {
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
};

TEST_F(MainWindowTest, StartsWithTheMasksOfTheProgramFolder)
{
    ASSERT_TRUE(modMain::StartModel());
    EXPECT_NO_THROW(modDaten::AktuelleEingabefelderGeprueft());

    frmApplication window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellinor 2015"));

    // The tree shows the masks in their order, starting with the start page.
    const QAbstractItemModel* model = window.trvTree()->model();
    ASSERT_GE(model->rowCount(), 3);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Start"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("Persönliche Daten"));
}

TEST_F(MainWindowTest, AProgramFolderWithoutMasksDoesNotStart)
{
    prompt::ScriptedPrompt prompts;
    // For this scope the prompts are recorded in the scripted object, so the failure message can
    // be checked by its text.
    prompt::ScopedPrompt scope(prompts);
    modMain::SetProgramFolder(QStringLiteral("/nonexistent"));
    EXPECT_FALSE(modMain::StartModel());
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked()[0].text.contains(QStringLiteral("vareri.dll")));
}

}  // namespace
