// Closing the main window: the save question first, then the offer of an update that waits in
// Updates/ToDo; a close the user cancels offers nothing. Every other window of the program closes
// with the main window, so that the program ends.

#include "MaskFensterFixture.h"

#include "clHelp.h"
#include "frmAssistent.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString kSpeichern = QStringLiteral("Die Daten wurden verändert. Wollen Sie diese vorher speichern?");
const QString kUpdate =
    QStringLiteral("Ein neues Update steht zur Installation bereit.\n\nMöchten Sie dieses Update jetzt installieren?");

TEST_F(MaskFensterTest, ClosingTheWindowOffersTheUpdateThatWaits)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    Zeigen();
    // The program folder, with a downloaded package in its queue.
    QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Updates/ToDo")));
    QFile paket(ordner.filePath(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz")));
    ASSERT_TRUE(paket.open(QIODevice::WriteOnly));
    paket.close();
    modMain::SetProgramFolder(ordner.path());

    modDaten::SetzeDatenGeaendert(true);
    prompts.AnswerMsgBox(prompt::vbCancel);
    fenster->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(prompts.asked()[0].text, kSpeichern);
    EXPECT_TRUE(fenster->isVisible()) << "Abbrechen keeps the program running, and offers no update";

    prompts.AnswerMsgBox(prompt::vbNo);
    prompts.AnswerMsgBox(prompt::vbNo);
    fenster->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 3);
    EXPECT_EQ(prompts.asked()[1].text, kSpeichern);
    EXPECT_EQ(prompts.asked()[2].text, kUpdate);
    EXPECT_EQ(prompts.asked()[2].style, prompt::vbYesNo | prompt::vbQuestion);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(paket.exists()) << "\"Nein\": the package waits for the next close";
}

// The windows of the program that are on screen, by their names.
QStringList Offen()
{
    QStringList namen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            namen << w->objectName();
    namen.sort();
    return namen;
}

// The wizard's summary has no owner: without its main window it kept the program running, with
// the lock that made the next start say "wird bereits ausgeführt". The help window goes too.
TEST_F(MaskFensterTest, ClosingTheWindowClosesTheWizardSummaryAndTheHelpAndEndsTheProgram)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    Zeigen();
    // The wizard closed with its close box, its values not taken: the summary opens beside.
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [&prompts] {
        if (auto* dlg = qobject_cast<frmAssistent*>(QApplication::activeModalWidget())) {
            prompts.AnswerMsgBox(prompt::vbNo);
            dlg->close();
        }
    });
    uhr.start();
    fenster->AktionAusfuehren(QStringLiteral("Mnu_Assistent"));
    uhr.stop();
    QPointer<QWidget> zusammenfassung = fenster->AssistentZusammenfassung();
    ASSERT_FALSE(zusammenfassung.isNull());
    ASSERT_EQ(zusammenfassung->parentWidget(), nullptr);
    ASSERT_TRUE(modMain::Help().RH_ShowHelp(fenster.get(), clHelp::HH_HELP_CONTEXT, 8000));
    ASSERT_EQ(Offen(), (QStringList{"frmApplication", "frmAssistentZf", "frmHilfe"}));

    // The close as the user's click comes: inside the program's event loop, which must end by
    // itself once its last window is gone. The guard only keeps a failing run from hanging.
    // The save question comes first ("Nein").
    prompts.AnswerMsgBox(prompt::vbNo);
    QTimer::singleShot(0, fenster.get(), [this] { fenster->close(); });
    bool haengt = false;
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [&haengt] {
        haengt = true;
        QCoreApplication::exit(1);
    });
    wache.start(60'000);
    const int rc = QApplication::exec();
    wache.stop();
    EXPECT_FALSE(haengt) << "the program runs on with " << Offen().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(rc, 0);
    ASSERT_FALSE(prompts.asked().isEmpty());
    EXPECT_EQ(prompts.asked().back().text, kSpeichern);
    EXPECT_EQ(Offen(), QStringList());
    EXPECT_TRUE(zusammenfassung.isNull()) << "the summary is gone, not only hidden";
}

}  // namespace
