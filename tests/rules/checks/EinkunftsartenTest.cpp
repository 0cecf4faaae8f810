// The checks of the income kinds, the capital-income options and the flat-rate minimum profits.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

TEST_F(PruefTest, LossesAndSaleOfShares)
{
    // Both expected messages carry 1 as the middle value, under the key "Einkuenfte", in the order
    // shown.
    const QString verlust = T("Sie haben in der KZ 372 Verluste geltend gemacht, ohne daß Sie Einkünfte aus Vermietung und "
                              "Verpachtung oder aus Kapitalvermögen angegeben haben.");
    const QString kz806 = T("Bei einer Eingabe in der Kennzahl 806 (Einkünfte aus der Veräußerung von Beteiligungen) auf "
                            "der Maske \"Sonstige Einkünfte Art\" muss auch ein Wert bei der Kennzahl 802 (Antrag gemäß § "
                            "31 Abs. 2 Z 2 auf Nichtfestsetzung der Steuerschuld) auf der Maske \"Tarifbegünstigungen\" "
                            "erfasst werden.");
    Fuelle({{"KZ372", Variant("-500")}, {"KZ806", Variant("1000")}});
    modPlausible::Check_Einkuenfte();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"Einkuenfte", 1, verlust}, {"Einkuenfte", 1, kz806}}));
    Leeren();
    // The second run changes three inputs at once. It shows only that this combination clears both
    // messages, not which input clears which.
    Fuelle({{"KZ372", Variant("500")}, {"HabeEinkVv", Variant(true)}, {"KZ802", Variant("1")}});
    modPlausible::Check_Einkuenfte();
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(PruefTest, CapitalIncomeEitherAtTheTariffOrFinally)
{
    // One row per routine: the routine, its mask key, its tariff field(s), its end-taxation field
    // and the expected text. tarif2 is set only for KapKESt.
    struct Fall {
        void (*routine)();
        const char* key;
        const char* tarif;
        const char* tarif2;
        const char* end;
        const char* text;
    } faelle[] = {
        {modPlausible::Check_LandForst, "LandForst", "KZ780", nullptr, "KZ781",
         "Für Kapitaleinkünfte ist entweder nur die beantragte Tarifversteuerung (KZ780) oder die KESt-Endbesteuerung "
         "(KZ781) möglich."},
        {modPlausible::Check_Freiberuf, "Freiberuf", "KZ782", nullptr, "KZ783",
         "Für Kapitaleinkünfte ist entweder nur die beantragte Tarifversteuerung (KZ782) oder die KESt-Endbesteuerung "
         "(KZ783) möglich."},
        {modPlausible::Check_Gewerbebetri, "Gewerbebetri", "KZ784", nullptr, "KZ785",
         "Für Kapitaleinkünfte ist entweder nur die beantragte Tarifversteuerung (KZ784) oder die KESt-Endbesteuerung "
         "(KZ785) möglich."},
        {modPlausible::Check_KapKESt, "KapKESt", "KZ755", "KZ756", "KZ754",
         "Für Kapitaleinkünfte ist entweder nur die beantragte Tarifversteuerung (KZ755/KZ756) oder die "
         "KESt-Endbesteuerung (KZ754) möglich."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key);
        Leeren();
        // The end-taxation value alone gives no message.
        Setze(f.end, Variant("100"));
        f.routine();
        EXPECT_TRUE(Meldungen().empty());
        // For KapKESt only KZ756 is set, while KZ755 stays empty, so that row tests the second
        // tariff field. Adding a tariff value gives exactly one message under the routine's key.
        Setze(f.tarif2 != nullptr ? f.tarif2 : f.tarif, Variant("50"));
        f.routine();
        EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{f.key, 1, T(f.text)}}));
        Leeren();
        // Only the end value is emptied here, so the tariff value set earlier in this iteration
        // remains. A tariff value alone is expected to pass.
        Setze(f.end, Variant());
        f.routine();
        EXPECT_TRUE(Meldungen().empty());
    }
}

TEST_F(PruefTest, FlatRateMinimumProfits)
{
    const QString gast = T("Die Pauschalierung bei Gaststätteneinkünften ist erst ab einem Mindestgewinn von 10.900,- möglich.");
    const QString lebensmittel = T("Die Pauschalierung bei Einkünften im Lebensmittel-/Einzelhandel ist erst ab einem "
                                   "Betriebsgewinn von 3.630,- möglich.");
    // Rows of KZ9005 and KZ9006 with the texts expected from Check_GewPausch.
    struct Fall {
        Variant kz9005;
        Variant kz9006;
        QStringList erwartet;
    } faelle[] = {
        {Variant("10899"), Variant(), {gast}},
        {Variant("10900"), Variant("3630"), {}},
        {Variant(), Variant(), {}},
        {Variant("0"), Variant("3629"), {gast, lebensmittel}},
    };
    // Registers instance "|1" of GewPausch so the "|1" checks have an instance. Each message key
    // is the mask name joined with the instance key.
    Maske("GewPausch", {"KZ9005"}, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(vb::DebugText(f.kz9005).toStdString());
        Leeren();
        // 10899 sits one below the 10.900 limit, while 10900 and 3630 sit exactly at the limits
        // and pass. Empty fields give nothing, whereas an entered "0" and 3629 trigger both texts.
        Fuelle({{"KZ9005", f.kz9005}, {"KZ9006", f.kz9006}}, "|1");
        modPlausible::Check_GewPausch("|1");
        EXPECT_EQ(Texte(), f.erwartet);
        for (const Meldung& m : Meldungen())
            EXPECT_EQ(m.key, QStringLiteral("GewPausch|1"));
    }
}

}  // namespace
