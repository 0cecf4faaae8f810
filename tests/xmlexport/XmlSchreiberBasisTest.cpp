// The base of the program's own writers: header setters, message lists, amount texts, the
// layout of the written file, WriteXML, and the steps every own-writer export takes.

#include "Berater.h"
#include "EigenerTreiber.h"
#include "Fehlerfenster.h"
#include "ScriptedPrompt.h"
#include "Steuernummer.h"
#include "XmlSchreiberBasis.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using xmlschreiber::Element;

// A writer of the family with one declaration element of one value, checked against a small
// schema of the test's own.
class Probe : public XmlSchreiberBasis {
public:
    // Text of the single ERKLAERUNG element; the test schema allows only digits there, including
    // none.
    QString Wert;
    // When not empty, EigeneKopfregeln adds it as a message under "Eigen" in the first list and
    // returns it.
    QString EigeneRegel;
    // Counts calls of check, so a driver run shows how often the checks ran.
    int checks = 0;
    using XmlSchreiberBasis::AddToMsgList;
    using XmlSchreiberBasis::CheckKopfdaten;
    using XmlSchreiberBasis::KeylistenAlsFehler;
    using XmlSchreiberBasis::PruefeBetrag;
    // Exposes the base's protected SatzNr accessors to the header tests.
    QString SatzNr() const { return SatzNrWert(); }
    void SatzNr(const QString& s) { SatzNrSetzen(s); }
    // Counts the call, then runs the base's header checks.
    void check() override
    {
        ++checks;
        CheckKopfdaten();
    }

protected:
    QString EigeneKopfregeln() override
    {
        if (EigeneRegel.isEmpty())
            return {};
        AddToMsgList(QStringLiteral("Eigen"), EigeneRegel, 1);
        return EigeneRegel;
    }
    // The base's header element with one ERKLAERUNG child holding Wert and art="PROBE"; this is
    // what WriteXML validates and writes.
    Element Dokument() const override
    {
        Element w = Kopf();
        w.Kind(QStringLiteral("ERKLAERUNG"), Wert).Attribut(xmlschreiber::kXmlArt, QStringLiteral("PROBE"));
        return w;
    }
    // WriteXML validates against xmlexport/Probe.xsd under the program folder, which the Schreiben
    // fixture writes.
    QString Schema() const override { return QStringLiteral("Probe"); }
    // Form number and period show in the done dialog's record as "99 2014".
    long FormNr() const override { return 99; }
    QString Periode() const override { return QStringLiteral("2014"); }
};

// The schema requires the six INFO_DATEN children in this order and an ERKLAERUNG whose text
// matches [0-9]*, so "42" passes and "4x2" fails.
const char* kProbeSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="ERKLAERUNGS_UEBERMITTLUNG">
    <xs:complexType><xs:sequence>
      <xs:element name="INFO_DATEN"><xs:complexType><xs:sequence>
        <xs:element name="ART_IDENTIFIKATIONSBEGRIFF" type="xs:string"/>
        <xs:element name="IDENTIFIKATIONSBEGRIFF" type="xs:string"/>
        <xs:element name="PAKET_NR" type="xs:string"/>
        <xs:element name="DATUM_ERSTELLUNG"><xs:complexType><xs:simpleContent><xs:extension base="xs:string">
          <xs:attribute name="type" type="xs:string"/></xs:extension></xs:simpleContent></xs:complexType></xs:element>
        <xs:element name="UHRZEIT_ERSTELLUNG"><xs:complexType><xs:simpleContent><xs:extension base="xs:string">
          <xs:attribute name="type" type="xs:string"/></xs:extension></xs:simpleContent></xs:complexType></xs:element>
        <xs:element name="ANZAHL_ERKLAERUNGEN" type="xs:string"/>
      </xs:sequence></xs:complexType></xs:element>
      <xs:element name="ERKLAERUNG"><xs:complexType><xs:simpleContent>
        <xs:extension base="zahl"><xs:attribute name="art" type="xs:string"/></xs:extension>
      </xs:simpleContent></xs:complexType></xs:element>
    </xs:sequence></xs:complexType>
  </xs:element>
  <xs:simpleType name="zahl"><xs:restriction base="xs:string"><xs:pattern value="[0-9]*"/></xs:restriction></xs:simpleType>
</xs:schema>
)";

// ---- header setters ----

struct KopfFall {
    const char* feld;
    const char* wert;
    bool angenommen;
    const char* log;   // the log line of a refusal
};

class KopfLet : public ::testing::TestWithParam<KopfFall> {};

TEST_P(KopfLet, StoresOnlyWhatItAccepts)
{
    const KopfFall& f = GetParam();
    Probe p;
    const QString wert = QString::fromUtf8(f.wert);
    const QString feld = QString::fromLatin1(f.feld);
    QString gelesen;
    // The field name picks the setter; every name other than the two header names goes to SatzNr.
    if (feld == QLatin1String("PAKET_NR")) {
        p.PAKET_NR(wert);
        gelesen = p.PAKET_NR();
    } else if (feld == QLatin1String("ANZAHL_ERKLAERUNGEN")) {
        p.ANZAHL_ERKLAERUNGEN(wert);
        gelesen = p.ANZAHL_ERKLAERUNGEN();
    } else {
        p.SatzNr(wert);
        gelesen = p.SatzNr();
    }
    // A refused value leaves the getter empty instead of holding the input.
    EXPECT_EQ(gelesen, f.angenommen ? wert : QString());
    // A refusal sets IsErr but adds nothing to the first message list; it appears only in
    // Protokoll, as one line ending in CR LF.
    EXPECT_EQ(p.IsErr, !f.angenommen);
    EXPECT_EQ(p.GetMsgListCount(1), 0) << "a rejected header value adds no message";
    EXPECT_EQ(p.Protokoll(), f.angenommen ? QString() : QString::fromUtf8(f.log) + QStringLiteral("\r\n"));
}

