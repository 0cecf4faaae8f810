// The L1 writer: its properties' value checks, the text helpers, the children and the amount
// reader.

#include "CheckDigits.h"
#include "Steuernummer.h"
#include "clsL1XML.h"
#include "modDaten.h"

#include <gtest/gtest.h>

namespace {

using Eintraege = std::vector<std::pair<QString, QString>>;

// Collects the messages of one kind as field/text pairs, in list order. The list is read from
// index 1 up to and including the count. The tests read kind 1 as the errors and kind 2 as the
// warnings.
Eintraege Liste(const clsL1XML& w, long art)
{
    Eintraege e;
    for (int i = 1; i <= w.GetMsgListCount(art); ++i) {
        QString feld, text;
        w.GetMsgListItems(feld, text, static_cast<std::int16_t>(i), art);
        e.emplace_back(feld, text);
    }
    return e;
}

// ---- the properties by form ----

struct WertFall {
    // The property's name, as Nach looks it up in the property table.
    const char* eigenschaft;
    // Text passed to Setze; it is read as UTF-8 so that umlauts survive.
    const char* eingabe;
    // What Wert must return afterwards; "" means nothing is stored.
    const char* gespeichert;
    const char* meldung;   // kind 1 text; "" none
    const char* liste;     // "notnum", "toobig", "neg" or ""
    // What IsErr must read after the one Setze call.
    bool isErr;
};

class Eigenschaft : public ::testing::TestWithParam<WertFall> {};

// Linear search over all kAnzahl properties by name. An unknown name fails the test but returns
// AVAB, so the case still runs and reports its other mismatches.
l1::Eig Nach(const char* name)
{
    for (int i = 0; i < l1::kAnzahl; ++i)
        if (qstrcmp(l1::Eigenschaft(static_cast<l1::Eig>(i)).Name, name) == 0)
            return static_cast<l1::Eig>(i);
    ADD_FAILURE() << name;
    return l1::Eig::AVAB;
}

TEST_P(Eigenschaft, StoresTheFileFormOrReports)
{
    const WertFall& f = GetParam();
    clsL1XML w;
    const l1::Eig e = Nach(f.eigenschaft);
    w.Setze(e, QString::fromUtf8(f.eingabe));
    EXPECT_EQ(w.Wert(e), QString::fromUtf8(f.gespeichert)) << f.eigenschaft << " " << f.eingabe;
    const Eintraege fehler = Liste(w, 1);
    // A non-empty meldung means exactly one kind-1 message, and its field must be the property's
    // Feld label, not its name.
    if (*f.meldung) {
        ASSERT_EQ(fehler.size(), 1u) << f.eigenschaft << " " << f.eingabe;
        EXPECT_EQ(fehler[0].second, QString::fromUtf8(f.meldung));
        EXPECT_EQ(fehler[0].first, QString::fromUtf8(l1::Eigenschaft(e).Feld));
    } else {
        // gtest streams the message only when the expectation fails, so fehler[0] is read only
        // when the list holds at least one entry.
        EXPECT_TRUE(fehler.empty()) << f.eigenschaft << " " << f.eingabe << ": " << fehler[0].second.toStdString();
    }
    // Each of the three amount-finding lists must hold one entry exactly when liste names it, and
    // no entry otherwise, so a finding never lands in two lists.
    const QString liste = QLatin1String(f.liste);
    EXPECT_EQ(w.ErrKZnotnum.Count(), liste == QLatin1String("notnum") ? 1 : 0);
    EXPECT_EQ(w.ErrKZtoobig.Count(), liste == QLatin1String("toobig") ? 1 : 0);
    EXPECT_EQ(w.ErrKZneg.Count(), liste == QLatin1String("neg") ? 1 : 0);
    // The one entry of the named list is the property's name.
    if (!liste.isEmpty())
        EXPECT_EQ((liste == QLatin1String("neg") ? w.ErrKZneg : liste == QLatin1String("toobig") ? w.ErrKZtoobig : w.ErrKZnotnum)
                      .getItem(1),
                  QLatin1String(f.eigenschaft));
    EXPECT_EQ(w.IsErr, f.isErr) << f.eigenschaft << " " << f.eingabe;
}

// Texts shared by several cases below.
const char* const kGanz = "Der Wert muss eine Ganzzahl sein.";
const char* const kStaat = "Kein gültiges Staaten-Kürzel (gültig zB: 'A', 'D', 'CH', 'GB', 'FR', 'USA', ...) .";

// Amounts take dots as thousands separators and a comma as decimal mark, stored with two places:
// "1.234,5" becomes "1234.50", "0,999" rounds to "1.00", and "0,004" rounds away to nothing. Zero
// stores "" for KZ274 but "0.00" for KZ718. The ANZL17 cases report a message yet leave IsErr
// false. PFLEGE_S_A stores a month as "--MM--". AVAB turns any non-blank text into "J".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Eigenschaft,
    ::testing::Values(
        WertFall{"KZ274", "0", "", "", "", false}, WertFall{"KZ718", "0", "0.00", "", "", false},
        WertFall{"KZ274", "-5", "", "", "neg", true}, WertFall{"KZ274", "abc", "", "", "notnum", true},
        WertFall{"KZ718", "-5", "", "", "neg", true},
        WertFall{"KZ274", "9.999.999.999.999,99", "9999999999999.99", "", "", false},
        WertFall{"KZ274", "10.000.000.000.000", "", "", "toobig", true},
        WertFall{"KZ274", "1.234,5", "1234.50", "", "", false}, WertFall{"KZ274", "0,999", "1.00", "", "", false},
        WertFall{"KZ274", "0,004", "", "", "", false},
        // A box's text is read by the amount rule of the masks: a decimal point or a bracket is
        // no amount there (the platform's reading made 1234.56 into 123456 and (100) into -100).
        WertFall{"KZ274", "1234.56", "", "", "notnum", true}, WertFall{"KZ718", "1234.56", "", "", "notnum", true},
        WertFall{"KZ274", "(100)", "", "", "notnum", true}, WertFall{"KZ274", "1e3", "", "", "notnum", true},
        WertFall{"AVAB", " x ", "J", "", "", false},
        WertFall{"AVAB", "", "", "", "", false}, WertFall{"AVAB", "   ", "", "", "", false},
        WertFall{"BEHINPAS_S", " 12345 ", "12345", "", "", false},
        WertFall{"PFLEGE_S_A", "3", "--03--", "", "", false}, WertFall{"PFLEGE_S_A", "11", "--11--", "", "", false},
        WertFall{"PFLEGE_S_A", "0", "", "Der Wert darf nicht kleiner als 1 sein.", "", true},
        WertFall{"PFLEGE_S_A", "13", "", "Der Wert darf nicht größer als 12 sein.", "", true},
        WertFall{"PFLEGE_S_A", "3,5", "", kGanz, "", true},
        WertFall{"PFLEGE_S_A", "x", "", "Der Wert ist nicht numerisch.", "", true},
        WertFall{"ANZBEZ", "", "0", "", "", false}, WertFall{"ANZBEZ", " 01 ", "1", "", "", false},
        WertFall{"ANZBEZ", "100", "", "Der Wert darf nicht größer als 99 sein.", "", true},
        WertFall{"KINDFB", "2,5", "", kGanz, "", true}, WertFall{"KINDFB", "-1", "", "Der Wert darf nicht negativ sein.", "", true},
        WertFall{"ANZL17", "99", "", "Der Wert muss größer als 0 sein und kleiner als 99 sein.", "", false},
        WertFall{"ANZL17", "0", "", "", "", false}, WertFall{"ANZL17", "abc", "", "Der Wert „abc“ ist nicht numerisch.", "", false},
        WertFall{"ANZL17", "1,4", "", kGanz, "", false}, WertFall{"ANZL17", " 3 ", "3", "", "", false},
        WertFall{"ANZL17", "12345678901", "", "Der Wert muss größer als 0 sein und kleiner als 99 sein.", "", false},
        WertFall{"KOERPER_S", "50,5", "", kGanz, "", true}, WertFall{"KOERPER_S", "100", "100", "", "", false},
        WertFall{"KOERPER_S", "101", "", "Der Wert darf nicht größer als 100 sein.", "", true},
        WertFall{"LAND1_L1", "A", "", "", "", false}, WertFall{"LAND1_L1", "D", "D", "", "", false},
        WertFall{"LAND1_L1", " D ", "D", "", "", false}, WertFall{"LAND1_L1", "d", "", kStaat, "", true},
        WertFall{"LAND1_L1", "FR", "", kStaat, "", true}, WertFall{"LAND1_L1", "  ", "", "", "", false},
        WertFall{"STAAT_AN", "A", "A", "", "", false}, WertFall{"WKBERUF1", "FO", "FO", "", "", false},
        WertFall{"WKBERUF1", "HE", "HE", "", "", false},
        WertFall{"WKBERUF1", "fo", "",
                 "Keine gültige Berufsgruppenabkürzung (gültig: 'A', 'B', 'F', 'J', 'M', 'FO', 'FM', 'HA', 'HE', 'V', 'P').",
                 "", true}));

