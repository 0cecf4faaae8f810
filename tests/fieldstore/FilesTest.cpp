/*
 * Tests the file helpers ReadWholeFile and FileExists of modMain and the scripted prompt layer
 * behind vb::MsgBox and vb::InputBox. The fixture installs a ScriptedPrompt for each test through
 * ScopedPrompt, so boxes raised by the code under test are recorded in asked() and not shown. The
 * tests count those records to see whether the user would have been asked. The scope member is
 * declared after prompts, so it is destroyed first.
 */
#include "ScriptedPrompt.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The QFile closes when it leaves scope, after the name is returned, so the bytes are on disk
    // before the caller reads them.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope{prompts};
};

TEST_F(FilesTest, ReadWholeFileDecodesUtf8AndWindowsText)
{
    EXPECT_EQ(modMain::ReadWholeFile(Write(QStringLiteral("u.txt"), "\xEF\xBB\xBFJ\xC3\xA4nner;1")),
              QStringLiteral("Jänner;1"));
    EXPECT_EQ(modMain::ReadWholeFile(Write(QStringLiteral("a.txt"), "J\xE4nner;\x80")), QStringLiteral("Jänner;€"));
    // Neither encoding triggers a question to the user.
    EXPECT_EQ(prompts.asked().size(), 0);
}

TEST_F(FilesTest, ReadWholeFileOfAMissingFileCreatesNothing)
{
    const QString path = dir.filePath(QStringLiteral("fehlt.txt"));
    std::int16_t number = 0;
    QString text;
    // A missing file gives an empty text and sets the number out-parameter to 53, and the test
    // checks that the file was not created.
    EXPECT_EQ(modMain::ReadWholeFile(path, number, text), QString());
    EXPECT_EQ(number, 53);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(prompts.asked().size(), 0) << "the caller tells the user";
}

TEST_F(FilesTest, ReadWholeFileRefusesFilesAbove80MillionBytes)
{
    const QString path = dir.filePath(QStringLiteral("gross.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // resize makes a file of exactly the limit in bytes; each byte becomes one character, so the
    // text length equals the limit.
    ASSERT_TRUE(f.resize(modMain::kMaxReadBytes));
    f.close();
    EXPECT_EQ(modMain::ReadWholeFile(path).size(), modMain::kMaxReadBytes);
    EXPECT_EQ(prompts.asked().size(), 0);

    // One byte over the limit gives an empty text and exactly one information box with OK only.
    ASSERT_TRUE(f.resize(modMain::kMaxReadBytes + 1));
    EXPECT_EQ(modMain::ReadWholeFile(path), QString());
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Datei ist zum Einlesen zu groß, bitte verwenden Sie eine kleinere Datei."));
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbOKOnly | prompt::vbInformation);
}

TEST_F(FilesTest, FileExistsCountsOrdinaryFilesOnly)
{
    Write(QStringLiteral("mandant.qdr"), "x");
    Write(QStringLiteral(".versteckt"), "x");
    QDir(dir.path()).mkdir(QStringLiteral("ordner"));
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"mandant.qdr", true}, {".versteckt", false}, {"ordner", false},
        {"fehlt.qdr", false},  {"*.qdr", true},       {"*.pdf", false},
        {"mand?nt.qdr", true},
    };
    // Hidden dot files and folders count as missing, while * and ? patterns match ordinary files;
    // the streamed name identifies the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(modMain::FileExists(dir.filePath(QString::fromUtf8(c.name))), c.exists) << c.name;
    EXPECT_FALSE(modMain::FileExists(QString()));
}

TEST(Prompt, ScriptedAnswersThenDefaults)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    // Only the first MsgBox takes this scripted answer; later boxes fall back to their default
    // button.
    prompts.AnswerMsgBox(prompt::vbNo);
    EXPECT_EQ(vb::MsgBox(QStringLiteral("Speichern?"), prompt::vbYesNoCancel), prompt::vbNo);
    // Without a script, vbDefaultButton3 on Yes/No/Cancel picks Cancel, and a plain box gives OK.
    EXPECT_EQ(vb::MsgBox(QStringLiteral("Speichern?"), prompt::vbYesNoCancel | prompt::vbDefaultButton3),
              prompt::vbCancel);
    EXPECT_EQ(vb::MsgBox(QStringLiteral("Hinweis")), prompt::vbOK);
    // A scripted nullopt stands for a cancelled InputBox and gives the empty text; the next
    // InputBox, unscripted, returns its default "12".
    prompts.AnswerInput(std::nullopt);
    EXPECT_EQ(vb::InputBox(QStringLiteral("Steuernummer"), QString(), QStringLiteral("12")), QString());
    EXPECT_EQ(vb::InputBox(QStringLiteral("Steuernummer"), QString(), QStringLiteral("12")), QStringLiteral("12"));
    // Three MsgBox and two InputBox calls give five records, each marked as scripted or not and
    // carrying the program's title.
    ASSERT_EQ(prompts.asked().size(), 5);
    EXPECT_TRUE(prompts.asked()[0].scripted);
    EXPECT_FALSE(prompts.asked()[1].scripted);
    EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("Pellinor 2015"));
    EXPECT_EQ(prompts.count(QStringLiteral("InputBox")), 2);
}

}  // namespace
