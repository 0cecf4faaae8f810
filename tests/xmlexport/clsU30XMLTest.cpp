// The U30 writer: the boxes' setters and computed Gets, the rules of check and its messages,
// and the file it writes.

#include "ScriptedPrompt.h"
#include "XmlSchreiber.h"
#include "XsdPruefung.h"
#include "clsU30XML.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads back the value the writer gives for code kz. A variant of type Empty becomes the literal
// "<Empty>", so the tables can tell a box with no value from one whose text is empty in a single
// QString column.
QString Text(clsU30XML& w, const char* kz)
{
    const vb::Variant v = w.KZ(QString::fromLatin1(kz));
    return v.type() == vb::VarType::Empty ? QStringLiteral("<Empty>") : vb::TextOf(v);
}

// One message as the writer lists it: the field it is filed under and its text.
struct Meldung {
    QString feld, text;
};
// Collects every message of list art in order. The index runs from 1 to GetMsgListCount(art)
// because GetMsgListItems is addressed from 1. In these tests list 1 holds the errors, list 2 the
// warnings and list 3 the notes.
QList<Meldung> Meldungen(const clsU30XML& w, long art)
{
    QList<Meldung> m;
    for (std::int16_t i = 1; i <= w.GetMsgListCount(art); ++i) {
        Meldung x;
        w.GetMsgListItems(x.feld, x.text, i, art);
        m.append(x);
    }
    return m;
}

// One box set to one value: what the box, the totals and the lists show afterwards.
struct BoxFall {
    // The code of the single box that is set.
    const char* kz;
    // The entered text in the user's number format: comma for decimals, points for thousands.
    const char* wert;
    const char* text;     // the box's Get
    // The expected Gets of the three computed boxes KZ000, KZ067 and KZ090 after that one entry.
    // "<Empty>" marks an Empty variant.
    const char* kz000;
    const char* kz067;
    const char* kz090;
    // How many entries list 3 should hold. EsGibtHinweise must be true exactly when this is above
    // zero.
    int hinweise;
    const char* liste;    // "notnum", "toobig", "toosmall" or ""
};

// Holds no state of its own; each case builds a fresh writer.
class U30Box : public ::testing::TestWithParam<BoxFall> {};

// Sets one box on a fresh writer and then checks the box itself, the three totals and the note
// count. It also checks which one of the three error lists received the box, if any.
TEST_P(U30Box, SetsChecksAndCarries)
{
    const BoxFall& f = GetParam();
    clsU30XML w;
    // The period is set before the box because several cases depend on it. KZ037 with -100 only
    // yields -19.00 in KZ090 under a 2015 period.
    w.ZRVON_set(QStringLiteral("2015"), QStringLiteral("01"));
    w.KZ(QString::fromLatin1(f.kz), vb::Variant(QString::fromUtf8(f.wert)));
    EXPECT_EQ(Text(w, f.kz), QString::fromUtf8(f.text));
    EXPECT_EQ(Text(w, "KZ000"), QString::fromUtf8(f.kz000));
    EXPECT_EQ(Text(w, "KZ067"), QString::fromUtf8(f.kz067));
    EXPECT_EQ(Text(w, "KZ090"), QString::fromUtf8(f.kz090));
    EXPECT_EQ(w.GetMsgListCount(3), f.hinweise);
    EXPECT_EQ(w.EsGibtHinweise, f.hinweise > 0);
    const QString liste = QString::fromLatin1(f.liste);
    // At most one list may hold an entry: the list named in liste gets exactly one, and the other
    // two get none. IsErr must then follow whether any list was named.
    EXPECT_EQ(w.ErrKZnotnum.Count(), liste == QLatin1String("notnum") ? 1 : 0);
    EXPECT_EQ(w.ErrKZtoobig.Count(), liste == QLatin1String("toobig") ? 1 : 0);
    EXPECT_EQ(w.ErrKZtoosmall.Count(), liste == QLatin1String("toosmall") ? 1 : 0);
    EXPECT_EQ(w.IsErr, !liste.isEmpty());
}

