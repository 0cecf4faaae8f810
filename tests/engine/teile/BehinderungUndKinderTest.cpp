// Disability values, the disabled children's codes, the children with maintenance and the
// professional-group claims as the forms list them.

#include "AbzuegeTestBasis.h"
#include "modMain.h"

#include <gtest/gtest.h>

#include <array>

using vb::Variant;
using namespace abzuege_test;

namespace {

// Each case writes the same degree and the same month range for taxpayer and spouse, so both
// degree getters must agree; the month counts differ only for "3" to "3", where the spouse gets 1
// and the taxpayer 0.
TEST_F(AbzuegeTestBasis, GradUndPflegemonate)
{
    // One row per case: the three texts are written into the form fields as they stand, and the
    // three numbers are the expected degree and the expected care months of each person.
    struct Fall {
        const char* grund;
        const char* grad;
        const char* von;
        const char* bis;
        int grade;
        int eig;   // taxpayer's care months
        int ehe;   // spouse's care months
    } faelle[] = {
        {"empty", "", "", "", 0, 0, 0},
        {"a fraction is dropped", "67,5", "3", "3", 67, 0, 1},
        {"the whole year", "50", "1", "12", 50, 12, 12},
        {"a period ending before it starts", "50", "5", "2", 50, 0, 0},
        {"a missing first month", "50", "", "6", 50, 0, 0},
        {"a text that is no number", "viel", "x", "6", 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        // Start and end months go into both people's fields, so the spouse's count sees the same
        // input as the taxpayer's.
        Fuelle({{"AgBelEigGrad", Variant(f.grad)}, {"AgBelEheGrad", Variant(f.grad)},
                {"AgBelEigPflG", Variant(f.von)}, {"AgBelEigPflGBis", Variant(f.bis)},
                {"AgBelEhePflG", Variant(f.von)}, {"AgBelEhePflGBis", Variant(f.bis)}});
        // The degree is the leading whole number of the text: "67,5" gives 67 and "viel" gives 0.
        EXPECT_EQ(b->EigBeh_Grad(), f.grade);
        EXPECT_EQ(b->EheBeh_Grad(), f.grade);
        // A range ending before it starts, or one with an empty first month, yields 0 months
        // rather than a negative count.
        EXPECT_EQ(b->EigBeh_PflegegeldMonate(), f.eig);
        EXPECT_EQ(b->EheBeh_PflegegeldMonate(), f.ehe);
    }
}

TEST_F(AbzuegeTestBasis, KostentragungUndAusbildung)
{
    // Four child records are filled by key |1 to |4. The fourth uses full dates instead of month
    // names, so both ways of reading a month are tested.
    Maske(QStringLiteral("Kind"), {"HabeKindAusb", "AusbKinVom", "AusbKinBis", "KindKostentragungProz"}, 4);
    Fuelle({{"AusbKinVom", Variant(T("März"))}, {"AusbKinBis", Variant("Juni")}, {"KindKostentragungProz", Variant("50")}},
           QStringLiteral("|1"));
    Fuelle({{"AusbKinVom", Variant("Juni")}, {"AusbKinBis", Variant(T("März"))}, {"KindKostentragungProz", Variant("100")}},
           QStringLiteral("|2"));
    Fuelle({{"AusbKinVom", Variant("Juni")}, {"AusbKinBis", Variant("Juli")}}, QStringLiteral("|3"));
    // Read from full dates for box 2100, September to December gives 12 − 9 + 1 = 4 months, so 4 ×
    // 110 × 50,5 % = 222,2. The same "50,5" still reads as 50 for the cost share.
    Fuelle({{"AusbKinVom", Variant("01.09.2014")}, {"AusbKinBis", Variant("31.12.2014")},
            {"KindKostentragungProz", Variant("50,5")}},
           QStringLiteral("|4"));
    // Record |2 has a share of 100 and a reversed range; it is only checked through the sum in
    // Kind_Berufsausbildung.
    EXPECT_EQ(b->KindBeh_Kostentragung(QStringLiteral("|1")), 50);
    EXPECT_EQ(b->KindBeh_Kostentragung(QStringLiteral("|3")), 100);   // no share entered: all costs
    EXPECT_EQ(b->KindBeh_Kostentragung(QStringLiteral("|4")), 50);    // the leading whole number
    // 110 x 4 x 50 % from month names, −2 months x 110 for the reversed one, nothing without a
    // share; dates are no month names and read as month 0 to month 0, one month.
    EXPECT_DOUBLE_EQ(b->Kind_Berufsausbildung(), 220 - 220 + 110 * 50.5 / 100);
    // From dates only: September to December, both months counted, at 50,5 %.
    EXPECT_DOUBLE_EQ(b->KZ2100(), 110 * 4 * 50.5 / 100);
}

// Children 2, 4 and 5 are marked, so they fill disabled-child slots 1 to 3 in that order. Each
// slot's boxes take that child's amounts, e.g. KZ429 = 1000 − 1500 = −500 for Kind 2, KZ771 = 200
// − 10 = 190 for Kind 4 and KZ871 = 250 − 10 = 240 for Kind 5.
TEST_F(AbzuegeTestBasis, BehinderteKinderDerReiheNach)
{
    Maske(QStringLiteral("Kind"),
          {"HabeKindBehinderung", "NameKind", "AgBelKiSchul", "AgBelKiRoll", "AgBelKiErs", "AgBelKiKost", "AgBelKiGeld"}, 5);
    // Only "1" marks a disability; "0" and the empty text both leave the child out.
    const char* marke[] = {"0", "1", "", "1", "1"};
    for (int i = 1; i <= 5; ++i) {
        const QString key = QStringLiteral("|%1").arg(i);
        Fuelle({{"HabeKindBehinderung", Variant(marke[i - 1])},
                {"NameKind", Variant(QStringLiteral("Kind %1").arg(i))},
                {"AgBelKiSchul", Variant(100.0 * i)},
                {"AgBelKiRoll", Variant(50.0 * i)},
                {"AgBelKiErs", Variant(10.0)},
                {"AgBelKiKost", Variant(1000.0)},
                {"AgBelKiGeld", Variant(1500.0)}},
               key);
    }
    EXPECT_EQ(vb::TextOf(b->NameBehKind1()), QStringLiteral("Kind 2"));
    EXPECT_EQ(vb::TextOf(b->NameBehKind2()), QStringLiteral("Kind 4"));
    EXPECT_EQ(vb::TextOf(b->NameBehKind3()), QStringLiteral("Kind 5"));
    EXPECT_DOUBLE_EQ(b->KZ428(), 200);
    EXPECT_DOUBLE_EQ(b->KZ728(), 400);
    EXPECT_DOUBLE_EQ(b->KZ871(), 240);
    EXPECT_DOUBLE_EQ(b->KZ429(), -500);
    // KZ771 is reached through the member lookup by name, not by a direct call.
    EXPECT_DOUBLE_EQ(Mitglied("KZ771"), 190);

    // Unmarking child 5 leaves two disabled children, so the third slot's name and its box come
    // back empty or 0.
    Setze(QStringLiteral("HabeKindBehinderung"), QStringLiteral("|5"), Variant("0"));
    EXPECT_EQ(vb::TextOf(b->NameBehKind3()), QString());
    EXPECT_DOUBLE_EQ(b->KZ828(), 0);
}

TEST_F(AbzuegeTestBasis, KinderMitUnterhalt)
{
    // Anna pays for the whole year, Ben has no payment tick and a single month, and Cleo pays with
    // no start month.
    Maske(QStringLiteral("Kind"), {"AlimBezahlt", "AlimVon", "AlimBis", "NameKind", "Kinderbetreuung"}, 3);
    Fuelle({{"AlimBezahlt", Variant("1")}, {"AlimVon", Variant(T("Jänner"))}, {"AlimBis", Variant("Dezember")},
            {"NameKind", Variant("Anna")}, {"Kinderbetreuung", Variant("3000")}},
           QStringLiteral("|1"));
    Fuelle({{"AlimVon", Variant(T("März"))}, {"AlimBis", Variant(T("März"))}, {"NameKind", Variant("Ben")},
            {"Kinderbetreuung", Variant("1000")}},
           QStringLiteral("|2"));
    Fuelle({{"AlimBezahlt", Variant("1")}, {"AlimBis", Variant("Mai")}, {"NameKind", Variant("Cleo")}},
           QStringLiteral("|3"));
    EXPECT_EQ(b->KinderUH(), 1);   // a single month does not count, nor an open start
    // The numbered name list holds both children with the tick, Anna and Cleo, although only Anna
    // is counted.
    EXPECT_EQ(b->KindUHName(2), QStringLiteral("Cleo"));
    EXPECT_EQ(b->KindUHName(3), QString());
    // Months are printed with two digits and joined by " - ". A second argument of "bis" or "von"
    // returns only that end, and a missing start leaves the left side empty.
    EXPECT_EQ(b->KindUHVonBis(1), QStringLiteral("01 - 12"));
    EXPECT_EQ(b->KindUHVonBis(1, QStringLiteral("bis")), QStringLiteral("12"));
    EXPECT_EQ(b->KindUHVonBis(2), QStringLiteral(" - 05"));
    // The form content reaches them by name, with the child's number as the argument.
    const auto perName = [this](const char* name, const Variant& nr) {
        return vb::TextOf(modMain::MyCallByName(b, Variant(QString::fromLatin1(name)), byname::VbGet,
                                                QStringLiteral("Kinder"), &nr));
    };
    // The lower-case name finds the same member, and the child's number arrives as the single
    // argument.
    EXPECT_EQ(perName("kinduhname", Variant::Integer(2)), QStringLiteral("Cleo"));
    EXPECT_EQ(perName("KindUHVonBis", Variant::Integer(1)), QStringLiteral("01 - 12"));
    EXPECT_EQ(perName("KindUHGebDat", Variant::Integer(3)), QString());
    EXPECT_EQ(vb::TextOf(b->GetByName(QStringLiteral("KindUHVonBis"), std::array{Variant::Integer(1), Variant("von")})),
              QStringLiteral("01"));
    // An unknown name called by name with no arguments throws VbError instead of returning an
    // empty value.
    EXPECT_THROW(b->GetByName(QStringLiteral("KindUHSVNR"), {}), vb::VbError);
    EXPECT_DOUBLE_EQ(b->Berechne_KinderbetrKosten(), 3300);
    // The 500 in Kep_KiBetKo is added on top of the 3300 from the children.
    Fuelle({{"Kep_AnzKmFB", Variant("1")}, {"Kep_KiBetKo", Variant("500")}});
    EXPECT_DOUBLE_EQ(Mitglied("Berechne_KinderbetrKosten"), 3800);
    // Calling the calculation by name also stores its result in the KinderbetrKosten field.
    EXPECT_DOUBLE_EQ(b->KinderbetrKosten, 3800);
    EXPECT_EQ(vb::CInt(b->KZ1026()), 2);
}

TEST_F(AbzuegeTestBasis, BerufsgruppenpauschalenDerFormulare)
{
    // Slip 2 has no tick and is skipped, so slip 3 becomes entry 2 of the lump-sum list.
    Maske(QStringLiteral("Lohnzettel"), {"HabeWBKB", "wpbbberufsgruppe", "wpbbkostenersatz", "EinkNsaVon", "EinkNsaBis"}, 3);
    Fuelle({{"HabeWBKB", Variant("1")}, {"wpbbberufsgruppe", Variant("Vertreter")}, {"wpbbkostenersatz", Variant("100")},
            {"EinkNsaVon", Variant("01.03.2014")}, {"EinkNsaBis", Variant("30.06.2014")}},
           QStringLiteral("|1"));
    Fuelle({{"HabeWBKB", Variant("0")}, {"wpbbberufsgruppe", Variant("Musiker")}}, QStringLiteral("|2"));
    Fuelle({{"HabeWBKB", Variant("1")}, {"wpbbberufsgruppe", Variant("Musiker")}, {"wpbbkostenersatz", Variant("70")},
            {"EinkNsaVon", Variant("01.03.2014")}},
           QStringLiteral("|3"));
    EXPECT_EQ(b->BerufPauschAnz(), 2);
    EXPECT_EQ(b->BerufPauschKubez(1), QStringLiteral("V"));
    EXPECT_EQ(b->BerufPauschKubez(2), QStringLiteral("M"));   // the third slip
    // Dates are cut to day and month. A missing end still leaves the separator, as in "01.03. - ".
    EXPECT_EQ(b->BerufPauschZeitOderAuftritte(1), QStringLiteral("01.03. - 30.06."));
    EXPECT_EQ(b->BerufPauschZeitOderAuftritte(2), QStringLiteral("01.03. - "));
    EXPECT_TRUE(b->BerufPauschKostenErs(1).isEmpty());   // a representative's reimbursement is not listed
    EXPECT_EQ(vb::TextOf(b->BerufPauschKostenErs(2)), QStringLiteral("70"));
    // Numbers outside 1 to the count, including 0 and negatives, give empty results in all three
    // lists.
    for (const std::int16_t nr : {0, -1, 3}) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(b->BerufPauschKubez(nr), QString());
        EXPECT_EQ(b->BerufPauschZeitOderAuftritte(nr), QString());
        EXPECT_TRUE(b->BerufPauschKostenErs(nr).isEmpty());
    }
    // The group name must match exactly: a trailing space finds no code.
    EXPECT_EQ(b->Berufsgruppe2Kubez(QStringLiteral("Musiker ")), QString());
    EXPECT_EQ(b->Berufsgruppe2Kubez(T("Forstarbeiter (mit eigener Motorsäge)")), QStringLiteral("FM"));
}

TEST_F(AbzuegeTestBasis, PersoenlicheKennzahlen)
{
    Fuelle({{"Namestpfl", Variant("Muster")}, {"Vornamestpfl", Variant("Anna")}});
    // The expected text keeps its leading and trailing spaces exactly as written.
    EXPECT_EQ(vb::TextOf(b->KZ1001()), QStringLiteral(" Muster Anna  "));
    EXPECT_TRUE(b->KZ1010().isEmpty());
    EXPECT_TRUE(b->KZ1015().isEmpty());
    // Boxes 1010 and 1015 stay empty until their ticks are set.
    Fuelle({{"Kep_AVAB", Variant(true)}, {"AEAB", Variant(true)}});
    EXPECT_TRUE(vb::CBool(b->KZ1010()));
    EXPECT_TRUE(vb::CBool(b->KZ1015()));
}

TEST_F(AbzuegeTestBasis, AktiveBezuegeOhnePensionen)
{
    // Slip 2 is a pension and is left out; slip 3 has no pension field set and counts, so 100 +
    // 400 = 500 in box 230.
    Maske(QStringLiteral("Lohnzettel"), {"EinkNsa230", "EinkNsa225", "ZZ6Pension"}, 3);
    Fuelle({{"EinkNsa230", Variant("100")}, {"EinkNsa225", Variant("10")}, {"ZZ6Pension", Variant("0")}}, QStringLiteral("|1"));
    Fuelle({{"EinkNsa230", Variant("200")}, {"ZZ6Pension", Variant("1")}}, QStringLiteral("|2"));
    Fuelle({{"EinkNsa230", Variant("400")}}, QStringLiteral("|3"));
    EXPECT_DOUBLE_EQ(b->KZ3230_aktiv(), 500);
    EXPECT_DOUBLE_EQ(b->KZ3225_aktiv(), 10);
    // No slip has the field behind box 226, so it is 0.
    EXPECT_DOUBLE_EQ(b->KZ3226_aktiv(), 0);
}

}  // namespace