// PAKET_NR takes up to nine digits and ANZAHL_ERKLAERUNGEN up to four; "0001" is accepted as
// typed, while "000" for SatzNr counts as zero and is refused.
INSTANTIATE_TEST_SUITE_P(Werte, KopfLet,
                         ::testing::Values(
                             KopfFall{"PAKET_NR", "0", false, "PAKET_NR <= 0: 0"},
                             KopfFall{"PAKET_NR", "123456789", true, ""},
                             KopfFall{"PAKET_NR", "1234567890", false, "PAKET_NR, length > 9: 1234567890"},
                             KopfFall{"PAKET_NR", "12a", false, "PAKET_NR, just digits allowed: 12a"},
                             KopfFall{"PAKET_NR", "", false, "PAKET_NR, length == 0"},
                             KopfFall{"PAKET_NR", "0001", true, ""},
                             KopfFall{"ANZAHL_ERKLAERUNGEN", "9999", true, ""},
                             KopfFall{"ANZAHL_ERKLAERUNGEN", "10000", false, "ANZAHL_ERKLAERUNGEN => Len() > 4: 10000"},
                             KopfFall{"ANZAHL_ERKLAERUNGEN", "0", false, "ANZAHL_ERKLAERUNGEN must be >= 1: 0"},
                             KopfFall{"ANZAHL_ERKLAERUNGEN", "", false,
                                      "ANZAHL_ERKLAERUNGEN => Len() = 0. At least one character required."},
                             KopfFall{"ANZAHL_ERKLAERUNGEN", "1x", false,
                                      "ANZAHL_ERKLAERUNGEN => invalid character. Only digits allowed: 1x"},
                             KopfFall{"ANZAHL_ERKLAERUNGEN", "1", true, ""},
                             KopfFall{"SatzNr", "", false, "SatzNr auf leer gesetzt."},
                             KopfFall{"SatzNr", "1a", false, "SatzNr enthält eine Nicht-Ziffer: 1a"},
                             KopfFall{"SatzNr", "0001", true, ""},
                             KopfFall{"SatzNr", "000", false, "SatzNr ist kleinergleich 0: 000"}));

TEST(Kopf, DateAndTimeComeFromOneReadingOfTheClock)
{
    Probe p;
    // MakeDatumUhrzeit reads this clock once and stores both texts; resetting the clock afterwards
    // leaves them as stored.
    xmlschreiber::SetzeUhr([] { return QDateTime(QDate(2014, 3, 5), QTime(9, 7, 2)); });
    p.MakeDatumUhrzeit();
    xmlschreiber::SetzeUhr({});
    EXPECT_EQ(p.Datum_Erstellung(), QStringLiteral("2014-03-05"));
    EXPECT_EQ(p.Uhrzeit_Erstellung(), QStringLiteral("09:07:02"));
}

// ---- tax office and tax number ----

struct FaFall {
    const char* fa;
    const char* stNr;
    bool errFA, errStNr;
    // FASTNR_set takes the number by reference and writes back the reduced number: separators
    // removed, and an office typed in front dropped.
    const char* stNrDanach;   // the caller's variable after FASTNR_set
    const char* grund;
    const char* log;          // FASTNR_set's log line; IDENTIFIKATIONSBEGRIFF_set's has its name
};

class FaStNr : public ::testing::TestWithParam<FaFall> {};

TEST_P(FaStNr, SetsTheFlagsOfEveryFailure)
{
    const FaFall& f = GetParam();
    // a tests FASTNR_set and b tests IDENTIFIKATIONSBEGRIFF_set on the same input; both must set
    // the same flags.
    Probe a, b;
    QString stNr = QString::fromUtf8(f.stNr);
    a.FASTNR_set(QString::fromUtf8(f.fa), stNr);
    b.IDENTIFIKATIONSBEGRIFF_set(QString::fromUtf8(f.fa), QString::fromUtf8(f.stNr));
    for (const Probe* p : {&a, &b}) {
        EXPECT_EQ(p->ErrFA, f.errFA) << f.grund;
        EXPECT_EQ(p->ErrStNr, f.errStNr) << f.grund;
        EXPECT_EQ(p->IsErr, f.errFA || f.errStNr) << f.grund;
    }
    EXPECT_EQ(stNr, QString::fromUtf8(f.stNrDanach)) << f.grund;
    // One log line per failed test; only the length of the number is worded with one blank
    // less by the submitter's setter.
    QString log, identLog;
    // The row's log holds one text per failed test, separated by '|'; each text gets its setter's
    // name as prefix and its own CR LF line.
    for (const QString& zeile : QString::fromUtf8(f.log).split(QLatin1Char('|'))) {
        log += QStringLiteral("FASTNR, ") + zeile + QStringLiteral("\r\n");
        identLog += QStringLiteral("IDENTIFIKATIONSBEGRIFF, ") + zeile + QStringLiteral("\r\n");
    }
    identLog.replace(QStringLiteral("whitespaces,  '/'"), QStringLiteral("whitespaces, '/'"));
    EXPECT_EQ(a.Protokoll(), log) << f.grund;
    EXPECT_EQ(b.Protokoll(), identLog) << f.grund;
    // Every row fails at least one test, so FASTNR stays empty.
    EXPECT_TRUE(a.FASTNR().isEmpty());
    EXPECT_EQ(b.IDENTIFIKATIONSBEGRIFF().isEmpty(), f.errFA || f.errStNr);
}