// A value that is refused, or an empty one, leaves KZ274 at its last good amount. An empty month,
// by contrast, clears PFLEGE_S_A. ZR reads "2014" on a fresh writer; the birth-date century cases
// below rely on that year.
TEST(L1Eigenschaften, ARejectedValueKeepsTheOneBefore)
{
    clsL1XML w;
    w.KZ274(QStringLiteral("12"));
    w.KZ274(QStringLiteral("-5"));
    w.KZ274(QString());
    EXPECT_EQ(w.KZ274(), QStringLiteral("12.00"));
    w.PFLEGE_S_A(QStringLiteral("3"));
    w.PFLEGE_S_A(QString());
    EXPECT_EQ(w.PFLEGE_S_A(), QString()) << "an empty month clears it";
    EXPECT_EQ(w.ZR(), QStringLiteral("2014"));
}

// Beruf is trimmed before its length is counted. 31 characters give one kind-2 warning whose text
// holds a CRLF, while the text is still stored whole and IsErr stays false. 30 characters give no
// warning.
TEST(L1Eigenschaften, AnOccupationAboveThirtyCharactersIsAWarningAndStaysWhole)
{
    clsL1XML w;
    const QString beruf = QString(31, QLatin1Char('b'));
    w.Beruf(QStringLiteral(" ") + beruf + QStringLiteral(" "));
    EXPECT_EQ(w.Beruf(), beruf);
    EXPECT_EQ(Liste(w, 2), (Eintraege{{QStringLiteral("Beruf"),
                                       QStringLiteral("Die zulässige Länge der Berufsbezeichnung wurde überschritten (max. 30 "
                                                      "Zeichen).\r\nBitte überprüfen Sie Ihre Eingabe.")}}));
    EXPECT_FALSE(w.IsErr);
    clsL1XML kurz;
    kurz.Beruf(QString(30, QLatin1Char('b')));
    EXPECT_EQ(kurz.GetMsgListCount(2), 0);
}

