// The U30 driver over the boxes of the form on screen: the period it reads, the boxes it hands
// over as they stand, and the file or the message window.

#include "MwStTreiber.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "Prompt.h"
#include "Steuernummer.h"
#include "XmlSchreiber.h"
#include "XsdPruefung.h"
#include "clsTaxFormsContent.h"
#include "clsU30XML.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modKonstante.h"
#include "modMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adds to the base fixture the two boxes every U30 run here needs: an office code and a tax number
// from GueltigeSteuernummer. Each test then enters only the boxes it checks.
class U30Treiber : public MwStTreiber {
protected:
    void SetUp() override
    {
        MwStTreiber::SetUp();
        inhalt.U30.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("09"));
        inhalt.U30.AddKeyValue(QStringLiteral("SteuernummerSeite2"), GueltigeSteuernummer());
    }
    // Selects form 20 on the source q and runs the U30 export into u30.xml in the temporary
    // directory. It copies the whole result to the caller when e is given. The returned reference
    // stays usable only while schreiber holds this writer, which is until the next run.
    clsU30XML& Lauf(xmlexport::Treiberergebnis* e = nullptr)
    {
        // The 20 given here is the same text that a written run leaves in fertig, as the
        // balanced-return test expects.
        q.GenericTaxFromClick(20, 0, false);
        const xmlexport::Treiberergebnis r = modXML::XMLExportU30(dir.filePath(QStringLiteral("u30.xml")), q);
        if (e)
            *e = r;
        // Keeping the shared pointer keeps the writer alive after r is destroyed. Without it, the
        // reference returned below would point at a freed object.
        schreiber = r.Schreiber;
        return *dynamic_cast<clsU30XML*>(schreiber.get());
    }
    std::shared_ptr<XmlSchreiberBasis> schreiber;   // the last run's writer
    // Names are read as Latin-1 and values as UTF-8, so values such as month names can carry
    // umlauts. Amounts are typed in the form's German format, for example "1.000,00".
    void Kasten(const char* name, const char* wert) { inhalt.U30.AddKeyValue(QString::fromLatin1(name), QString::fromUtf8(wert)); }
};

// One period case holds the three period boxes as typed and the two-digit months expected after
// the year in ZRVON and ZRBIS. It also names the one error flag the writer must set: "monat",
// "quartal", "leer", or empty for none.
struct PeriodenFall {
    const char* monat;
    const char* von;
    const char* bis;
    const char* vonErwartet;
    const char* bisErwartet;
    const char* flagge;
};

class U30Periode : public U30Treiber, public ::testing::WithParamInterface<PeriodenFall> {};

TEST_P(U30Periode, FallsBackToTheWholeYearWithItsFlag)
{
    // Empty strings are entered as well, so each case sets all three boxes.
    const PeriodenFall& f = GetParam();
    Kasten("Kalendermonat", f.monat);
    Kasten("Kalendervierteljahr", f.von);
    Kasten("KalendervierteljahrBis", f.bis);
    clsU30XML& w = Lauf();
    // The expected year is one above SteuerJahr(); if that returns 2014, ZRVON must start with
    // "2015-".
    const QString jahr = QString::number(modKonstante::SteuerJahr() + 1);
    EXPECT_EQ(w.ZRVON(), jahr + QLatin1Char('-') + QLatin1String(f.vonErwartet));
    EXPECT_EQ(w.ZRBIS(), jahr + QLatin1Char('-') + QLatin1String(f.bisErwartet));
    const QString flagge = QLatin1String(f.flagge);
    // Each flag must be true exactly when f.flagge names it, so an empty f.flagge requires all
    // three to be false.
    EXPECT_EQ(w.ErrMonatInvalid, flagge == QLatin1String("monat"));
    EXPECT_EQ(w.ErrVierteljahrInvalid, flagge == QLatin1String("quartal"));
    EXPECT_EQ(w.ErrZeitraumEmpty, flagge == QLatin1String("leer"));
}

// A two-digit month alone is taken as it stands. A month "7" without its leading zero, or "13", is
// refused and falls back to 01 to 12 with the month flag, even when a valid quarter is typed
// beside it. A span of 04 to 06 alone is taken, while 04 to 05 is no quarter and gets the quarter
// flag. A start of 04 without an end gets the empty flag.
INSTANTIATE_TEST_SUITE_P(Faelle, U30Periode,
                         ::testing::Values(PeriodenFall{"07", "", "", "07", "07", ""},
                                           PeriodenFall{"7", "04", "06", "01", "12", "monat"},
                                           PeriodenFall{"13", "", "", "01", "12", "monat"},
                                           PeriodenFall{"", "04", "06", "04", "06", ""},
                                           PeriodenFall{"", "04", "05", "01", "12", "quartal"},
                                           PeriodenFall{"", "04", "", "01", "12", "leer"}));

