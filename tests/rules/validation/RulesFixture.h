#pragma once
// What the tests of the dependency rules share: the program started as it starts (shipped masks,
// a new registry, engine and predicates), scripted answers, and short ways to enter a client.

#include "FieldInput.h"
#include "InstanceAdd.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "ScriptedPrompt.h"
#include "RuleOps.h"
#include "ShownMask.h"
#include "modValidation.h"
#include "StartUp.h"
#include "Variant.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <QStringList>
#include <gtest/gtest.h>

class RulesProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        prompt::Install(&prompts);
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        modDaten::ErrorLog.Clear();
    }
    void TearDown() override
    {
        prompt::Install(nullptr);
        modDaten::Reset();
    }

    static clsEingabefelder& Ef() { return modDaten::AktuelleEingabefelder(); }

    // Enters a value as the user enters it on the masks (instances made as the add command
    // makes them); fails the test when the entry is refused.
    static void Eingabe(const QString& field, const QList<int>& numbers, const QString& value)
    {
        FieldInput::Target t;
        const QString reason = FieldInput::Check(field, numbers, value, t);
        ASSERT_TRUE(reason.isEmpty()) << field.toStdString() << ": " << reason.toStdString();
        const QString stored = FieldInput::Store(t, value);
        ASSERT_TRUE(stored.isEmpty()) << field.toStdString() << ": " << stored.toStdString();
    }
    static void Eingabe(const QString& field, const QString& value) { Eingabe(field, {}, value); }

    static QString Zustand(const QString& key)
    {
        return vb::TextOf(modDaten::FelderAktiv.Item(key));
    }
    static QStringList LogZeilen()
    {
        QStringList lines;
        for (const QString& e : modDaten::ErrorLog.Entries())
            lines.append(e.section(QStringLiteral(" --> "), 1));
        return lines;
    }

    prompt::ScriptedPrompt prompts;
};

// The shown mask as the window would be: counts the redraws the rules ask for, and checks that
// the busy flag is held while they run.
class ZaehlendeMaske : public ShownMask {
public:
    void SetzeAktivSichtbarAktMaskenFelder(bool beschaeftigtGesetzt) override
    {
        ++zustaende;
        beschaeftigtWaehrend = beschaeftigtWaehrend && beschaeftigtGesetzt && modDaten::Beschaeftigt;
    }
    void AktualisiereMaske() override { ++werte; }
    int zustaende = 0;
    int werte = 0;
    bool beschaeftigtWaehrend = true;
};
