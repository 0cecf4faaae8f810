// The main window's place and size across starts, on a real X server under openbox: the window
// manager frames the window only after it is shown, which is where a window that took its frame
// for its own size grew at every start.

#include "Fensterbild.h"
#include "Fensterplatz.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "Start.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "frmStartL.h"
#include "frmStartWizard.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class FensterplatzUnterOpenbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fensterbild::UnterFenstermanager())
            GTEST_SKIP() << "only on an X server with a window manager (tests/support/mit_openbox.sh)";
        prompt::Install(&prompts);
        vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Startbildschirm"), QStringLiteral("0"));
    }
    void TearDown() override
    {
        prompt::Install(nullptr);
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        vb::DeleteSetting(modMain::kAppName, QStringLiteral("frmApplication"));
    }

    // One start of the program as far as the main window goes: the start sequence, the window
    // shown and framed; returns its frame.
    QRect Starten(const char* bild)
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        modMain::CreateProgramObjects();
        modDaten::ErrorLog.SetFolder(QString());
        fenster = std::make_unique<frmApplication>();
        frmStartL splash;
        EXPECT_TRUE(modMain::StartFormLoad(splash, *fenster, 0ms));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return fenster->frameGeometry().size() != fenster->geometry().size(); }, 5000));
        QTest::qWait(300);
        fensterbild::Speichern(fenster.get(), bild);
        return fenster->frameGeometry();
    }
    void Beenden()
    {
        EXPECT_TRUE(fenster->close());
        fenster.reset();
        modMandant::Freigeben();
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }

    prompt::ScriptedPrompt prompts;
    std::unique_ptr<frmApplication> fenster;
};

TEST_F(FensterplatzUnterOpenbox, ThreeStartsKeepPlaceAndSize)
{
    fensterplatz::Setzen(QStringLiteral("frmApplication"), "1500|1200", "16500|12000");
    for (const char* bild : {"hauptfenster-start1", "hauptfenster-start2", "hauptfenster-start3"}) {
        SCOPED_TRACE(bild);
        EXPECT_EQ(Starten(bild), QRect(100, 80, 1100, 800));
        Beenden();
        EXPECT_EQ(fensterplatz::Pos(QStringLiteral("frmApplication")), QStringLiteral("1500|1200"));
        EXPECT_EQ(fensterplatz::Groesse(QStringLiteral("frmApplication")), QStringLiteral("16500|12000"));
    }
}

// Saved on a larger screen, or partly beyond its edge: the window opens whole on this one.
TEST_F(FensterplatzUnterOpenbox, AWindowNeverOpensLargerThanTheScreenOrBeyondItsEdge)
{
    struct Fall {
        const char* pos;
        const char* groesse;
    };
    for (const Fall& f : {Fall{"0|0", "24000|18000"}, Fall{"6000|4500", "16500|12000"}}) {
        SCOPED_TRACE(f.groesse);
        fensterplatz::Setzen(QStringLiteral("frmApplication"), f.pos, f.groesse);
        const QRect rahmen = Starten("hauptfenster-zu-gross");
        const QRect frei = fenster->screen()->availableGeometry();
        EXPECT_TRUE(frei.contains(rahmen)) << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x"
                                           << rahmen.height() << " on " << frei.width() << "x" << frei.height();
        Beenden();
    }
}

// The first start, with no place saved: the start screen stands centred over the main window.
TEST_F(FensterplatzUnterOpenbox, TheStartScreenIsCentredOverTheMainWindowOnTheFirstStart)
{
    vb::DeleteSetting(modMain::kAppName, QStringLiteral("frmApplication"));
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Startbildschirm"), QStringLiteral("1"));
    modDaten::Reset();
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    modMain::CreateProgramObjects();
    modDaten::ErrorLog.SetFolder(QString());
    fenster = std::make_unique<frmApplication>();
    QPoint mitteStart;
    QPoint mitteFenster;
    QTimer uhr;
    uhr.setInterval(20);
    int wartend = 0;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        auto* start = qobject_cast<frmStartWizard*>(QApplication::activeModalWidget());
        if (start == nullptr || !start->isVisible())
            return;
        // The window manager's frame, waited for a while only: a screen it never frames is
        // measured as it stands instead of holding the start for good.
        if (start->frameGeometry().size() == start->geometry().size() && ++wartend < 250)
            return;
        uhr.stop();
        QTest::qWait(300);
        fensterbild::Speichern(start, "startbildschirm-erster-start");
        mitteStart = start->frameGeometry().center();
        mitteFenster = fenster->frameGeometry().center();
        start->reject();
    });
    uhr.start();
    frmStartL splash;
    ASSERT_TRUE(modMain::StartFormLoad(splash, *fenster, 0ms));
    ASSERT_FALSE(mitteStart.isNull());
    EXPECT_LE((mitteStart - mitteFenster).manhattanLength(), 30)
        << mitteStart.x() << "," << mitteStart.y() << " over " << mitteFenster.x() << "," << mitteFenster.y();
    Beenden();
}

}  // namespace