// von and bis are the expected "--MM-DD" forms; an empty von marks an input that must be refused.
struct ZeitraumFall {
    const char* eingabe;
    const char* von;
    const char* bis;
};

class Berufsgruppenzeitraum : public ::testing::TestWithParam<ZeitraumFall> {};

// A refused non-blank period gives exactly one kind-1 message, labelled "Zeitraum WK-Pauschale 1".
// A blank input gives none.
TEST_P(Berufsgruppenzeitraum, ReadsTwoDaysAndMonths)
{
    clsL1XML w;
    w.WkZeitraum1_Set(QString::fromUtf8(GetParam().eingabe));
    EXPECT_EQ(w.WKZRVON1(), QString::fromLatin1(GetParam().von)) << GetParam().eingabe;
    EXPECT_EQ(w.WKZRBIS1(), QString::fromLatin1(GetParam().bis));
    const bool gut = *GetParam().von != 0;
    const bool leer = QString::fromUtf8(GetParam().eingabe).trimmed().isEmpty();
    EXPECT_EQ(w.GetMsgListCount(1), gut || leer ? 0 : 1);
    if (!gut && !leer)
        EXPECT_EQ(Liste(w, 1)[0].first, QStringLiteral("Zeitraum WK-Pauschale 1"));
}

// Runs of spaces or tabs around the dash are accepted, and so is a range given backwards. A dash
// with no blank beside it, "bis" in place of the dash, and 29.02. are all refused.
INSTANTIATE_TEST_SUITE_P(Faelle, Berufsgruppenzeitraum,
                         ::testing::Values(ZeitraumFall{"01.01. - 31.12.", "--01-01", "--12-31"},
                                           ZeitraumFall{"01.01.    -   31.12.", "--01-01", "--12-31"},
                                           ZeitraumFall{"01.01.\t-\t31.12.", "--01-01", "--12-31"},
                                           ZeitraumFall{"0101 - 3112", "--01-01", "--12-31"},
                                           ZeitraumFall{"31.12. - 01.01.", "--12-31", "--01-01"},
                                           ZeitraumFall{"01.01.-31.12.", "", ""}, ZeitraumFall{"29.02. - 31.12.", "", ""},
                                           ZeitraumFall{"01.01. bis 31.12.", "", ""}, ZeitraumFall{"", "", ""}));