// Worked rows: "FA 9" reduces to office 9 and fails on length; an empty office and "345/67" each
// report, the number logged after reduction as 34567; "123/45-6 7a" loses '/', '-' and the blank
// to "1234567a", eight characters, so the length test fails before the digit test.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FaStNr,
    ::testing::Values(
        FaFall{"9", "1234567", true, false, "1234567", "one-digit office, not padded", "length(FA) < 2: 9"},
        FaFall{"FA 9", "1234567", true, false, "1234567", "one digit after FA", "length(FA) < 2: 9"},
        FaFall{"00", "1234567", true, false, "1234567", "office 0", "FA == 0: 00"},
        FaFall{"x9", "1234567", true, false, "1234567", "a letter in the office",
               "FA => fist two characters not numeric: x9"},
        FaFall{"09", "0000009", false, true, "0000009", "number below 10", "STNR < 10: 0000009"},
        FaFall{"xy", "12345678", true, true, "12345678", "office and number each report",
               "FA => fist two characters not numeric: xy|"
               "STNR => invalid number of characters after deleting whitespaces,  '/' and '-': 12345678"},
        FaFall{"", "345/67", true, true, "34567", "an empty office does not hide the number",
               "length(FA) < 2: |STNR => invalid number of characters after deleting whitespaces,  '/' and '-': 34567"},
        FaFall{"09", "123/45-6 7a", false, true, "1234567a", "the separators go, the letter stays",
               "STNR => invalid number of characters after deleting whitespaces,  '/' and '-': 1234567a"},
        FaFall{"09", "123456a", false, true, "123456a", "a letter", "STNR not numeric: 123456a"}));

TEST(FaStNrWieGetippt, TheOfficeInFrontMustBeTheOfficeGiven)
{
    Probe p;
    QString stNr = QStringLiteral("03 345/6781");
    // Only the two digits after "FA" count as the office; the rest of the office text is ignored.
    p.FASTNR_set(QStringLiteral("FA 03 Wien 3/6/7/11/15 Schwechat Gerasdorf"), stNr);
    p.IDENTIFIKATIONSBEGRIFF_set(QStringLiteral("FA 03 Wien 3/6/7/11/15 Schwechat Gerasdorf"), QStringLiteral("03 345/6781"));
    // The leading 03 matches the office and is removed from the caller's variable together with
    // the separators.
    EXPECT_EQ(stNr, QStringLiteral("3456781")) << "the caller gets the number without its office";
    EXPECT_EQ(p.FASTNR(), QStringLiteral("033456781"));
    EXPECT_EQ(p.IDENTIFIKATIONSBEGRIFF(), QStringLiteral("033456781"));
    EXPECT_FALSE(p.IsErr);

    Probe q;
    QString andere = QStringLiteral("12 345/6781");
    q.FASTNR_set(QStringLiteral("FA 03 Wien"), andere);
    q.IDENTIFIKATIONSBEGRIFF_set(QStringLiteral("FA 03 Wien"), QStringLiteral("12 345/6781"));
    // A leading office that differs from the given one leaves both values empty.
    EXPECT_EQ(q.FASTNR(), QString());
    EXPECT_EQ(q.IDENTIFIKATIONSBEGRIFF(), QString());
    // ErrStNrFA is set while ErrFA and ErrStNr stay false.
    EXPECT_TRUE(q.ErrStNrFA);
    EXPECT_FALSE(q.ErrFA);
    EXPECT_FALSE(q.ErrStNr);
    q.check();
    // After check there is exactly one message, though both setters saw the mismatch.
    ASSERT_EQ(q.GetMsgListCount(1), 1) << "said once for both setters, and not as a check-digit mismatch";
    QString feld, text;
    q.GetMsgListItems(feld, text, 1, 1);
    EXPECT_EQ(feld, QStringLiteral("Steuernummer"));
    EXPECT_EQ(text, QStringLiteral("Das Finanzamt 12 vor der Steuernummer stimmt nicht mit dem gewählten Finanzamt 03 "
                                   "überein.\r\n"));
}

TEST(FaStNrVonWien, DropsFaAndSeparatorsAndTestsTheCheckDigit)
{
    Probe p;
    QString stNr = QStringLiteral("123/4567");
    p.FASTNR_set(QStringLiteral("FA 09 Wien"), stNr);
    EXPECT_EQ(stNr, QStringLiteral("1234567"));
    EXPECT_FALSE(p.ErrFA);
    EXPECT_FALSE(p.ErrStNr);
    // 09/1234567 fits: check digit 7.
    EXPECT_EQ(p.FASTNR(), QStringLiteral("091234567"));
    EXPECT_FALSE(p.ErrFAStNr);
    EXPECT_FALSE(p.IsErr);
    Probe zwoelf;
    QString gleich = QStringLiteral("123/4567");
    zwoelf.FASTNR_set(QStringLiteral("FA 12 Wien"), gleich);
    // The same number under office 12 fails that test, so nothing is stored and ErrFAStNr and
    // IsErr are set.
    EXPECT_EQ(zwoelf.FASTNR(), QString()) << "12/1234567 would need the check digit 1";
    EXPECT_TRUE(zwoelf.ErrFAStNr);
    EXPECT_TRUE(zwoelf.IsErr);

    Probe q;
    QString gueltig = GueltigeSteuernummer();
    q.FASTNR_set(QStringLiteral("FA 09 Wien"), gueltig);
    EXPECT_EQ(q.FASTNR(), QStringLiteral("09") + gueltig);
    q.IDENTIFIKATIONSBEGRIFF_set(QStringLiteral("FA 09 Wien"), QStringLiteral("123/4567"));
    EXPECT_EQ(q.IDENTIFIKATIONSBEGRIFF(), QStringLiteral("091234567")) << "no check digit test";
    EXPECT_FALSE(q.IsErr);
}

