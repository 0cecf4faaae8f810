#pragma once
// The program's start objects and the shipped masks, fresh for every test, with scripted answers
// to any question the program would ask.

#include "CalcInput.h"
#include "Prompt.h"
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

    prompt::ScriptedPrompt prompts_;
};
