// The L1 driver over the form content: the tax-number prompt, the submitter, the professional
// groups, the children of the L1k pages and the annex L1i.

#include "Berater.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "ScriptedPrompt.h"
#include "Steuernummer.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "clsL1XML.h"
#include "clsTaxFormsContent.h"
#include "clsTaxFromMultiple.h"
#include "frmL1XMLStnr.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <array>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Answers with the values a test sets; an isStb of "1" makes the adviser the submitter, as the
// submitter test shows.
struct BeraterFake : BeraterQuelle {
    QString isStb;
    StbDaten daten;
    QString IsStb() const override { return isStb; }
    StbDaten GetStbData() const override { return daten; }
};

// Execute always answers false; executeL1 counts its showings in the fixture's counter and answers
// the opposite of trotzdem, so a set trotzdem lets the run write despite its findings, and an
// unset one stops it.
class Fenster : public modPlausible::Fehlerfenster {
public:
    Fenster(int& gezeigt, bool trotzdem) : gezeigt_(gezeigt), trotzdem_(trotzdem) {}
    bool Execute(bool, bool) override { return false; }
    bool executeL1(const XmlPruefergebnis&) override
    {
        ++gezeigt_;
        return !trotzdem_;
    }

private:
    // A reference into the fixture, which outlives every window the factory makes.
    int& gezeigt_;
    bool trotzdem_;
};

class L1Treiber : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Data is reset before any hook is installed, so no content or adviser from an earlier
        // test remains.
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        prompt::Install(&prompts);
        berater = std::make_shared<BeraterFake>();
        modDaten::SetzeBerater(berater);
        // Each window takes the counter and the trotzdem value as they stand when the window is
        // made.
        modPlausible::SetzeFehlerfensterFabrik([this] { return std::make_unique<Fenster>(gezeigt, trotzdem); });
        // Each done dialog is recorded as the file name and the number, e.g. "l1.xml 1".
        frmXMLok::SetzeAnzeige([this](const QString& f, long n, const QString&) {
            fertig << QStringLiteral("%1 %2").arg(QFileInfo(f).fileName()).arg(n);
        });
        stNr = GueltigeSteuernummer();
        // The tax-number prompt hands back antwort and confirms unless abbrechen is set; both are
        // read when the prompt runs, so a test may change them after SetUp.
        frmL1XMLStnr::SetzeAbfrage([this](QString& s) {
            s = antwort;
            return !abbrechen;
        });
        // The answer is the valid number with a slash after its third character.
        antwort = stNr.left(3) + QLatin1Char('/') + stNr.mid(3);
        inhalt.L1.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("FA 09 Wien"));
        // The flat-rate count is read from pauschalen at run time, so each case can set its own.
        optionen.berufPauschAnz = [this] { return pauschalen; };
        q.GenericTaxFromClick(1, 0, false);
    }
    void TearDown() override
    {
        // Every hook is cleared, since each one captures this and would otherwise outlive the
        // fixture.
        frmL1XMLStnr::SetzeAbfrage({});
        frmXMLok::SetzeAnzeige({});
        modPlausible::SetzeFehlerfensterFabrik({});
        modDaten::SetzeBerater(nullptr);
        prompt::Install(nullptr);
        modDaten::Reset();
    }
    clsL1XML* Lauf()
    {
        // The writer is kept in schreiber, so the returned pointer stays valid until the next run;
        // the cast gives null when the run made no writer.
        schreiber = modXML::XMLExportL1(dir.filePath(QStringLiteral("l1.xml")), q, optionen).Schreiber;
        return dynamic_cast<clsL1XML*>(schreiber.get());
    }
    clsTaxFormSpecific& Seite(const char* schluessel)
    {
        // The page gets the given text as both key and label, and its object is returned by
        // reference to be filled.
        const long n = inhalt.L1k.AddSubFormWithKeyAndLabel(QLatin1String(schluessel), QLatin1String(schluessel));
        return *inhalt.L1k.GetSpecificObject(n);
    }
    void Gruppe(int g, const char* von, const char* bis, const char* code, const char* kosten)
    {
        // A group's four boxes share the stem "Berufsgruppe" and its number, e.g.
        // Berufsgruppe2ZeitraumBis for group 2.
        const QString stamm = QStringLiteral("Berufsgruppe%1").arg(g);
        inhalt.L1.AddKeyValue(stamm + QStringLiteral("Zeitraum"), QString::fromUtf8(von));
        inhalt.L1.AddKeyValue(stamm + QStringLiteral("ZeitraumBis"), QString::fromUtf8(bis));
        inhalt.L1.AddKeyValue(stamm + QStringLiteral("KB"), QString::fromUtf8(code));
        inhalt.L1.AddKeyValue(stamm + QStringLiteral("Kostenersatz"), QString::fromUtf8(kosten));
    }

    prompt::ScriptedPrompt prompts;
    std::shared_ptr<BeraterFake> berater;
    int gezeigt = 0;
    QStringList fertig;
    QString stNr, antwort;
    bool abbrechen = false;
    bool trotzdem = false;
    int pauschalen = 0;
    clsTaxFormsContent inhalt;
    // Declared after inhalt, so the content exists when the source wraps it.
    InhaltsFormularquelle q{inhalt};
    modXML::Exportoptionen optionen;
    QTemporaryDir dir;
    std::shared_ptr<XmlSchreiberBasis> schreiber;   // the last run's writer
};