TEST(FaStNrVonWien, OfficeTwelveWithAndWithoutItsCheckDigit)
{
    Probe p;
    QString stNr = QStringLiteral("345/678-2");
    p.FASTNR_set(QStringLiteral("FA 12"), stNr);
    EXPECT_EQ(stNr, QStringLiteral("3456782"));
    // The office digits 12 lead the stored value, and no log line is written.
    EXPECT_EQ(p.FASTNR(), QStringLiteral("123456782"));
    EXPECT_TRUE(p.Protokoll().isEmpty());
    QString falsch = QStringLiteral("345/678-1");
    // A wrong check digit sets ErrFAStNr, writes one log line and keeps the value stored by the
    // earlier call.
    p.FASTNR_set(QStringLiteral("FA 12"), falsch);
    EXPECT_TRUE(p.ErrFAStNr);
    EXPECT_EQ(p.FASTNR(), QStringLiteral("123456782"));
    EXPECT_EQ(p.Protokoll(), QStringLiteral("FASTNR, FA and STNR do not match.\r\n"));
}

TEST(FaStNrVonWien, AFailureKeepsTheValueStoredBefore)
{
    Probe p;
    QString gueltig = GueltigeSteuernummer();
    p.FASTNR_set(QStringLiteral("09"), gueltig);
    QString falsch = QStringLiteral("12");
    // "12" fails on its length, and the value from the earlier call stays stored.
    p.FASTNR_set(QStringLiteral("09"), falsch);
    EXPECT_EQ(p.FASTNR(), QStringLiteral("09") + gueltig);
    EXPECT_TRUE(p.ErrStNr);
}

// ---- amounts ----

struct BetragFall {
    double wert;
    bool keepZero;
    const char* text;
};

class Betragtext : public ::testing::TestWithParam<BetragFall> {};

TEST_P(Betragtext, RoundsTheCentsAsDecimals)
{
    EXPECT_EQ(XmlSchreiberBasis::MakeBetragText(GetParam().wert, GetParam().keepZero), QString::fromLatin1(GetParam().text));
}

// 1.005 gives "1.01" and -12.345 gives "-12.35", so rounding goes by the decimal digits, half away
// from zero, not by the nearest binary value; with keepZero false any value that rounds to zero
// gives an empty text.
INSTANTIATE_TEST_SUITE_P(Faelle, Betragtext,
                         ::testing::Values(BetragFall{1234.5, true, "1234.50"}, BetragFall{-0.5, true, "-0.50"},
                                           BetragFall{12.996, true, "13.00"}, BetragFall{0.004, true, "0.00"},
                                           BetragFall{0.004, false, ""}, BetragFall{0, false, ""},
                                           BetragFall{0, true, "0.00"}, BetragFall{1.005, true, "1.01"},
                                           BetragFall{9999999999999.99, true, "9999999999999.99"},
                                           BetragFall{-12.345, true, "-12.35"}));

struct PruefFall {
    const char* text;
    const char* ergebnis;
    // Which single list a row must land in; any other number means none.
    int liste;   // 0 none, 1 not numeric, 2 too big, 3 too small, 4 message
};

class Betragpruefung : public ::testing::TestWithParam<PruefFall> {};

TEST_P(Betragpruefung, RecordsWhatItRejects)
{
    const PruefFall& f = GetParam();
    Probe p;
    EXPECT_EQ(p.PruefeBetrag(QString::fromUtf8(f.text), QStringLiteral("Betrag 1"), QStringLiteral("fehlt")),
              QString::fromLatin1(f.ergebnis));
    // A refusal lands in exactly one of the three key lists or in the first message list, and any
    // of them sets IsErr.
    EXPECT_EQ(p.ErrKZnotnum.Count(), f.liste == 1 ? 1 : 0);
    EXPECT_EQ(p.ErrKZtoobig.Count(), f.liste == 2 ? 1 : 0);
    EXPECT_EQ(p.ErrKZtoosmall.Count(), f.liste == 3 ? 1 : 0);
    EXPECT_EQ(p.GetMsgListCount(1), f.liste == 4 ? 1 : 0);
    EXPECT_EQ(p.IsErr, f.liste != 0);
}

// The bounds are plus and minus 9.999.999.999.999,99; one unit beyond lands in the too-big or
// too-small list, an empty text gives one message in the first list, and "0" is kept as "0.00".
INSTANTIATE_TEST_SUITE_P(Faelle, Betragpruefung,
                         ::testing::Values(PruefFall{"1.234,5", "1234.50", 0}, PruefFall{"abc", "", 1},
                                           PruefFall{"9.999.999.999.999,99", "9999999999999.99", 0},
                                           PruefFall{"10.000.000.000.000", "", 2},
                                           PruefFall{"-9.999.999.999.999,99", "-9999999999999.99", 0},
                                           PruefFall{"-10.000.000.000.000", "", 3}, PruefFall{"", "", 4},
                                           PruefFall{"0", "0.00", 0}));

TEST(Keylisten, BecomeErrorsOnTheirLabels)
{
    Probe p;
    p.PruefeBetrag(QStringLiteral("abc"), QStringLiteral("Betrag 1"), QString());
    p.PruefeBetrag(QStringLiteral("10.000.000.000.000"), QStringLiteral("Betrag 2"), QString());
    p.PruefeBetrag(QStringLiteral("-10.000.000.000.000"), QStringLiteral("Betrag 3"), QString());
    // KeylistenAlsFehler turns every key-list entry into a message in the first list under its
    // label, in the order not numeric, too big, too small.
    p.KeylistenAlsFehler();
    ASSERT_EQ(p.GetMsgListCount(1), 3);
    const char* erwartet[][2] = {{"Betrag 1", "Betrag 1 muss numerisch sein.\r\n"},
                                 {"Betrag 2", "Betrag 2 darf nicht größer als 9.999.999.999.999,99 sein.\r\n"},
                                 {"Betrag 3", "Betrag 3 darf nicht kleiner als -9.999.999.999.999,99 sein.\r\n"}};
    for (int i = 1; i <= 3; ++i) {
        QString feld, text;
        // Message entries are counted from 1.
        p.GetMsgListItems(feld, text, static_cast<std::int16_t>(i), 1);
        EXPECT_EQ(feld, QString::fromUtf8(erwartet[i - 1][0]));
        EXPECT_EQ(text, QString::fromUtf8(erwartet[i - 1][1]));
    }
}

