#pragma once
// The forms window's tests start from a client of tests/calc/data, computed and with its form
// contents built, and answer every prompt from a script.

#include "CalcInput.h"
#include "CalcRun.h"
#include "FillTaxForms.h"
#include "ScriptedPrompt.h"
#include "frmFormulare.h"
#include "modMain.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

class FormularFenster : public ::testing::Test {
protected:
    static void Klient(const char* datei) { KlientAus(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/calc/data/") + QLatin1String(datei)); }
    // A client file of another folder of the tests (tests/forms/data …).
    static void KlientAus(const QString& pfad)
    {
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        QString grund;
        ASSERT_TRUE(calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), grund)) << grund.toStdString();
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const calc::ParsedInput p = calc::Parse(QString::fromUtf8(f.readAll()));
        ASSERT_TRUE(p.problems.empty());
        ASSERT_TRUE(calc::Store(p.assignments).empty());
        calc::RunAssessment();
        ASSERT_TRUE(modFormulare::FillTaxForms().Erfolg);
    }
    void SetUp() override
    {
        prompt::Install(&prompt_);
        Klient("familie.txt");
    }
    void TearDown() override { prompt::Install(nullptr); }

    static QLineEdit* B(frmFormulare& f, const char* name)
    {
        int id = -1;
        if (!f.Modell().GetBoxID(QString::fromLatin1(name), id))
            return nullptr;
        return f.Box[id];
    }

    // The menu "&Datei" opened below the window's corner as a click on it opens it; nullptr
    // when it did not show.
    static QMenu* DateiMenueOeffnen(frmFormulare& f)
    {
        auto* datei = qobject_cast<QMenu*>(f.Mnu_Drucken->associatedObjects().first());
        if (!datei)
            return nullptr;
        datei->popup(f.mapToGlobal(QPoint(0, 0)));
        return QTest::qWaitForWindowExposed(datei) ? datei : nullptr;
    }

    prompt::ScriptedPrompt prompt_;
};
