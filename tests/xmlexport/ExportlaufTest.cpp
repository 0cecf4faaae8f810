// The export runs of E1 and U1 over hand-made form content, with recording stand-ins for the
// message window, the done dialog, the opener and the prompts.

#include "Berater.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "ScriptedPrompt.h"
#include "Steuernummer.h"
#include "XMLExport.h"
#include "clsError.h"
#include "clsTaxFormsContent.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"
#include "modXML.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Collects what the message window, the done dialog and the opener receive during a run, so each
// test can check them after the export returns.
struct Aufzeichnung {
    QStringList fenster;      // "Einkommensteuererklärung: key | text" per entry
    bool trotzdem = false;    // the user's answer in the message window
    QStringList fertig;       // "path 7 ''"
    QStringList geoeffnet;
};

// The message window is built by a factory lambda that captures nothing, so it reaches the
// fixture's record through this pointer; SetUp sets it and TearDown clears it.
Aufzeichnung* g_aufzeichnung = nullptr;

class Fenster : public modPlausible::Fehlerfenster {
public:
    bool Execute(bool, bool) override { return false; }
    // Returns false for an empty list, so no window counts as shown; otherwise it records every
    // entry and reports the window as shown. It sets RetVal to true only when trotzdem is set and
    // otherwise leaves it as the caller passed it.
    bool ExecuteE1U1K1(const clsError& liste, const QString& name, bool& RetVal) override
    {
        if (liste.Count() == 0)
            return false;
        // The error list is indexed from 1 up to Count inclusive.
        for (int i = 1; i <= liste.Count(); ++i)
            g_aufzeichnung->fenster << name + QStringLiteral(": ") + liste.GetMaskenKey(i) + QStringLiteral(" | ")
                                           + liste.GetErrText(i);
        if (g_aufzeichnung->trotzdem)
            RetVal = true;
        return true;
    }
};

// Hands the run the adviser flag and adviser data that a test writes into these two fields; the
// Vertreter cases set them before each run.
struct BeraterFake : BeraterQuelle {
    QString isStb;
    StbDaten daten;
    QString IsStb() const override { return isStb; }
    StbDaten GetStbData() const override { return daten; }
};

class Lauf : public ::testing::Test {
protected:
    // Resets the global data first and then installs every hook the run calls, so no test sees
    // what an earlier one left behind.
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        prompt::Install(&prompts);
        g_aufzeichnung = &a;
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<Fenster>(); });
        // Records the file name without its folder, the number and the third argument in quotes,
        // e.g. "e1.xml 7 ''" after a clean E1 run.
        frmXMLok::SetzeAnzeige([this](const QString& f, long n, const QString& p) {
            a.fertig << QStringLiteral("%1 %2 '%3'").arg(QFileInfo(f).fileName()).arg(n).arg(p);
        });
        modXML::SetzeOeffner([this](const QString& f) { a.geoeffnet << QFileInfo(f).fileName(); return true; });
        berater = std::make_shared<BeraterFake>();
        modDaten::SetzeBerater(berater);
        // A fixed clock keeps anything the export takes from the time the same from run to run.
        XMLExport::SetzeUhr([] { return QDateTime(QDate(2015, 3, 20), QTime(9, 7, 2)); });
        lib.ZeichneAufrufeAuf(true);
        optionen.bibliothek = &lib;
        // The lambda reads the field at call time, so a test can change pauschalen after SetUp and
        // the run sees the new value.
        optionen.berufPauschAnz = [this] { return pauschalen; };
        stNr = GueltigeSteuernummer();
        // A clean E1 header and U1 header.
        for (clsTaxFormSpecific* f : {&inhalt.E1, &inhalt.U1}) {
            f->AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("FA 09 Wien"));
            // The valid tax number is split after its third character across the two header boxes;
            // the clean run expects it back whole in SetSteuerlVertreter.
            f->AddKeyValue(QStringLiteral("Steuernummer1"), stNr.left(3));
            f->AddKeyValue(QStringLiteral("Steuernummer2"), stNr.mid(3));
        }
    }
    // Clears each hook installed in SetUp; the hooks capture this, so leaving them set would let a
    // later test call into a destroyed fixture.
    void TearDown() override
    {
        modPlausible::SetzeFehlerfensterFabrik({});
        frmXMLok::SetzeAnzeige({});
        modXML::SetzeOeffner({});
        XMLExport::SetzeUhr({});
        prompt::Install(nullptr);
        g_aufzeichnung = nullptr;
        modDaten::Reset();
    }
    QString Pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Keeps the recorded library calls that contain the given text anywhere, e.g. "\"KZ011\""
    // matches every call that passes that box.
    QStringList Aufrufe(const QString& teil) const { return lib.Aufrufe().filter(teil); }

    Aufzeichnung a;
    prompt::ScriptedPrompt prompts;
    std::shared_ptr<BeraterFake> berater;
    clsTaxFormsContent inhalt;
    // Holds a reference to inhalt, which is declared just above and so is built first; declaring
    // it before inhalt would hand the source a content not yet built.
    InhaltsFormularquelle q{inhalt};
    XMLExport lib{QStringLiteral(PELLINOR_PROGRAM_DIR)};
    modXML::Exportoptionen optionen;
    int pauschalen = 0;
    QString stNr;
    // The temporary folder and every file the tests write into it are removed when the fixture is
    // destroyed.
    QTemporaryDir dir;
};