// ---- message lists ----

TEST(Meldungslisten, KeepTheOrderAndLeaveTheOutputsBeyondTheCount)
{
    Probe p;
    // Entries go to lists 1 to 3, and one for list 4 is not counted; an entry in list 3 sets
    // EsGibtHinweise, one in list 2 does not, and none of them sets IsErr.
    p.AddToMsgList(QStringLiteral("A"), QStringLiteral("a"), 1);
    p.AddToMsgList(QStringLiteral("B"), QStringLiteral("b"), 1);
    p.AddToMsgList(QStringLiteral("W"), QStringLiteral("w"), 2);
    EXPECT_FALSE(p.EsGibtHinweise);
    p.AddToMsgList(QStringLiteral("H"), QStringLiteral("h"), 3);
    p.AddToMsgList(QStringLiteral("X"), QStringLiteral("x"), 4);
    EXPECT_TRUE(p.EsGibtHinweise);
    EXPECT_FALSE(p.IsErr);
    EXPECT_EQ(p.GetMsgListCount(1), 2);
    EXPECT_EQ(p.GetMsgListCount(2), 1);
    EXPECT_EQ(p.GetMsgListCount(3), 1);
    EXPECT_EQ(p.GetMsgListCount(4), 0);
    EXPECT_EQ(p.GetMsgListCount(0), 0);
    // The outputs are preset so the test can see which calls leave them unchanged.
    QString feld = QStringLiteral("f"), text = QStringLiteral("t");
    p.GetMsgListItems(feld, text, 2, 1);
    EXPECT_EQ(feld, QStringLiteral("B"));
    EXPECT_EQ(text, QStringLiteral("b"));
    // Index 3 on a list of two, and any index on list 4, leave feld and text as they were.
    p.GetMsgListItems(feld, text, 3, 1);
    p.GetMsgListItems(feld, text, 1, 4);
    EXPECT_EQ(feld, QStringLiteral("B"));
    EXPECT_EQ(text, QStringLiteral("b"));
    // Index 0 on list 2 empties both outputs, unlike the calls above.
    p.GetMsgListItems(feld, text, 0, 2);
    EXPECT_EQ(feld, QString());
    EXPECT_EQ(text, QString());
}

TEST(CheckKopfdaten, ReportsTheMismatchOnlyWhenOfficeAndNumberAreGood)
{
    Probe p;
    // With both ErrFA and ErrFAStNr set, only the office message is given, not the mismatch.
    p.ErrFA = p.ErrFAStNr = true;
    p.EigeneRegel = QStringLiteral("eigen");
    // The returned text joins the messages, each ending in CR LF, and then appends the own rule's
    // text.
    const QString text = p.CheckKopfdaten();
    ASSERT_EQ(p.GetMsgListCount(1), 2);
    QString feld, meldung;
    p.GetMsgListItems(feld, meldung, 1, 1);
    EXPECT_EQ(feld, QStringLiteral("Finanzamt"));
    EXPECT_EQ(meldung,
              QStringLiteral("Fehler im Feld Finanzamt - muss mit der Finanzamt-Nr. (zwei Ziffern) beginnen.\r\n"));
    p.GetMsgListItems(feld, meldung, 2, 1);
    EXPECT_EQ(feld, QStringLiteral("Eigen"));
    EXPECT_EQ(text, QStringLiteral("Fehler im Feld Finanzamt - muss mit der Finanzamt-Nr. (zwei Ziffern) beginnen.\r\neigen"));

    Probe q;
    q.ErrStNr = true;
    q.CheckKopfdaten();
    q.GetMsgListItems(feld, meldung, 1, 1);
    EXPECT_EQ(meldung, QStringLiteral("Fehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, eventuell getrennt "
                                      "mit '/' oder '-'.\r\n"));
    Probe r;
    r.ErrFAStNr = true;
    r.CheckKopfdaten();
    // CheckKopfdaten does not clear earlier messages, so two calls give two entries of the same
    // mismatch.
    r.CheckKopfdaten();
    EXPECT_EQ(r.GetMsgListCount(1), 2) << "a second check adds the messages again";
    r.GetMsgListItems(feld, meldung, 1, 1);
    EXPECT_EQ(feld, QStringLiteral("Finanzamt und Steuernummer"));
    EXPECT_EQ(meldung, QStringLiteral("Finanzamt und Steuernummer stimmen nicht überein.\r\n"));
}

// ---- the layout ----

struct LayoutFall {
    const char* grund;
    std::function<Element()> baue;
    int ebene;
    const char* text;
};

class Layout : public ::testing::TestWithParam<LayoutFall> {};

TEST_P(Layout, WritesOneElementALine)
{
    // Layout writes an element tree from a starting indent level, one element per line ending in
    // CR LF, one tab per level.
    EXPECT_EQ(xmlschreiber::Layout(GetParam().baue(), GetParam().ebene).toStdString(), GetParam().text)
        << GetParam().grund;
}

