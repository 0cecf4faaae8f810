#pragma once
// The program's start objects and shipped masks with a client read from a file of field
// assignments, scripted answers to every question, and the error log in memory.

#include "CalcInput.h"
#include "Prompt.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

class BriefProgramm : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        prompt::Install(&prompts_);
        QString reason;
        ASSERT_TRUE(calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), reason)) << reason.toStdString();
    }
    void TearDown() override
    {
        prompt::Install(nullptr);
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }

    // Stores the assignments of a client file of the test data.
    static void Kunde(const QString& datei)
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
        const calc::ParsedInput input = calc::Parse(modMain::DecodeText(f.readAll()));
        ASSERT_TRUE(input.problems.empty());
        ASSERT_TRUE(calc::Store(input.assignments).empty());
    }

    static bool LogEnthaelt(const QString& text)
    {
        for (const QString& zeile : modDaten::ErrorLog.Entries())
            if (zeile.contains(text))
                return true;
        return false;
    }

    prompt::ScriptedPrompt prompts_;
};
