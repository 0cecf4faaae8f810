#pragma once
// The program's start objects and shipped masks (the calculator's fixture) with a client read
// from a file of field assignments, and the error log in memory.

#include "CalcFixture.h"
#include "modMain.h"

#include <QFile>

class BriefProgramm : public CalcProgram {
protected:
    void TearDown() override
    {
        modMain::SetProgramFolder(QString());
        CalcProgram::TearDown();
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
};