// Texts are normalized before writing: CR LF and tab each become one blank, the ends are trimmed,
// and a text of blanks only gives a self-closing tag. Texts escape &, < and > and leave quotes;
// attributes escape ", < and & and leave the apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Layout,
    ::testing::Values(
        LayoutFall{"the example: attribute, a text child and an empty child",
                   [] {
                       Element a(QStringLiteral("a"));
                       a.Attribut(QStringLiteral("n"), QStringLiteral("1"));
                       a.Kind(QStringLiteral("b"), QStringLiteral("x"));
                       a.Kind(QStringLiteral("c"));
                       return a;
                   },
                   0, "<a n=\"1\">\r\n\t<b>x</b>\r\n\t<c/>\r\n</a>\r\n"},
        LayoutFall{"three tabs before start and end tag at level 3",
                   [] {
                       Element a(QStringLiteral("a"));
                       a.Kind(QStringLiteral("b"), QStringLiteral("x"));
                       return a;
                   },
                   3, "\t\t\t<a>\r\n\t\t\t\t<b>x</b>\r\n\t\t\t</a>\r\n"},
        LayoutFall{"empty at level 1", [] { return Element(QStringLiteral("X")); }, 1, "\t<X/>\r\n"},
        LayoutFall{"blanks only are empty", [] { return Element(QStringLiteral("X"), QStringLiteral("   ")); }, 0,
                   "<X/>\r\n"},
        LayoutFall{"CR LF and tabs become blanks, the ends are trimmed",
                   [] { return Element(QStringLiteral("X"), QStringLiteral("  x\ty\r\nz  ")); }, 0,
                   "<X>x y z</X>\r\n"},
        LayoutFall{"markup in texts and attributes is escaped",
                   [] {
                       Element e(QStringLiteral("X"), QStringLiteral("Huber & Söhne <OG> \"x\""));
                       e.Attribut(QStringLiteral("a"), QStringLiteral("1\"<&'"));
                       return e;
                   },
                   0, "<X a=\"1&quot;&lt;&amp;'\">Huber &amp; Söhne &lt;OG&gt; \"x\"</X>\r\n"},
        LayoutFall{"characters XML does not allow are left out",
                   [] { return Element(QStringLiteral("X"), QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0xFFFF)); },
                   0, "<X>ab</X>\r\n"}));

TEST(Kodierung, Latin1HasItsDeclarationAndReferencesForTheRest)
{
    Element e(QStringLiteral("X"), QStringLiteral("Straße 5 € ") + QString::fromUcs4(U"\U0001F600", 1));
    // Latin1 writes the ISO-8859-1 declaration, ß as the single byte 0xDF, and characters beyond
    // Latin-1 as hexadecimal references; the emoji becomes one reference from its code point, not
    // two from its surrogates.
    const QByteArray erwartet = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<X>Stra") + char(0xDF)
                                + QByteArray("e 5 &#x20AC; &#x1F600;</X>\r\n");
    EXPECT_EQ(xmlschreiber::Latin1(e), erwartet);
    // Utf8 with false writes no declaration and keeps every character as UTF-8.
    EXPECT_EQ(xmlschreiber::Utf8(e, false), QStringLiteral("<X>Straße 5 € ").toUtf8() + QString::fromUcs4(U"\U0001F600", 1).toUtf8() + "</X>\r\n");
}

// ---- WriteXML ----

class Schreiben : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program folder is saved and switched to a temporary one holding xmlexport/Probe.xsd,
        // so WriteXML validates against the test schema.
        vorher = modMain::ProgramFolder();
        ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("xmlexport")));
        QFile f(ordner.filePath(QStringLiteral("xmlexport/Probe.xsd")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kProbeSchema);
        f.close();
        modMain::SetProgramFolder(ordner.path());
        // Message boxes go to the scripted prompts and are recorded instead of shown.
        prompt::Install(&prompts);
        // The done dialog is replaced by a recorder of file name, form number and period.
        frmXMLok::SetzeAnzeige([this](const QString& f, long n, const QString& p) {
            fertig << QStringLiteral("%1 %2 %3").arg(QFileInfo(f).fileName()).arg(n).arg(p);
        });
        xmlschreiber::SetzeUhr([] { return QDateTime(QDate(2015, 3, 20), QTime(9, 7, 2)); });
    }
    void TearDown() override
    {
        // Undoes each setting of SetUp, the program folder last.
        xmlschreiber::SetzeUhr({});
        frmXMLok::SetzeAnzeige({});
        prompt::Install(nullptr);
        modMain::SetProgramFolder(vorher);
    }
    QString Ziel() const { return ordner.filePath(QStringLiteral("probe.xml")); }
    QByteArray Inhalt() const
    {
        QFile f(Ziel());
        // A missing file reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Plants a file holding "alt" at the target, so a test can see whether it was replaced.
    void Alt()
    {
        QFile f(Ziel());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }

    QString vorher;
    QTemporaryDir ordner;
    prompt::ScriptedPrompt prompts;
    QStringList fertig;
};

TEST_F(Schreiben, AValidDocumentReplacesTheFileAndShowsTheDoneDialog)
{
    Alt();
    Probe p;
    p.PAKET_NR(QStringLiteral("1"));
    p.MakeDatumUhrzeit();
    p.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
    p.Wert = QStringLiteral("42");
    // WriteXML validates the document, then replaces the existing file.
    EXPECT_TRUE(p.WriteXML(Ziel()));
    // The file has no XML declaration line, and IDENTIFIKATIONSBEGRIFF is an empty self-closing
    // tag because no setter filled it; the test schema takes it as a string.
    EXPECT_EQ(Inhalt(), QByteArray("<ERKLAERUNGS_UEBERMITTLUNG>\r\n"
                                   "\t<INFO_DATEN>\r\n"
                                   "\t\t<ART_IDENTIFIKATIONSBEGRIFF>FASTNR</ART_IDENTIFIKATIONSBEGRIFF>\r\n"
                                   "\t\t<IDENTIFIKATIONSBEGRIFF/>\r\n"
                                   "\t\t<PAKET_NR>1</PAKET_NR>\r\n"
                                   "\t\t<DATUM_ERSTELLUNG type=\"datum\">2015-03-20</DATUM_ERSTELLUNG>\r\n"
                                   "\t\t<UHRZEIT_ERSTELLUNG type=\"uhrzeit\">09:07:02</UHRZEIT_ERSTELLUNG>\r\n"
                                   "\t\t<ANZAHL_ERKLAERUNGEN>1</ANZAHL_ERKLAERUNGEN>\r\n"
                                   "\t</INFO_DATEN>\r\n"
                                   "\t<ERKLAERUNG art=\"PROBE\">42</ERKLAERUNG>\r\n"
                                   "</ERKLAERUNGS_UEBERMITTLUNG>\r\n"));
    EXPECT_EQ(fertig, QStringList{QStringLiteral("probe.xml 99 2014")});
    // A successful write shows no message box.
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
}

