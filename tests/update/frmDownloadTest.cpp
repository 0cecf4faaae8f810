// The download window: its state in the status bar (no notification area offscreen), the
// definitions kept beside the package, the install question, and the error box.

#include "Programmordner.h"
#include "ScriptedPrompt.h"
#include "Pruefung.h"
#include "Testserver.h"
#include "frmDownload.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window is named frmApplication and shown, because the tests read its status bar and its
// visibility. The server offers the package under newsid-30, and the job's target, hash and size
// all describe that same body.
struct Aufbau {
    Programmordner ordner;
    Testserver server;
    QMainWindow haupt;
    // 100 * 1024 = 102400 bytes. Its SHA-256 and this byte count go into the package data below.
    QByteArray paket = QByteArray(100 * 1024, 'p');
    modUpdate::DownloadAuftrag auftrag;
    Aufbau()
    {
        haupt.setObjectName(QStringLiteral("frmApplication"));
        haupt.show();
        server.Lege(QStringLiteral("newsid-30"), paket);
        auftrag.url = server.Adresse(QStringLiteral("dl.asp?code=&newsID=30&mode=new"));
        auftrag.ziel = ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"));
        // The result of PaketAngaben is dereferenced without a check, so these four values must
        // produce package data.
        auftrag.paket = *updater::PaketAngaben(QStringLiteral("SP3"), QStringLiteral("30"), updater::Sha256(paket),
                                               QString::number(paket.size()));
        auftrag.definitionen = "<Updates/>";
        auftrag.signatur = "sig";
        auftrag.caDatei = TestCa();
    }
};

TEST(frmDownload, ShowsItsStateKeepsTheDefinitionsAndYesClosesTheMainWindow)
{
    Aufbau a;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a.haupt));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    antworten.AnswerMsgBox(prompt::vbYes);
    frmDownload fenster;
    QStringList zustaende;
    // Every state the window reports is collected in order. A non-empty state must already be the
    // main window's status bar message when the signal arrives.
    QObject::connect(&fenster, &frmDownload::TooltipGeaendert, [&](const QString& t) {
        zustaende << t;
        if (!t.isEmpty())
            EXPECT_EQ(a.haupt.statusBar()->currentMessage(), t);
    });
    fenster.Download(a.auftrag);
    // The first state is empty, and a cleared state is not compared with the status bar.
    EXPECT_EQ(zustaende, (QStringList{QString(), QStringLiteral("Verbinden zum Download-Server"),
                                      QStringLiteral("64 % heruntergeladen"), QStringLiteral("100 % heruntergeladen")}));
    EXPECT_EQ(LiesDatei(a.auftrag.ziel), a.paket);
    // The definitions and their signature are written beside the package, named after the target's
    // base name Pelnor_SP3 with .xml and .xml.sig.
    EXPECT_EQ(LiesDatei(a.ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.xml"))), QByteArray("<Updates/>"));
    EXPECT_EQ(LiesDatei(a.ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.xml.sig"))), QByteArray("sig"));
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].text,
              QStringLiteral("Ein neues Update steht zur Installation bereit. Möchten Sie dieses Update jetzt "
                             "installieren?\n\nBitte beachten Sie, dass dazu der Pellinor automatisch beendet wird."));
    // Answering Yes hides the main window and leaves its status bar empty.
    EXPECT_FALSE(a.haupt.isVisible());
    EXPECT_TRUE(a.haupt.statusBar()->currentMessage().isEmpty());
}

TEST(frmDownload, NoKeepsThePackageAndTheProgramRunning)
{
    Aufbau a;
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    antworten.AnswerMsgBox(prompt::vbNo);
    frmDownload fenster;
    // No leaves the downloaded file at its target and keeps the main window visible.
    fenster.Download(a.auftrag);
    EXPECT_TRUE(QFileInfo::exists(a.auftrag.ziel));
    EXPECT_TRUE(a.haupt.isVisible());
}

TEST(frmDownload, AnIncompleteTransferShowsTheErrorBoxAndLeavesNoPackage)
{
    Aufbau a;
    // The weniger route delivers an incomplete transfer. Only the error box is asked, the package
    // and the definitions are removed, and the main window stays.
    a.auftrag.url = a.server.Adresse(QStringLiteral("weniger/newsid-30"));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    frmDownload fenster;
    fenster.Download(a.auftrag);
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].title, QStringLiteral("Fehler in frmDownload.Download"));
    EXPECT_TRUE(antworten.asked()[0].text.startsWith(QStringLiteral("Fehler beim Download des Updates")));
    EXPECT_TRUE(antworten.asked()[0].text.contains(QStringLiteral("konnte nicht vollständig heruntergeladen werden")));
    EXPECT_FALSE(QFileInfo::exists(a.auftrag.ziel));
    EXPECT_FALSE(QFileInfo::exists(a.ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.xml"))));
    EXPECT_TRUE(a.haupt.isVisible());
}

TEST(frmDownload, CancelFromItsMenuTellsTheDownloadFailed)
{
    Aufbau a;
    a.auftrag.url = a.server.Adresse(QStringLiteral("langsam/newsid-30"));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    frmDownload fenster;
    // Cancelling from inside the connecting state makes Abbrechen run while the slow transfer is
    // still under way.
    QObject::connect(&fenster, &frmDownload::TooltipGeaendert, [&](const QString& t) {
        if (t == QLatin1String("Verbinden zum Download-Server"))
            fenster.Abbrechen();
    });
    fenster.Download(a.auftrag);
    ASSERT_EQ(antworten.asked().size(), 1);
    // A cancel gets only the general failure text, with no reason appended, and no package is left
    // behind.
    EXPECT_EQ(antworten.asked()[0].text,
              QStringLiteral("Fehler beim Download des Updates.\n\nBitte probieren Sie es später noch einmal."));
    EXPECT_FALSE(QFileInfo::exists(a.auftrag.ziel));
}

}  // namespace