TEST_F(L1Treiber, ACancelledPromptOnlySaysSo)
{
    abbrechen = true;
    const xmlexport::Treiberergebnis e = modXML::XMLExportL1(dir.filePath(QStringLiteral("l1.xml")), q, optionen);
    // Exactly one prompt is shown, the notice of the cancellation; no writer and no file follow.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Fonline-Export von L1 wurde abgebrochen."));
    EXPECT_EQ(e.Schreiber, nullptr) << "no writer is made";
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("l1.xml"))));
}

TEST_F(L1Treiber, TheConfirmedNumberNamesTaxpayerAndSubmitterUnlessAnAdviserSubmits)
{
    clsL1XML* w = Lauf();
    ASSERT_NE(w, nullptr);
    // The taxpayer's number is the office code from "FA 09 Wien" followed by the confirmed number
    // without its slash.
    EXPECT_EQ(w->FASTNR(), QStringLiteral("09") + stNr);
    EXPECT_EQ(w->IDENTIFIKATIONSBEGRIFF(), QStringLiteral("09") + stNr);
    EXPECT_EQ(fertig, QStringList{QStringLiteral("l1.xml 1")}) << "nothing to report: written at once";
    EXPECT_EQ(gezeigt, 0);

    // When an adviser submits, the submitter becomes the adviser's ident, while FASTNR stays the
    // taxpayer's.
    berater->isStb = QStringLiteral("1");
    berater->daten.StbIdent = QStringLiteral("121234567");
    w = Lauf();
    EXPECT_EQ(w->IDENTIFIKATIONSBEGRIFF(), QStringLiteral("121234567"));
    EXPECT_EQ(w->FASTNR(), QStringLiteral("09") + stNr);
}

// The flat rates come from the assessment the caller hands over, never from an engine the
// program happens to hold.
TEST_F(L1Treiber, TheFlatRatesAreTheGivenAssessments)
{
    // An engine that claims three flat rates; it is installed in modDaten::Berechnung, and the run
    // must not ask it.
    struct DreiPauschalen : clsBerechnung {
        using clsBerechnung::clsBerechnung;
        std::int16_t BerufPauschAnz() override { return 3; }
    };
    clsEingabefelder eingabe;
    modDaten::Berechnung = std::make_unique<DreiPauschalen>(eingabe);
    Gruppe(1, "01.01.", "31.12.", "A", "10");
    // With no count given, group 1 is read as if no flat rate were claimed.
    optionen.berufPauschAnz = {};
    clsL1XML* w = Lauf();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->TooManyWKBerufe) << "none given: none claimed";
    EXPECT_EQ(w->WKBERUF1(), QStringLiteral("A"));
    // With three given, TooManyWKBerufe is set.
    optionen.berufPauschAnz = [] { return 3; };
    w = Lauf();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->TooManyWKBerufe);
    // The engine is removed so that later tests do not meet it.
    modDaten::Berechnung.reset();
}

