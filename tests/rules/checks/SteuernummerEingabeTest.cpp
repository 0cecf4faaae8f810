// A tax number read as users type it on the masks, with or without its office in front, and the
// finding when a typed office is not the chosen one.

#include "CheckDigits.h"
#include "SteuernummerEingabe.h"

#include <gtest/gtest.h>

namespace {

using modPlausible::LiesSteuernummer;

// One typed text and what reading it must give. gelesen tells whether the text was taken as a
// number, the three strings are the expected office and the three- and four-digit parts, and grund
// is streamed after every failed expectation so the failing row can be found.
struct Eingabe {
    const char* text;
    bool gelesen;
    const char *finanzamt, *teil1, *teil2;
    const char* grund;
};

class Lesen : public ::testing::TestWithParam<Eingabe> {};

// All four fields are compared for every row, so a rejected text is checked too: it must leave the
// office and the second part empty and hand back the whole text, blanks included, as teil1.
TEST_P(Lesen, GivesOfficeAndBothParts)
{
    const Eingabe& e = GetParam();
    const modPlausible::Steuernummer nr = LiesSteuernummer(QString::fromUtf8(e.text));
    EXPECT_EQ(nr.gelesen, e.gelesen) << e.grund;
    EXPECT_EQ(nr.finanzamt, QString::fromUtf8(e.finanzamt)) << e.grund;
    EXPECT_EQ(nr.teil1, QString::fromUtf8(e.teil1)) << e.grund;
    EXPECT_EQ(nr.teil2, QString::fromUtf8(e.teil2)) << e.grund;
}

// Seven digits give a number without office, and nine give a two-digit office in front. Blanks,
// slashes and dashes may separate the parts, and outer blanks are dropped. Traced: "123456789" has
// nine digits, so it splits into "12", "345" and "6789". "12345" and the ten digits of "12
// 345/67890" fit neither count, so both stay unread.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Lesen,
    ::testing::Values(
        Eingabe{"12 345/6789", true, "12", "345", "6789", "office in front, as the mask documents it"},
        Eingabe{"03 345/6781", true, "03", "345", "6781", "office with a leading zero"},
        Eingabe{"345/6789", true, "", "345", "6789", "without office"},
        Eingabe{"3456789", true, "", "345", "6789", "digits only"},
        Eingabe{"123456789", true, "12", "345", "6789", "nine digits: office and number"},
        Eingabe{" 12-345-6789 ", true, "12", "345", "6789", "dashes and outer blanks"},
        Eingabe{"12/345/6789", true, "12", "345", "6789", "slashes only"},
        Eingabe{"345 6789", true, "", "345", "6789", "a blank as the separator"},
        Eingabe{"", false, "", "", "", "empty"},
        Eingabe{"NEU", false, "", "NEU", "", "a number not yet given stays whole"},
        Eingabe{"12345", false, "", "12345", "", "too few digits: whole, not cut into seven"},
        Eingabe{"12 345/67890", false, "", "12 345/67890", "", "ten digits"},
        Eingabe{"345/678a", false, "", "345/678a", "", "a letter"},
        Eingabe{"12.345.6789", false, "", "12.345.6789", "", "points are no separator of the mask"}));

// The reader for two fields. A whole number in the first field is taken as it is, and an office
// with a first part in the first field is joined with the second. When the digits make no number,
// as with "12" and "45", each field stays as typed.
TEST(SteuernummerInZweiFeldern, TheFirstAloneOrBothJoined)
{
    struct Fall {
        const char *erster, *zweiter, *finanzamt, *teil1, *teil2;
    };
    const Fall faelle[] = {
        {"123", "4567", "", "123", "4567"},                 // the proposal's two parts
        {"123/4567", "123/4567", "", "123", "4567"},        // the whole number on both captions
        {"03 345/6781", "", "03", "345", "6781"},           // the whole number with its office
        {"03 345", "6781", "03", "345", "6781"},
        {"123", "", "", "123", ""},
        {"", "4567", "", "", "4567"},                       // half a number stays where it was typed
        {"12", "45", "", "12", "45"},
    };
    for (const Fall& f : faelle) {
        // Both inputs go into each failure message, since this table has no reason text.
        const modPlausible::Steuernummer nr = LiesSteuernummer(QString::fromUtf8(f.erster), QString::fromUtf8(f.zweiter));
        EXPECT_EQ(nr.finanzamt, QString::fromUtf8(f.finanzamt)) << f.erster << " | " << f.zweiter;
        EXPECT_EQ(nr.teil1, QString::fromUtf8(f.teil1)) << f.erster << " | " << f.zweiter;
        EXPECT_EQ(nr.teil2, QString::fromUtf8(f.teil2)) << f.erster << " | " << f.zweiter;
    }
}

TEST(FinanzamtWiderspruch, OnlyATypedOfficeThatIsNotTheChosenOne)
{
    // Each case is parsed with the one-field reader first, so the office compared is the one typed
    // in front of the number.
    const auto widerspruch = [](const char* nummer, const char* amt) {
        return modPlausible::FinanzamtWiderspruch(LiesSteuernummer(QString::fromUtf8(nummer)), QString::fromUtf8(amt));
    };
    EXPECT_EQ(widerspruch("12 345/6789", "03 - Wien 3/6/7/11/15 Schwechat Gerasdorf"),
              QStringLiteral("Das Finanzamt 12 vor der Steuernummer stimmt nicht mit dem gewählten Finanzamt 03 überein."));
    // Only the office number counts in the chosen text: a leading "FA " and any name after it give
    // the same finding as the bare "03".
    EXPECT_EQ(widerspruch("12 345/6789", "FA 03 - Wien 3/6/7"), widerspruch("12 345/6789", "03"));
    EXPECT_TRUE(widerspruch("03 345/6781", "03 - Wien 3/6/7/11/15 Schwechat Gerasdorf").isEmpty());
    EXPECT_TRUE(widerspruch("03 345/6781", "FA 03 Wien").isEmpty());
    EXPECT_TRUE(widerspruch("345/6781", "12").isEmpty()) << "no office typed";
    EXPECT_TRUE(widerspruch("12 345/6789", "").isEmpty()) << "no office chosen: the office's own finding says so";
    // A chosen text that holds no office number gives no finding.
    EXPECT_TRUE(widerspruch("12 345/6789", "Wien").isEmpty());
}

TEST(SteuernummerEingabe, TheDoneExampleHasAFittingCheckDigit)
{
    // The number the E1 export's test client types: office 03, check digit 1.
    const modPlausible::Steuernummer nr = LiesSteuernummer(QStringLiteral("03 345/6781"));
    // toLong turns the office "03" into 3, and Sieben supplies the seven digits of the two parts
    // in the form the next line passes directly.
    EXPECT_TRUE(modPlausible::CheckSteuernummer(nr.finanzamt.toLong(), nr.Sieben()));
    // Same office, last digit 9 instead of 1: the check must fail, so the pass above is not one
    // that any digit would get.
    EXPECT_FALSE(modPlausible::CheckSteuernummer(3, QStringLiteral("3456789")));
}

}  // namespace
