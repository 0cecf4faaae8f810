/*
 * Exercises clsErrorLog, a log that keeps its newest 128 lines in memory and writes them as CRLF
 * lines to lofi.dat in the folder it is given. The fixture fixes the clock, so every stamp has the
 * same text, and points the log at a new temporary folder, so each test starts without a file. It
 * also deletes the fallback file in the user's application data folder, which the log switches to
 * when its folder cannot be written and which outlives the temporary folder. The tests cover
 * trimming, line cutting, whole-file replacement, two logs sharing one file, locks, the fallback
 * and the in-memory mode.
 */
#include "clsErrorLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Splits a file at CRLF and also expects the file to end with CRLF, so the split leaves one empty
// last element that removeLast drops: "a\r\nb\r\n" gives "a", "b". A file that cannot be opened
// gives an empty list.
QStringList FileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The numbers in "alt 1" to "alt N" let a test tell exactly which old lines the log kept.
void WriteLines(const QString& path, int count)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 1; i <= count; ++i)
        f.write(QStringLiteral("alt %1\r\n").arg(i).toUtf8());
}

class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // With one fixed moment every entry gets the same stamp, so whole lines can be compared as
        // text.
        log.SetClock([] { return QDateTime(QDate(2014, 12, 13), QTime(9, 5, 7)); });
        log.SetFolder(dir.path());
        // The fallback file is not inside the temporary folder, so lines from an earlier test
        // would stay in it without this removal.
        QFile::remove(FallbackFile());
    }
    QString File() const { return dir.filePath(QStringLiteral("lofi.dat")); }
    static QString FallbackFile()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("lofi.dat"));
    }

    QTemporaryDir dir;
    clsErrorLog log;
};

TEST_F(ErrorLogTest, StartWithoutFileLogsTheStartLineAlone)
{
    log.read();
    ASSERT_EQ(log.Count(), 1);
    // read with no file adds only the start line, stamped as day.month.year hours:minutes:seconds
    // followed by " --> ".
    EXPECT_EQ(log.Entries()[0], QStringLiteral("13.12.2014 09:05:07 --> *** Programmstart ***"));
    // The file matches the entries, so read itself writes the file.
    EXPECT_EQ(FileLines(File()), log.Entries());
}

TEST_F(ErrorLogTest, KeepsTheLast128Entries)
{
    // 128 old lines plus the start line make 129, so "alt 1" is dropped and the list starts at
    // "alt 2"; the next entry then drops "alt 2" from the file.
    WriteLines(File(), 128);
    log.read();
    EXPECT_EQ(log.Count(), 128);
    EXPECT_EQ(log.Entries().front(), QStringLiteral("alt 2"));
    EXPECT_TRUE(log.Entries().back().endsWith(QStringLiteral("*** Programmstart ***")));

    log.AddToLog(QStringLiteral("Error in X.Y: 5 - z"));
    const QStringList lines = FileLines(File());
    EXPECT_EQ(lines.size(), 128);
    EXPECT_EQ(lines.front(), QStringLiteral("alt 3"));
    EXPECT_EQ(lines.back(), QStringLiteral("13.12.2014 09:05:07 --> Error in X.Y: 5 - z"));
}

TEST_F(ErrorLogTest, ALongerFileKeepsItsNewestLines)
{
    // The log keeps 127 old lines and the start line: 200 - 127 + 1 = 74, so "alt 74" comes first
    // and "alt 200" sits at index 126.
    WriteLines(File(), 200);
    log.read();
    ASSERT_EQ(log.Count(), 128);
    EXPECT_EQ(log.Entries().front(), QStringLiteral("alt 74"));
    EXPECT_EQ(log.Entries()[126], QStringLiteral("alt 200"));
    EXPECT_TRUE(log.Entries().back().endsWith(QStringLiteral("--> *** Programmstart ***")));
    EXPECT_EQ(FileLines(File()).size(), 128);
}