// Example: "1.234,56" in KZ022 reads as 1234.56, and both the box and KZ000 show it. "0" leaves
// KZ022 Empty, but KZ000 is still formatted as "0.00". The value "9999999999999,99" is accepted,
// while "10000000000000" lands in toobig. For negatives, KZ022 at -50 gives -10.00 in KZ090 (20 %
// of -50), KZ056 at -50 goes whole into KZ090, KZ060 at -50 shows 50.00 in KZ067, and KZ062 at -50
// shows -50.00.
INSTANTIATE_TEST_SUITE_P(
    Faelle, U30Box,
    ::testing::Values(
        BoxFall{"KZ022", "1.234,56", "1234.56", "1234.56", "<Empty>", "<Empty>", 0, ""},
        BoxFall{"KZ022", "0", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, ""},
        BoxFall{"KZ022", "abc", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, "notnum"},
        // The amount rule of the masks: a decimal point or a bracket is no amount.
        BoxFall{"KZ022", "1234.56", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, "notnum"},
        BoxFall{"KZ063", "(100)", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, "notnum"},
        BoxFall{"KZ022", "10000000000000", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, "toobig"},
        BoxFall{"KZ022", "9999999999999,99", "9999999999999.99", "9999999999999.99", "<Empty>", "<Empty>", 0, ""},
        // A negative base leaves the box, not KZ000; its tax at 20 % comes off KZ090.
        BoxFall{"KZ022", "-50", "<Empty>", "0.00", "<Empty>", "-10.00", 1, ""},
        BoxFall{"KZ056", "-50", "<Empty>", "0.00", "<Empty>", "-50.00", 1, ""},
        BoxFall{"KZ060", "-50", "<Empty>", "0.00", "50.00", "<Empty>", 1, ""},
        BoxFall{"KZ062", "-50", "<Empty>", "0.00", "-50.00", "<Empty>", 1, ""},
        // KZ037 counts only from July 2007: with a period of 2015 its 19 % are taken.
        BoxFall{"KZ037", "-100", "<Empty>", "0.00", "<Empty>", "-19.00", 1, ""},
        BoxFall{"KZ035", "-100", "<Empty>", "0.00", "<Empty>", "<Empty>", 1, ""},
        BoxFall{"KZ044", "-50", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, ""},
        BoxFall{"KZ005", "-50", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, ""},
        BoxFall{"KZ077", "-50", "<Empty>", "0.00", "<Empty>", "<Empty>", 1, ""},
        BoxFall{"KZ001", "-50", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, ""},
        BoxFall{"KZ063", "0", "0.00", "0.00", "<Empty>", "<Empty>", 0, ""},
        BoxFall{"KZ063", "-9999999999999,99", "-9999999999999.99", "0.00", "<Empty>", "<Empty>", 0, ""},
        BoxFall{"KZ063", "-10000000000000", "<Empty>", "0.00", "<Empty>", "<Empty>", 0, "toosmall"},
        BoxFall{"KZ090", "-12,5", "-12.50", "0.00", "<Empty>", "-12.50", 0, ""},
        BoxFall{"KZ067", "1,5", "1.50", "0.00", "1.50", "<Empty>", 0, ""},
        BoxFall{"KZ000", "1000", "0.00", "0.00", "<Empty>", "<Empty>", 0, ""},
        BoxFall{"KZ001", "100", "100.00", "0.00", "<Empty>", "<Empty>", 0, ""}));

// Two negative entries give two notes, in the order they were set. The text for KZ022 names KZ000
// and KZ090, while the text for KZ071 ends naming KZ070. So the tail of each note depends on the
// total the box feeds. KZ071 is given a double rather than a text.
TEST(U30Writer, TheNoteOfANegativeBaseSaysWhatTheFileHolds)
{
    clsU30XML w;
    w.KZ(QStringLiteral("KZ022"), vb::Variant(QStringLiteral("-50")));
    w.KZ(QStringLiteral("KZ071"), vb::Variant(-1.0));
    const QList<Meldung> m = Meldungen(w, 3);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].feld, QStringLiteral("KZ022"));
    EXPECT_EQ(m[0].text,
              QStringLiteral("KZ022 ist negativ. Da FinanzOnline für diese Kennzahl keine negativen Werte akzeptiert, wird "
                             "in der FinanzOnline Datei diese Kennzahl ausgelassen; der Betrag ist in KZ000 nicht "
                             "enthalten. Der Steuerbetrag dieser Bemessungsgrundlage wird in KZ090 berücksichtigt."));
    // Only the tail is compared here; the head of the text follows the same pattern as the full
    // message above.
    EXPECT_TRUE(m[1].text.endsWith(QStringLiteral("ausgelassen; der Betrag ist in KZ070 nicht enthalten.")));
}

