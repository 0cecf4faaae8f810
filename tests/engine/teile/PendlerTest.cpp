// The commuter allowance and the commuter euro of one record, and the client's totals.

#include "PersonalTestBasis.h"

namespace {

using vb::Variant;

class PersonalPendlerTest : public PersonalTestBasis {};

// Rows: the large 20–40 km amount is 1,476 a year; six months give 738 and seven 7 × 1,476 / 12 =
// 861, unrounded; four days a month take a third, 492, eight two thirds, 984, and both flags give
// the third; seven months at a third is 287; two bands ticked give the shorter band's 372; no band
// gives 0.
TEST_F(PersonalPendlerTest, PendlerpauschaleNachEntfernungUndMonaten)
{
    struct Fall {
        bool klein, b2, b20, b40, b60;
        double monate, alt;
        bool t4, t8;
        double erwartet;
        const char* grund;
    } faelle[] = {
        {false, false, true, false, false, 12, 0, false, false, 1476, "20-40 km, large"},
        {true, false, true, false, false, 12, 0, false, false, 696, "20-40 km, small"},
        {true, true, false, false, false, 12, 0, false, false, 0, "2-20 km, small: none"},
        {false, true, false, false, false, 12, 0, false, false, 372, "2-20 km, large"},
        {false, false, false, true, false, 12, 3, false, false, 2439, "40-60 km, three months at older rates"},
        {true, false, false, false, true, 12, 0, false, false, 2016, "over 60 km, small"},
        {false, false, false, false, true, 12, 12, false, false, 2931, "over 60 km, all older"},
        {false, false, true, false, false, 6, 0, false, false, 738, "six months, not rounded"},
        {false, false, true, false, false, 7, 0, false, false, 7 * 1476 / 12.0, "seven months, not rounded"},
        {false, false, true, false, false, 12, 0, true, false, 492, "four days a month"},
        {false, false, true, false, false, 12, 0, false, true, 984, "eight days a month"},
        {false, false, true, false, false, 12, 0, true, true, 492, "both part-time flags: four days"},
        {false, false, true, false, false, 7, 0, true, false, 287.0, "a third rounded to cents"},
        {false, true, true, false, false, 12, 0, false, false, 372, "two bands: the shorter"},
        {false, false, false, false, false, 12, 0, true, false, 0, "no band"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        EXPECT_DOUBLE_EQ(b->BerechnePendlerPauschale(f.klein, f.b2, f.b20, f.b40, f.b60, f.monate, f.alt, f.t4, f.t8),
                         f.erwartet);
    }
}

// 30 km for a year gives 60; 25 km for seven months is 50 × 7 / 12 = 29.1666…, kept as 29.1667; a
// third of it, 9.7222…, is kept as 9.72; "0", false and "12" mean full time for twelve months,
// while Null, "ja" and "zwölf" end at 0.
TEST_F(PersonalPendlerTest, PendlereuroJeAufzeichnung)
{
    struct Fall {
        double km;
        Variant t4, t8, monate;
        double erwartet;
        const char* grund;
    } faelle[] = {
        {30, Variant(), Variant(), Variant(12.0), 60, "30 km, the whole year"},
        {25, Variant(), Variant(), Variant(7.0), 29.1667, "rounded to four decimals"},
        {30, Variant(true), Variant(), Variant(12.0), 20, "four days a month"},
        {30, Variant(), Variant(true), Variant(12.0), 40, "eight days a month"},
        {25, Variant(true), Variant(), Variant(7.0), 9.72, "a third, rounded to cents"},
        {30, Variant("0"), Variant(false), Variant("12"), 60, "texts and false flags: full time"},
        {30, Variant::Null(), Variant("ja"), Variant("zwölf"), 0, "texts that do not convert count 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        EXPECT_DOUBLE_EQ(b->BerechnePendlerEuro(f.km, f.t4, f.t8, f.monate), f.erwartet);
    }
}

TEST_F(PersonalPendlerTest, SummenUeberAlleAufzeichnungen)
{
    // With no records all three totals are 0.
    EXPECT_DOUBLE_EQ(b->PendlerEuroSumme(), 0.0);
    EXPECT_DOUBLE_EQ(b->PendlerPauschale(), 0.0);
    EXPECT_DOUBLE_EQ(b->KZ279(), 0.0);

    // Two domestic commuting records and a wage slip with its own commuter euro.
    Maske("Pendler",
          {"KZ916", "PendlerTeilZeit1", "PendlerTeilZeit2", "Pendlerpauschmonate", "KZ916Summe", "Entfernung20",
           "Entfernung60", "Massenverkehrsmittel", "PendlerPauschSumme", "PendlerPauschBetrag"},
          2);
    Lohnzettel(1);
    // Record 1: 30 km, twelve months, 20–40 km band, giving 60 euro and 1,476.
    Fuelle(1, {{"KZ916", 30.0}, {"Pendlerpauschmonate", 12.0}, {"Entfernung20", "1"}});
    // Record 2: 25 km, seven months, over 60 km with mass transport; the totals take 29.1667 euro
    // and 7 × 2,016 / 12, the small over-60 amount of the table above.
    Fuelle(2, {{"KZ916", 25.0}, {"Pendlerpauschmonate", 7.0}, {"Entfernung60", "1"}, {"Massenverkehrsmittel", "1"}});
    // Instance 1 of the wage slip: its own 10.5 commuter euro and 200 of OeGBZahl.
    Fuelle(1, {{"EinkNsaPendlereuro", 10.5}, {"OeGBZahl", 200.0}});
    Setze("Kep_WKohneAnrech", "50");

    EXPECT_NEAR(b->PendlerEuroSumme(), 60 + 29.1667 + 10.5, 1e-9);
    EXPECT_DOUBLE_EQ(b->PendlerPauschale(), 1476 + 7 * 2016 / 12.0);
    // KZ279 adds to the allowance the 200 and the partner's 50, given as text.
    EXPECT_DOUBLE_EQ(b->KZ279(), 1476 + 7 * 2016 / 12.0 + 200 + 50);
    EXPECT_DOUBLE_EQ(vb::CDbl(Mitglied("PendlerPauschale")), b->PendlerPauschale());
}

}  // namespace
