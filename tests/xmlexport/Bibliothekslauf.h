#pragma once
// The common ground of the runs of one return over hand-made form content: a library that
// records its calls, a fixed clock, scripted prompts and a done dialog that notes the form.

#include "Exportlauf.h"
#include "Formularquelle.h"
#include "ScriptedPrompt.h"
#include "Steuernummer.h"
#include "XMLExport.h"
#include "clsTaxFormsContent.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A date box of a return: its text, what the run sends of it, and the date the written file
// holds; nullptr when the run writes no file and names the box in its finding `befund` instead.
struct DatumFall {
    const char* kasten;
    const char* gesendet;
    const char* imDokument;
    const char* befund;
};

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

    // The date reaches the written file `name` as the element's date, or the run wrote no file
    // and names form, element and reason: never a file the run calls clean without the date.
    // The file's bytes when there is one.
    QByteArray DatumImDokumentOderBefund(const modXML::Exportergebnis& e, const char* name, const char* formular,
                                         const char* element, const DatumFall& f) const
    {
        if (f.imDokument == nullptr) {
            EXPECT_FALSE(e.Geschrieben);
            EXPECT_FALSE(QFile::exists(Pfad(name)));
            EXPECT_EQ(e.Befundtext, QStringLiteral("%1\n%2\n%3\n")
                                        .arg(QString::fromLatin1(formular), QString::fromLatin1(element), QString::fromUtf8(f.befund)));
            return {};
        }
        EXPECT_TRUE(e.Geschrieben) << e.Befundtext.toStdString();
        QFile datei(Pfad(name));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray xml = datei.readAll();
        EXPECT_TRUE(xml.contains(QByteArray("<") + element + " type=\"datum\">" + f.imDokument + "</" + element + ">"))
            << element << " " << f.imDokument;
        return xml;
    }

    prompt::ScriptedPrompt prompts;
    clsTaxFormsContent inhalt;
    InhaltsFormularquelle q{inhalt};
    XMLExport lib{QStringLiteral(PELLINOR_PROGRAM_DIR)};
    modXML::Exportoptionen optionen;
    QList<long> fertig;   // the form numbers of the done dialogs
    QString stNr;         // office 09
    QTemporaryDir dir;
};