// KZ011 is set four times. The first value, 100, is taken. The values 0, the empty text and "abc"
// each leave it as it was, so both the box and KZ000 stay at 100.00.
TEST(U30Writer, AnAcceptedAmountStaysWhenALaterValueIsRefused)
{
    clsU30XML w;
    for (const char* wert : {"100", "0", "", "abc"})
        w.KZ(QStringLiteral("KZ011"), vb::Variant(QString::fromLatin1(wert)));
    EXPECT_EQ(Text(w, "KZ011"), QStringLiteral("100.00"));
    EXPECT_EQ(Text(w, "KZ000"), QStringLiteral("100.00"));
}

// FormatAmount rounds to two places. With the flag false, a result that rounds to zero comes back
// as an empty QString (0.004 gives ""); with true it stays "0.00". 1.005 has no exact binary form
// and lies just below 1.005 as a double, so the expected "1.01" needs decimal rounding.
// GetKZAmount reads the point-separated stored form back and gives 0 for an empty text.
TEST(U30Writer, AmountTexts)
{
    EXPECT_EQ(clsU30XML::FormatAmount(12.996, false), QStringLiteral("13.00"));
    EXPECT_EQ(clsU30XML::FormatAmount(0.004, false), QString());
    EXPECT_EQ(clsU30XML::FormatAmount(0, true), QStringLiteral("0.00"));
    EXPECT_EQ(clsU30XML::FormatAmount(-5, true), QStringLiteral("-5.00"));
    EXPECT_EQ(clsU30XML::FormatAmount(1.005, true), QStringLiteral("1.01")) << "decimal rounding";
    EXPECT_DOUBLE_EQ(clsU30XML::GetKZAmount(QStringLiteral("1234.50")), 1234.5);
    EXPECT_DOUBLE_EQ(clsU30XML::GetKZAmount(QStringLiteral("-5.00")), -5);
    EXPECT_DOUBLE_EQ(clsU30XML::GetKZAmount(QString()), 0);
}

TEST(U30Writer, ZifferAndPeriod)
{
    clsU30XML w;
    // "1a" and "9ZZZ" are accepted, and each is read back unchanged.
    for (const char* gut : {"1a", "9ZZZ"}) {
        w.VST(QString::fromLatin1(gut));
        EXPECT_EQ(w.VST(), QString::fromLatin1(gut));
    }
    // Each of these texts is refused: "a1", "12345", "1ä" and "1 ". The last accepted value stays,
    // and ErrKZ020Ziffer is raised.
    for (const char* schlecht : {"a1", "12345", "1ä", "1 "})
        w.VST(QString::fromUtf8(schlecht));
    EXPECT_EQ(w.VST(), QStringLiteral("9ZZZ"));
    EXPECT_TRUE(w.ErrKZ020Ziffer);
    // An empty text is accepted and clears the stored Ziffer.
    w.VST(QString());
    EXPECT_EQ(w.VST(), QString());
    // Changing the period after the entries makes KZ000 follow the period. Under June 2007 the
    // KZ035 entry counts (100.00); under July 2007 the KZ037 entry counts (200.00).
    w.ZRVON_set(QStringLiteral("2007"), QStringLiteral("6"));
    w.KZ(QStringLiteral("KZ035"), vb::Variant(QStringLiteral("100")));
    w.KZ(QStringLiteral("KZ037"), vb::Variant(QStringLiteral("200")));
    EXPECT_EQ(Text(w, "KZ000"), QStringLiteral("100.00")) << "June 2007: the 16 % box";
    w.ZRVON_set(QStringLiteral("2007"), QStringLiteral("7"));
    // The month "7" is padded, giving "2007-07".
    EXPECT_EQ(w.ZRVON(), QStringLiteral("2007-07"));
    EXPECT_EQ(Text(w, "KZ000"), QStringLiteral("200.00")) << "July 2007: the 19 % box";
    // 1900 is refused as a year. It raises ErrJahr and adds a log line that ends in CRLF.
    w.ZRBIS_set(QStringLiteral("1900"), QStringLiteral("1"));
    EXPECT_TRUE(w.ErrJahr);
    EXPECT_TRUE(w.Protokoll().contains(QStringLiteral("ZRBIS => Jahr out of range: 1900\r\n")));
}