TEST_F(Schreiben, FailuresKeepTheOldFileAndShowNoDoneDialog)
{
    struct Fall {
        const char* grund;
        QString wert;
        QString ziel;
    };
    // Two causes of failure: "4x2" breaks the digit pattern, and the target's folder does not
    // exist.
    const Fall faelle[] = {
        {"not valid against the schema", QStringLiteral("4x2"), Ziel()},
        {"unwritable target", QStringLiteral("42"), ordner.filePath(QStringLiteral("fehlt/probe.xml"))},
    };
    for (const Fall& f : faelle) {
        Alt();
        prompts.clear();
        Probe p;
        p.Wert = f.wert;
        EXPECT_FALSE(p.WriteXML(f.ziel)) << f.grund;
        EXPECT_EQ(Inhalt(), QByteArray("alt")) << f.grund;
        EXPECT_TRUE(fertig.isEmpty()) << f.grund;
        // Exactly one critical message box; the prefix is 37 characters long, so more than 40
        // means the reason follows with at least four characters.
        ASSERT_EQ(prompts.asked().size(), 1) << f.grund;
        EXPECT_TRUE(prompts.asked()[0].text.startsWith(QStringLiteral("Fehler beim Schreiben der XML Datei: ")))
            << prompts.asked()[0].text.toStdString();
        EXPECT_GT(prompts.asked()[0].text.size(), 40) << "the reason follows";
        EXPECT_EQ(prompts.asked()[0].style & prompt::vbCritical, prompt::vbCritical);
    }
}

// ---- the steps of an own-writer export ----

struct BeraterFake : BeraterQuelle {
    QString isStb;
    StbDaten daten;
    QString IsStb() const override { return isStb; }
    StbDaten GetStbData() const override { return daten; }
};

// Error window double: it records that AS30 was shown and which writer it was handed, and returns
// true, which stops the writing, unless schreiben is set.
class ProbeFenster : public modPlausible::Fehlerfenster {
public:
    ProbeFenster(QStringList& gezeigt, const XmlPruefergebnis*& gereicht, bool schreiben)
        : gezeigt_(gezeigt), gereicht_(gereicht), schreiben_(schreiben)
    {
    }
    // The runs here go through executeAS30, so Execute just returns false.
    bool Execute(bool, bool) override { return false; }
    bool executeAS30(const XmlPruefergebnis& writer) override
    {
        gezeigt_ << QStringLiteral("AS30");
        gereicht_ = &writer;
        return !schreiben_;
    }

private:
    QStringList& gezeigt_;
    const XmlPruefergebnis*& gereicht_;
    bool schreiben_;
};

class EigenerLauf : public Schreiben {
protected:
    // Each run gets this fixture's adviser double and window factory; the driver's callbacks
    // record each read of office and number.
    void SetUp() override
    {
        Schreiben::SetUp();
        berater = std::make_shared<BeraterFake>();
        modDaten::SetzeBerater(berater);
        modPlausible::SetzeFehlerfensterFabrik(
            [this] { return std::make_unique<ProbeFenster>(gezeigt, gereicht, schreibenTrotz); });
        stNr = GueltigeSteuernummer();
        t.Finanzamt = [this] {
            gelesen << QStringLiteral("Finanzamt");
            // The office box as the form shows it, with "FA" and a name around the two digits.
            return QStringLiteral("FA 09 Wien");
        };
        t.Steuernummer = [this] {
            gelesen << QStringLiteral("Steuernummer");
            // The number as typed, with a slash after its third digit.
            return stNr.left(3) + QLatin1Char('/') + stNr.mid(3);
        };
        // Fills the header count and the value; when hinweis is set, adds a note to list 3.
        t.KopfUndInhalt = [this] {
            p.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
            p.Wert = QStringLiteral("7");
            if (hinweis)
                p.AddToMsgList(QStringLiteral("H"), QStringLiteral("ein Hinweis"), 3);
        };
        // The driver's window step shows AS30 with the writer and passes on its decision.
        t.Fenster = [](modPlausible::Fehlerfenster& f, const XmlPruefergebnis& w) { return f.executeAS30(w); };
    }
    void TearDown() override
    {
        modPlausible::SetzeFehlerfensterFabrik({});
        modDaten::SetzeBerater(nullptr);
        Schreiben::TearDown();
    }

    std::shared_ptr<BeraterFake> berater;
    QStringList gezeigt, gelesen;
    const XmlPruefergebnis* gereicht = nullptr;   // the writer the window was handed
    bool schreibenTrotz = false, hinweis = false;
    QString stNr;
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
    // p refers to the same writer the driver gets through probe, for direct checks.
    Probe& p = *probe;
    xmlexport::EigenerTreiber t;
};

