#pragma once
// What the tests of the VAT drivers (U30, U31) share: a clean program with the program folder
// of the build, scripted prompts, an adviser switch the test sets, a message window that counts
// its showings and stops the export, the done dialog's form number and period kept, a fixed
// clock, and the form content the driver reads through the box access.

#include "Berater.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "ScriptedPrompt.h"
#include "XmlSchreiber.h"
#include "clsTaxFormsContent.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

struct TestBerater : BeraterQuelle {
    QString isStb, ident;
    QString IsStb() const override { return isStb; }
    StbDaten GetStbData() const override
    {
        StbDaten d;
        d.StbIdent = ident;
        return d;
    }
};

// The message window of both returns: the user stops there, so no file.
class StoppendesFenster : public modPlausible::Fehlerfenster {
public:
    explicit StoppendesFenster(int& gezeigt) : gezeigt_(gezeigt) {}
    bool Execute(bool, bool) override { return false; }
    bool executeU30(const XmlPruefergebnis&) override { return ++gezeigt_ > 0; }
    bool ExecuteU31(const XmlPruefergebnis&) override { return ++gezeigt_ > 0; }

private:
    int& gezeigt_;
};

class MwStTreiber : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        prompt::Install(&prompts);
        modDaten::SetzeBerater(berater);
        modPlausible::SetzeFehlerfensterFabrik([this] { return std::make_unique<StoppendesFenster>(gezeigt); });
        // The form number, and the period text where the writer names one.
        frmXMLok::SetzeAnzeige([this](const QString&, long n, const QString& p) {
            fertig << (QString::number(n) + QLatin1Char(' ') + p).trimmed();
        });
        xmlschreiber::SetzeUhr([] { return QDateTime(QDate(2015, 3, 5), QTime(9, 4, 7)); });
    }
    void TearDown() override
    {
        xmlschreiber::SetzeUhr({});
        frmXMLok::SetzeAnzeige({});
        modPlausible::SetzeFehlerfensterFabrik({});
        modDaten::SetzeBerater(nullptr);
        prompt::Install(nullptr);
        modDaten::Reset();
    }

    std::shared_ptr<TestBerater> berater = std::make_shared<TestBerater>();
    prompt::ScriptedPrompt prompts;
    int gezeigt = 0;
    QStringList fertig;
    clsTaxFormsContent inhalt;
    InhaltsFormularquelle q{inhalt};
    QTemporaryDir dir;
};
