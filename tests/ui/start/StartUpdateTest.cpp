// The program's whole start with the automatic update check due: the main window is on screen,
// painted and waiting for the user before the check's first request reaches the (local) server.

#include "ScriptedPrompt.h"
#include "Pruefung.h"
#include "QtPrompt.h"
#include "Settings.h"
#include "Start.h"
#include "Testserver.h"
#include "UpdateDaten.h"
#include "UpdateOrte.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Counts the paint events of the main window.
class Maler : public QObject {
public:
    // Read inside the offline callback, so a count above zero there shows the main window was
    // painted before the update check went out.
    int bilder = 0;

protected:
    // Only paint events of an frmApplication are counted. The base result is returned, so every
    // event still reaches the window unchanged.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && qobject_cast<frmApplication*>(o) != nullptr)
            ++bilder;
        return QObject::eventFilter(o, e);
    }
};

// modMain::Main builds its own main window, so the test finds it among the top-level widgets. This
// returns null until that window exists.
frmApplication* Hauptfenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmApplication*>(w))
            return f;
    return nullptr;
}

TEST(StartUndUpdate, TheMainWindowShowsBeforeTheAutomaticChecksFirstRequest)
{
    // A program folder of its own: the build's files, with a bts.dll whose settings ask for a
    // check at every start.
    QTemporaryDir ordner;
    const QDir bin(QStringLiteral(PELLINOR_PROGRAM_DIR));
    // The program folder gets symbolic links to the build's entries. bts.dll is copied instead,
    // because writing through a link would change the build's own file. The entry d and any .log
    // files are left out.
    for (const QString& name : bin.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name == QLatin1String("bts.dll") || name == QLatin1String("d") || name.endsWith(QLatin1String(".log")))
            continue;
        ASSERT_TRUE(QFile::link(bin.filePath(name), QDir(ordner.path()).filePath(name))) << name.toStdString();
    }
    const QString bts = QDir(ordner.path()).filePath(QStringLiteral("bts.dll"));
    ASSERT_TRUE(QFile::copy(bin.filePath(QStringLiteral("bts.dll")), bts));
    // Makes the copy writable by its owner before SchreibeUpdateDaten writes into it.
    QFile::setPermissions(bts, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Kept so the end of the test can restore the program folder.
    const QString vorher = modMain::ProgramFolder();
    modMain::SetProgramFolder(ordner.path());
    QString fehler;
    ASSERT_TRUE(update::SchreibeUpdateDaten(bts, 0, true, fehler)) << fehler.toStdString();

    Testserver server;
    const QByteArray definitionen = "<Updates/>";
    server.Lege(QStringLiteral("updates.xml"), definitionen);
    // The signature is made with the test's private key. The check verifies it with
    // TestOeffentlich(), passed in through weise.update.schluessel.
    server.Lege(QStringLiteral("updates.xml.sig"), updater::Signieren(definitionen, TestPrivat()));
    vb::SaveSetting(modMain::kAppName, update::kUpdateSection, QStringLiteral("Definitionen"),
                    server.Adresse(QStringLiteral("updates.xml")));
    vb::SaveSetting(modMain::kAppName, update::kUpdateSection, QStringLiteral("Downloadseite"),
                    server.Adresse(QStringLiteral("dl.asp")));
    // "0" turns the start screen off, so no start dialog stands between the main window and the
    // check.
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Startbildschirm"), QStringLiteral("0"));

    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt aktiv(prompts);
    QtPrompt fenster;
    Maler maler;
    struct {
        bool gerufen = false, sichtbar = false, freigelegt = false, modal = true;
        int bilder = 0;
        QStringList anfragen;
    } beimStart;
    // A zero splash and no event loop let Main return to the test once the start and the check
    // have run, instead of waiting for the user.
    modMain::StartWeise weise;
    weise.splash = std::chrono::milliseconds(0);
    weise.ereignisschleife = false;
    // Called once the window exists; it hooks the paint counter onto the main window. A null
    // window is skipped.
    weise.bereit = [&maler] {
        if (frmApplication* f = Hauptfenster())
            f->installEventFilter(&maler);
    };
    weise.update.caDatei = TestCa();
    weise.update.schluessel = TestOeffentlich();
    // Asked just before the check goes out: how things stand at that moment.
    weise.update.offline = [&] {
        frmApplication* f = Hauptfenster();
        beimStart.gerufen = true;
        beimStart.sichtbar = f != nullptr && f->isVisible();
        beimStart.freigelegt = f != nullptr && f->windowHandle() != nullptr && f->windowHandle()->isExposed();
        beimStart.modal = QApplication::activeModalWidget() != nullptr;
        beimStart.bilder = maler.bilder;
        beimStart.anfragen = server.Anfragen();
        return false;
    };
    const int rc = modMain::Main(fenster, weise);

    EXPECT_EQ(rc, 0);
    ASSERT_TRUE(beimStart.gerufen) << "the automatic check ran";
    EXPECT_TRUE(beimStart.sichtbar);
    EXPECT_TRUE(beimStart.freigelegt);
    EXPECT_GT(beimStart.bilder, 0) << "the window was painted first";
    EXPECT_FALSE(beimStart.modal) << "nothing held the window";
    // No request may have reached the server at the snapshot. Afterwards the first one must be the
    // definitions file.
    EXPECT_TRUE(beimStart.anfragen.isEmpty()) << beimStart.anfragen.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(server.Anfragen().isEmpty());
    EXPECT_TRUE(server.Anfragen().front().startsWith(QStringLiteral("GET /updates.xml "))) << "then the check went out";
    // The empty "<Updates/>" definitions produce exactly one message, the one saying that no
    // updates were found.
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(prompts.asked().value(0).text, QStringLiteral("Es wurden keine verfügbaren Updates gefunden."));

    // Removes the settings this test wrote and restores the program folder. QTemporaryDir deletes
    // its folder when it goes out of scope.
    vb::DeleteSetting(modMain::kAppName, update::kUpdateSection);
    vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
    modMain::SetProgramFolder(vorher);
    modDaten::Reset();
}

}  // namespace
