// The checks of the study, the mileage allowance and the other income-related expenses.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

// Fixture for the expense checks. Each test fills fields through Fuelle or Setze, runs one check
// and reads the findings back through Meldungen or Texte.
class WerbungskostenTest : public PruefTest {
protected:
    // An expense item of the kind given with its amount after the reimbursements.
    void Aufwand(int instanz, const char* art, const char* betrag, const char* ersatz = "")
    {
        // Each field of the item is filled under the suffix k, "|1" for instance 1, so several
        // items can stand side by side. The kind passes through T like the expected texts.
        const QString k = QStringLiteral("|%1").arg(instanz);
        Fuelle({{"WbkArt", Variant(T(art))}, {"WBKAufwBrutto", Variant(betrag)}, {"WBKAufwPrz", Variant("100")},
                {"WBKErs", Variant(ersatz)}},
               k);
    }
    // Kilometres by bicycle, 0,38 each in 2014: 1.000 km are an allowance of 380.
    void Fahrradkilometer(const char* km) { Setze("KmgFahrrad08", Variant(km)); }
};

// Only a room larger than the whole area is an error, and equal areas pass. A room of 20 with no
// total is flagged, while two empty fields are not.
TEST_F(WerbungskostenTest, StudyArea)
{
    const QString text = T("Die Fläche des Arbeitszimmers kann nicht größer als die Gesamtfläche sein.");
    struct Fall {
        const char* gesamt;
        const char* zimmer;
        bool fehler;
    } faelle[] = {{"80", "20", false}, {"20", "80", true}, {"", "", false}, {"", "20", true}, {"20", "20", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.gesamt) + "/" + f.zimmer);
        // Leeren runs between the cases, or the fields and findings of the previous row would
        // still be there.
        Leeren();
        Fuelle({{"zz6azflges", Variant(f.gesamt)}, {"zz6azfl", Variant(f.zimmer)}});
        modPlausible::Check_Arbeitszimme();
        const std::vector<Meldung> erwartet = f.fehler ? std::vector<Meldung>{{"Arbeitszimme", 0, text}} : std::vector<Meldung>{};
        EXPECT_EQ(Meldungen(), erwartet);
    }
}

// Worked figures: 1.000 km by bicycle at 0,38 is 380, so a reimbursement of 380,01 is flagged and
// 380 is not. 30.000 km is still allowed, and 30.001 brings the warning for the car and for either
// motorcycle field.
TEST_F(WerbungskostenTest, Mileage)
{
    const QString ersatz = T("Die vom Arbeitgeber geleisteten Kostenersätze können nicht höher sein als die gesamten "
                             "Kilometergelder.");
    const QString beifahrer = T("Sie können für den Beifahrer nicht mehr Kilometer angeben wie für den Fahrer.");
    const QString arbeitsmittel = T("Bei einer beruflichen KM-Leistung von über 30.000 km gilt das KFZ als Arbeitsmittel, "
                                    "womit anstelle des pauschalen KM-Geldes alle tatsächlichen Kosten einschl. der "
                                    "Abschreibung geltend zu machen sind.");
    struct Fall {
        const char* grund;
        const char* fahrrad;   // kilometres by bicycle
        const char* ersatzAg;
        const char* pkw;
        const char* beifahrer;
        const char* krad;
        const char* krad250;
        QStringList erwartet;
    } faelle[] = {
        {"reimbursed more than the allowance", "1000", "380,01", "", "", "", "", {ersatz}},
        {"reimbursed all of it", "1000", "380", "", "", "", "", {}},
        {"more as a passenger", "", "", "10000", "12000", "", "", {beifahrer}},
        {"30.000 km by car", "", "", "30000", "", "", "", {}},
        {"30.001 km by car", "", "", "30001", "", "", "", {arbeitsmittel}},
        {"30.001 km by motorcycle", "", "", "", "", "30001", "", {arbeitsmittel}},
        {"30.001 km by the larger motorcycle", "", "", "", "", "", "30001", {arbeitsmittel}},
        {"two fields above, one warning", "", "", "40000", "", "35000", "", {arbeitsmittel}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Leeren();
        // The bicycle kilometres are set for every row, empty included, so no earlier value can
        // count toward the allowance.
        Fahrradkilometer(f.fahrrad);
        // The kilometres of the year, which the allowance counts too.
        Fuelle({{"zz6kmarbeitgeb", Variant(f.ersatzAg)}, {"Kmg08", Variant(f.pkw)}, {"KmgBeif08", Variant(f.beifahrer)},
                {"KmgKrad08", Variant(f.krad)}, {"Kmg250Krad08", Variant(f.krad250)}});
        modPlausible::Check_Kilometergel();
        // Texte holds only the message texts, in order. The key of each finding is checked in the
        // loop below.
        EXPECT_EQ(Texte(), f.erwartet);
        for (const Meldung& m : Meldungen())
            EXPECT_EQ(m.key, QStringLiteral("Kilometergel"));
    }
}

// The trips home of instances 1 and 3 add to 2000 + 1700 = 3700, above 3672, and the finding
// stands on Art|3. Instance 2 is flagged because 150 reimbursed exceeds its 100. The lower-case
// kind of instance 4, with 5000, brings no finding of its own.
TEST_F(WerbungskostenTest, OtherExpensesAndTripsHome)
{
    const QString ersatz = T("Die Kostenersätze dürfen nicht höher als Gesamtkosten sein.");
    const QString heimfahrt = T("Die von Ihnen beantragten Kosten für Familienheimfahrten sind gem. § 20 Abs. 1 Z 2 lit. e "
                                "EStG 1988 mit dem höchsten Pendlerpauschale in Höhe von 3672 EUR begrenzt und können nur "
                                "in diesem Ausmaß berücksichtigt werden.");
    // The Art mask is set up with its WbkArt field before any item is filled.
    Maske("Art", {"WbkArt"}, 4);
    Aufwand(1, "Familienheimfahrten", "2000");
    Aufwand(2, "Fachliteratur", "100", "150");
    Aufwand(3, "Familienheimfahrten", "1700");
    Aufwand(4, "familienheimfahrten", "5000");
    for (const char* k : {"|1", "|2", "|3", "|4"})
        modPlausible::Check_Art(k);
    modPlausible::Check_Art_2();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"Art|2", 0, ersatz}, {"Art|3", 1, heimfahrt}}));

    // After Leeren, exactly 3672 is within the limit. Fachliteratur in instance 3 does not add to
    // the trips home, so nothing is reported.
    Leeren();
    Aufwand(1, "Familienheimfahrten", "3672");
    Aufwand(3, "Fachliteratur", "1700");
    modPlausible::Check_Art_2();
    EXPECT_TRUE(Meldungen().empty());
}

}  // namespace