// KZ000 of 1.000,00 matches the base in KZ022BG, so the check finds nothing. The test therefore
// expects no messages, no window, the file written and "20" in fertig.
TEST_F(U30Treiber, ABalancedReturnIsWrittenValidAndConfirmed)
{
    Kasten("Kalendermonat", "03");
    Kasten("KZ000", "1.000,00");
    Kasten("KZ022BG", "1.000,00");
    Kasten("KZ060", "50,00");
    Kasten("ARE", "X");
    xmlexport::Treiberergebnis e;
    clsU30XML& w = Lauf(&e);
    EXPECT_FALSE(e.Meldungen);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(fertig, QStringList{QStringLiteral("20")});
    // The German-format amount reaches the writer with a point and two decimals, so "1.000,00"
    // becomes "1000.00".
    EXPECT_EQ(vb::TextOf(w.KZ(QStringLiteral("KZ022"))), QStringLiteral("1000.00"));
    QFile f(dir.filePath(QStringLiteral("u30.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QString grund;
    // The bytes are checked against U30.xsd in the program directory; on failure grund holds the
    // reason and is printed.
    EXPECT_TRUE(XsdPruefung::PruefeDatei(bytes, QStringLiteral(PELLINOR_PROGRAM_DIR "/xmlexport/U30.xsd"), grund))
        << grund.toStdString();
    // These byte checks pin the exact layout: tabs for indentation, the type attribute, and CRLF
    // line ends. The ARE box's "X" is written as "J".
    EXPECT_TRUE(bytes.contains("\t\t\t\t<KZ022 type=\"kz\">1000.00</KZ022>\r\n"));
    EXPECT_TRUE(bytes.contains("\t\t\t<ARE>J</ARE>\r\n"));
}

// The same negative amount goes into the base and the total, yet KZ022 stays Empty in the writer.
// KZ090 holds -200.00, a fifth of -1.000,00. The note that follows sets Meldungen and opens the
// window once, nothing is written, and fertig stays empty.
TEST_F(U30Treiber, ANegativeBaseReachesTheWriterAsTypedAndItsNoteOpensTheWindow)
{
    Kasten("Kalendermonat", "03");
    Kasten("KZ022BG", "-1.000,00");
    Kasten("KZ000", "-1.000,00");
    xmlexport::Treiberergebnis e;
    clsU30XML& w = Lauf(&e);
    EXPECT_EQ(w.KZ(QStringLiteral("KZ022")).type(), vb::VarType::Empty);
    EXPECT_EQ(vb::TextOf(w.KZ(QStringLiteral("KZ090"))), QStringLiteral("-200.00"));
    EXPECT_TRUE(e.Meldungen);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_TRUE(fertig.isEmpty());
}

// Every box the driver reads reaches its code in the written file. Each row is a return that
// balances with the box in it, so that the file is written at once; a box the driver leaves out
// either leaves its code out of the file or unbalances the return, and then no file is written.
struct KastenFall {
    // Box names and values are entered in this order after month 03, with values in the form's
    // German number format.
    std::vector<std::pair<const char*, const char*>> kaesten;
    const char* element;   // the code's element as the file holds it
};

class U30Kaesten : public U30Treiber, public ::testing::WithParamInterface<KastenFall> {};

TEST_P(U30Kaesten, EveryBoxReachesItsCodeInTheWrittenFile)
{
    Kasten("Kalendermonat", "03");
    for (const auto& [kasten, wert] : GetParam().kaesten)
        Kasten(kasten, wert);
    xmlexport::Treiberergebnis e;
    Lauf(&e);
    // When no file is written, the message reports the writer's counts from lists 1 and 2, errors
    // and warnings, to show why the check stopped the run.
    ASSERT_TRUE(e.Geschrieben) << GetParam().element << ": the check found " << schreiber->GetMsgListCount(1)
                               << " errors, " << schreiber->GetMsgListCount(2) << " warnings";
    QFile f(dir.filePath(QStringLiteral("u30.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The element must appear verbatim, with its type attribute and point decimals.
    EXPECT_TRUE(bytes.contains(GetParam().element)) << bytes.toStdString();
    QString grund;
    EXPECT_TRUE(XsdPruefung::PruefeDatei(bytes, QStringLiteral(PELLINOR_PROGRAM_DIR "/xmlexport/U30.xsd"), grund))
        << grund.toStdString();
}

// A base box ending in BG is matched by the same amount in KZ000. In the KZ001 row, 900,00 plus
// 100,00 make up the 1.000,00 base. The rows for KZ087, KZ082 and KZ066 also enter KZ044, KZ048
// and KZ057 respectively, and the KZ065 to KZ088 rows carry KZ070. The KZ020 row appears twice,
// once for its amount and once for the rate 27 written as VST. KZ063, KZ067 and KZ090 are negative
// as typed.
INSTANTIATE_TEST_SUITE_P(
    Alle, U30Kaesten,
    ::testing::Values(
        KastenFall{{{"KZ000", "1.000,00"}, {"KZ022BG", "1.000,00"}}, "<KZ000 type=\"kz\">1000.00</KZ000>"},
        KastenFall{{{"KZ000", "900,00"}, {"KZ001", "100,00"}, {"KZ022BG", "1.000,00"}}, "<KZ001 type=\"kz\">100.00</KZ001>"},
        KastenFall{{{"KZ044", "50,00"}}, "<KZ044 type=\"kz\">50.00</KZ044>"},
        KastenFall{{{"KZ044", "50,00"}, {"KZ087", "40,00"}}, "<KZ087 type=\"kz\">40.00</KZ087>"},
        KastenFall{{{"KZ032", "30,00"}}, "<KZ032 type=\"kz\">30.00</KZ032>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ011", "100,00"}}, "<KZ011 type=\"kz\">100.00</KZ011>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ012", "100,00"}}, "<KZ012 type=\"kz\">100.00</KZ012>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ015", "100,00"}}, "<KZ015 type=\"kz\">100.00</KZ015>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ016", "100,00"}}, "<KZ016 type=\"kz\">100.00</KZ016>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ017", "100,00"}}, "<KZ017 type=\"kz\">100.00</KZ017>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ018", "100,00"}}, "<KZ018 type=\"kz\">100.00</KZ018>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ019", "100,00"}}, "<KZ019 type=\"kz\">100.00</KZ019>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ020", "100,00"}, {"KZ020Ziffer", "27"}}, "<KZ020 type=\"kz\">100.00</KZ020>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ020", "100,00"}, {"KZ020Ziffer", "27"}}, "<VST>27</VST>"},
        KastenFall{{{"KZ000", "100,00"}, {"KZ021", "100,00"}}, "<KZ021 type=\"kz\">100.00</KZ021>"},
        KastenFall{{{"KZ000", "1.000,00"}, {"KZ022BG", "1.000,00"}}, "<KZ022 type=\"kz\">1000.00</KZ022>"},
        KastenFall{{{"KZ000", "1.000,00"}, {"KZ025BG", "1.000,00"}}, "<KZ025 type=\"kz\">1000.00</KZ025>"},
        KastenFall{{{"KZ000", "1.000,00"}, {"KZ029BG", "1.000,00"}}, "<KZ029 type=\"kz\">1000.00</KZ029>"},
        KastenFall{{{"KZ000", "1.000,00"}, {"KZ037BG", "1.000,00"}}, "<KZ037 type=\"kz\">1000.00</KZ037>"},
        KastenFall{{{"KZ000", "1.000,00"}, {"KZ038BG", "1.000,00"}}, "<KZ038 type=\"kz\">1000.00</KZ038>"},
        KastenFall{{{"KZ000", "1.000,00"}, {"KZ052BG", "1.000,00"}}, "<KZ052 type=\"kz\">1000.00</KZ052>"},
        KastenFall{{{"KZ048", "50,00"}}, "<KZ048 type=\"kz\">50.00</KZ048>"},
        KastenFall{{{"KZ048", "50,00"}, {"KZ082", "40,00"}}, "<KZ082 type=\"kz\">40.00</KZ082>"},
        KastenFall{{{"KZ056", "50,00"}}, "<KZ056 type=\"kz\">50.00</KZ056>"},
        KastenFall{{{"KZ057", "50,00"}}, "<KZ057 type=\"kz\">50.00</KZ057>"},
        KastenFall{{{"KZ057", "50,00"}, {"KZ066", "40,00"}}, "<KZ066 type=\"kz\">40.00</KZ066>"},
        KastenFall{{{"KZ060", "50,00"}}, "<KZ060 type=\"kz\">50.00</KZ060>"},
        KastenFall{{{"KZ061", "50,00"}}, "<KZ061 type=\"kz\">50.00</KZ061>"},
        KastenFall{{{"KZ062", "50,00"}}, "<KZ062 type=\"kz\">50.00</KZ062>"},
        KastenFall{{{"KZ063", "-50,00"}}, "<KZ063 type=\"kz\">-50.00</KZ063>"},
        KastenFall{{{"KZ064", "50,00"}}, "<KZ064 type=\"kz\">50.00</KZ064>"},
        KastenFall{{{"KZ072BG", "100,00"}, {"KZ070", "100,00"}, {"KZ065", "20,00"}}, "<KZ065 type=\"kz\">20.00</KZ065>"},
        KastenFall{{{"KZ067", "-30,00"}}, "<KZ067 type=\"kz\">-30.00</KZ067>"},
        KastenFall{{{"KZ072BG", "100,00"}, {"KZ070", "100,00"}}, "<KZ070 type=\"kz\">100.00</KZ070>"},
        KastenFall{{{"KZ071", "100,00"}, {"KZ070", "100,00"}}, "<KZ071 type=\"kz\">100.00</KZ071>"},
        KastenFall{{{"KZ072BG", "100,00"}, {"KZ070", "100,00"}}, "<KZ072 type=\"kz\">100.00</KZ072>"},
        KastenFall{{{"KZ073BG", "100,00"}, {"KZ070", "100,00"}}, "<KZ073 type=\"kz\">100.00</KZ073>"},
        KastenFall{{{"KZ088BG", "100,00"}, {"KZ070", "100,00"}}, "<KZ088 type=\"kz\">100.00</KZ088>"},
        KastenFall{{{"KZ076", "50,00"}}, "<KZ076 type=\"kz\">50.00</KZ076>"},
        KastenFall{{{"KZ077", "50,00"}}, "<KZ077 type=\"kz\">50.00</KZ077>"},
        KastenFall{{{"KZ083", "50,00"}}, "<KZ083 type=\"kz\">50.00</KZ083>"},
        KastenFall{{{"KZ089", "50,00"}}, "<KZ089 type=\"kz\">50.00</KZ089>"},
        KastenFall{{{"KZ090", "-30,00"}}, "<KZ090 type=\"kz\">-30.00</KZ090>"},
        KastenFall{{{"ARE", "X"}}, "<ARE>J</ARE>"},
        KastenFall{{{"REPO", "X"}}, "<REPO>J</REPO>"}));

