// Closing the main window: the save question first, then the offer of an update that waits in
// Updates/ToDo; a close the user cancels offers nothing.

#include "MaskFensterFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