// The 3 MiB line of x lies before the part of the file the log reads, so only the y line (cut),
// "letzte" and the start line remain.
TEST_F(ErrorLogTest, AHugeFileIsReadFromItsEndAndLinesAreCut)
{
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3 * 1024 * 1024, 'x'));
        f.write("\r\n");
        f.write(QByteArray(5000, 'y'));
        f.write("\r\nletzte\r\n");
    }
    log.read();
    ASSERT_EQ(log.Count(), 3);
    EXPECT_EQ(log.Entries()[0], QString(clsErrorLog::kMaxLineLength, QLatin1Char('y')));
    EXPECT_EQ(log.Entries()[1], QStringLiteral("letzte"));
    // The rewritten file holds only the kept lines, far below the size of the huge original.
    EXPECT_LT(QFileInfo(File()).size(), 3 * clsErrorLog::kMaxLineLength);

    log.AddToLog(QString(10000, QLatin1Char('z')));
    // The cut applies to the whole entry with its stamp, not to the message alone.
    EXPECT_EQ(log.Entries().back().size(), clsErrorLog::kMaxLineLength);
}

TEST_F(ErrorLogTest, EachEntryReplacesTheFileWholeInsteadOfWritingIntoIt)
{
    // A program that dies while the log is written leaves the old file or the new one: a reader
    // that opened the file before an entry keeps the whole old file.
    log.AddToLog(QStringLiteral("eins"));
    QFile leser(File());
    ASSERT_TRUE(leser.open(QIODevice::ReadOnly));
    log.AddToLog(QStringLiteral("zwei"));
    // The reader still sees the old content after the second entry, which shows the file was
    // replaced and not changed in place.
    EXPECT_EQ(leser.readAll(), QByteArray("13.12.2014 09:05:07 --> eins\r\n"));
    EXPECT_EQ(FileLines(File()).size(), 2);
    // Hidden files are listed too, so no temporary or lock file is left in the folder after
    // writing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lofi.dat")});
}

// Two programs started from one program folder: each keeps the other's lines in the file.
TEST_F(ErrorLogTest, TwoProgramsSharingTheFolderKeepEachOthersLines)
{
    clsErrorLog zweites;
    // One second later than the fixture's clock, so the two logs' lines can be told apart by their
    // stamps.
    zweites.SetClock([] { return QDateTime(QDate(2014, 12, 13), QTime(9, 5, 8)); });
    zweites.SetFolder(dir.path());
    log.read();
    zweites.read();
    log.AddToLog(QStringLiteral("erstes 1"));
    zweites.AddToLog(QStringLiteral("zweites 1"));
    log.AddToLog(QStringLiteral("erstes 2"));
    const QStringList lines = FileLines(File());
    // Two start lines plus three entries in the order they were written, so each write must read
    // the lines the other log has put in the file before replacing it.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("*** Programmstart ***")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("*** Programmstart ***")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("erstes 1")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("zweites 1")));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("erstes 2")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lofi.dat")});
}

// Another program holds the file's lock past the wait: the line is not written over its lines
// unlocked, and it is not lost either, but goes with the next entry that gets the lock.
TEST_F(ErrorLogTest, ALineThatFindsTheLogLockedWaitsForTheNextWrite)
{
    log.AddToLog(QStringLiteral("eins"));
    {
        // The lock path is the log file's path plus ".lock"; holding it here stands for another
        // program in the middle of a write.
        QLockFile anderes(File() + QStringLiteral(".lock"));
        ASSERT_TRUE(anderes.tryLock(0));
        log.AddToLog(QStringLiteral("zwei"));
        // The locked write leaves the file as it was.
        EXPECT_EQ(FileLines(File()), QStringList{QStringLiteral("13.12.2014 09:05:07 --> eins")});
    }
    // After the scope releases the lock, this write brings along the held "zwei" before "drei".
    log.AddToLog(QStringLiteral("drei"));
    EXPECT_EQ(FileLines(File()),
              (QStringList{QStringLiteral("13.12.2014 09:05:07 --> eins"), QStringLiteral("13.12.2014 09:05:07 --> zwei"),
                           QStringLiteral("13.12.2014 09:05:07 --> drei")}));
    // A held lock does not send the log to the fallback folder.
    EXPECT_FALSE(QFileInfo::exists(FallbackFile()));
}