// The rules of check, each on a writer of its own, by the messages they leave.
struct RegelFall {
    // Box codes and entered texts, set in this order after the period.
    std::vector<std::pair<const char*, const char*>> boxen;
    // The text handed to VST after the boxes; empty means no Ziffer.
    const char* vst;
    // The fields of list 1 after check, compared in order. Only the fields are compared, not the
    // texts.
    std::vector<const char*> fehlerFelder;
    // The expected number of entries in list 2.
    int warnungen;
    // Shown with a failing expectation to name the case.
    const char* grund;
};

class U30Check : public ::testing::TestWithParam<RegelFall> {};

// The order is period January 2015, then the boxes, then VST, then a single check. The table then
// reads what check left in lists 1 and 2.
TEST_P(U30Check, LeavesTheMessagesOfItsRules)
{
    const RegelFall& f = GetParam();
    clsU30XML w;
    w.ZRVON_set(QStringLiteral("2015"), QStringLiteral("1"));
    for (const auto& [kz, wert] : f.boxen)
        w.KZ(QString::fromLatin1(kz), vb::Variant(QString::fromUtf8(wert)));
    w.VST(QString::fromLatin1(f.vst));
    w.check();
    QStringList felder;
    for (const Meldung& m : Meldungen(w, 1))
        felder << m.feld;
    QStringList erwartet;
    for (const char* feld : f.fehlerFelder)
        erwartet << QString::fromUtf8(feld);
    EXPECT_EQ(felder, erwartet) << f.grund;
    EXPECT_EQ(w.GetMsgListCount(2), f.warnungen) << f.grund;
}

// The entry "0,3" against "0,1" plus "0,2" balances, although 0.1 + 0.2 is not exactly 0.3 in
// doubles. "1000,01" against "1000" is one cent off and is reported under KZ000. A KZ001 of 1500
// above a KZ022 of 1000 gives one KZ000 error and one warning. A KZ087 of 50 above a KZ044 of 40
// is an error, 40 within 50 is not, and KZ087 with no KZ044 at all is also an error.
INSTANTIATE_TEST_SUITE_P(
    Regeln, U30Check,
    ::testing::Values(
        RegelFall{{{"KZ000", "1000"}, {"KZ022", "1000"}}, "", {}, 0, "balanced: nothing"},
        RegelFall{{{"KZ000", "0,3"}, {"KZ022", "0,1"}, {"KZ029", "0,2"}}, "", {}, 0, "floating-point noise balances"},
        RegelFall{{{"KZ000", "1000,01"}, {"KZ022", "1000"}}, "", {"KZ000"}, 0, "a cent off: rule 4"},
        RegelFall{{{"KZ000", "100"}, {"KZ020", "100"}}, "", {"Ziffer zu KZ020"}, 0, "KZ020 without its Ziffer"},
        RegelFall{{{"KZ000", "100"}, {"KZ020", "100"}}, "x1", {"Ziffer zu KZ020"}, 0, "a refused Ziffer: row 8 only"},
        RegelFall{{{"KZ000", "-100"}, {"KZ020", "-100"}}, "1a", {}, 0, "a dropped KZ020 takes its Ziffer"},
        RegelFall{{}, "1a", {"KZ020"}, 0, "a Ziffer without KZ020"},
        RegelFall{{{"KZ001", "1500"}, {"KZ022", "1000"}}, "", {"KZ000"}, 1, "own consumption corrected"},
        RegelFall{{{"KZ065", "10"}}, "", {"KZ070"}, 0, "input tax of acquisitions without acquisitions"},
        RegelFall{{{"KZ071", "100"}, {"KZ070", "100"}}, "", {}, 0, "KZ071 alone is in the computed KZ070"},
        RegelFall{{{"KZ044", "40"}, {"KZ087", "50"}, {"KZ000", "0"}}, "", {"KZ087 und KZ044"}, 0, "more than the debt"},
        RegelFall{{{"KZ044", "50"}, {"KZ087", "40"}}, "", {}, 0, "within the debt"},
        RegelFall{{{"KZ087", "40"}}, "", {"KZ087 und KZ044"}, 0, "no debt"},
        RegelFall{{{"KZ022", "abc"}, {"KZ029", "x"}}, "", {"KZ022", "KZ029"}, 0, "refused boxes, in order"}));

