// The U31 driver over the boxes of the form on screen: the period it reads, the allocation lines
// it hands over as they stand, the adviser's identification, and the file or the message window.

#include "MwStTreiber.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "Prompt.h"
#include "Steuernummer.h"
#include "XmlSchreiber.h"
#include "XsdPruefung.h"
#include "clsTaxFormsContent.h"
#include "clsU31XML.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Setup fills the office name, a valid tax number and the year 2015, so each test enters only the
// period and allocation lines. The "09" in the office name is what the tests expect at the front
// of FASTNR.
class U31Treiber : public MwStTreiber {
protected:
    void SetUp() override
    {
        MwStTreiber::SetUp();
        Kasten("UFA", "FA 09 Wien");
        // The tax number goes through Kasten, hence the round trip from QString to Latin-1 bytes.
        Kasten("UStNr", GueltigeSteuernummer().toLatin1().constData());
        Kasten("U31Jahr", "2015");
    }
    // Works like the U30 fixture's Lauf, but with form 21 and u31.xml. The reference stays usable
    // until the next run replaces schreiber.
    clsU31XML& Lauf(xmlexport::Treiberergebnis* e = nullptr)
    {
        q.GenericTaxFromClick(21, 0, false);
        const xmlexport::Treiberergebnis r = modXML::XMLExportU31(dir.filePath(QStringLiteral("u31.xml")), q);
        if (e)
            *e = r;
        schreiber = r.Schreiber;
        return *dynamic_cast<clsU31XML*>(schreiber.get());
    }
    std::shared_ptr<XmlSchreiberBasis> schreiber;   // the last run's writer
    void Kasten(const char* name, const char* wert) { inhalt.U31.AddKeyValue(QString::fromLatin1(name), QString::fromUtf8(wert)); }
    // Fills row n of the allocation with its tax type, period and amount boxes; for example, n = 3
    // fills U30SelbstAbg3, U30SelbstZeit3 and U30SelbstBetrag3.
    void Zeile(int n, const char* abg, const char* zeit, const char* betrag)
    {
        const QByteArray i = QByteArray::number(n);
        Kasten(("U30SelbstAbg" + i).constData(), abg);
        Kasten(("U30SelbstZeit" + i).constData(), zeit);
        Kasten(("U30SelbstBetrag" + i).constData(), betrag);
    }

};

// One case holds the month name and quarter as typed, plus the from and to months the writer must
// hold.
struct PeriodenFall {
    const char* monat;
    const char* quartal;
    const char* von;
    const char* bis;
    const char* flaggen;   // the flags set: "m" month, "q" quarter, "l" empty
};

class U31Periode : public U31Treiber, public ::testing::WithParamInterface<PeriodenFall> {};

TEST_P(U31Periode, ComesFromTheMonthNameOrTheQuarter)
{
    const PeriodenFall& f = GetParam();
    Kasten("U30ZeitrMonat", f.monat);
    Kasten("U30ZeitrQuartal", f.quartal);
    // The year 2015 from setup supplies the year part of the expected period.
    clsU31XML& w = Lauf();
    EXPECT_EQ(w.UVAZRVON(), QLatin1String(f.von));
    EXPECT_EQ(w.UVAZRBIS(), QLatin1String(f.bis));
    const QString flaggen = QLatin1String(f.flaggen);
    EXPECT_EQ(w.ErrMonatInvalid, flaggen.contains(QLatin1Char('m')));
    EXPECT_EQ(w.ErrVierteljahrInvalid, flaggen.contains(QLatin1Char('q')));
    EXPECT_EQ(w.ErrZeitraumEmpty, flaggen.contains(QLatin1Char('l')));
}

// A valid month name wins over any quarter, so Dezember with 1. Quartal gives 2015-12. A quarter
// alone gives its three months, for example 4. Quartal gives 2015-10 to 2015-12. Empty boxes set
// only the empty flag.
INSTANTIATE_TEST_SUITE_P(Faelle, U31Periode,
                         ::testing::Values(PeriodenFall{"März", "", "2015-03", "2015-03", ""},
                                           PeriodenFall{"Dezember", "1. Quartal", "2015-12", "2015-12", ""},
                                           // Letter case and the umlaut count; the quarter is not read.
                                           PeriodenFall{"märz", "2. Quartal", "", "", "m"},
                                           PeriodenFall{"Maerz", "", "", "", "m"},
                                           PeriodenFall{"", "2. Quartal", "2015-04", "2015-06", ""},
                                           PeriodenFall{"", "4. Quartal", "2015-10", "2015-12", ""},
                                           // An unknown quarter: the setters get no month and say so.
                                           PeriodenFall{"", "5. Quartal", "", "", "qm"},
                                           PeriodenFall{"", "", "", "", "l"}));

