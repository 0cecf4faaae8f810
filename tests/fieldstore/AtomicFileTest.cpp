// Writing a file whole or not at all: whatever goes wrong while writing, the old file stays.

#include "AtomicFile.h"
#include "VbError.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// If the file cannot be opened, the marker "<fehlt>" is returned, so a missing file fails the
// comparison with a readable value.
QByteArray Inhalt(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Both ways of writing: synced for the documents the user keeps, unsynced for the error log.
class AtomicFileTest : public ::testing::TestWithParam<modMain::AufPlatte> {
protected:
    // Every test starts with the target holding "alt". The QFile closes when it goes out of scope,
    // which writes the three bytes out before the test body runs.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile f(Ziel());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    QString Ziel() const { return dir.filePath(QStringLiteral("bescheid.pdf")); }
    // Hidden files are listed too, so a leftover temporary file counts even if it is hidden.
    QStringList Dateien() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_P(AtomicFileTest, ACompleteWriteReplacesTheFile)
{
    // The error text starts out non-empty, to show that a successful write clears it.
    QString fehler = QStringLiteral("x");
    EXPECT_TRUE(modMain::DateiAtomarSchreiben(Ziel(), [](QIODevice& d) { return d.write("neu") == 3; }, fehler, GetParam()));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_EQ(Inhalt(Ziel()), "neu");
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("bescheid.pdf")});
}

TEST_P(AtomicFileTest, AWriterThatFailsOrThrowsLeavesTheOldFile)
{
    struct Fall {
        const char* name;
        std::function<bool(QIODevice&)> schreiben;
        const char* grund;
    };
    // Each writer writes "halb" before it fails, so a partial write must never reach the target. A
    // VbError is reported as "Fehler", its number and its text; a std::exception is reported by
    // its what().
    const Fall faelle[] = {
        {"false", [](QIODevice& d) { d.write("halb"); return false; }, "Der Inhalt konnte nicht geschrieben werden."},
        {"VbError", [](QIODevice& d) -> bool { d.write("halb"); throw vb::VbError(13, "Typen unverträglich"); },
         "Fehler 13: Typen unverträglich"},
        {"std::exception", [](QIODevice& d) -> bool { d.write("halb"); throw std::runtime_error("kaputt"); }, "kaputt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QString fehler;
        EXPECT_FALSE(modMain::DateiAtomarSchreiben(Ziel(), f.schreiben, fehler, GetParam()));
        EXPECT_EQ(fehler, QString::fromUtf8(f.grund));
        EXPECT_EQ(Inhalt(Ziel()), "alt");
        EXPECT_EQ(Dateien(), QStringList{QStringLiteral("bescheid.pdf")}) << "no temporary file left behind";
    }
}

TEST_P(AtomicFileTest, ATargetThatCannotBeCreatedIsReportedAndNothingIsWritten)
{
    // A "folder" that is a file: no one can write below it, whoever runs the test.
    const QString unmoeglich = QDir(Ziel()).filePath(QStringLiteral("x.pdf"));
    QString fehler;
    bool aufgerufen = false;
    // The lambda returns the result of the assignment, true. aufgerufen staying false shows the
    // writer was never called when the target could not be created.
    EXPECT_FALSE(modMain::DateiAtomarSchreiben(unmoeglich, [&](QIODevice&) { return aufgerufen = true; }, fehler, GetParam()));
    EXPECT_FALSE(aufgerufen);
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei kann nicht angelegt werden ("))) << fehler.toStdString();
    EXPECT_EQ(Inhalt(Ziel()), "alt");
}

TEST_P(AtomicFileTest, TheFileIsReplacedWholeAndKeepsItsPermissions)
{
    ASSERT_TRUE(QFile::setPermissions(Ziel(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // A reader that opened the old file keeps reading it whole: the new one takes its place
    // instead of being written into it.
    QFile leser(Ziel());
    ASSERT_TRUE(leser.open(QIODevice::ReadOnly));
    QString fehler;
    ASSERT_TRUE(modMain::DateiAtomarSchreiben(Ziel(), [](QIODevice& d) { return d.write("ganz neu") == 8; }, fehler, GetParam()));
    EXPECT_EQ(leser.readAll(), "alt");
    EXPECT_EQ(Inhalt(Ziel()), "ganz neu");
    // The User flags are reported alongside the Owner flags, because the test's own user owns the
    // file.
    EXPECT_EQ(QFile::permissions(Ziel()), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("bescheid.pdf")});
}

// The name generator gives each instantiation a readable suffix instead of an index.
INSTANTIATE_TEST_SUITE_P(Platte, AtomicFileTest,
                         ::testing::Values(modMain::AufPlatte::Sichern, modMain::AufPlatte::NichtSichern),
                         [](const auto& info) {
                             return info.param == modMain::AufPlatte::Sichern ? std::string("Sichern") : std::string("NichtSichern");
                         });

}  // namespace