TEST_F(L1Treiber, ProfessionalGroups)
{
    // Each case sets both groups and a count of flat rates, and gives the values the writer must
    // hold.
    struct Fall {
        const char* grund;
        int pauschalen;
        std::array<const char*, 4> gruppe1, gruppe2;   // from, to, code, refund
        const char *beruf1, *von1, *beruf2, *von2, *kz437;
        bool zuViele;
    };
    // Three flat rates read nothing; a group without a start is skipped, and the other one keeps
    // its own slot; "dd.mm." becomes "--mm-dd" and blanks around a code are trimmed; only the F
    // case fills KZ437, with its refund as 10.00; a start without an end writes the code but no
    // start date.
    const Fall faelle[] = {
        {"three flat rates: nothing is read", 3, {"01.01.", "31.12.", "A", "10"}, {"01.01.", "31.12.", "B", ""}, "", "", "",
         "", "", true},
        {"group 1 empty, group 2 handled", 1, {"", "", "A", "10"}, {"01.03.", "31.12.", "B", ""}, "", "", "B", "--03-01", "",
         false},
        {"F keeps the first 15 characters", 1, {"01.01.", "31.12. (Teil)", " F ", "10"}, {"", "", "", ""}, "F", "--01-01",
         "", "", "10.00", false},
        {"only a start", 1, {"01.01.", "", "FO", ""}, {"", "", "", ""}, "FO", "", "", "", "", false},
        {"two flat rates: both groups are read", 2, {"01.01.", "30.06.", "A", ""}, {"01.07.", "31.12.", "FO", "25"},
         "A", "--01-01", "FO", "--07-01", "", false},
    };
    // Gruppe rewrites all eight boxes in each case, so no case inherits values from the one
    // before.
    for (const Fall& f : faelle) {
        pauschalen = f.pauschalen;
        Gruppe(1, f.gruppe1[0], f.gruppe1[1], f.gruppe1[2], f.gruppe1[3]);
        Gruppe(2, f.gruppe2[0], f.gruppe2[1], f.gruppe2[2], f.gruppe2[3]);
        clsL1XML* w = Lauf();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->TooManyWKBerufe, f.zuViele) << f.grund;
        EXPECT_EQ(w->WKBERUF1(), QLatin1String(f.beruf1)) << f.grund;
        EXPECT_EQ(w->WKZRVON1(), QLatin1String(f.von1)) << f.grund;
        EXPECT_EQ(w->WKBERUF2(), QLatin1String(f.beruf2)) << f.grund;
        EXPECT_EQ(w->WKZRVON2(), QLatin1String(f.von2)) << f.grund;
        EXPECT_EQ(w->KZ437(), QLatin1String(f.kz437)) << f.grund;
    }
}

TEST_F(L1Treiber, ChildrenFromTheirPagesAndTheAnnexFromItsContent)
{
    // A page with only the state, a page of blanks and the template page "generic" must make no
    // child; only page 3 makes child 1.
    Seite("1").AddKeyValue(QStringLiteral("AusbKinStaat1"), QStringLiteral("D"));
    Seite("2").AddKeyValue(QStringLiteral("NameKind1"), QStringLiteral("   "));
    clsTaxFormSpecific& drei = Seite("3");
    drei.AddKeyValue(QStringLiteral("NameKind1"), QStringLiteral("Huber"));
    drei.AddKeyValue(QStringLiteral("VornameKind1"), QStringLiteral("Lena"));
    drei.AddKeyValue(QStringLiteral("AuBelKind1GebDatum"), QStringLiteral("140506"));
    drei.AddKeyValue(QStringLiteral("KZ428"), QStringLiteral("100"));
    drei.AddKeyValue(QStringLiteral("AusbKinStaat1"), QStringLiteral("A"));
    Seite("generic").AddKeyValue(QStringLiteral("NameKind1"), QStringLiteral("Vorlage"));
    inhalt.L1i.AddKeyValue(QStringLiteral("CheckE9"), QStringLiteral("X"));
    inhalt.L1i.AddKeyValue(QStringLiteral("UnbStpflEK1"), QStringLiteral("12.000"));
    clsL1XML* w = Lauf();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->AnzahlKinder(), 1) << "the state alone, blanks and the template page make no child";
    EXPECT_EQ(w->Kind(1).FAMNAME, QStringLiteral("Huber"));
    // The six-digit TTMMJJ birth date becomes a date with a four-digit year, and "100" becomes
    // 100.00.
    EXPECT_EQ(w->Kind(1).GEBKIN_K, QStringLiteral("2006-05-14"));
    EXPECT_EQ(w->Kind(1).KZ28_K, QStringLiteral("100.00"));
    EXPECT_EQ(w->Kind(1).STAAT_K, QStringLiteral("A"));
    // The X in CheckE9 gives J, and "12.000" loses its thousands dot to become 12000.00.
    EXPECT_EQ(w->ANTR14(), QStringLiteral("J"));
    EXPECT_EQ(w->EINK_S(), QStringLiteral("12000.00"));
    EXPECT_EQ(w->SatzNr(), QStringLiteral("1"));
    EXPECT_EQ(w->ANZAHL_ERKLAERUNGEN(), QStringLiteral("1"));
    // K14 (an Austrian place without its postcode), K23 and X1..X3: the window shows them.
    EXPECT_EQ(gezeigt, 1);
    // trotzdem is unset, so the window stops the run and no done dialog follows.
    EXPECT_TRUE(fertig.isEmpty());
}

