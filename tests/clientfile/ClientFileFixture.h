#pragma once
// Helpers of the client-file tests: the template of the build's program folder, statements run
// on a file to damage or fill it, and a program started on the shipped masks with scripted
// answers.

#include "ScriptedPrompt.h"
#include "StartUp.h"
#include "modDaten.h"
#include "modMain.h"

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>

namespace ClientFileFixture {

inline QString Vorlage()
{
    return QStringLiteral(PELLINOR_PROGRAM_DIR "/rire.dll");
}

inline void Sql(const QString& path, std::initializer_list<QByteArray> statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const QByteArray& s : statements) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QString::fromUtf8(s))) << s.constData() << ": " << q.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// The file and the journal of a write into `quelle` in place that was cut short (a kill, a power
// cut), as the forms window leaves them when it is cut while it stores its boxes, copied to `ziel`
// and its journal as the disk holds them at that moment; `quelle` stays as it was.
inline void AbgebrochenesSchreiben(const QString& quelle, const QString& ziel)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("abgebrochen"));
        db.setDatabaseName(quelle);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // A small cache: the changed pages go into the file before the commit, as in a big write.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA cache_size = 2")));
        ASSERT_TRUE(db.transaction());
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM tabFormulare")));
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO tabFormulare (strFormularKuerzel, lngFormularJahr, strFeldName, "
                                             "strFeldWert) VALUES ('K10', 2014, ?, ?)")));
        for (int i = 0; i < 2000; ++i) {
            q.bindValue(0, QStringLiteral("KZ%1").arg(i));
            q.bindValue(1, QString(500, QLatin1Char('x')));
            ASSERT_TRUE(q.exec());
        }
        // The program is cut here: the file and its journal as the disk holds them.
        ASSERT_TRUE(QFile::exists(quelle + QStringLiteral("-journal")));
        QFile::remove(ziel);
        ASSERT_TRUE(QFile::copy(quelle, ziel));
        ASSERT_TRUE(QFile::copy(quelle + QStringLiteral("-journal"), ziel + QStringLiteral("-journal")));
        db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("abgebrochen"));
}

}  // namespace ClientFileFixture

// The program's model on the shipped masks, fresh for every test.
class ClientProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        prompt::Install(&prompts_);
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
    }
    void TearDown() override
    {
        prompt::Install(nullptr);
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }

    prompt::ScriptedPrompt prompts_;
};
