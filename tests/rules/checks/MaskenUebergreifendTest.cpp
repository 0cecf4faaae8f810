// The rules across masks.

#include "MaskData.h"
#include "MaskTree.h"
#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

// Exercises the routine that checks rules spanning several masks. Each test sets registry fields,
// runs the routine and compares the messages by mask key, kind and text. Pruefe hands the routine
// the result of a fresh Pruefdurchlauf, so the engine figures come from the inputs; one test
// instead hands it the engine with flags set by hand. Some rules report only once their mask is in
// the mask tree, which KapitalMaske provides. Fields keep their values between the steps of a
// test, so each step builds on the state before it.
const char* const kKfz = "Sie haben sowohl pauschale Kilometergelder (Maske 'Kilometergeld') als auch tatsächliche "
                         "Kfz-Kosten (Maske 'Andere WK') geltend gemacht. Bitte überprüfen Sie die Eingaben.";
const char* const kKEStOhne = "Sie haben eine auf Kennzahl 367 bzw. auf in betrieblichen Einkünften enthaltene "
                              "Kapitalerträge entfallende KESt eingegeben, ohne entsprechende Einkünfte geltend zu machen.";
const char* const kKESt25 = "Die auf Kennzahl 367 bzw. auf in betrieblichen Einkünften enthaltene Kapitalerträge "
                            "entfallende KESt sollte idR. maximal 25% der KESt-pflichtigen Einkünfte aus Kapitalvermögen "
                            "(Kennzahl 367) sein, da keine zusätzlichen betrieblichen Einkünfte geltend gemacht wurden.";
const char* const kVerteilung = "Sie haben bei dieser Einkunftsart niedrigere Einkünfte als bei der Verteilung von "
                                "Einkünften auf 3/5/10 Jahre angegeben. Bitte überprüfen Sie diese Angaben.";
const char* const kInsgesamt = "Für Kapitaleinkünfte (einschließlich Substanzgewinnen aus Fonds) ist die (beantragte) "
                               "Tarifbesteuerung (oder Halbsatzbesteuerung) in Fällen, in denen normalerweise eine "
                               "KESt-Endbesteuerung oder ein fixer Satz von 25% vorgesehen ist, nur insgesamt (also für alle "
                               "solche Einkünfte) möglich. Bitte überprüfen Sie Ihre Angaben.";
const char* const kNachOhne = "Nachversteuerungen mit dem Hälftesteuersatz sind nur erforderlich, wenn Einkünfte aus "
                              "Gewerbebetrieb, Selbständiger Arbeit oder Land- und Forstwirtschaft vorliegen.";
const char* const kPauschalNach = "Die pauschale Nachversteuerung nichtentnommener Gewinne mit 10% kann nicht gleichzeitig "
                                  "mit einer Nachversteuerung bei Gewinnen (KZ 794) oder bei Verlusten (KZ 795, KZ 796) in "
                                  "Anspruch genommen werden.";
const char* const kSpenden = "Forschungsspenden bzw. humanitäre Spenden dürfen max. in Höhe von jeweils 10 % der "
                             "Vorjahres-Gesamteinkünfte eingetragen werden. Für die Prüfung wurden die Gesamteinkünfte des "
                             "Veranlagungsjahres herangezogen, bitte prüfen Sie Ihre Eingaben, ob mit den "
                             "Vorjahreseinkünften diese Grenzen überschritten werden.";

class UebergreifendTest : public PruefTest {
protected:
    // Clears the list, then runs a check pass of its own and hands over its result. The routine
    // thus sees figures derived from the current fields, not flags left on the engine.
    std::vector<Meldung> Pruefe()
    {
        Leeren();
        modPlausible::Pruefdurchlauf lauf;
        modPlausible::Check_MaskenUebergreifend(lauf.Ergebnis());
        return Meldungen();
    }
    // Puts the KapitalEK mask into the mask tree. Until then the capital rules stay silent, as
    // CreditableTaxOnCode367OnlyWhileTheMaskIsShown shows.
    void KapitalMaske() { modDaten::MaskenBaum().Add(QString(), MaskTree::tvwLast, "KapitalEK", "Kapital"); }
};