TEST_F(Lauf, CleanRunWritesTheFileAndShowsTheDoneDialog)
{
    modXML::Exportergebnis e = modXML::XMLExportE1(Pfad("e1.xml"), q, optionen);
    EXPECT_TRUE(e.Geschrieben) << e.Fehler.toStdString() << e.Befundtext.toStdString();
    EXPECT_TRUE(QFile::exists(Pfad("e1.xml")));
    EXPECT_EQ(a.fertig, QStringList{QStringLiteral("e1.xml 7 ''")});
    EXPECT_TRUE(a.fenster.isEmpty());

    e = modXML::XMLExportU1(Pfad("u1.xml"), q, optionen);
    EXPECT_TRUE(e.Geschrieben) << e.Befundtext.toStdString();
    EXPECT_EQ(a.fertig.last(), QStringLiteral("u1.xml 18 ''"));
    // The record begins with the U1 run's InitDll, so it holds none of the calls the E1 run made
    // before.
    EXPECT_EQ(lib.Aufrufe().first(), QStringLiteral("InitDll(\"u1.xml\", \"U1\", 2013)"));
    EXPECT_EQ(lib.Aufrufe()[4], QStringLiteral("SetSteuerlVertreter(\"09\", \"%1\")").arg(stNr));
    EXPECT_EQ(Aufrufe(QStringLiteral("\"KZ011\"")).size(), 2) << "passed twice, as the table says";
}

TEST_F(Lauf, FindingsWriteNothingUnlessTheUserOverrides)
{
    // "12.34" is refused as an amount, which gives the U1 run one finding on KZ000.
    inhalt.U1.AddKeyValue(QStringLiteral("KZ000"), QStringLiteral("12.34"));
    modXML::Exportergebnis e = modXML::XMLExportU1(Pfad("u1.xml"), q, optionen);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_FALSE(QFile::exists(Pfad("u1.xml")));
    ASSERT_EQ(a.fenster.size(), 1);
    EXPECT_TRUE(a.fenster[0].startsWith(QStringLiteral("U1: KZ000 | „12.34“ ist kein gültiger Betrag")));
    EXPECT_TRUE(a.fertig.isEmpty());

    // With trotzdem set, the window reports that the user overrode the findings: the file is then
    // written and handed to the opener.
    a.trotzdem = true;
    e = modXML::XMLExportU1(Pfad("u1.xml"), q, optionen);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_TRUE(QFile::exists(Pfad("u1.xml")));
    EXPECT_EQ(a.geoeffnet, QStringList{QStringLiteral("u1.xml")});
    EXPECT_TRUE(a.fertig.isEmpty()) << "no done dialog after an override";
}

TEST_F(Lauf, OwnFindingsAloneTakeTheFindingsPath)
{
    // Three profession-group allowances are more than the two allowed; this finding comes from the
    // run itself, and the expectations show that no "Berufsgruppe" call reaches the library while
    // "EinkuenfteNSE" is passed once.
    pauschalen = 3;
    const modXML::Exportergebnis e = modXML::XMLExportE1(Pfad("e1.xml"), q, optionen);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_EQ(a.fenster, QStringList{QStringLiteral(
                             "Einkommensteuererklärung: Berufsgruppenpauschale (E1) | Aufgrund der Spezifikation von "
                             "FinanzOnline können nicht mehr als 2 Berufsgruppenpauschalen übermittelt werden.")});
    EXPECT_TRUE(Aufrufe(QStringLiteral("Berufsgruppe")).isEmpty());
    EXPECT_EQ(Aufrufe(QStringLiteral("\"EinkuenfteNSE\"")).size(), 1);
}

