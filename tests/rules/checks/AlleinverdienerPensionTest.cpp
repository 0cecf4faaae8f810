// The checks of the sole-earner, single-parent and pensioner credits.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

// Triggered by partner income "6000,01"; exactly "6000" passes, so the limit is inclusive.
const char* const kUeberGrenze = "Der Alleinverdienerabsetzbetrag steht nur Alleinverdienern zu. Alleinverdiener ist ein "
                                 "Steuerpflichtiger, der mehr als sechs Monate verheiratet ist oder in Partnerschaft lebt "
                                 "und für mindestens ein Kind Familienbeihilfe bezieht. Die Einkünfte des (Ehe-)Partners "
                                 "dürfen 6.000 EUR nicht übersteigen. Bitte kontrollieren Sie die Höhe der Einkünfte Ihres "
                                 "(Ehe-)Partners.";
// One text covers two causes: no child with family-allowance months (empty FBVon) and the
// partner-income box hEinkEheg left unticked.
const char* const kKeinKind = "Der Alleinverdienerabsetzbetrag steht nur Alleinverdienern zu, die im Veranlagungsjahr für "
                              "mindestens ein Kind Familienbeihilfe bezogen haben und deren (Ehe-)Partner Einkünfte von "
                              "ingesamt höchstens 6.000 erzielt. Bitte kontrollieren Sie die Eingabe auf der Maske Kinder "
                              "bzw. Alleinverdiener/-erzieher.";
// Given when Eheg is false, even with a child and low partner income.
const char* const kOhnePartner = "Der Alleinverdienerabsetzbetrag steht nur Steuerpflichtigen zu, die mehr als sechs Monate "
                                 "verheiratet sind oder in eheähnlicher Gemeinschaft leben und für mindestens ein Kind "
                                 "Familienbeihilfe beziehen. Bitte überprüfen Sie Ihre Angaben.";
// Compared after the flat 60 for special expenses: 55.060,00 becomes 55.000 and passes, while
// 55.060,01 exceeds the limit.
const char* const kMehrkind = "Da bereits das von Ihnen hier angegebene Einkommen die Grenze für das Familieneinkommen beim "
                              "Mehrkindzuschlag 55.000 EUR überschreitet, kann der Zuschlag nicht beansprucht werden.";
// Allowance from Jänner to Juni is six months and triggers it; extending FBBis to Juli (seven
// months) clears it.
const char* const kAlleinerzieher = "Sie haben den Alleinerzieherabsetzbetrag gewählt, obwohl Sie nicht mindestens ein Kind "
                                    "mit Familienbeihilfebezug von mehr als 6 Monaten angegeben haben.";
// Partner income 6000 triggers it and 2200 passes, so 2.200 is an inclusive upper bound.
const char* const kPabPartner = "Der erhöhte Pensionistenabsetzbetrag steht nur einem Steuerpflichtigen nur dann zu wenn "
                                "er/sie mehr als sechs Monate verheiratet ist oder in einer Partnerschaft lebt und der "
                                "(Ehe-)Partner Einkünfte von insgesamt höchstens 2.200 EUR erzielt. Bitte überprüfen Sie "
                                "Ihre Angaben.";
// Given when the raised credit is chosen but the wage slip is not marked as a pension (ZZ6Pension
// "0").
const char* const kPabArbeitnehmer = "Der erhöhte Pensionistenabsetzbetrag steht nur dann zu wenn Anspruch auf den Bezug des "
                                     "Pensionistenabsetzbetrags besteht. Bitte überprüfen Sie Ihre Angaben auf der Maske "
                                     "Lohneinkünfte bzw. Ihre Angabe zum Bezug des erhöhten Pensionistenabsetzbetrags.";
// Suggested to a pensioner whose child has allowance for more than six months; with FBBis "Juni"
// it disappears together with the other messages.
const char* const kPabVorschlag = "Als Pensionist steht Ihnen der Alleinverdienerabsetzbetrag zu, falls Sie mehr als sechs "
                                  "Monate verheiratet sind oder in einer Partnerschaft leben, für mindestens ein Kind "
                                  "Familienbeihilfe beziehen und der (Ehe-)Partner Einkünfte von insgesamt höchstens 6.000 "
                                  "EUR erzielt. Bitte wählen Sie die Checkbox für den Alleinverdienerabsetzbetrag statt dem "
                                  "erhöhten Pensionistenabsetzbetrag.";