// ---- text helpers ----

TEST(L1Textwerkzeuge, DayMonthFrequencyBlanksAndSplit)
{
    // Accepted forms are "DD.MM." and "DDMM". A single digit, an appended year, 31.04. and 29.02.
    // are refused.
    struct Tag {
        const char* s;
        const char* tag;
        const char* monat;
    };
    const Tag tage[] = {{"01.03.", "01", "03"}, {"0103", "01", "03"}, {"1.3.", "", ""}, {"01.03.14", "", ""},
                        {"31.04.", "", ""},     {"29.02.", "", ""},   {"28.02.", "28", "02"}};
    for (const Tag& t : tage) {
        // Both outputs start as "x" so that the check proves they are overwritten, and emptied on
        // refusal.
        QString tag = QStringLiteral("x"), monat = QStringLiteral("x");
        EXPECT_EQ(clsL1XML::IsValidDayMonth(QLatin1String(t.s), tag, monat), *t.tag != 0) << t.s;
        EXPECT_EQ(tag, QLatin1String(t.tag));
        EXPECT_EQ(monat, QLatin1String(t.monat));
    }
    // Occurrences are counted with overlap, so "aa" occurs twice in "aaa". An empty needle, or one
    // longer than the text, counts 0.
    EXPECT_EQ(clsL1XML::SubStrFreq(QStringLiteral("01.01. - 31.12."), QStringLiteral(" ")), 2);
    EXPECT_EQ(clsL1XML::SubStrFreq(QStringLiteral("ab"), QStringLiteral("abc")), 0);
    EXPECT_EQ(clsL1XML::SubStrFreq(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(clsL1XML::SubStrFreq(QStringLiteral("aaa"), QString()), 0);
    // Runs of spaces shrink to one, and a lone leading space is kept.
    EXPECT_EQ(clsL1XML::ClearDoubleSpace(QStringLiteral("a   b  c")), QStringLiteral("a b c"));
    EXPECT_EQ(clsL1XML::ClearDoubleSpace(QStringLiteral("  x")), QStringLiteral(" x"));
    EXPECT_EQ(clsL1XML::ClearDoubleSpace(QStringLiteral(" ")), QStringLiteral(" "));
    QString a, b, c;
    // Splits at the blanks into the first day, the dash and the second day.
    clsL1XML::Split3(QStringLiteral("01.01. - 31.12."), a, b, c);
    EXPECT_EQ(a, QStringLiteral("01.01."));
    EXPECT_EQ(b, QStringLiteral("-"));
    EXPECT_EQ(c, QStringLiteral("31.12."));
}

TEST(L1Betraege, TheAmountReaderReadsTheWritersTexts)
{
    // Every case must read the same through both readers. Blank, negative, comma-decimal,
    // non-numeric and month texts read as 0, and surrounding spaces are ignored.
    const std::pair<const char*, double> faelle[] = {{"", 0},      {"1234.56", 1234.56}, {"12.5", 1.25}, {"50", 50},
                                                     {"-5", 0},    {"12,50", 0},         {"abc.d", 0},   {" 1836.00 ", 1836},
                                                     {"--05--", 0}};
    for (const auto& [text, wert] : faelle) {
        EXPECT_DOUBLE_EQ(clsL1XML::Betrag2Double(QLatin1String(text)), wert) << text;
        EXPECT_DOUBLE_EQ(clsL1XML::GetKZAmount(QLatin1String(text)), wert) << text;
    }
}

// ---- children ----

clsL1XML::KindAngaben Kind(const char* vers, const char* geb)
{
    // A child whose names are fixed, so that only the insurance number and the birth date vary
    // between cases.
    clsL1XML::KindAngaben k;
    k.FAMNAME = QStringLiteral("Huber");
    k.VORNAME = QStringLiteral("Lena");
    k.VNRKIN_K = QLatin1String(vers);
    k.GEBKIN_K = QLatin1String(geb);
    return k;
}

// An insurance number whose check digit fits the birth date ddmmyy.
QString VersNr(const QString& geb)
{
    // Tries serials 000 to 999, each with check digits 0 to 9, and returns the first four digits
    // that CheckSVNummer accepts with the birth date appended. It returns empty if none fits.
    for (int i = 0; i < 1000; ++i) {
        const QString drei = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        for (int d = 0; d <= 9; ++d) {
            const QString nr = drei + QString::number(d) + geb;
            if (modFeldValidierung::CheckSVNummer(nr))
                return drei + QString::number(d);
        }
    }
    return {};
}

struct GeburtFall {
    const char* geb;
    const char* gespeichert;
    const char* meldung;
};

class Geburtsdatum : public ::testing::TestWithParam<GeburtFall> {};

// The birth date TTMMJJ is stored as YYYY-MM-DD. The two-digit year takes its century from the tax
// year 2014: "010114" becomes 2014-01-01, while "010115" becomes 1915-01-01.
TEST_P(Geburtsdatum, TakesTheCenturyFromTheTaxYear)
{
    clsL1XML w;
    w.Add_Kind(Kind("", GetParam().geb));
    EXPECT_EQ(w.Kind(1).GEBKIN_K, QLatin1String(GetParam().gespeichert)) << GetParam().geb;
    const Eintraege e = Liste(w, 1);
    if (*GetParam().meldung) {
        ASSERT_EQ(e.size(), 1u) << GetParam().geb;
        EXPECT_EQ(e[0], std::make_pair(QStringLiteral("Geburtsdatum Kind 1"), QString::fromUtf8(GetParam().meldung)));
    } else {
        EXPECT_TRUE(e.empty()) << GetParam().geb;
    }
}

const char* const kKeinDatum = "Kein gültiges Datum. Datum muss im Format TTMMJJ erfasst werden.";

// "290200" is a leap day of 2000, but "290214" is not a real date. Month 13 on day 15 is dropped
// without a message, while day 32 gets one. A length of 5 or 7 gives the format message. Blank
// gives nothing.
INSTANTIATE_TEST_SUITE_P(Faelle, Geburtsdatum,
                         ::testing::Values(GeburtFall{"010114", "2014-01-01", ""}, GeburtFall{"010115", "1915-01-01", ""},
                                           GeburtFall{"290200", "2000-02-29", ""}, GeburtFall{"290214", "", kKeinDatum},
                                           GeburtFall{"300280", "", kKeinDatum}, GeburtFall{"151380", "", ""},
                                           GeburtFall{"321380", "", kKeinDatum}, GeburtFall{"15038", "",
                                                                                            "Datum muss im Format TTMMJJ erfasst werden."},
                                           GeburtFall{"1503800", "", "Datum muss im Format TTMMJJ erfasst werden."},
                                           GeburtFall{"", "", ""}, GeburtFall{"150380", "1980-03-15", ""}));

struct PlzFall {
    const char* plz;
    const char* gespeichert;
    const char* meldung;
};

class Postleitzahl : public ::testing::TestWithParam<PlzFall> {};

// The postcode is trimmed, must be 4 to 10 characters long, and may hold only digits and the
// capitals A to Z. The message names the child's number.
TEST_P(Postleitzahl, DigitsAndCapitalsOnly)
{
    clsL1XML w;
    clsL1XML::KindAngaben k = Kind("", "010114");
    k.PLZ_K = QString::fromUtf8(GetParam().plz);
    k.STAAT_K = QStringLiteral(" A ");
    w.Add_Kind(k);
    EXPECT_EQ(w.Kind(1).PLZ_K, QLatin1String(GetParam().gespeichert));
    EXPECT_EQ(w.Kind(1).STAAT_K, QStringLiteral("A")) << "kept trimmed, as checked";
    const Eintraege e = Liste(w, 1);
    if (*GetParam().meldung) {
        ASSERT_EQ(e.size(), 1u) << GetParam().plz;
        EXPECT_EQ(e[0], std::make_pair(QStringLiteral("PLZ d. Ausbildungsorts Kind 1"), QString::fromUtf8(GetParam().meldung)));
    } else {
        EXPECT_TRUE(e.empty()) << GetParam().plz;
    }
}

const char* const kPlzZeichen = "Postleitzahl darf nur die Buchstaben 'A' bis 'Z' und Ziffern enthalten.";

INSTANTIATE_TEST_SUITE_P(Faelle, Postleitzahl,
                         ::testing::Values(PlzFall{"101", "", "Postleitzahl zu kurz (min. 4 Zeichen)."},
                                           PlzFall{"12345678901", "", "Postleitzahl zu lang (max. 10 Zeichen)."},
                                           PlzFall{"A-1010", "", kPlzZeichen}, PlzFall{"a1010", "", kPlzZeichen},
                                           PlzFall{"1010", "1010", ""}, PlzFall{"SW1A1AA", "SW1A1AA", ""},
                                           PlzFall{" 1010 ", "1010", ""}, PlzFall{"", "", ""}));

// The four digits are joined with the birth date into the ten-digit number. The birth date is
// stored as usual.
TEST(L1Kinder, InsuranceNumberJoinsTheBirthDate)
{
    const QString vier = VersNr(QStringLiteral("150380"));
    ASSERT_FALSE(vier.isEmpty());
    clsL1XML w;
    w.Add_Kind(Kind(vier.toLatin1().constData(), "150380"));
    EXPECT_EQ(w.Kind(1).VNRKIN_K, vier + QStringLiteral("150380"));
    EXPECT_EQ(w.Kind(1).GEBKIN_K, QStringLiteral("1980-03-15"));
    EXPECT_EQ(w.GetMsgListCount(1), 0);

    struct Fall {
        QString vers;
        const char* geb;
        const char* meldung;
    };
    // In order, the cases cover a missing birth date (only 4 digits), a space, the all-zero number
    // below the minimum, and 9999311300 above the maximum 9999311299. Each refusal leaves the
    // stored number empty.
    const Fall faelle[] = {
        {vier, "", "Die Versicherungsnummer muss aus genau 10 Ziffern bestehen."},
        {vier + QLatin1Char(' '), "150380", "Die Versicherungsnummer darf nur Ziffern enthalten."},
        {QStringLiteral("0000"), "000000", "Die Versicherungsnummer muss größer gleich 0000000001 sein."},
        {QStringLiteral("9999"), "311300", "Die Versicherungsnummer muss kleiner gleich 9999311299 sein."},
    };
    for (const Fall& f : faelle) {
        clsL1XML x;
        x.Add_Kind(Kind(f.vers.toLatin1().constData(), f.geb));
        ASSERT_GE(x.GetMsgListCount(1), 1) << f.meldung;
        EXPECT_EQ(Liste(x, 1)[0], std::make_pair(QStringLiteral("Versicherungsnr. Kind 1"), QString::fromUtf8(f.meldung)));
        EXPECT_TRUE(x.Kind(1).VNRKIN_K.isEmpty());
    }
    // A blank number skips the check but still lets the birth date through.
    clsL1XML leer;
    leer.Add_Kind(Kind("  ", "150380"));
    EXPECT_EQ(leer.GetMsgListCount(1), 0) << "a blank number is not checked";
    EXPECT_EQ(leer.Kind(1).GEBKIN_K, QStringLiteral("1980-03-15"));
}

// All three children carry the same invalid birth date "3203x0". That gives one birth-date message
// each, so entry 2 belongs to child 3.
TEST(L1Kinder, LabelsCarryTheNumberAndFlagsReadBackAsJ)
{
    clsL1XML w;
    for (int i = 0; i < 3; ++i) {
        clsL1XML::KindAngaben k = Kind("", "3203x0");
        k.AUSKIB = QStringLiteral("-5");
        k.KIF220 = QStringLiteral(" ");
        k.KIF132 = QStringLiteral("X");
        k.ALIM_K_A = QStringLiteral("3");
        k.UNTAUSL = QStringLiteral("0");
        w.Add_Kind(k);
    }
    EXPECT_EQ(w.AnzahlKinder(), 3);
    EXPECT_EQ(Liste(w, 1)[2].first, QStringLiteral("Geburtsdatum Kind 3"));
    // A negative child amount is recorded under its label with the child's number appended
    // directly, with no space between.
    EXPECT_EQ(w.ErrKZneg.getItem(3), QStringLiteral("Ausgaben für Kinderbetreuung3"));
    EXPECT_EQ(w.ErrKZneg.Count(), 3) << "a zero amount is no finding";
    // The read-back form turns a blank flag into empty, any other flag text into "J", and a month
    // into "--MM--". Kind(i) returns the data as passed, and index 0 gives an empty child.
    const clsL1XML::KindAngaben k = w.Get_KIND_AUSBILDUNG_BEHINDERUNG(2);
    EXPECT_EQ(k.KIF220, QString());
    EXPECT_EQ(k.KIF132, QStringLiteral("J"));
    EXPECT_EQ(k.ALIM_K_A, QStringLiteral("--03--"));
    EXPECT_EQ(w.Kind(2).KIF220, QStringLiteral(" ")) << "stored as passed";
    EXPECT_EQ(w.Get_KIND_AUSBILDUNG_BEHINDERUNG(0).FAMNAME, QString());
}

}  // namespace
