// Pictures of the update's windows on a real X server, when PELLINOR_SCREENSHOT_DIR names a folder:
// the settings dialog, the starter's window, the help's search page and the download's status.

#include "Bildschirmfoto.h"
#include "Programmordner.h"
#include "ScriptedPrompt.h"
#include "Testserver.h"
#include "clHelp.h"
#include "dlgUpdate.h"
#include "frmDownload.h"
#include "frmUpdates.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

TEST(UpdateBildschirmfotos, Fenster)
{
    // Whether pictures are taken at all is decided here; when the helper is inactive the test
    // skips before any window, prompt or server is made.
    const Bildschirmfoto foto;
    if (!foto.Aktiv())
        GTEST_SKIP() << "PELLINOR_SCREENSHOT_DIR is not set";
    Programmordner programm;
    prompt::ScriptedPrompt antworten;
    // The scripted prompt stays installed for the whole test, so message boxes raised by the
    // windows take their answers from its queue.
    prompt::ScopedPrompt scope(antworten);
    {
        // Each window lives in its own block, so it is destroyed before the next one is shown and
        // photographed.
        dlgUpdate dlg;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        // The picture is taken only after the window is exposed, so it shows drawn content rather
        // than an empty frame.
        foto(dlg, "update_dlgUpdate.png", 300);
    }
    {
        frmUpdates fenster(programm.Pfad(QStringLiteral("Pelnor15")), programm.Ordner(),
                           programm.Pfad(QStringLiteral("Updates/ToDo")), TestOeffentlich());
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        foto(fenster, "update_frmUpdates.png", 300);
    }
    {
        modMain::Help().InitHelp(QStringLiteral(PELLINOR_PROGRAM_DIR "/html"));
        modMain::Help().RH_ShowHelp(nullptr, clHelp::HH_DISPLAY_SEARCH, 0);
        // Typing the term and then pressing Return in the search field runs the search, so the
        // picture shows its results.
        QTest::keyClicks(modMain::Help().Suchfeld(), QStringLiteral("Lieferant"));
        QTest::keyClick(modMain::Help().Suchfeld(), Qt::Key_Return);
        foto(*modMain::Help().Fenster(), "hilfe_suche.png", 300);
        // The window the help object handed out is deleted here, so it does not outlive this
        // block.
        delete modMain::Help().Fenster();
    }
    {
        // Without a notification area the main window's status bar tells the download's state.
        Testserver server;
        // The payload is 300 KiB, large enough that the download reports progress before it is
        // done.
        server.Lege(QStringLiteral("paket"), QByteArray(300 * 1024, 'p'));
        QMainWindow haupt;
        haupt.setObjectName(QStringLiteral("frmApplication"));
        haupt.resize(640, 200);
        haupt.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
        modUpdate::DownloadAuftrag auftrag;
        auftrag.url = server.Adresse(QStringLiteral("langsam/paket"));
        auftrag.ziel = programm.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"));
        auftrag.paket.name = QStringLiteral("SP3");
        auftrag.caDatei = TestCa();
        frmDownload download;
        bool fotografiert = false;
        // Only the first tooltip ending in the percentage text takes a picture. The flag keeps
        // later tooltips from taking more, and cancelling right after ends the download without
        // waiting for the rest.
        QObject::connect(&download, &frmDownload::TooltipGeaendert, [&](const QString& t) {
            if (!fotografiert && t.endsWith(QLatin1String("% heruntergeladen"))) {
                fotografiert = true;
                foto(haupt, "update_status.png", 300);
                download.Abbrechen();
            }
        });
        // The answer for the message box the download raises is queued before the download starts.
        antworten.AnswerMsgBox(prompt::vbOK);
        download.Download(auftrag);
        // Fails when no percentage tooltip arrived before the download returned.
        EXPECT_TRUE(fotografiert);
    }
}

}  // namespace
