// The value types of the export library: which box texts each accepts and what the document
// then holds.

#include "Betragstexte.h"
#include "Decimal.h"
#include "Elementtabellen.h"
#include "Jahrestexte.h"
#include "Werte.h"

#include <gtest/gtest.h>

namespace {

using xmlexport::ElementZeile;
using xmlexport::Werttyp;

// One row of the value table: the element type and maximum length given to PruefeWert, the box
// text, whether it must be accepted, and, for an accepted row, the text the document must hold;
// grund is printed beside any failed expectation.
struct Fall {
    Werttyp typ;
    // Maximum length of the element row; rows of Zahl, Text and Code set it, and the other types'
    // rows pass 0.
    int laenge;
    const char* eingabe;
    bool gueltig;
    const char* ausgabe;   // the document's text ("" writes no element)
    const char* grund;
};

class WertTyp : public ::testing::TestWithParam<Fall> {};

TEST_P(WertTyp, AcceptsOrRefuses)
{
    const Fall& f = GetParam();
    // The element row is the same in every case except type and maximum length, so each outcome
    // depends only on those two fields and the text.
    const ElementZeile zeile{1, "E", "E", "", "", f.typ, f.laenge, false, false, 0};
    const xmlexport::Wertpruefung p = xmlexport::PruefeWert(zeile, QString::fromUtf8(f.eingabe));
    EXPECT_EQ(p.Gueltig, f.gueltig) << f.grund;
    // Only an accepted value is compared with ausgabe; for a refused value the row's ausgabe is
    // ignored and the test demands only a non-empty message.
    if (f.gueltig)
        EXPECT_EQ(p.Ausgabe, QString::fromUtf8(f.ausgabe)) << f.grund;
    else
        EXPECT_FALSE(p.Meldung.isEmpty()) << f.grund;
}

// Worked example from the first row: "1.234,50" loses its thousands point and its comma becomes a
// point, giving "1234.50". Rounding to cents comes before the zero test, so "-0,004" writes
// nothing for Betrag and an unsigned "0.00" for Betrag0. An empty text writes no element for
// either amount type. "X" and "J" both mark a flag as "J", and dates turn from TT.MM.JJJJ into
// JJJJ-MM-TT.
INSTANTIATE_TEST_SUITE_P(Tabelle, WertTyp, ::testing::Values(
    Fall{Werttyp::Betrag, 0, "1.234,50", true, "1234.50", "thousands point and cents"},
    Fall{Werttyp::Betrag, 0, "1234,5", true, "1234.50", "one decimal"},
    Fall{Werttyp::Betrag, 0, "-200,00", true, "-200.00", "negative"},
    Fall{Werttyp::Betrag, 0, " 17 ", true, "17.00", "blanks around"},
    Fall{Werttyp::Betrag, 0, "0,00", true, "", "zero writes nothing"},
    Fall{Werttyp::Betrag, 0, "-0", true, "", "negative zero writes nothing"},
    Fall{Werttyp::Betrag, 0, "", true, "", "empty"},
    Fall{Werttyp::Betrag, 0, "9.999.999.999.999,99", true, "9999999999999.99", "the largest amount"},
    Fall{Werttyp::Betrag, 0, "10.000.000.000.000,00", false, "", "too large"},
    Fall{Werttyp::Betrag, 0, "1,235", true, "1.24", "three decimals round to cents, as the box shows them"},
    Fall{Werttyp::Betrag, 0, "12,-", true, "12.00", "whole euros"},
    Fall{Werttyp::Betrag, 0, "-0,004", true, "", "rounds to zero, no negative zero"},
    Fall{Werttyp::Betrag0, 0, "-0,004", true, "0.00", "rounds to zero, kept without a sign"},
    Fall{Werttyp::Betrag, 0, "12.34", false, "", "point as decimal separator"},
    Fall{Werttyp::Betrag, 0, "1.23.456", false, "", "wrong grouping"},
    Fall{Werttyp::Betrag, 0, "X", false, "", "a cross"},
    Fall{Werttyp::Betrag0, 0, "0,00", true, "0.00", "zero kept"},
    Fall{Werttyp::Betrag0, 0, "", true, "", "empty writes nothing even so"},
    Fall{Werttyp::Kennzeichen, 0, "X", true, "J", "marked box"},
    Fall{Werttyp::Kennzeichen, 0, "J", true, "J", "flag"},
    Fall{Werttyp::Kennzeichen, 0, "", true, "", "unmarked box"},
    Fall{Werttyp::Kennzeichen, 0, "1", false, "", "a digit"},
    Fall{Werttyp::Kennzeichen, 0, "Ja", false, "", "a word"},
    Fall{Werttyp::Datum, 0, "20.03.2015", true, "2015-03-20", "date"},
    Fall{Werttyp::Datum, 0, "29.02.2016", true, "2016-02-29", "leap day"},
    Fall{Werttyp::Datum, 0, "29.02.2014", false, "", "no such day"},
    Fall{Werttyp::Datum, 0, "1.3.2014", true, "2014-03-01", "one-digit day and month, as the masks take them"},
    Fall{Werttyp::Datum, 0, "1.3.14", false, "", "two-digit year"},
    Fall{Werttyp::Datum, 0, "01032014", true, "2014-03-01", "eight digits"},
    Fall{Werttyp::Datum, 0, "01.032014", false, "", "one point"},
    Fall{Werttyp::TagMonat, 0, "01.03.", true, "01.03.", "day and month"},
    Fall{Werttyp::TagMonat, 0, "29.02.", true, "29.02.", "leap day of any year"},
    Fall{Werttyp::TagMonat, 0, "1.3.", false, "", "one digit"},
    Fall{Werttyp::TagMonat, 0, "01.03", false, "", "no closing point"},
    Fall{Werttyp::TagMonat, 0, "ab.cd.", false, "", "letters"},
    Fall{Werttyp::TagMonat, 0, "31.04.", false, "", "no such day"},
    Fall{Werttyp::Zahl, 4, "2013", true, "2013", "year"},
    Fall{Werttyp::Zahl, 4, "07", true, "07", "leading zero kept"},
    Fall{Werttyp::Zahl, 4, "20134", false, "", "too long"},
    Fall{Werttyp::Zahl, 4, "1,5", false, "", "decimals"},
    Fall{Werttyp::Jahr, 0, "2013", true, "2013", "year"},
    Fall{Werttyp::Jahr, 0, "999", false, "", "three digits"},
    Fall{Werttyp::Text, 10, "Huber GmbH", true, "Huber GmbH", "text"},
    Fall{Werttyp::Text, 10, "a\r\nb\tc", true, "a b c", "line breaks and tabs become blanks"},
    Fall{Werttyp::Text, 10, "Huber & Co GmbH", false, "", "too long"},
    Fall{Werttyp::Code, 2, "A", true, "A", "country"},
    Fall{Werttyp::Code, 2, "Ö", false, "", "umlaut"},
    Fall{Werttyp::Code, 2, "ABC", false, "", "too long"},
    Fall{Werttyp::Text, 100, "a\x01" "b", false, "", "control character"}));

// A refused text paired with the exact message PruefeWert must return for it.
struct MeldungFall {
    Werttyp typ;
    int laenge;
    const char* eingabe;
    const char* meldung;
};

class WertMeldung : public ::testing::TestWithParam<MeldungFall> {};

// A refused value names its text, and a date of the right form that no calendar has is called
// so, not a wrong format.
TEST_P(WertMeldung, NamesTheTextAndWhatIsWrong)
{
    const MeldungFall& f = GetParam();
    const ElementZeile zeile{1, "E", "E", "", "", f.typ, f.laenge, false, false, 0};
    const xmlexport::Wertpruefung p = xmlexport::PruefeWert(zeile, QString::fromUtf8(f.eingabe));
    // Every row of this table is a refusal, so Gueltig is checked first and the message is then
    // compared word for word.
    EXPECT_FALSE(p.Gueltig);
    EXPECT_EQ(p.Meldung, QString::fromUtf8(f.meldung));
}

// The first two rows are dates of the right form, dotted and as eight digits, naming a day the
// calendar lacks; the third is no date at all and gets the format message instead. The amount rows
// show the format message and the limit message with the largest allowed amount.
INSTANTIATE_TEST_SUITE_P(Tabelle, WertMeldung, ::testing::Values(
    MeldungFall{Werttyp::Datum, 0, "31.02.2014", "„31.02.2014“ ist kein gültiges Datum: diesen Tag gibt es im Kalender nicht."},
    MeldungFall{Werttyp::Datum, 0, "31022014", "„31022014“ ist kein gültiges Datum: diesen Tag gibt es im Kalender nicht."},
    MeldungFall{Werttyp::Datum, 0, "März 2014",
                "„März 2014“ ist kein gültiges Datum. Erwartet wird ein Datum im Format TT.MM.JJJJ."},
    MeldungFall{Werttyp::Betrag, 0, "12.34",
                "„12.34“ ist kein gültiger Betrag (Dezimalkomma, Tausenderpunkte nur zwischen Dreiergruppen, Vorzeichen nur "
                "vorne, zum Beispiel 1.234,56 oder 60.000,-)."},
    MeldungFall{Werttyp::Betrag, 0, "10.000.000.000.000,00",
                "„10.000.000.000.000,00“ ist zu groß (höchstens 9.999.999.999.999,99)."},
    MeldungFall{Werttyp::Zahl, 4, "1,5", "„1,5“ ist keine gültige Zahl. Erwartet wird eine ganze Zahl ohne Trennzeichen."},
    MeldungFall{Werttyp::Zahl, 4, "20134", "Die Zahl „20134“ ist länger als 4 Stellen."},
    MeldungFall{Werttyp::Jahr, 0, "50", "Das Jahr „50“ liegt nicht zwischen 1901 und 2099."},
    MeldungFall{Werttyp::Prozent, 0, "120",
                "„120“ ist kein gültiger Anteil. Erwartet wird ein Prozentsatz von 0 bis 100 mit höchstens zwei "
                "Nachkommastellen, zum Beispiel 25,5."}));

// An amount box's text is read by the one amount rule: the table of typed texts, as a box text
// the export library gets.
class BetragImDokument : public ::testing::TestWithParam<betragstexte::Zeile> {};

TEST_P(BetragImDokument, IsWhatTheAmountBoxTakes)
{
    const betragstexte::Zeile& z = GetParam();
    // Betrag0 is used so that a zero amount still gives "0.00" and can be compared with the
    // table's rounded value.
    const ElementZeile zeile{1, "E", "E", "", "", Werttyp::Betrag0, 0, false, false, 0};
    const QString text = QString::fromUtf8(z.text);
    const xmlexport::Wertpruefung p = xmlexport::PruefeWert(zeile, text);
    // PruefeWert has already run on every row, empty ones included; only the comparison is skipped
    // for a blank text.
    if (text.trimmed().isEmpty())
        GTEST_SKIP() << "an empty box writes no element";
    // A text the shared table does not classify as an amount must be refused, with a message that
    // opens by quoting the trimmed text in „…“ followed by " ist ".
    if (z.ergebnis != betragstexte::Ergebnis::Betrag) {
        EXPECT_FALSE(p.Gueltig) << p.Ausgabe.toStdString();
        EXPECT_TRUE(p.Meldung.startsWith(QStringLiteral("„") + text.trimmed() + QStringLiteral("“ ist ")))
            << p.Meldung.toStdString();
        return;
    }
    ASSERT_TRUE(p.Gueltig) << p.Meldung.toStdString();
    // The expected text comes from the table's value rounded to two places; a minus sign is put in
    // front only when the rounded value is not zero, so a tiny negative amount shows as "0.00".
    const vb::decimal::Fixed f = vb::decimal::ToFixed(z.wert, 2);
    const QString erwartet = (f.negative && !f.isZero() ? QStringLiteral("-") : QString())
                             + QString::fromStdString(f.integer) + QLatin1Char('.') + QString::fromStdString(f.fraction);
    EXPECT_EQ(p.Ausgabe, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Texte, BetragImDokument, ::testing::ValuesIn(betragstexte::kZeilen));

// A year element takes what the one year rule takes, and the finding says which years.
class JahrImDokument : public ::testing::TestWithParam<jahrestexte::Zeile> {};

TEST_P(JahrImDokument, IsWhatTheYearRuleTakes)
{
    const jahrestexte::Zeile& z = GetParam();
    const ElementZeile zeile{1, "E", "E", "", "", Werttyp::Jahr, 0, false, false, 0};
    const xmlexport::Wertpruefung p = xmlexport::PruefeWert(zeile, QString::fromUtf8(z.text));
    // The year table marks a text it refuses with jahr 0; the finding must then equal the row's
    // befund word for word, and otherwise the output is the year as plain digits.
    EXPECT_EQ(p.Gueltig, z.jahr != 0);
    if (z.jahr != 0)
        EXPECT_EQ(p.Ausgabe, QString::number(z.jahr));
    else
        EXPECT_EQ(p.Meldung, QString::fromUtf8(z.befund));
}

INSTANTIATE_TEST_SUITE_P(Texte, JahrImDokument, ::testing::ValuesIn(jahrestexte::kZeilen));

// Every box that holds the file number of an assessed value takes it in the notice's format and
// refuses anything else with the message the message list widens, an amount above all.
struct Aktenzeichenfall {
    const char* formular;
    const char* code;
    const char* element;
};

class Aktenzeichen : public ::testing::TestWithParam<Aktenzeichenfall> {};

TEST_P(Aktenzeichen, TheFileNumberOfAnAssessedValueHasItsFormatAndItsMessage)
{
    const Aktenzeichenfall& f = GetParam();
    // The sub-form is found by form and code in the element tables; the assertion stops the test
    // if the tables have no such entry.
    const xmlexport::Unterformular* u = xmlexport::FindeUnterformular(QLatin1String(f.formular), QLatin1String(f.code));
    ASSERT_NE(u, nullptr);
    const ElementZeile* zeile = xmlexport::FindeElement(*u, QLatin1String(f.element));
    ASSERT_NE(zeile, nullptr);
    // Blanks around the file number are trimmed, while the inner blank, the hyphens and the slash
    // stay as typed.
    const xmlexport::Wertpruefung gut = xmlexport::PruefeWert(*zeile, QStringLiteral(" 12 345-6-7890/1 "));
    EXPECT_TRUE(gut.Gueltig) << f.code;
    EXPECT_EQ(gut.Ausgabe, QStringLiteral("12 345-6-7890/1"));
    // A null text is accepted, as for every other type.
    EXPECT_TRUE(xmlexport::PruefeWert(*zeile, QString()).Gueltig) << "an empty box writes nothing";
    // The refused variants lack the inner blank, are an amount, have two digits after the slash,
    // or have no slash part; each must give exactly kMeldungEinheitswert.
    for (const char* falsch : {"12345-6-7890/1", "1.000,00", "12 345-6-7890/12", "12 345-6-7890"}) {
        const xmlexport::Wertpruefung p = xmlexport::PruefeWert(*zeile, QLatin1String(falsch));
        EXPECT_FALSE(p.Gueltig) << f.code << ": " << falsch;
        EXPECT_EQ(p.Meldung, xmlexport::kMeldungEinheitswert) << f.code << ": " << falsch;
    }
}

// The four boxes checked are the b and c sub-forms of E1 and E6, holding the element Einheitswert
// or AZEinheitswert.
INSTANTIATE_TEST_SUITE_P(Kaesten, Aktenzeichen,
                         ::testing::Values(Aktenzeichenfall{"E1", "E1b", "Einheitswert"},
                                           Aktenzeichenfall{"E1", "E1c", "AZEinheitswert"},
                                           Aktenzeichenfall{"E6", "E6b", "Einheitswert"},
                                           Aktenzeichenfall{"E6", "E6c", "AZEinheitswert"}));

TEST(WertTyp, XmlCharacters)
{
    // Markup characters, umlauts, the euro sign and tab, CR and LF are all allowed; escaping is
    // not this function's concern.
    EXPECT_TRUE(xmlexport::XmlZeichenErlaubt(QStringLiteral("<&\"äöüß€\t\r\n")));
    // A valid surrogate pair, four bytes in UTF-8, counts as one allowed character.
    EXPECT_TRUE(xmlexport::XmlZeichenErlaubt(QString::fromUtf8("\xF0\x9F\x98\x80")));   // outside the BMP
    // ESC, the noncharacter U+FFFE and an unpaired high surrogate are each refused.
    EXPECT_FALSE(xmlexport::XmlZeichenErlaubt(QString(QChar(0x1B))));
    EXPECT_FALSE(xmlexport::XmlZeichenErlaubt(QString(QChar(0xFFFE))));
    EXPECT_FALSE(xmlexport::XmlZeichenErlaubt(QString(QChar(0xD800))));   // a lone surrogate
}

}  // namespace
