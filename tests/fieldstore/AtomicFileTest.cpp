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

QByteArray Inhalt(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile f(Ziel());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    QString Ziel() const { return dir.filePath(QStringLiteral("bescheid.pdf")); }
    QStringList Dateien() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(AtomicFileTest, ACompleteWriteReplacesTheFile)
{
    QString fehler = QStringLiteral("x");
    EXPECT_TRUE(modMain::DateiAtomarSchreiben(Ziel(), [](QIODevice& d) { return d.write("neu") == 3; }, fehler));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_EQ(Inhalt(Ziel()), "neu");
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("bescheid.pdf")});
}

TEST_F(AtomicFileTest, AWriterThatFailsOrThrowsLeavesTheOldFile)
{
    struct Fall {
        const char* name;
        std::function<bool(QIODevice&)> schreiben;
        const char* grund;
    };
    const Fall faelle[] = {
        {"false", [](QIODevice& d) { d.write("halb"); return false; }, "Der Inhalt konnte nicht geschrieben werden."},
        {"VbError", [](QIODevice& d) -> bool { d.write("halb"); throw vb::VbError(13, "Typen unverträglich"); },
         "Fehler 13: Typen unverträglich"},
        {"std::exception", [](QIODevice& d) -> bool { d.write("halb"); throw std::runtime_error("kaputt"); }, "kaputt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QString fehler;
        EXPECT_FALSE(modMain::DateiAtomarSchreiben(Ziel(), f.schreiben, fehler));
        EXPECT_EQ(fehler, QString::fromUtf8(f.grund));
        EXPECT_EQ(Inhalt(Ziel()), "alt");
        EXPECT_EQ(Dateien(), QStringList{QStringLiteral("bescheid.pdf")}) << "no temporary file left behind";
    }
}

TEST_F(AtomicFileTest, ATargetThatCannotBeCreatedIsReportedAndNothingIsWritten)
{
    // A "folder" that is a file: no one can write below it, whoever runs the test.
    const QString unmoeglich = QDir(Ziel()).filePath(QStringLiteral("x.pdf"));
    QString fehler;
    bool aufgerufen = false;
    EXPECT_FALSE(modMain::DateiAtomarSchreiben(unmoeglich, [&](QIODevice&) { return aufgerufen = true; }, fehler));
    EXPECT_FALSE(aufgerufen);
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei kann nicht angelegt werden ("))) << fehler.toStdString();
    EXPECT_EQ(Inhalt(Ziel()), "alt");
}

}  // namespace