// After check, KZ001 reads 1000.00, the amount of KZ022 rather than the 1500 entered. The single
// warning is filed under KZ001, and the page-1 sum flag stays false.
TEST(U30Writer, OwnConsumptionAboveTheSalesIsCorrectedInTheFileOnly)
{
    clsU30XML w;
    w.ZRVON_set(QStringLiteral("2015"), QStringLiteral("1"));
    w.KZ(QStringLiteral("KZ001"), vb::Variant(QStringLiteral("1500")));
    w.KZ(QStringLiteral("KZ022"), vb::Variant(QStringLiteral("1000")));
    w.check();
    EXPECT_EQ(Text(w, "KZ001"), QStringLiteral("1000.00"));
    EXPECT_EQ(Text(w, "KZ000"), QStringLiteral("0.00")) << "the total keeps the amount as entered";
    const QList<Meldung> warnung = Meldungen(w, 2);
    ASSERT_EQ(warnung.size(), 1);
    EXPECT_EQ(warnung[0].feld, QStringLiteral("KZ001"));
    EXPECT_TRUE(warnung[0].text.startsWith(QStringLiteral("Der eingegebene Eigenverbrauch ist höher")));
    EXPECT_FALSE(w.ErrCheckSumXML1b) << "rule 8 finds page 1 balanced";
}

// With both the narrow and the combined flag set, only the narrow row is listed. With ErrFA and
// ErrFAStNr, only "Finanzamt" appears. With ErrZeitraumEmpty and ErrMonatInvalid, only "Monat oder
// Vierteljahr" appears.
TEST(U30Writer, MessageRowsAreHeldBackByTheirCauses)
{
    clsU30XML w;
    w.ErrFA = w.ErrFAStNr = true;
    w.ErrZeitraumEmpty = w.ErrMonatInvalid = true;
    w.check();
    const QList<Meldung> m = Meldungen(w, 1);
    QStringList felder;
    for (const Meldung& x : m)
        felder << x.feld;
    EXPECT_TRUE(felder.contains(QStringLiteral("Finanzamt")));
    EXPECT_FALSE(felder.contains(QStringLiteral("Finanzamt und Steuernummer")));
    EXPECT_TRUE(felder.contains(QStringLiteral("Monat oder Vierteljahr")));
    EXPECT_FALSE(felder.contains(QStringLiteral("Monat")));
    EXPECT_TRUE(m[0].text.endsWith(QStringLiteral("\r\n")));
}

// Two boxes of 9999999999999 sum beyond the limit in KZ000. Reading KZ000 twice must still leave a
// single entry in ErrKZtoobig, so repeated Gets add no duplicate.
TEST(U30Writer, ATotalAboveTheLimitIsRecordedOnce)
{
    clsU30XML w;
    w.KZ(QStringLiteral("KZ022"), vb::Variant(QStringLiteral("9999999999999")));
    w.KZ(QStringLiteral("KZ029"), vb::Variant(QStringLiteral("9999999999999")));
    w.KZ(QStringLiteral("KZ000"));
    w.KZ(QStringLiteral("KZ000"));
    EXPECT_EQ(w.ErrKZtoobig.Count(), 1);
    EXPECT_TRUE(w.IsErr);
}