TEST_F(UebergreifendTest, NothingEnteredNothingFound)
{
    EXPECT_TRUE(Pruefe().empty());
}

TEST_F(UebergreifendTest, MileageAndActualCarCostsOnce)
{
    // Three instances: |1 stays empty, and |2 and |3 both carry actual car costs.
    Maske("Art", {"WbkArt"}, 3);
    for (const char* k : {"|2", "|3"})
        Fuelle({{"WbkArt", Variant(T("Tatsächliche KFZ Kosten"))}, {"WBKAufwBrutto", Variant("800")},
                {"WBKAufwPrz", Variant("100")}},
               k);
    // Actual car costs alone, without kilometres, raise nothing.
    EXPECT_TRUE(Pruefe().empty());
    // 1.000 km by car: an allowance of 420 at 0,42 a kilometre.
    Setze("Kmg08", Variant("1000"));
    // Two instances with car costs still give one message, under the first of them, Art|2.
    EXPECT_EQ(Pruefe(), (std::vector<Meldung>{{"Art|2", 0, T(kKfz)}}));
}

TEST_F(UebergreifendTest, CreditableTaxOnCode367OnlyWhileTheMaskIsShown)
{
    Setze("KEStAnrechenb", Variant("250"));
    // Without the capital mask in the tree, a credit of 250 gives no message.
    EXPECT_TRUE(Pruefe().empty());
    KapitalMaske();
    EXPECT_EQ(Pruefe(), (std::vector<Meldung>{{"KapitalEK", 0, T(kKEStOhne)}}));
    // Income of 1000 against a credit of 250 is exactly a quarter, which passes.
    Setze("EinkKvPflKESt", Variant("1000"));
    // The income is also one of the special-rate codes; only the tariff group would add rule 4.
    EXPECT_TRUE(Pruefe().empty());
    // 251 is above 25 % of 1000, so the quarter warning appears.
    Setze("KEStAnrechenb", Variant("251"));
    EXPECT_EQ(Pruefe(), (std::vector<Meldung>{{"KapitalEK", 0, T(kKESt25)}}));
    // With business income the quarter is not tested.
    Setze("EinkGwEu", Variant("5000"));
    EXPECT_TRUE(Pruefe().empty());
}

TEST_F(UebergreifendTest, SpreadIncomeAgainstItsKind)
{
    // Spread income of 5000 in KZ311 against 3000 in EinkLfEu gives the warning of kind 1 under
    // LandForst. The other two entries add none.
    Fuelle({{"KZ311", Variant("5000")}, {"EinkLfEu", Variant("3000")}, {"KZ327", Variant("0")},
            {"EinkGwEu", Variant("-100")}});
    EXPECT_EQ(Pruefe(), (std::vector<Meldung>{{"LandForst", 1, T(kVerteilung)}}));
}

TEST_F(UebergreifendTest, TariffOptionOnlyAsAWhole)
{
    // KZ782 alone passes; the warning appears under Einkuenfte only once KZ754 is set as well.
    Setze("KZ782", Variant("100"));
    EXPECT_TRUE(Pruefe().empty());
    Setze("KZ754", Variant("100"));
    EXPECT_EQ(Pruefe(), (std::vector<Meldung>{{"Einkuenfte", 0, T(kInsgesamt)}}));
}

