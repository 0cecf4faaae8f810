// The offer of a waiting update when the program closes, with a stand-in starter that records
// its arguments.

#include "Beenden.h"
#include "Programmordner.h"
#include "ScriptedPrompt.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A starter that writes each argument on a line of "argumente".
void StandIn(const Programmordner& ordner)
{
    // The script quotes "$a", so each argument lands whole on its own line, spaces and "#"
    // included. The redirect writes "argumente" next to the script, replacing any earlier file.
    ordner.Schreibe(QStringLiteral("Update"),
                    "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/argumente\"\n");
    // The owner must be able to execute the script for it to start.
    QFile::setPermissions(ordner.Pfad(QStringLiteral("Update")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Polls every 20 ms for up to 10 s, then waits 50 ms more so the script can finish writing. It
// returns an empty array if the file never appears or cannot be read.
QByteArray Warten(const QString& pfad)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!QFileInfo::exists(pfad) && uhr.elapsed() < 10000)
        QThread::msleep(20);
    QThread::msleep(50);
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(UpdateBeimBeenden, NoPackageNoQuestion)
{
    Programmordner ordner;
    StandIn(ordner);
    ordner.Schreibe(QStringLiteral("Updates/ToDo/liesmich.txt"), "kein Paket");
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    modUpdate::UpdateBeimBeenden(ordner.Ordner());
    EXPECT_TRUE(antworten.asked().empty());
}

TEST(UpdateBeimBeenden, YesStartsTheStarterWithItsOneArgumentAndNoKeepsThePackage)
{
    Programmordner ordner;
    StandIn(ordner);
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"), "paket");
    {
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        // With "No", the 200 ms wait gives a wrongly started script time to write its file, so the
        // file's absence means something.
        antworten.AnswerMsgBox(prompt::vbNo);
        modUpdate::UpdateBeimBeenden(ordner.Ordner());
        ASSERT_EQ(antworten.asked().size(), 1);
        EXPECT_EQ(antworten.asked()[0].text,
                  QStringLiteral("Ein neues Update steht zur Installation bereit.\n\nMöchten Sie dieses Update jetzt installieren?"));
        EXPECT_EQ(antworten.asked()[0].style, prompt::vbYesNo | prompt::vbQuestion);
        QThread::msleep(200);
        EXPECT_FALSE(QFileInfo::exists(ordner.Pfad(QStringLiteral("argumente"))));
        EXPECT_TRUE(QFileInfo::exists(ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"))));
    }
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    antworten.AnswerMsgBox(prompt::vbYes);
    modUpdate::UpdateBeimBeenden(ordner.Ordner());
    EXPECT_EQ(Warten(ordner.Pfad(QStringLiteral("argumente"))),
              QStringLiteral("-%1/Pelnor15 #/Updates/ToDo\n").arg(ordner.Ordner()).toUtf8());
    // Only the yes/no question is asked; a successful start adds no further message.
    EXPECT_EQ(antworten.asked().size(), 1);
}

TEST(UpdateBeimBeenden, AStarterThatCannotStartIsToldAndThePackageStays)
{
    // No starter script is written, so starting fails and a second message follows the question.
    Programmordner ordner;
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"), "paket");
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    antworten.AnswerMsgBox(prompt::vbYes);
    modUpdate::UpdateBeimBeenden(ordner.Ordner());
    ASSERT_EQ(antworten.asked().size(), 2);
    EXPECT_TRUE(antworten.asked()[1].text.startsWith(QStringLiteral("Der Update-Manager konnte nicht gestartet werden.")));
    EXPECT_TRUE(QFileInfo::exists(ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"))));
}

}  // namespace