// A single line under 2. Quartal yields no messages. The test expects fertig to read form, quarter
// and year as "21 2. Quartal 2015". Without an adviser, the identification equals FASTNR, which is
// the office's 09 followed by the tax number.
TEST_F(U31Treiber, ACleanAllocationIsWrittenValidAndConfirmedWithItsPeriod)
{
    Kasten("U30ZeitrQuartal", "2. Quartal");
    Zeile(1, "U", "04062015", "1.234,50");
    xmlexport::Treiberergebnis e;
    clsU31XML& w = Lauf(&e);
    EXPECT_FALSE(e.Meldungen);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(fertig, QStringList{QStringLiteral("21 2. Quartal 2015")});
    EXPECT_EQ(w.FASTNR(), QStringLiteral("09") + GueltigeSteuernummer());
    EXPECT_EQ(w.IDENTIFIKATIONSBEGRIFF(), w.FASTNR());
    EXPECT_EQ(w.SatzNr() + w.ANZAHL_ERKLAERUNGEN() + w.PAKET_NR(), QStringLiteral("111"));
    QFile f(dir.filePath(QStringLiteral("u31.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QString grund;
    EXPECT_TRUE(XsdPruefung::PruefeDatei(bytes, QStringLiteral(PELLINOR_PROGRAM_DIR "/xmlexport/U31.xsd"), grund))
        << grund.toStdString();
    // The amount 1.234,50 is written as 1234.50, behind three tabs and ending in CRLF.
    EXPECT_TRUE(bytes.contains("\t\t\t<BETRAG type=\"kz\">1234.50</BETRAG>\r\n"));
}

// One case holds a row number, its three texts, and how many lines the writer must hold
// afterwards.
struct ZeilenFall {
    int n;
    const char* abg;
    const char* zeit;
    const char* betrag;
    int zeilen;
};

class U31Zeilen : public U31Treiber, public ::testing::WithParamInterface<ZeilenFall> {};

TEST_P(U31Zeilen, ABoxWithTextMakesALineWithTheTextsAsShown)
{
    const ZeilenFall& f = GetParam();
    Kasten("U30ZeitrMonat", "März");
    Zeile(f.n, f.abg, f.zeit, f.betrag);
    clsU31XML& w = Lauf();
    ASSERT_EQ(w.AnzahlVerrechnungsweisungen(), f.zeilen);
    if (f.zeilen == 0)
        return;
    QString feld, text;
    w.GetMsgListItems(feld, text, 1, 1);
    // A tax type of blanks reaches the writer with its blanks, which refuses it.
    EXPECT_EQ(text, QString::fromUtf8(f.abg) + QStringLiteral(" ist keine gültige Abgabenart."));
    EXPECT_EQ(feld, QStringLiteral("Abgabenart 1"));
}

// A row counts as soon as one of its boxes holds more than blanks, such as the amount 12. A row of
// blanks only makes no line.
INSTANTIATE_TEST_SUITE_P(Faelle, U31Zeilen,
                         ::testing::Values(ZeilenFall{5, "X", "", "", 1}, ZeilenFall{5, "  ", " ", "12", 1},
                                           ZeilenFall{7, "x", "032015", "1", 1}, ZeilenFall{5, "  ", " ", "", 0},
                                           // The form prints seven lines; the eighth is never read.
                                           ZeilenFall{8, "U", "032015", "1", 0}));

TEST_F(U31Treiber, RowsOneAndThreeBecomeLinesOneAndTwo)
{
    Kasten("U30ZeitrMonat", "März");
    Zeile(1, "U", "032015", "10");
    Zeile(3, "L", "032015", "abc");
    clsU31XML& w = Lauf();
    ASSERT_EQ(w.AnzahlVerrechnungsweisungen(), 2);
    EXPECT_EQ(w.ErrKZnotnum.getItem(1), QStringLiteral("Abgabenart Betrag 2"));
}

// With isStb set to "1", the identification becomes the adviser's own number, 123456782, while
// FASTNR keeps the office and taxpayer number.
TEST_F(U31Treiber, AnAdviserIdentifiesWithHisOwnNumberTheFormStillNamesTheTaxpayer)
{
    berater->isStb = QStringLiteral("1");
    berater->ident = QStringLiteral("12") + QStringLiteral("3456782");
    Kasten("U30ZeitrMonat", "März");
    clsU31XML& w = Lauf();
    EXPECT_EQ(w.IDENTIFIKATIONSBEGRIFF(), QStringLiteral("123456782"));
    EXPECT_EQ(w.FASTNR(), QStringLiteral("09") + GueltigeSteuernummer());
}

// This tax type leaves no error but one entry in list 3. That entry alone sets Meldungen and opens
// the window once, and the file is never created. The result hands back the same writer object
// that Lauf returned.
TEST_F(U31Treiber, ANoteAloneOpensTheWindowAndItsStopWritesNothing)
{
    Kasten("U30ZeitrMonat", "März");
    Zeile(1, "KA/KB - Kapitalertragsteuer", "032015", "10");
    xmlexport::Treiberergebnis e;
    clsU31XML& w = Lauf(&e);
    EXPECT_EQ(w.GetMsgListCount(1), 0);
    EXPECT_EQ(w.GetMsgListCount(3), 1);
    EXPECT_TRUE(e.Meldungen);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("u31.xml"))));
    EXPECT_EQ(e.Schreiber.get(), &w) << "the run hands back the writer the window showed";
}

}  // namespace