// The window's view: a page it has shown answers from the texts it kept of it.
class GezeigteSeiten : public InhaltsFormularquelle {
public:
    using InhaltsFormularquelle::InhaltsFormularquelle;
    // -1 matches no page index, so by default no page counts as shown.
    int gezeigt = -1;
    QHash<QString, QString> behalten;
    bool FormularAngezeigt(int index) override { return index == gezeigt; }
    // A saved read answers only for the shown page, and only from behalten, where an unknown name
    // gives an empty text; saved reads for other pages are empty, and unsaved reads go to the
    // content.
    QString GetForeignValue(bool isSaved, const QString& name, int index, const clsTaxFormSpecific* seite) override
    {
        if (isSaved)
            return index == gezeigt ? behalten.value(name) : QString();
        return InhaltsFormularquelle::GetForeignValue(isSaved, name, index, seite);
    }
};

TEST_F(L1Treiber, AShownChildPageIsReadFromTheTextsTheWindowKept)
{
    clsTaxFormSpecific& eins = Seite("1");
    eins.AddKeyValue(QStringLiteral("NameKind1"), QStringLiteral("Inhalt"));
    eins.AddKeyValue(QStringLiteral("VornameKind1"), QStringLiteral("Lena"));
    Seite("2").AddKeyValue(QStringLiteral("NameKind1"), QStringLiteral("Zweiter"));
    GezeigteSeiten quelle(inhalt);
    quelle.GenericTaxFromClick(1, 0, false);
    // Only the first page counts as shown; the second page is still read from the content.
    quelle.gezeigt = inhalt.GetFormDataIndex(3, 1);
    quelle.behalten.insert(QStringLiteral("NameKind1"), QStringLiteral("Gezeigt"));
    const auto lauf = modXML::XMLExportL1(dir.filePath(QStringLiteral("l1.xml")), quelle, optionen);
    auto* w = dynamic_cast<clsL1XML*>(lauf.Schreiber.get());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->AnzahlKinder(), 2);
    EXPECT_EQ(w->Kind(1).FAMNAME, QStringLiteral("Gezeigt"));
    EXPECT_EQ(w->Kind(1).VORNAME, QString()) << "not the content of a shown page";
    EXPECT_EQ(w->Kind(2).FAMNAME, QStringLiteral("Zweiter"));
}