TEST_F(ErrorLogTest, TheLockFileOfAProgramThatEndedHoldsNoLineBack)
{
    // A crashed program leaves its lock file behind, with or without its holder's name in it.
    for (const QByteArray& inhalt : {QByteArray(), QByteArray("999999\nPelnor15\nandererrechner\n")}) {
        // Each pass leaves a lock file with no holder behind it, first an empty one and then one
        // with content.
        QFile sperre(File() + QStringLiteral(".lock"));
        ASSERT_TRUE(sperre.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sperre.write(inhalt);
        sperre.close();
        log.AddToLog(QString::fromLatin1(inhalt.isEmpty() ? "leer" : "mit Namen"));
        // The message names the case, so a failure shows which kind of lock file blocked the
        // write.
        EXPECT_TRUE(FileLines(File()).constLast().endsWith(QString::fromLatin1(inhalt.isEmpty() ? "leer" : "mit Namen")));
    }
}

TEST_F(ErrorLogTest, LineBreaksInAMessageStayOnOneLine)
{
    // CRLF, a lone LF and a lone CR each become one space.
    log.AddToLog(QStringLiteral("erste\r\nzweite\ndritte\rvierte"));
    ASSERT_EQ(FileLines(File()).size(), 1);
    EXPECT_TRUE(FileLines(File())[0].endsWith(QStringLiteral("erste zweite dritte vierte")));
}

TEST_F(ErrorLogTest, MidnightShowsTheDateAlone)
{
    // An exact midnight has no time part, so the stamp is the date alone; one second later the
    // full stamp returns.
    EXPECT_EQ(clsErrorLog::Stamp(QDateTime(QDate(2014, 1, 2), QTime(0, 0))), QStringLiteral("02.01.2014"));
    EXPECT_EQ(clsErrorLog::Stamp(QDateTime(QDate(2014, 1, 2), QTime(0, 0, 1))), QStringLiteral("02.01.2014 00:00:01"));
}

TEST_F(ErrorLogTest, AProgramFolderThatCannotBeWrittenSendsTheFileToTheUserFolder)
{
    // A "folder" that is a file cannot take the log, whoever runs the test.
    const QString notAFolder = dir.filePath(QStringLiteral("datei"));
    QFile(notAFolder).open(QIODevice::WriteOnly);
    clsErrorLog other;
    other.SetFolder(notAFolder);
    // The switch to the fallback happens in SetFolder already, before anything is read or written.
    EXPECT_EQ(other.FilePath(), FallbackFile());
    other.read();
    const QStringList lines = FileLines(FallbackFile());
    // The note comes first and names the unusable folder with native separators; the start line
    // follows it.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Das Fehlerprotokoll wird hier geführt, weil der Programmordner")));
    EXPECT_TRUE(lines[0].contains(QDir::toNativeSeparators(notAFolder)));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("*** Programmstart ***")));
}

TEST_F(ErrorLogTest, AFolderThatVanishesWhileRunningNeverFailsTheCaller)
{
    log.AddToLog(QStringLiteral("eins"));
    ASSERT_TRUE(dir.remove());
    // The log must not throw when its folder vanishes, and it moves to the fallback file instead.
    EXPECT_NO_THROW(log.AddToLog(QStringLiteral("zwei")));
    EXPECT_EQ(log.FilePath(), FallbackFile());
    const QStringList lines = FileLines(FallbackFile());
    // The fallback gets the earlier entry, a note about the folder and the new entry; there is no
    // start line, because read was never called.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("eins")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("nicht mehr beschrieben werden kann")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("zwei")));
}

TEST_F(ErrorLogTest, WithoutAFolderTheLogStaysInMemory)
{
    clsErrorLog memory;
    // 200 entries with a limit of 128 keep entries 72 to 199, and no folder means no file path.
    for (int i = 0; i < 200; ++i)
        memory.AddToLog(QStringLiteral("Zeile %1").arg(i));
    EXPECT_EQ(memory.Count(), 128);
    EXPECT_TRUE(memory.Entries().front().endsWith(QStringLiteral("Zeile 72")));
    EXPECT_TRUE(memory.FilePath().isEmpty());
}

}  // namespace