// The computed boxes keep to the limit of an amount as the entered ones do: the check reports
// them on their code, so that the file is never refused only when it is written.
struct GrenzFall {
    // Box codes and entered texts, set in this order.
    std::vector<std::pair<const char*, const char*>> boxen;
    const char* prozent;   // the further rate and its base
    const char* bemessung;
    // The code under which list 1 must report the excess. This can be a computed box such as KZ070
    // rather than one that was entered.
    const char* feld;
    // The message text without its trailing CRLF, which the test appends before comparing.
    const char* text;
};

class U30Grenze : public ::testing::TestWithParam<GrenzFall> {};

// Besides the list-1 message, the code must also appear in the log. So an excess is recorded in
// both places.
TEST_P(U30Grenze, AComputedBoxBeyondTheLimitIsAnErrorOfTheCheck)
{
    const GrenzFall& f = GetParam();
    clsU30XML w;
    w.ZRVON_set(QStringLiteral("2015"), QStringLiteral("1"));
    for (const auto& [kz, wert] : f.boxen)
        w.KZ(QString::fromLatin1(kz), vb::Variant(QString::fromUtf8(wert)));
    // Both further-rate setters are always called, in most cases with empty texts. In the last
    // case a rate of 10 on a base of 1000 adds 100 on top of the KZ090 that was entered.
    w.ZusatzSatzProzent(vb::Variant(QString::fromLatin1(f.prozent)));
    w.ZusatzSatzBG(vb::Variant(QString::fromLatin1(f.bemessung)));
    w.check();
    EXPECT_TRUE(w.IsErr);
    bool gefunden = false;
    for (const Meldung& m : Meldungen(w, 1))
        gefunden = gefunden || (m.feld == QLatin1String(f.feld) && m.text == QString::fromUtf8(f.text) + QStringLiteral("\r\n"));
    EXPECT_TRUE(gefunden) << f.feld;
    EXPECT_TRUE(w.Protokoll().contains(QLatin1String(f.feld))) << w.Protokoll().toStdString();
}

// KZ067 at 9.999.999.999.999 plus the 10 from KZ060's -10 goes past the maximum. KZ072 and KZ073
// together exceed it in KZ070. KZ090 at -9.999.999.999.999, less the 200 of tax from KZ022's -1000
// at 20 %, falls below the minimum.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, U30Grenze,
    ::testing::Values(
        GrenzFall{{{"KZ067", "9.999.999.999.999"}, {"KZ060", "-10"}}, "", "", "KZ067",
                  " darf nicht größer als 9.999.999.999.999,99 sein."},
        GrenzFall{{{"KZ072", "9.999.999.999.999"}, {"KZ073", "9.999.999.999.999"}}, "", "", "KZ070",
                  " darf nicht größer als 9.999.999.999.999,99 sein."},
        GrenzFall{{{"KZ090", "-9.999.999.999.999"}, {"KZ022", "-1000"}}, "", "", "KZ090",
                  " darf nicht kleiner als -9.999.999.999.999,99 sein."},
        GrenzFall{{{"KZ090", "9.999.999.999.999"}}, "10", "1000", "KZ090",
                  " darf nicht größer als 9.999.999.999.999,99 sein."}));

// The same computed boxes landing exactly on the bounds pass. KZ067 is 9.999.999.999.989,99 + 10 =
// 9999999999999.99. KZ090 is -9.999.999.999.799,99 - 200 = -9999999999999.99. Neither limit list
// gets an entry.
TEST(U30Writer, ComputedBoxesAtTheLimitPass)
{
    clsU30XML w;
    w.ZRVON_set(QStringLiteral("2015"), QStringLiteral("1"));
    w.KZ(QStringLiteral("KZ067"), vb::Variant(QStringLiteral("9.999.999.999.989,99")));
    w.KZ(QStringLiteral("KZ060"), vb::Variant(QStringLiteral("-10")));
    w.KZ(QStringLiteral("KZ090"), vb::Variant(QStringLiteral("-9.999.999.999.799,99")));
    w.KZ(QStringLiteral("KZ022"), vb::Variant(QStringLiteral("-1000")));
    w.check();
    EXPECT_EQ(Text(w, "KZ067"), QStringLiteral("9999999999999.99"));
    EXPECT_EQ(Text(w, "KZ090"), QStringLiteral("-9999999999999.99"));
    EXPECT_EQ(w.ErrKZtoobig.Count(), 0);
    EXPECT_EQ(w.ErrKZtoosmall.Count(), 0);
}