// A further tax rate of the form reaches the writer: the file has no box for it, so its tax goes
// into KZ090 and its base out of the total, with the warning that says so, and no error.
TEST_F(U30Treiber, AFurtherRateGoesIntoKZ090WithItsWarning)
{
    Kasten("Kalendermonat", "03");
    // The form's total holds the further rate's base, as every taxable base.
    Kasten("KZ000", "1.000,00");
    // A rate of 5 on a base of 1.000,00 gives a tax of 50,00, which the test expects in KZ090 as
    // 50.00. Taking the base out of the total leaves KZ000 at 1000.00 minus 1000.00, that is 0.00.
    Kasten("ZusatzangabeProzent", "5");
    Kasten("ZusatzangabeBG", "1.000,00");
    xmlexport::Treiberergebnis e;
    clsU30XML& w = Lauf(&e);
    EXPECT_EQ(w.GetMsgListCount(1), 0) << "the total balances with the further base";
    ASSERT_EQ(w.GetMsgListCount(2), 1);
    QString feld, text;
    // The single warning's field and text are read back here.
    w.GetMsgListItems(feld, text, 1, 2);
    EXPECT_EQ(feld, QStringLiteral("außergewöhnlicher Steuersatz"));
    EXPECT_TRUE(text.contains(QStringLiteral("Daher wird der Steuerbetrag zu KZ090 hinzuaddiert"))) << text.toStdString();
    EXPECT_EQ(vb::TextOf(w.KZ(QStringLiteral("KZ090"))), QStringLiteral("50.00"));
    EXPECT_EQ(vb::TextOf(w.KZ(QStringLiteral("KZ000"))), QStringLiteral("0.00"));
    EXPECT_EQ(gezeigt, 1) << "a warning shows the message window";
}

}  // namespace
