#pragma once
// The program's start objects and the shipped masks, fresh for every test, with scripted answers
// to any question the program would ask; the client entered as the calculator's lines.

#include "CalcInput.h"
#include "ScriptedPrompt.h"
#include "modDaten.h"

#include <gtest/gtest.h>

class CalcProgram : public ::testing::Test {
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
        modDaten::Reset();
    }

    // Stores the lines ("Field|k=Value") as the user types them (or, asked for, as a client file
    // stores them), making the instances they need; every line must be taken.
    void Store(const QString& text, calc::Eingabe art = calc::Eingabe::Getippt)
    {
        const calc::ParsedInput in = calc::Parse(text);
        ASSERT_TRUE(in.problems.empty()) << in.problems.front().Message().toStdString();
        const auto problems = calc::Store(in.assignments, art);
        ASSERT_TRUE(problems.empty()) << problems.front().Message().toStdString();
    }

    prompt::ScriptedPrompt prompts_;
};