// The files: byte for byte as reviewed, and valid against the schema.
class U30Datei : public ::testing::Test {
protected:
    // Resets the shared data, points the program folder at the build's program directory, and
    // fixes the clock of xmlschreiber so the written timestamps match the reference file. It also
    // routes the completion display into fertig.
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        xmlschreiber::SetzeUhr([] { return QDateTime(QDate(2015, 3, 5), QTime(9, 4, 7)); });
        // Each completed write appends the path, the number and the period text to fertig. An
        // empty fertig therefore means the display was never called.
        frmXMLok::SetzeAnzeige([this](const QString& d, long n, const QString& p) { fertig << d << QString::number(n) << p; });
    }
    // Removes the three hooks in turn, so later tests get the default clock, display and program
    // folder.
    void TearDown() override
    {
        frmXMLok::SetzeAnzeige({});
        xmlschreiber::SetzeUhr({});
        modMain::SetProgramFolder(QString());
    }
    // Reads a reference file from the source tree. A file that cannot be opened gives an empty
    // array, so the comparison fails instead of aborting.
    static QByteArray Golden(const char* name)
    {
        QFile f(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/xmlexport/data/") + QString::fromLatin1(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir ordner;
    QStringList fertig;
    // The scripted prompt records every message box. scope installs it and is declared after it,
    // so scope is destroyed first.
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope{antworten};
};

// A minimal header is set and no box is set. The output must match u30-leer.xml byte for byte, and
// the display must receive the path, "20" and an empty period text.
TEST_F(U30Datei, AnEmptyWriterGivesTheEnvelopeAndEmptySections)
{
    clsU30XML w;
    w.MakeDatumUhrzeit();
    w.SatzNr(QStringLiteral("1"));
    w.PAKET_NR(QStringLiteral("1"));
    w.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
    QString stnr = QStringLiteral("345/678-2");
    w.FASTNR_set(QStringLiteral("FA 12"), stnr);
    w.IDENTIFIKATIONSBEGRIFF_set(QStringLiteral("12"), stnr);
    w.ZRVON_set(QStringLiteral("2015"), QStringLiteral("1"));
    w.ZRBIS_set(QStringLiteral("2015"), QStringLiteral("3"));
    const QString datei = ordner.filePath(QStringLiteral("leer.xml"));
    ASSERT_TRUE(w.WriteXML(datei));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ist = f.readAll();
    EXPECT_EQ(ist, Golden("u30-leer.xml")) << "written: " << ist.toStdString();
    EXPECT_EQ(fertig, (QStringList{datei, QStringLiteral("20"), QString()}));
}

// Writing into a missing subfolder fails. WriteXML returns false and the display is not called.
// Exactly one critical OK-only prompt names U30XML.log. That log, under LogOrdner, holds the
// WriteXML line and is not readable by group or others.
TEST_F(U30Datei, AFolderThatCannotBeWrittenLeavesTheLogAndNoDialog)
{
    clsU30XML w;
    w.ZRVON_set(QStringLiteral("2015"), QStringLiteral("1"));
    w.ZRBIS_set(QStringLiteral("2015"), QStringLiteral("1"));
    w.SatzNr(QStringLiteral("1"));
    w.PAKET_NR(QStringLiteral("1"));
    w.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
    w.MakeDatumUhrzeit();
    EXPECT_FALSE(w.WriteXML(ordner.filePath(QStringLiteral("fehlt/u30.xml"))));
    EXPECT_TRUE(fertig.isEmpty());
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].text,
              QStringLiteral("Fehler beim Schreiben der XML Datei. Details finden Sie in U30XML.log"));
    EXPECT_EQ(antworten.asked()[0].style, prompt::vbOKOnly | prompt::vbCritical);
    QFile log(QDir(XmlSchreiberBasis::LogOrdner()).filePath(QStringLiteral("U30XML.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("clsU30XML.WriteXML: "));
    EXPECT_EQ(log.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

}  // namespace