TEST_F(EigenerLauf, WithoutMessagesWritesAtOnce)
{
    const xmlexport::Treiberergebnis e = xmlexport::FuehreAus(probe, Ziel(), t);
    EXPECT_FALSE(e.Meldungen);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_TRUE(gezeigt.isEmpty());
    // The checks ran exactly once.
    EXPECT_EQ(p.checks, 1);
    // The driver sets PAKET_NR to 1, the date from the fixed clock, and both identifications from
    // the form's office and number.
    EXPECT_EQ(p.PAKET_NR(), QStringLiteral("1"));
    EXPECT_EQ(p.Datum_Erstellung(), QStringLiteral("2015-03-20"));
    EXPECT_EQ(p.IDENTIFIKATIONSBEGRIFF(), QStringLiteral("09") + stNr);
    EXPECT_EQ(p.FASTNR(), QStringLiteral("09") + stNr);
    // Office and number are read twice, once for the submitter and once for the taxpayer.
    EXPECT_EQ(gelesen, (QStringList{QStringLiteral("Finanzamt"), QStringLiteral("Steuernummer"),
                                    QStringLiteral("Finanzamt"), QStringLiteral("Steuernummer")}))
        << "the form is read again for the taxpayer";
    EXPECT_EQ(fertig.size(), 1);
}

TEST_F(EigenerLauf, AdviserModeTakesTheIdentificationFromTheAdviser)
{
    struct Fall {
        const char* isStb;
        const char* ident;
        const char* erwartet;
    };
    // Only IsStb exactly "1" switches to adviser mode; "0", "" and "ja" keep the form's office and
    // number as identification.
    const Fall faelle[] = {{"1", "123456789", "123456789"}, {"0", "123456789", ""}, {"", "123456789", ""},
                           {"ja", "123456789", ""}};
    for (const Fall& f : faelle) {
        const auto q = std::make_shared<Probe>();
        berater->isStb = QString::fromLatin1(f.isStb);
        berater->daten.StbIdent = QString::fromLatin1(f.ident);
        // An empty KopfUndInhalt is allowed; the run goes on without it.
        t.KopfUndInhalt = {};
        xmlexport::FuehreAus(q, Ziel(), t);
        const QString erwartet = *f.erwartet ? QString::fromLatin1(f.erwartet) : QStringLiteral("09") + stNr;
        EXPECT_EQ(q->IDENTIFIKATIONSBEGRIFF(), erwartet) << f.isStb;
        EXPECT_EQ(q->FASTNR(), QStringLiteral("09") + stNr) << "the taxpayer comes from the form";
    }
}

TEST_F(EigenerLauf, AdviserModeWithoutTheAdvisersIdentificationSaysSo)
{
    struct Fall {
        const char* ident;
        const char* meldung;
    };
    // An empty ident and one of a single character give the missing-data message; "0912345", seven
    // digits instead of nine, gives the invalid message quoting it.
    const Fall faelle[] = {
        {"", "Für den Export als steuerlicher Vertreter fehlen die Beraterdaten: die Identifikation (Finanzamt und "
             "Steuernummer des Vertreters) ist nicht erfasst.\r\n"},
        {"9", "Für den Export als steuerlicher Vertreter fehlen die Beraterdaten: die Identifikation (Finanzamt und "
              "Steuernummer des Vertreters) ist nicht erfasst.\r\n"},
        {"0912345", "Die Identifikation des steuerlichen Vertreters in den Beraterdaten (Finanzamt und Steuernummer, 9 "
                    "Ziffern) ist ungültig: 0912345\r\n"},
    };
    berater->isStb = QStringLiteral("1");
    for (const Fall& f : faelle) {
        const auto q = std::make_shared<Probe>();
        berater->daten.StbIdent = QString::fromLatin1(f.ident);
        const xmlexport::Treiberergebnis e = xmlexport::FuehreAus(q, Ziel(), t);
        EXPECT_TRUE(e.Meldungen) << f.ident;
        // The form's office is valid: nothing is said of it, only of the adviser's data.
        ASSERT_EQ(q->GetMsgListCount(1), 1) << f.ident;
        QString feld, text;
        q->GetMsgListItems(feld, text, 1, 1);
        EXPECT_EQ(feld, QStringLiteral("Steuerlicher Vertreter")) << f.ident;
        EXPECT_EQ(text, QString::fromUtf8(f.meldung)) << f.ident;
        EXPECT_FALSE(q->ErrFA) << f.ident;
        // On these failures the identification stays empty while FASTNR still comes from the form.
        EXPECT_EQ(q->IDENTIFIKATIONSBEGRIFF(), QString()) << f.ident;
        EXPECT_EQ(q->FASTNR(), QStringLiteral("09") + stNr) << "the taxpayer comes from the form";
    }
}

TEST_F(EigenerLauf, ASingleNoteShowsTheWindowWhichDecides)
{
    // A single note in list 3 makes Meldungen true and shows the window; the window returns true,
    // so nothing is written.
    hinweis = true;
    xmlexport::Treiberergebnis e = xmlexport::FuehreAus(probe, Ziel(), t);
    EXPECT_TRUE(e.Meldungen);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("AS30")});
    EXPECT_EQ(gereicht, probe.get()) << "the window is handed the run's writer";
    EXPECT_EQ(e.Schreiber, probe) << "and the run hands it back";
    EXPECT_FALSE(QFileInfo::exists(Ziel()));

    // Now the window returns false, so the run writes despite the note and the done dialog appears
    // once.
    schreibenTrotz = true;
    const auto q = std::make_shared<Probe>();
    t.KopfUndInhalt = [q] {
        q->ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
        q->AddToMsgList(QStringLiteral("H"), QStringLiteral("ein Hinweis"), 3);
    };
    e = xmlexport::FuehreAus(q, Ziel(), t);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_EQ(fertig.size(), 1);
}

}  // namespace
