// The adviser record of the installation, read from "bts.dll" of the program folder.

#include "Berater.h"
#include "modCode.h"
#include "Settings.h"
#include "modDaten.h"
#include "modMain.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AdviserRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        ASSERT_TRUE(dir_.isValid());
        // Points the program folder at an empty temporary directory, so GetStbData finds no
        // bts.dll unless a test writes one.
        modMain::SetProgramFolder(dir_.path());
    }
    void TearDown() override
    {
        // Puts back the build's program folder, so the test of the shipped database and later
        // suites read the real bts.dll.
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        modDaten::Reset();
    }
    // Writes an SQLite file named bts.dll into the temporary folder, with table tabStb and one row
    // per given name. The other columns are fixed: the padded ' 1010 Wien ' checks trimming, and
    // StbWSTeilnID stays NULL.
    void Datenbank(const QStringList& zeilen)
    {
        {
            // The inner scope destroys db and q before removeDatabase, so the named "bts-test"
            // connection is no longer in use when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bts-test"));
            db.setDatabaseName(dir_.filePath(QStringLiteral("bts.dll")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE tabStb (StbIdent TEXT, StbName TEXT, StbPlzOrt TEXT, "
                                              "StbStrasse TEXT, StbTelefon TEXT, StbWSTeilnID TEXT)")));
            for (const QString& name : zeilen) {
                q.prepare(QStringLiteral("INSERT INTO tabStb VALUES ('03NEU', ?, ' 1010 Wien ', 'Ring 1', '01 1', NULL)"));
                q.addBindValue(name);
                ASSERT_TRUE(q.exec());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bts-test"));
    }
    QTemporaryDir dir_;
};

TEST_F(AdviserRecord, FirstRowTrimmed)
{
    // With two rows only the first is read, and each of its text fields comes back with outer
    // blanks removed.
    Datenbank({QStringLiteral(" Kanzlei A "), QStringLiteral("Kanzlei B")});
    const StbDaten d = ProgrammBeraterQuelle().GetStbData();
    EXPECT_EQ(d.StbIdent, QStringLiteral("03NEU"));
    EXPECT_EQ(d.StbName, QStringLiteral("Kanzlei A"));
    EXPECT_EQ(d.StbPlzOrt, QStringLiteral("1010 Wien"));
    EXPECT_EQ(d.StbStrasse, QStringLiteral("Ring 1"));
    EXPECT_EQ(d.StbTelefon, QStringLiteral("01 1"));
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0);
}

TEST_F(AdviserRecord, MissingOrUnreadableDatabaseGivesTheEmptyRecordAndOneLine)
{
    // Without bts.dll the result is the empty record, and exactly one log line with the
    // modMain.GetStbData prefix is added.
    StbDaten d = ProgrammBeraterQuelle().GetStbData();
    EXPECT_EQ(d.StbName, QString());
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains(QStringLiteral("Error in modMain.GetStbData: ")));

    // A file that is not an SQLite database also gives the empty record, adding a second log line.
    QFile kaputt(dir_.filePath(QStringLiteral("bts.dll")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("keine Datenbank");
    kaputt.close();
    d = ProgrammBeraterQuelle().GetStbData();
    EXPECT_EQ(d.StbName, QString());
    EXPECT_EQ(modDaten::ErrorLog.Count(), 2);
}

TEST_F(AdviserRecord, EmptyTableGivesTheEmptyRecord)
{
    Datenbank({});
    EXPECT_EQ(ProgrammBeraterQuelle().GetStbData().StbName, QString());
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0);
}

TEST_F(AdviserRecord, AdviserModeIsTheSettingIsStb)
{
    // IsStb returns the stored setting text as is, or an empty string when it is absent. The
    // setting is deleted again at the end so no other test sees it.
    vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsStb"));
    EXPECT_EQ(ProgrammBeraterQuelle().IsStb(), QString());
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsStb"), QStringLiteral("1"));
    EXPECT_EQ(ProgrammBeraterQuelle().IsStb(), QStringLiteral("1"));
    vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsStb"));
}

TEST_F(AdviserRecord, ParticipantIdComesBackInClearAndNullOrEmptyStaysEmpty)
{
    Datenbank({QStringLiteral("Kanzlei A")});
    EXPECT_EQ(ProgrammBeraterQuelle().GetStbData().StbWSTeilnID, QString()) << "Null";
    // The participant ID is stored encoded with the participant key, and GetStbData is expected to
    // return the clear text.
    const auto verschluesselt = modCode::EncodeKeyed(QStringLiteral("WS-4711"), modCode::TeilnehmerSchluessel());
    ASSERT_TRUE(verschluesselt.has_value());
    // The null string and the encoded value are each written in turn; an empty stored value reads
    // back as an empty ID.
    for (const QString& wert : {QString(), *verschluesselt}) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bts-test"));
            db.setDatabaseName(dir_.filePath(QStringLiteral("bts.dll")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE tabStb SET StbWSTeilnID = ?"));
            q.addBindValue(wert);
            ASSERT_TRUE(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bts-test"));
        EXPECT_EQ(ProgrammBeraterQuelle().GetStbData().StbWSTeilnID, wert.isEmpty() ? QString() : QStringLiteral("WS-4711"));
    }
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0);
}

TEST_F(AdviserRecord, TheShippedDatabaseHasTheTableAndNoRow)
{
    // The shipped bts.dll has tabStb with no rows: empty record, no log line.
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    const StbDaten d = ProgrammBeraterQuelle().GetStbData();
    EXPECT_EQ(d.StbIdent, QString());
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0);
}

}  // namespace