TEST_F(UebergreifendTest, VariantComparisonOfTheRunItIsHanded)
{
    KapitalMaske();
    // The flags of a finished run, handed to the routine as the check's driver hands its run.
    const auto pruefeLauf = [&] {
        Leeren();
        modPlausible::Check_MaskenUebergreifend(*engine);
        return Meldungen();
    };
    engine->bolWarnungKapEKGuenstigkeit = true;
    engine->bolKapEKTarifDefault = true;
    engine->StNachz_KapErtrTarif = 1234.56;
    engine->StNachz_KapErtrEnd = -20;
    // The message shows the amounts in EUR with a dot for thousands and two decimals after a
    // comma: 1234.56 becomes 1.234,56 and -20 becomes -20,00. With bolKapEKTarifDefault set, the
    // amount that includes the special income comes first.
    EXPECT_EQ(pruefeLauf(), (std::vector<Meldung>{{"KapitalEK", 2,
                                                   T("Die Steuerschuld unter Einbeziehung der endbesteuerten oder zu "
                                                     "festen Sätzen (25%) besteuerten Einkünfte aus Kapitalvermögen "
                                                     "beträgt EUR 1.234,56. Dagegen beträgt die Steuerschuld ohne "
                                                     "Einbeziehung dieser Einkünfte in die Tarifberechnung EUR -20,00.")}}));
    // A check with a run of its own replaces the flags: it gives no hint.
    EXPECT_TRUE(Pruefe().empty());
    // Only the warning flag and both amounts are set again, not bolKapEKTarifDefault. The expected
    // text now puts the amount without the special income first (5,00) and the 10,00 second.
    engine->bolWarnungKapEKGuenstigkeit = true;
    engine->StNachz_KapErtrTarif = 10;
    engine->StNachz_KapErtrEnd = 5;
    EXPECT_EQ(pruefeLauf(), (std::vector<Meldung>{{"KapitalEK", 2,
                                                   T("Die Steuerschuld ohne Einbeziehung der endbesteuerten oder zu "
                                                     "festen Sätzen (25%) besteuerten Einkünfte aus Kapitalvermögen in "
                                                     "die Tarifberechnung beträgt EUR 5,00. Dagegen beträgt die "
                                                     "Steuerschuld mit Einbeziehung dieser Einkünfte in die "
                                                     "Tarifberechnung EUR 10,00.")}}));
}

TEST_F(UebergreifendTest, RetainedProfitsAndSubsequentTaxation)
{
    // The return of this year has no box 793 for retained profits at the half rate: what the
    // registry holds under its name reaches no rule, with or without business income or a
    // balance sheet.
    Maske("Betrieb", {"BetriebName"}, 2);
    // Ticks the business of instance |1 as a trade business.
    Setze("BetriebGewerbeCheck", "|1", Variant("1"));
    Setze("KZ793", Variant("10000"));
    Setze("EinkGwEu", Variant("8000"));
    // KZ793 of 10000 with business income of 8000 gives no message.
    EXPECT_TRUE(Pruefe().empty());
    Setze("EinkGwEu", Variant());

    // A subsequent taxation without business income.
    Setze("KZ794", Variant("100"));
    // KZ794 of 100 with no business income gives one message of kind 1 under Einkuenfte.
    EXPECT_EQ(Pruefe(), (std::vector<Meldung>{{"Einkuenfte", 1, T(kNachOhne)}}));

    // The flat 10 % against a subsequent taxation: with one business, not with two.
    Setze("EinkGwEu", Variant("1000"));
    // With business income present, the previous message drops. The 50 in KZ826 next to KZ794
    // gives the kind 0 message instead.
    Setze("KZ826", Variant("50"));
    EXPECT_EQ(Pruefe(), (std::vector<Meldung>{{"Einkuenfte", 0, T(kPauschalNach)}}));
    // A second business, ticked in instance |2, removes the conflict between the flat rate and
    // KZ794.
    Setze("BetriebSaCheck", "|2", Variant("1"));
    EXPECT_TRUE(Pruefe().empty());
}

TEST_F(UebergreifendTest, DonationsMeasuredAfterTheRun)
{
    // Other income of 50.000: the total income of the run.
    Setze("KZ371", Variant("50000"));
    // 5000 is exactly 10 % of the 50000 total, so it passes.
    Setze("KZ451", Variant("5000"));
    EXPECT_TRUE(Pruefe().empty());
    Setze("SoAuForschung", Variant("5001"));
    Setze("KZ451", Variant("6000"));
    // 5001 and 6000 both exceed 5000, yet only one message of kind 1 appears, under Sonderausgab.
    EXPECT_EQ(Pruefe(), (std::vector<Meldung>{{"Sonderausgab", 1, T(kSpenden)}}));
}

}  // namespace
