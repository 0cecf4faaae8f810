// The mileage allowance and the flat rates of the professional groups claimed on wage slips.

#include "AbzuegeTestBasis.h"
#include "FieldEngine.h"

#include <gtest/gtest.h>

#include <array>

#include <vector>

using vb::Variant;
using namespace abzuege_test;

namespace {

// The list number under which the rows of the professional groups are appended to the mask
// directory's combos.
constexpr int Berufsgruppenliste = 12;

// One wage slip. Unless a row says otherwise, it covers the whole of 2014, has no tax-free or
// other pay and is not a pension.
struct Lohnzettel {
    const char* gruppe;
    double brutto;
    double steuerfrei = 0;
    double sonstige = 0;
    const char* von = "01.01.2014";
    const char* bis = "31.12.2014";
    bool pension = false;
};

// satzText is given to all seven groups alike, so a row only needs to choose the groups of its
// slips.
struct PauschaleFall {
    const char* grund;
    const char* satzText;   // the rate text of every group in the list
    std::vector<Lohnzettel> zettel;
    double erwartet;
};

class BerufsgruppenTest : public AbzuegeTestBasis, public ::testing::WithParamInterface<PauschaleFall> {};

// The groups are registered with the row's rate text before the slips are filled, and the
// wage-slip mask gets one instance per slip under the keys "|1", "|2" and so on. The result is
// checked twice: once by the direct call and once under the member name that the notice templates
// read.
TEST_P(BerufsgruppenTest, Pauschale)
{
    const PauschaleFall& f = GetParam();
    for (const char* g : {"Artisten", "Bühnenangehörige, Filmschauspieler", "Vertreter", "Musiker",
                          "Mitglieder einer Stadt-, Gemeinde- oder Ortsvertretung",
                          "Forstarbeiter (ohne Motorsäge), Förster und Berufsjäger",
                          "Forstarbeiter (mit eigener Motorsäge)"})
        masks.combos.append({Berufsgruppenliste, 0, T(g), T(f.satzText)});
    Maske(QStringLiteral("Lohnzettel"),
          {"EinkNsa210", "EinkNsa215", "EinkNsa220", "ZZ6Pension", "EinkNsaVon", "EinkNsaBis", "wpbbberufsgruppe",
           "wpbbpauschale", "wpbbkostenersatz"},
          static_cast<int>(f.zettel.size()));
    // Keys start at "|1", so the counter is incremented before it is used.
    int i = 0;
    for (const Lohnzettel& z : f.zettel) {
        const QString key = QStringLiteral("|%1").arg(++i);
        Fuelle({{"wpbbberufsgruppe", Variant(T(z.gruppe))},
                {"EinkNsa210", Variant(z.brutto)},
                {"EinkNsa215", Variant(z.steuerfrei)},
                {"EinkNsa220", Variant(z.sonstige)},
                {"ZZ6Pension", Variant(z.pension ? "1" : "0")},
                {"EinkNsaVon", Variant(z.von)},
                {"EinkNsaBis", Variant(z.bis)}},
               key);
    }
    // Percentages such as 5 % of 40,000 need not be exact in binary floating point, so the
    // comparison allows a small tolerance.
    EXPECT_NEAR(b->BerechneBerufsgruppenPauschale(), f.erwartet, 1e-9);
    EXPECT_NEAR(Mitglied("berechneberufsgruppenpauschale"), f.erwartet, 1e-9);
}

// Traced through the table: 5 % of 40,000 is 2,000. A basis of 40,000 − 1,000 − 3,000 = 36,000
// gives 1,800. Half a year halves the maximum to 1,095. Two Vertreter slips give 4,000, capped at
// 2,190, while two different groups keep 2,000 each. For council members, 15 % of 1,000 is 150,
// raised to the minimum of 438, but it stops at a basis of 300. With a maximum of 2,629 the
// minimum does not apply, so 150 remains.
const PauschaleFall PauschaleFaelle[] = {
    {"no slip", "5 % max. 2190", {}, 0},
    {"no group claimed", "5 % max. 2190", {{"", 40000}}, 0},
    {"5 % below the maximum", "5 % max. 2190", {{"Vertreter", 40000}}, 2000},
    {"the basis is gross less tax-free and other pay", "5 % max. 2190", {{"Vertreter", 40000, 1000, 3000}}, 1800},
    {"half a year prorates the maximum", "5 % max. 2190", {{"Vertreter", 40000, 0, 0, "01.07.2014", "31.12.2014"}},
     1095},
    {"two slips of one group stop at the maximum", "5 % max. 2190", {{"Vertreter", 40000}, {"Vertreter", 40000}},
     2190},
    {"two groups have totals of their own", "5 % max. 2190", {{"Vertreter", 40000}, {"Musiker", 40000}}, 4000},
    {"the two forest groups are told apart", "5 % max. 2190",
     {{"Forstarbeiter (ohne Motorsäge), Förster und Berufsjäger", 40000},
      {"Forstarbeiter (mit eigener Motorsäge)", 40000}},
     4000},
    {"an umlaut in the compared prefix", "5 % max. 2190", {{"Bühnenangehörige, Filmschauspieler", 10000}}, 500},
    {"council members: the minimum of 438", "15 % max. 2628",
     {{"Mitglieder einer Stadt-, Gemeinde- oder Ortsvertretung", 1000}}, 438},
    {"council members: never above the basis", "15 % max. 2628",
     {{"Mitglieder einer Stadt-, Gemeinde- oder Ortsvertretung", 300}}, 300},
    {"council members above the minimum", "15 % max. 2628",
     {{"Mitglieder einer Stadt-, Gemeinde- oder Ortsvertretung", 10000}}, 1500},
    {"the minimum needs exactly 15 % and 2628", "15 % max. 2629",
     {{"Mitglieder einer Stadt-, Gemeinde- oder Ortsvertretung", 1000}}, 150},
    {"seven and a half written with a comma", "7,5 % max. 3000", {{"Artisten", 10000}}, 750},
    {"seven and a half written with a point", "7.5 % MAX. 3000", {{"Artisten", 10000}}, 750},
    {"a rate text without a maximum gives 0", "5 %", {{"Vertreter", 40000}}, 0},
    {"a maximum with a thousands separator reads as 2.62", "5 % max. 2.628", {{"Vertreter", 40000}}, 2.62},
    {"a pension slip gives 0", "5 % max. 2190", {{"Vertreter", 40000, 0, 0, "01.01.2014", "31.12.2014", true}}, 0},
    {"a period that ends before it starts gives 0", "5 % max. 2190",
     {{"Vertreter", 40000, 0, 0, "01.07.2014", "31.03.2014"}}, 0},
    {"a negative basis gives 0", "5 % max. 2190", {{"Vertreter", 1000, 2000}}, 0},
    {"a group outside the list gives 0", "5 % max. 2190", {{"Zauberer", 40000}}, 0},
};

INSTANTIATE_TEST_SUITE_P(Faelle, BerufsgruppenTest, ::testing::ValuesIn(PauschaleFaelle));

// KilometergeldTest adds nothing to the base class; it only groups the mileage tests under their
// own name.
class KilometergeldTest : public AbzuegeTestBasis {};

TEST_F(KilometergeldTest, SaetzeDerBeidenJahre)
{
    struct Fall {
        const char* grund;
        std::array<double, 10> km;
        double erwartet;
    };
    // The first five distances are the current kinds and the last five the earlier ones.
    // std::array value-initialises the elements that a row leaves out, so they are 0. The sums
    // imply rates of 0.42 and 0.376 per km for the car.
    const Fall faelle[] = {
        {"nothing driven", {}, 0},
        {"car at the current rate", {1000}, 420},
        {"car at the earlier rate", {0, 0, 0, 0, 0, 1000}, 376},
        {"every current kind", {100, 100, 100, 100, 100}, 42 + 5 + 24 + 24 + 38},
        {"every earlier kind", {0, 0, 0, 0, 0, 100, 100, 100, 100, 100}, 37.6 + 4.5 + 11.9 + 21.2 + 24},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        const auto& k = f.km;
        // The same arguments also go through modDaten::EngineForFields, which the registry's
        // computed field uses, so both routes must agree.
        EXPECT_NEAR(b->BerechneKilometergeld(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9]), f.erwartet,
                    1e-9);
        // The registry's computed field reaches it through the engine's field interface.
        EXPECT_NEAR(modDaten::EngineForFields().BerechneKilometergeld(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7],
                                                                      k[8], k[9]),
                    f.erwartet, 1e-9);
    }
}

TEST_F(KilometergeldTest, EinJahrAusserhalbDerTabelleGibtNullUndEineLogzeile)
{
    // An index of 20 lies outside the parameter table. EXPECT failures do not return early, so the
    // index is set back to 13 at the end even when a check fails.
    modKonstante::ParameterJahrIndex = 20;
    EXPECT_EQ(b->BerechneKilometergeld(1000, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0.0);
    bool geloggt = false;
    // Every log entry is scanned; once geloggt is true it stays true.
    for (const QString& zeile : modDaten::ErrorLog.Entries())
        geloggt = geloggt || zeile.contains(QStringLiteral("P_KMG"));
    EXPECT_TRUE(geloggt);
    modKonstante::ParameterJahrIndex = 13;
}

TEST_F(KilometergeldTest, KZ277IstDieSummeDesLetztenLaufs)
{
    // KZ277 reports SonstigeWerbungskosten as it is stored. Setting the member by hand changes the
    // code without any recalculation.
    EXPECT_EQ(b->KZ277(), 0.0);
    b->SonstigeWerbungskosten = 1234.5;
    EXPECT_EQ(b->KZ277(), 1234.5);
    EXPECT_EQ(Mitglied("KZ277"), 1234.5);
}

}  // namespace
