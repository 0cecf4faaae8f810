#pragma once
// Helpers of the client-file tests: the template of the build's program folder, statements run
// on a file to damage or fill it, and a program started on the shipped masks with scripted
// answers.

#include "ScriptedPrompt.h"
#include "StartUp.h"
#include "modDaten.h"
#include "modMain.h"

#include <QByteArray>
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