// Every test gets one child record "|1" from SetUp, so the cases only fill its allowance months.
class AlleinVerdieTest : public PruefTest {
protected:
    void SetUp() override
    {
        PruefTest::SetUp();
        Maske("Kind", {"FBVon", "FBBis"}, 1);
    }
    // Runs the second stage of the check against the result of a fresh run, and asserts that every
    // message it raised sits under the node "AlleinVerdie" before returning only the texts.
    QStringList Pruefe2()
    {
        Leeren();
        // A new run per call, so the second call in the multi-child test sees the changed KZ371.
        modPlausible::Pruefdurchlauf lauf;
        modPlausible::Check_AlleinVerdie_2(lauf.Ergebnis());
        for (const Meldung& m : Meldungen())
            EXPECT_EQ(m.key, QStringLiteral("AlleinVerdie"));
        return Texte();
    }
    // Runs the first-stage check directly, without a run object; used by the pensioner test.
    QStringList Pruefe()
    {
        Leeren();
        modPlausible::Check_AlleinVerdie();
        return Texte();
    }
};

TEST_F(AlleinVerdieTest, SoleEarnerCredit)
{
    struct Fall {
        const char* grund;
        const char* partner;
        const char* fbVon;
        bool hEink;
        bool eheg;
        QStringList erwartet;
    } faelle[] = {
        {"at the limit", "6000", "Jänner", true, true, {}},
        {"a cent above", "6000,01", "Jänner", true, true, {T(kUeberGrenze)}},
        {"no child with allowance", "1000", "", true, true, {T(kKeinKind)}},
        {"no income box ticked", "1000", "Jänner", false, true, {T(kKeinKind)}},
        {"no partner", "1000", "Jänner", true, false, {T(kOhnePartner)}},
    };
    // Fields persist between cases, so each case sets all four main fields and both allowance
    // months again.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Fuelle({{"AVAB", Variant(true)}, {"EinkEheg", Variant(f.partner)}, {"hEinkEheg", Variant(f.hEink)},
                {"Eheg", Variant(f.eheg)}});
        // FBBis is fixed at Dezember; an empty FBVon leaves the child without allowance months.
        Fuelle({{"FBVon", Variant(T(f.fbVon))}, {"FBBis", Variant(T("Dezember"))}}, "|1");
        EXPECT_EQ(Pruefe2(), f.erwartet);
    }
}

TEST_F(AlleinVerdieTest, MultiChildSupplementRunsTheAssessment)
{
    // Other income of 55.060 is an income of 55.000 after the flat amount for special expenses
    // (60): the income the check compares exists only once the check's run computed it.
    Setze("MehrkindzuB", Variant(true));
    Setze("KZ371", Variant("55.060,00"));
    EXPECT_TRUE(Pruefe2().isEmpty());
    Setze("KZ371", Variant("55.060,01"));
    EXPECT_EQ(Pruefe2(), QStringList{T(kMehrkind)});
}

TEST_F(AlleinVerdieTest, SingleParentNeedsSevenMonths)
{
    Setze("AEAB", Variant(true));
    Fuelle({{"FBVon", Variant(T("Jänner"))}, {"FBBis", Variant("Juni")}}, "|1");
    EXPECT_EQ(Pruefe2(), QStringList{T(kAlleinerzieher)});
    Setze("FBBis", "|1", Variant("Juli"));
    EXPECT_TRUE(Pruefe2().isEmpty());
}

TEST_F(AlleinVerdieTest, RaisedPensionerCredit)
{
    // A pensioner: every wage slip is a pension. A child with family allowance all year.
    Maske("Lohnzettel", {"ZZ6Pension"}, 1);
    Setze("ZZ6Pension", "|1", Variant("1"));
    Setze("ERH_PAB", Variant(true));
    Fuelle({{"FBVon", Variant(T("Jänner"))}, {"FBBis", Variant("Dezember")}}, "|1");
    Setze("EinkEheg", Variant("6000"));
    // At 6000 both the partner message and the suggestion appear, in that order.
    EXPECT_EQ(Pruefe(), (QStringList{T(kPabPartner), T(kPabVorschlag)}));
    Setze("EinkEheg", Variant("2200"));
    EXPECT_EQ(Pruefe(), QStringList{T(kPabVorschlag)});
    Setze("FBBis", "|1", Variant("Juni"));   // six months are not more than six
    EXPECT_TRUE(Pruefe().isEmpty());

    // The wage slip of an employee.
    Setze("ZZ6Pension", "|1", Variant("0"));
    // Switching the slip to an employee's swaps all pensioner messages for kPabArbeitnehmer.
    EXPECT_EQ(Pruefe(), QStringList{T(kPabArbeitnehmer)});
    // With the raised credit unticked, an employee slip raises nothing.
    Setze("ERH_PAB", Variant(false));
    EXPECT_TRUE(Pruefe().isEmpty());
}

}  // namespace
