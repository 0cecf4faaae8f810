#pragma once
// The common ground of the runs of one return over hand-made form content: a library that
// records its calls, a fixed clock, scripted prompts and a done dialog that notes the form.

#include "Exportlauf.h"
#include "Formularquelle.h"
#include "Prompt.h"
#include "Steuernummer.h"
#include "XMLExport.h"
#include "clsTaxFormsContent.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class Bibliothekslauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        prompt::Install(&prompts);
        frmXMLok::SetzeAnzeige([this](const QString&, long n, const QString&) { fertig << n; });
        XMLExport::SetzeUhr([] { return QDateTime(QDate(2015, 3, 20), QTime(9, 7, 2)); });
        lib.ZeichneAufrufeAuf(true);
        optionen.bibliothek = &lib;
        stNr = GueltigeSteuernummer();
    }
    void TearDown() override
    {
        frmXMLok::SetzeAnzeige({});
        XMLExport::SetzeUhr({});
        prompt::Install(nullptr);
        modDaten::Reset();
    }
    QString Pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    prompt::ScriptedPrompt prompts;
    clsTaxFormsContent inhalt;
    InhaltsFormularquelle q{inhalt};
    XMLExport lib{QStringLiteral(PELLINOR_PROGRAM_DIR)};
    modXML::Exportoptionen optionen;
    QList<long> fertig;   // the form numbers of the done dialogs
    QString stNr;         // office 09
    QTemporaryDir dir;
};
