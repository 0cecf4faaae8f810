// Input as a user types it: amounts that are no number count 0 and are logged, unknown months
// count 0, a date that is none is not converted, and an instance nobody filled in is read
// without a log line.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

TEST_F(PruefTest, AnAmountThatIsNoNumberCountsZeroAndIsLogged)
{
    Fuelle({{"zz6azflges", Variant("achtzig")}, {"zz6azfl", Variant("20")}});
    const quint64 vorher = modDaten::ErrorLog.Added();
    modPlausible::Check_Arbeitszimme();
    EXPECT_EQ(Texte(), QStringList{T("Die Fläche des Arbeitszimmers kann nicht größer als die Gesamtfläche sein.")});
    ASSERT_EQ(modDaten::ErrorLog.Added(), vorher + 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QStringLiteral("Error in modFormulare.Variant2Double")));
}

TEST_F(PruefTest, UnfilledInstancesAreReadSilently)
{
    Maske("Kind", {"NameKind"}, 1);
    Maske("Arbeitsgeber", {"EinkNsaAg"}, 1);
    Maske("LFAbschreib", {"LFAnschaffungskosten"}, 1);
    const quint64 vorher = modDaten::ErrorLog.Added();
    modPlausible::Check_Kind("|1");
    modPlausible::Check_Arbeitsgeber("|1");
    modPlausible::Check_LFAbschreib("|1");
    modPlausible::Check_Arbeitsgeber_2();
    modPlausible::Pruefdurchlauf lauf;
    modPlausible::Check_MaskenUebergreifend(lauf.Ergebnis());
    EXPECT_EQ(modDaten::ErrorLog.Added(), vorher);
}

// A typing error in one date does not end the routine: the rules after it still report.
TEST_F(PruefTest, ADateThatIsNoneEndsNoRoutine)
{
    Maske("Kind", {"NameKind"}, 1);
    Fuelle({{"SVNr", Variant("1237010180")}, {"MandantGebDatum2", Variant("12.13.1980")}});
    Fuelle({{"NameKind", Variant("Berger")}, {"VornameKind", Variant("Eva")}, {"KindVersNr", Variant("1")},
            {"GebJahrKind", Variant("01.01.1988")}, {"FBBezug", Variant("1")}, {"Kinderbetreuung", Variant("100")},
            {"CheckUnterhaltsleistg", Variant("1")}},
           "|1");
    modPlausible::Check_Kind("|1");
    EXPECT_EQ(Texte().size(), 4);   // foreign maintenance, childcare, 27th year, household
    Leeren();
    Setze("GebJahrKind", "|1", Variant("1.1.19888"));
    modPlausible::Check_Kind("|1");
    EXPECT_EQ(Texte().size(), 2);   // foreign maintenance and household; no year to measure

    Leeren();
    Fuelle({{"famstand", Variant("Verheiratet")}, {"famstandseit", Variant("01.01.1994")}, {"Beruf", Variant(QString(31, 'x'))}});
    modPlausible::Check_PersDaten();
    EXPECT_TRUE(Texte().contains(T("Die zulässige Länge der Berufsbezeichnung wurde überschritten (max. 30 Zeichen).")));
}

}  // namespace
