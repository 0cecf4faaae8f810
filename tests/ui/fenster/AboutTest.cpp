// The about box: its snapshot lines, the title with the version and the reset gesture on OK.

#include "ScriptedPrompt.h"
#include "Settings.h"
#include "frmAbout.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The formatters take a SystemInfoDaten filled by hand, so the expected strings do not depend on
// the machine that runs the test.
TEST(AboutBox, SnapshotLines)
{
    modVonPallik::SystemInfoDaten s;
    s.ScreenWidth = 1920;
    s.ScreenHeight = 1080;
    s.ColourResolution = 32;
    s.FontCount = 250;
    s.TwipsPerPixelX = 15;
    s.TwipsPerPixelY = 15;
    s.ProcessorType = QStringLiteral("586");
    s.ProcessorCount = 4;
    s.OsText = QStringLiteral("Debian GNU/Linux 12");
    s.ServicePack = QStringLiteral("linux 6.1");
    EXPECT_EQ(frmAbout::Grafik(s), QStringLiteral("1920 x 1080 / 32 , Fonts: 250 , Twips: 15 x 15"));
    EXPECT_EQ(frmAbout::Prozessor(s), QStringLiteral("586 (4 Stück)"));
    EXPECT_EQ(frmAbout::System(s), QStringLiteral("Debian GNU/Linux 12 linux 6.1"));

    // The totals in gigabytes with one decimal, as a person reads them.
    s.PhysTotal = 25274490880LL;
    // Free memory is a quarter of the total, which gives 25,0%. 25274490880 / 1073741824 is about
    // 23.54, printed as 23,5 GB with a decimal comma. The page file is all free: 100,0% of 1,0 GB.
    s.PhysFree = 25274490880LL / 4;
    s.PageFileTotal = 1073741824LL;
    s.PageFileFree = 1073741824LL;
    EXPECT_EQ(frmAbout::Speicher(s), QStringLiteral("Phys: 25,0% / 23,5 GB  , Pagefile: 100,0% / 1,0 GB"));
    // A machine without swap: the part that has no total is left out.
    s.PageFileTotal = 0;
    s.PageFileFree = 0;
    EXPECT_EQ(frmAbout::Speicher(s), QStringLiteral("Phys: 25,0% / 23,5 GB"));
}

TEST(AboutBox, MeminfoIsReadIn64Bits)
{
    // SpeicherLesen fills the global SystemInfo from meminfo-style text whose figures are in kB.
    modVonPallik::SpeicherLesen(QStringLiteral("MemTotal:       16303012 kB\nMemFree:  100 kB\n"
                                               "MemAvailable:    8151506 kB\nSwapTotal:  0 kB\nSwapFree: 0 kB\n"));
    // 16303012 kB × 1024 is 16694284288 bytes, above the 4294967295 that 32 unsigned bits hold.
    // The free figure comes from MemAvailable, not from the 100 kB of MemFree.
    EXPECT_EQ(modVonPallik::SystemInfo.PhysTotal, 16303012LL * 1024);
    EXPECT_EQ(modVonPallik::SystemInfo.PhysFree, 8151506LL * 1024);
    EXPECT_EQ(modVonPallik::SystemInfo.PageFileTotal, 0);
}

// Points the program folder at the shipped data and installs scripted answers in place of message
// boxes. It also seeds FormToShow with 7, and TearDown removes all three again.
class AboutFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        prompt::Install(&prompts);
        vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow"), QStringLiteral("7"));
    }
    void TearDown() override
    {
        prompt::Install(nullptr);
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        modMain::SetProgramFolder(QString());
    }
    static QString FormToShow()
    {
        // The '-' fallback tells a missing key apart from one that is stored empty.
        return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow"), QStringLiteral("-"));
    }
    prompt::ScriptedPrompt prompts;
};

TEST_F(AboutFenster, OpensFromTheMenuFilledAndShiftRightClickResets)
{
    frmApplication w;
    bool gesehen = false;
    // trigger opens the about box modally and blocks in its own event loop, so the checks run from
    // a timer queued beforehand. gesehen proves the timer actually found the dialog. An ASSERT
    // inside the lambda leaves only the lambda.
    QTimer::singleShot(50, [&] {
        auto* d = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gesehen = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Über das Programm"));
        EXPECT_EQ(d->labCaptionX->text(), QStringLiteral("Pellinor 2015 (V15.0.0)"));
        EXPECT_TRUE(d->Text1->toPlainText().startsWith(QStringLiteral("Autoren:\n    ")));
        EXPECT_TRUE(d->lblEmail->text().startsWith(QStringLiteral("Email: ")));
        EXPECT_TRUE(d->labHinweis->text().endsWith(QStringLiteral(" 2015")));
        EXPECT_FALSE(d->labGrafik->text().isEmpty());

        // A plain right click does nothing; Shift + right click asks, No keeps the setting.
        QTest::mouseClick(d->cmd_OK, Qt::RightButton);
        EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
        // Each answer is queued before the click that asks for it.
        prompts.AnswerMsgBox(prompt::vbNo);
        QTest::mouseClick(d->cmd_OK, Qt::RightButton, Qt::ShiftModifier);
        EXPECT_EQ(FormToShow(), QStringLiteral("7"));
        prompts.AnswerMsgBox(prompt::vbYes);
        QTest::mouseClick(d->cmd_OK, Qt::RightButton, Qt::ShiftModifier);
        // The result is empty, not the '-' fallback, so Yes stores an empty value rather than
        // deleting the key.
        EXPECT_EQ(FormToShow(), QString());
        EXPECT_TRUE(d->isVisible());
        // Only the two Shift clicks asked; the plain right click asked nothing.
        ASSERT_EQ(prompts.asked().size(), 2);
        EXPECT_EQ(prompts.asked()[0].text,
                  QStringLiteral("Wollen Sie wirklich die Einstellung bezüglich des zuletzt geöffneten Formulars rücksetzen?"));
        EXPECT_EQ(prompts.asked()[0].style, prompt::vbYesNo | prompt::vbQuestion);
        // The left click closes the dialog, which lets trigger return.
        QTest::mouseClick(d->cmd_OK, Qt::LeftButton);
    });
    w.Aktion(QStringLiteral("Mnu_UeberdasProgramm"))->trigger();
    EXPECT_TRUE(gesehen);
}

}  // namespace
