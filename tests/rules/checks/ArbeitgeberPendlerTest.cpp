// The checks of the pay period, the commuter allowance and the months of pay from abroad.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

// Messages go under the checked instance "Arbeitsgeber|2". Kinds differ: 1 for an implausible
// year, 0 for a missing date or a reversed order.
TEST_F(PruefTest, PayPeriodOfAnEmployer)
{
    const QString beide = T("Sie müssen immer ein VON- und BIS-Datum angeben.");
    const QString jahr = T("Sie haben bei 'Bezug von' bzw. 'Bezug bis' ein unplausibles Jahr angegeben.Bitte kontrollieren "
                           "Sie die Eingabe.");
    const QString reihe = T("Das VON Datum darf nicht nach dem BIS Datum liegen.");
    // When both faults apply, the year message comes before the order message. Equal dates pass. A
    // mistyped VON date ("01.13.2013") yields nothing even though its BIS year 2011 is
    // implausible.
    struct Fall {
        const char* von;
        const char* bis;
        std::vector<Meldung> erwartet;
    } faelle[] = {
        {"01.03.2014", "31.12.2014", {}},
        {"01.03.2013", "31.12.2014", {{"Arbeitsgeber|2", 1, jahr}}},
        {"01.12.2014", "01.03.2014", {{"Arbeitsgeber|2", 0, reihe}}},
        {"01.12.2013", "01.03.2013", {{"Arbeitsgeber|2", 1, jahr}, {"Arbeitsgeber|2", 0, reihe}}},
        {"01.03.2014", "01.03.2014", {}},
        {"", "01.03.2013", {{"Arbeitsgeber|2", 0, beide}}},
        {"01.03.2013", "", {{"Arbeitsgeber|2", 0, beide}}},
        {"01.13.2013", "01.03.2011", {}},
    };
    // Two instances; only "|2" is filled and checked.
    Maske("Arbeitsgeber", {"EinkNsaAg"}, 2);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.von) + " - " + f.bis);
        Leeren();
        Fuelle({{"EinkNsaVon", Variant(f.von)}, {"EinkNsaBis", Variant(f.bis)}}, "|2");
        modPlausible::Check_Arbeitsgeber("|2");
        EXPECT_EQ(Meldungen(), f.erwartet);
    }
}

TEST_F(PruefTest, CommuterAllowanceAndCommuterEuroTogether)
{
    const QString text = T("Angaben zu Pendlerpauschale und Pendlereuro müssen gemeinsam erfolgen. Bitte kontrollieren Sie "
                           "Ihre Eingaben.Bitte kontrollieren Sie die Eingabe.");
    Maske("Pendlerpausc", {"Pendlerpauschmonate"}, 1);
    Maske("PendlerE17", {"PendlerPauschMonateE17"}, 1);
    // Nothing entered: both amounts 0.
    modPlausible::Check_Pendlerpausc("|1");
    modPlausible::Check_PendlerE17("|1");
    EXPECT_TRUE(Meldungen().empty());
    // An allowance (here only its correction) without the commuter euro; a negative one counts too.
    Setze("PendlerPauschKorr", "|1", Variant("500"));
    Setze("PendlerPauschKorrE17", "|1", Variant("-20"));
    modPlausible::Check_Pendlerpausc("|1");
    modPlausible::Check_PendlerE17("|1");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"Pendlerpausc|1", 1, text}, {"PendlerE17|1", 1, text}}));
}

TEST_F(PruefTest, MonthsOfPayFromAbroad)
{
    // Three outcomes: a missing month gives beide, BIS before VON gives reihe, and equal or
    // both-empty months pass. "Januar" is treated like a missing month.
    const QString beide = T("Sie müssen immer ein VON und BIS Monat oder beide nicht angeben.");
    const QString reihe = T("Es muß immer zuerst das VON Monat und dann das BIS Monat angegeben werden.");
    const QString sechstel = T("Es wurde ein über das Jahressechstel hinausgehender Bezug von Sonderzahlungen eingegeben. Der "
                               "Quandor rechnet den Sechstelüberhang deshalb automatisch zu den laufenden Einkünften hinzu.");
    struct Fall {
        const char* von;
        const char* bis;
        QStringList erwartet;
    } faelle[] = {
        {"März", "", {beide}}, {"Juni", "März", {reihe}}, {"Mai", "Mai", {}}, {"", "", {}}, {"Januar", "Mai", {beide}},
    };
    // GrenzGCHFL has two instances and GrenzGD one; only "|1" is filled.
    Maske("GrenzGCHFL", {"E17AG"}, 2);
    Maske("GrenzGD", {"E16Ag"}, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.von);
        Leeren();
        // The GrenzGD fields differ in case ("E16von"), so each mask needs its own names.
        Fuelle({{"E17Von", Variant(T(f.von))}, {"E17Bis", Variant(T(f.bis))}}, "|1");
        Fuelle({{"E16von", Variant(T(f.von))}, {"E16Bis", Variant(T(f.bis))}}, "|1");
        modPlausible::Check_GrenzGCHFL("|1");
        EXPECT_EQ(Texte(), f.erwartet);
        // Clears the Swiss mask's messages so the German mask's are compared alone.
        Leeren();
        modPlausible::Check_GrenzGD("|1");
        EXPECT_EQ(Texte(), f.erwartet);
    }
    // The excess over the sixth is one figure; every instance of the Swiss mask shows the hint.
    Leeren();
    // Empties the months so only the sixth hint can appear below.
    Fuelle({{"E17Von", Variant()}, {"E17Bis", Variant()}}, "|1");
    Fuelle({{"E16von", Variant()}, {"E16Bis", Variant()}}, "|1");
    // Other payments of 100 against running payments of 525 on the annex: a sixth is 87,50,
    // 12,50 lie above it.
    Maske("Anhang", {"E17EUR", "E17KZ350", "E17KZ351"}, 1);
    Fuelle({{"E17KZ350", Variant(625.0)}, {"E17KZ351", Variant(100.0)}}, "|1");
    modPlausible::Check_GrenzGCHFL("|1");
    modPlausible::Check_GrenzGCHFL("|2");
    modPlausible::Check_GrenzGD("|1");
    // Kind 2, on both Swiss instances although only "|1" was filled; GrenzGD raises nothing.
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"GrenzGCHFL|1", 2, sechstel}, {"GrenzGCHFL|2", 2, sechstel}}));
}

}  // namespace