// A value of nothing but characters the file cannot hold is left to its finding: the file
// written despite the findings has no empty element its schema refuses.
TEST_F(L1Treiber, AValueTheFileCannotHoldAtAllIsLeftToItsFinding)
{
    trotzdem = true;
    // A profession made only of control characters, and a first name of a single control
    // character.
    inhalt.L1.AddKeyValue(QStringLiteral("Beruf"), QStringLiteral("\x07\x01"));
    clsTaxFormSpecific& kind = Seite("1");
    kind.AddKeyValue(QStringLiteral("NameKind1"), QStringLiteral("Huber"));
    kind.AddKeyValue(QStringLiteral("VornameKind1"), QString(QChar(0x07)));
    kind.AddKeyValue(QStringLiteral("AuBelKind1GebDatum"), QStringLiteral("140506"));
    clsL1XML* w = Lauf();
    ASSERT_NE(w, nullptr);
    QStringList felder;
    // List 1 is read from index 1 up to its count.
    for (int i = 1; i <= w->GetMsgListCount(1); ++i) {
        QString feld, text;
        w->GetMsgListItems(feld, text, static_cast<std::int16_t>(i), 1);
        felder << feld;
    }
    EXPECT_TRUE(felder.contains(QStringLiteral("BERUF"))) << felder.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(felder.contains(QStringLiteral("VORNAME Kind 1"))) << felder.join(QLatin1Char(',')).toStdString();
    ASSERT_EQ(fertig, QStringList{QStringLiteral("l1.xml 1")}) << "written despite the findings";
    QFile f(dir.filePath(QStringLiteral("l1.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Neither element is written empty.
    EXPECT_FALSE(text.contains("BERUF"));
    EXPECT_FALSE(text.contains("VORNAME"));
    EXPECT_TRUE(text.contains("<FAMNAME>Huber</FAMNAME>"));
}

TEST_F(L1Treiber, WrittenDespiteItsFindingsTheFileHoldsWhatWasAcceptedAndPassesItsSchema)
{
    trotzdem = true;
    inhalt.L1.AddKeyValue(QStringLiteral("Beruf"), QStringLiteral("Lehrer") + QChar(0x07) + QStringLiteral("in"));
    // -5 in KZ274 is left out of the file, and "A-1010" gives no PLZ_K.
    inhalt.L1.AddKeyValue(QStringLiteral("KZ274"), QStringLiteral("-5"));
    inhalt.L1.AddKeyValue(QStringLiteral("BehEigeneGeldvon"), QStringLiteral("13"));
    inhalt.L1.AddKeyValue(QStringLiteral("FBAnzahlKinder"), QStringLiteral("2,5"));
    clsTaxFormSpecific& kind = Seite("1");
    kind.AddKeyValue(QStringLiteral("NameKind1"), QStringLiteral("Gro\u00df \u20ac"));
    kind.AddKeyValue(QStringLiteral("AuBelKind1AusbortPLZ"), QStringLiteral("A-1010"));
    clsL1XML* w = Lauf();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gezeigt, 1);
    ASSERT_EQ(fertig, QStringList{QStringLiteral("l1.xml 1")});
    QFile f(dir.filePath(QStringLiteral("l1.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("<BERUF>Lehrerin</BERUF>")) << "the character the file cannot hold is left out";
    EXPECT_FALSE(text.contains("KZ274"));
    EXPECT_FALSE(text.contains("PLZ_K"));
    // ß goes out as the Latin-1 byte 0xDF, and € as a character reference, since ISO-8859-1 cannot
    // hold it.
    EXPECT_TRUE(text.contains(QByteArray("<FAMNAME>Gro") + char(0xDF) + " &#x20AC;</FAMNAME>"));
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<ERKLAERUNGS_UEBERMITTLUNG>\r\n"));
}

// The child's insurance number as the child's mask takes it: ten digits, with blanks or
// without, whose date part is the birth date the page holds beside it (14.05.2006).
struct VersNrFall {
    const char* grund;
    const char* getippt;
    const char* geburt;        // the page's birth date, TTMMJJ
    const char* vnrkin;        // VNRKIN_K in the file, "" for none
    const char* gebkin;        // GEBKIN_K in the file, "" for none
    const char* meldung;       // the one finding, "" for none
};

// Lets gtest print the case's reason instead of the struct's bytes.
void PrintTo(const VersNrFall& f, std::ostream* os)
{
    *os << f.grund;
}

class KindVersNr : public L1Treiber, public ::testing::WithParamInterface<VersNrFall> {};

QByteArray Element(const QByteArray& text, const char* name)
{
    // Returns the text of the first element whose tag starts with the name, between the '>' that
    // closes its tag and the next '<', so attributes are skipped; an absent tag gives an empty
    // array.
    const QByteArray auf = QByteArray("<") + name;
    const qsizetype a = text.indexOf(auf);
    if (a < 0)
        return {};
    const qsizetype b = text.indexOf('>', a) + 1;
    return text.mid(b, text.indexOf('<', b) - b);
}

TEST_P(KindVersNr, ReachesTheFileAsTheWriterTakesIt)
{
    const VersNrFall& f = GetParam();
    trotzdem = true;
    clsTaxFormSpecific& kind = Seite("1");
    kind.AddKeyValue(QStringLiteral("NameKind1"), QStringLiteral("Huber"));
    kind.AddKeyValue(QStringLiteral("VornameKind1"), QStringLiteral("Lena"));
    kind.AddKeyValue(QStringLiteral("AuBelKind1VersNr"), QString::fromUtf8(f.getippt));
    kind.AddKeyValue(QStringLiteral("AuBelKind1GebDatum"), QString::fromUtf8(f.geburt));
    clsL1XML* w = Lauf();
    ASSERT_NE(w, nullptr);
    QStringList meldungen;
    // Lists 1 to 3 are read, so a finding of any kind counts; each is listed as "field: text".
    for (int art = 1; art <= 3; ++art)
        for (int i = 1; i <= w->GetMsgListCount(art); ++i) {
            QString feld, text;
            w->GetMsgListItems(feld, text, static_cast<std::int16_t>(i), art);
            meldungen << feld + QStringLiteral(": ") + text;
        }
    // An empty meldung means no finding at all.
    const QStringList erwartet = *f.meldung ? QStringList{QStringLiteral("Versicherungsnr. Kind 1: ") + QString::fromUtf8(f.meldung)}
                                            : QStringList{};
    EXPECT_EQ(meldungen, erwartet) << f.grund;
    // trotzdem is set, so the file is written with or without the finding.
    ASSERT_EQ(fertig, QStringList{QStringLiteral("l1.xml 1")}) << f.grund;
    QFile datei(dir.filePath(QStringLiteral("l1.xml")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray text = datei.readAll();
    EXPECT_EQ(Element(text, "VNRKIN_K"), QByteArray(f.vnrkin)) << f.grund;
    EXPECT_EQ(Element(text, "GEBKIN_K"), QByteArray(f.gebkin)) << f.grund;
}

// Blanks are dropped; four digits alone are completed with the page's birth date, and a full
// number supplies the birth date when the page has none; a date part with month 13 keeps the
// number but gives no birth date; six digits alone count as a birth date and send no number. A
// number that disagrees with the birth date, a wrong check digit, a letter or a wrong length gives
// a finding and sends no number, while the page's birth date still goes out.
INSTANTIATE_TEST_SUITE_P(
    WieGetippt, KindVersNr,
    ::testing::Values(
        VersNrFall{"ten digits", "1236140506", "140506", "1236140506", "2006-05-14", ""},
        VersNrFall{"a blank after the first four", "1236 140506", "140506", "1236140506", "2006-05-14", ""},
        VersNrFall{"blanks anywhere", " 12 36 1405 06 ", "140506", "1236140506", "2006-05-14", ""},
        VersNrFall{"the first four alone, as the paper form asks", "1236", "140506", "1236140506", "2006-05-14", ""},
        VersNrFall{"no birth date: the number carries it", "1236 140506", "", "1236140506", "2006-05-14", ""},
        VersNrFall{"month 13: a number given when the day's ran out, no birth date", "1233 151306", "140506",
                   "1233151306", "", ""},
        VersNrFall{"the birth date in place of a number", "140506", "140506", "", "2006-05-14", ""},
        VersNrFall{"no number", "", "140506", "", "2006-05-14", ""},
        VersNrFall{"a date part that is not the birth date", "1233 150506", "140506", "", "2006-05-14",
                   "Die letzten sechs Ziffern der Versicherungsnummer (150506) stimmen nicht mit dem Geburtsdatum des "
                   "Kindes (140506) überein."},
        VersNrFall{"a birth date in place of a number that is not the birth date", "150506", "140506", "", "2006-05-14",
                   "Das Geburtsdatum anstelle der Versicherungsnummer (150506) stimmt nicht mit dem Geburtsdatum des "
                   "Kindes (140506) überein."},
        VersNrFall{"a wrong check digit", "1237 140506", "140506", "", "2006-05-14",
                   "Die Versicherungsnummer ist ungültig."},
        VersNrFall{"a letter", "12A6 140506", "140506", "", "2006-05-14",
                   "Die Versicherungsnummer darf nur Ziffern enthalten."},
        VersNrFall{"two digits short", "123 14050", "140506", "", "2006-05-14",
                   "Die Versicherungsnummer muss aus genau 10 Ziffern bestehen."}));

}  // namespace