TEST_F(Lauf, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    // An existing file holding "alt" shows whether a failed save replaces it.
    QFile alt(Pfad("u1.xml"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    // A schema folder whose U1 schema refuses every document.
    QTemporaryDir ordner;
    QDir(ordner.path()).mkdir(QStringLiteral("xmlexport"));
    QFile s(ordner.filePath(QStringLiteral("xmlexport/U1.xsd")));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // The schema declares only a root element "ANDERS", so any U1 document fails validation
    // against it.
    s.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"ANDERS\"/></xs:schema>");
    s.close();
    // The program folder and the library both point to the new folder, so the run uses this
    // U1.xsd.
    modMain::SetProgramFolder(ordner.path());
    XMLExport andere(ordner.path());
    optionen.bibliothek = &andere;
    const modXML::Exportergebnis e = modXML::XMLExportU1(Pfad("u1.xml"), q, optionen);
    EXPECT_FALSE(e.Geschrieben);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    // The old content is still there after the failed save.
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
    EXPECT_TRUE(a.fertig.isEmpty());
    ASSERT_FALSE(prompts.asked().isEmpty());
    EXPECT_TRUE(prompts.asked().last().text.startsWith(QStringLiteral("Die Exportdatei konnte nicht erstellt werden: Das Dokument entspricht nicht dem Schema")));
}

TEST_F(Lauf, MissingSchemaSaysTheLibraryIsMissing)
{
    QTemporaryDir leer;
    // The library keeps its own folder, but the run looks for the schema in the empty program
    // folder; with no E1.xsd it stops before the first library call and before any form switch.
    modMain::SetProgramFolder(leer.path());
    const modXML::Exportergebnis e = modXML::XMLExportE1(Pfad("e1.xml"), q, optionen);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_TRUE(lib.Aufrufe().isEmpty());
    EXPECT_TRUE(q.Wechsel().isEmpty()) << "not even the pre-step";
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("XMLExport.dll fehlt!"));
    // The error log's last entry names the schema that was not found.
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QStringLiteral("E1.xsd")));
}

// The adviser flag and identifier given to the run, and the office and tax number it must then
// pass to SetSteuerlVertreter.
struct BeraterFall {
    const char* isStb;
    const char* ident;
    const char* fa;      // "" with stop: the run stops before InitDll
    const char* stNr;    // nullptr: the form's own tax number
    bool stopp;
};

// Reuses the whole Lauf fixture and adds a BeraterFall parameter.
class Vertreter : public Lauf, public ::testing::WithParamInterface<BeraterFall> {};

TEST_P(Vertreter, AdviserModeOnlyForExactlyOne)
{
    const BeraterFall& f = GetParam();
    berater->isStb = QString::fromLatin1(f.isStb);
    berater->daten.StbIdent = QString::fromLatin1(f.ident);
    const modXML::Exportergebnis e = modXML::XMLExportU1(Pfad("u1.xml"), q, optionen);
    // A stopped run makes no library call, and its error text mentions the adviser data.
    if (f.stopp) {
        EXPECT_TRUE(lib.Aufrufe().isEmpty());
        EXPECT_TRUE(e.Fehler.contains(QStringLiteral("Beraterdaten"))) << e.Fehler.toStdString();
        return;
    }
    const QString fa = QString::fromLatin1(f.fa);
    // When a case gives no number of its own, the run must pass the form's tax number.
    const QString nr = f.stNr ? QString::fromLatin1(f.stNr) : stNr;
    EXPECT_EQ(Aufrufe(QStringLiteral("SetSteuerlVertreter")),
              QStringList{QStringLiteral("SetSteuerlVertreter(\"%1\", \"%2\")").arg(fa, nr)});
    EXPECT_EQ(Aufrufe(QStringLiteral("\"FaKuerzel\"")), QStringList{QStringLiteral("AddValue(\"FaKuerzel\", \"09\", \"U1\", 0)")})
        << "the form's own office in any mode";
}

// Adviser mode needs an isStb of exactly "1": then "091234567" splits into office "09" and number
// "1234567", "09" alone gives an empty number, and an identifier of one character or none stops
// the run. "0", " 1", "true" and "" all keep the form's office "09" and its own tax number.
INSTANTIATE_TEST_SUITE_P(Tabelle, Vertreter, ::testing::Values(
    BeraterFall{"1", "091234567", "09", "1234567", false},
    BeraterFall{"1", "09", "09", "", false},
    BeraterFall{"1", "9", "", nullptr, true},
    BeraterFall{"1", "", "", nullptr, true},
    BeraterFall{"0", "091234567", "09", nullptr, false},
    BeraterFall{" 1", "091234567", "09", nullptr, false},
    BeraterFall{"true", "091234567", "09", nullptr, false},
    BeraterFall{"", "091234567", "09", nullptr, false}));

}  // namespace
