// Extraordinary burdens: allowances by degree, diet, vehicle and taxi, the spouse's share, the
// disabled children and the totals with and without deductible.

#include "AbzuegeTestBasis.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

using vb::Variant;
using namespace abzuege_test;

namespace {

// One engine member to read by name after the computation, together with the value expected.
struct Erwartet {
    const char* mitglied;
    double wert;
};

// One parameterised case of the taxpayer's own and the spouse's burdens, all of them written
// without a row key.
struct BelastungsFall {
    const char* grund;
    std::vector<Eingabe> eingaben;
    double ohneSB;   // the sum without deductible
    std::vector<Erwartet> mitglieder;
};

// Lets gtest print a failing parameter by its reason instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const BelastungsFall& f)
{
    return os << f.grund;
}

class BelastungTest : public AbzuegeTestBasis, public ::testing::WithParamInterface<BelastungsFall> {};

TEST_P(BelastungTest, Steuerpflichtiger)
{
    const BelastungsFall& f = GetParam();
    Fuelle(f.eingaben);
    // Both outputs start at −1, so an output the call did not write would fail the checks. These
    // fields never feed the sum with deductible, which must come out as 0.
    double mit = -1, ohne = -1;
    b->AussergewBel(mit, ohne);
    EXPECT_DOUBLE_EQ(mit, 0);
    EXPECT_DOUBLE_EQ(ohne, f.ohneSB);
    for (const Erwartet& e : f.mitglieder) {
        SCOPED_TRACE(e.mitglied);
        EXPECT_DOUBLE_EQ(Mitglied(e.mitglied), e.wert);
    }
}

// Worked examples from the table: degree 25 to 34 gives 75, 35 gives 99, 60 gives 294, 67,5 is cut
// to 67 and gives 363, 94 gives 507 and 95 or more gives 726. With twelve care months the taxi's
// 500 and the aids' 300 − 100 = 200 still count, to 700. Actual costs replace the flat amounts in
// the sum, but EigenePauschBehinderung still shows 294.
const BelastungsFall BelastungsFaelle[] = {
    {"no input at all", {}, 0,
     {{"EigBeh_Diaetpauschale", 0}, {"EigBeh_Pausch", 0}, {"BehindertenFB", 0}, {"KindPauschBehinderung", 0}}},
    {"degree 25 with coeliac disease: diet 840 and allowance 75",
     {{"AgBelEigGrad", Variant("25")}, {"AgBelEigDiaet", Variant(T("Zöliakie"))}}, 915,
     {{"EigBeh_Diaetpauschale", 840}, {"EigBeh_PauschDiaet", 840}, {"EigBeh_Pausch", 75}, {"BehindertenFB", 75}}},
    {"degree 24 gives neither",
     {{"AgBelEigGrad", Variant("24")}, {"AgBelEigDiaet", Variant(T("Zöliakie"))}}, 0,
     {{"EigBeh_Diaetpauschale", 0}, {"EigBeh_Pausch", 0}}},
    {"a category in other letter case is none; the allowance at 60 still counts",
     {{"AgBelEigGrad", Variant("60")}, {"AgBelEigDiaet", Variant(T("zöliakie"))}}, 294,
     {{"EigBeh_Diaetpauschale", 0}, {"EigBeh_Pausch", 294}}},
    {"gall bladder diet: 12 x 51", {{"AgBelEigGrad", Variant("30")}, {"AgBelEigDiaet", Variant("Gallen/Leber/Nierenkrankheit")}},
     612 + 75, {{"EigBeh_Diaetpauschale", 612}}},
    {"stomach diet: 12 x 42", {{"AgBelEigGrad", Variant("30")}, {"AgBelEigDiaet", Variant("Magenkrankheit")}}, 504 + 75,
     {{"EigBeh_Diaetpauschale", 504}}},
    {"bracket edge 34 / 35", {{"AgBelEigGrad", Variant("34")}}, 75, {}},
    {"bracket edge 35", {{"AgBelEigGrad", Variant("35")}}, 99, {}},
    {"a fractional degree counts by its whole part: 67,5 is 67", {{"AgBelEigGrad", Variant("67,5")}}, 363, {}},
    {"bracket edge 94", {{"AgBelEigGrad", Variant("94")}}, 507, {}},
    {"95 and above", {{"AgBelEigGrad", Variant("100")}}, 726, {{"EigenePauschBehinderung", 726}}},
    {"a degree that is no number counts 0", {{"AgBelEigGrad", Variant("hoch")}}, 0, {}},
    {"twelve months of care allowance replace the allowance; taxi and aids still count",
     {{"AgBelEigGrad", Variant("60")}, {"AgBelEigPflG", Variant("1")}, {"AgBelEigPflGBis", Variant("12")},
      {"AgBelEigTaxi", Variant("500")}, {"AgBelEigRoll", Variant("300")}, {"AgBelEigErs", Variant("100")}},
     700, {{"EigBeh_Pausch", 0}, {"EigBeh_KostenTaxi", 500}, {"EigBeh_KostenHeil", 200}}},
    {"eleven months of care allowance keep the allowance",
     {{"AgBelEigGrad", Variant("60")}, {"AgBelEigPflG", Variant("2")}, {"AgBelEigPflGBis", Variant("12")}}, 294, {}},
    {"vehicle allowance: 12 x 190", {{"AgBelEigKfz", Variant("1")}}, 2280, {{"EigBeh_PauschKfZ", 2280}}},
    {"taxi costs do not come on top of the vehicle allowance",
     {{"AgBelEigKfz", Variant("1")}, {"AgBelEigTaxi", Variant("3000")}}, 2280,
     {{"EigBeh_PauschKfZ", 2280}, {"EigBeh_KostenTaxi", 0}}},
    {"taxi costs below the ceiling count in full", {{"AgBelEigTaxi", Variant("1000")}}, 1000,
     {{"EigBeh_KostenTaxi", 1000}, {"EigBeh_PauschKfZ", 0}}},
    {"taxi costs at the ceiling of 12 x 153", {{"AgBelEigTaxi", Variant("1836")}}, 1836, {}},
    {"taxi costs above the ceiling count 1,836", {{"AgBelEigTaxi", Variant("3000")}}, 1836,
     {{"EigBeh_KostenTaxi", 1836}, {"EigBeh_PauschKfZ", 0}}},
    {"taxi costs that are no number count 0", {{"AgBelEigTaxi", Variant("teuer")}}, 0, {}},
    {"actual costs instead of the flat amounts",
     {{"AgBelEigGrad", Variant("60")}, {"AgBelEigKfz", Variant("1")}, {"AgBelEigKost", Variant("5000")}}, 5000,
     {{"EigBeh_KostenNachgewiesen", 5000}, {"EigenePauschBehinderung", 294}, {"EigBeh_Pausch", 0},
      {"EigBeh_PauschKfZ", 0}}},
    {"victim card", {{"Opferausw", Variant(true)}}, 801, {{"EigBeh_OpferAusweis", 801}}},
    {"official certificate", {{"Amtsbesch", Variant(true)}}, 801, {{"EigBeh_OpferAusweis", 801}}},
    {"catastrophe damage and the partner edition's amount",
     {{"KatastropheH", Variant("1000")}, {"Kep_AGBelohneSB", Variant("200")}}, 1200, {}},
    {"the spouse's breakdown is shown but does not count without the sole-earner credit",
     {{"AgBelEheGrad", Variant("60")}, {"AgBelEheKfz", Variant("1")}, {"AgBelEheDiaet", Variant("Aids")}}, 0,
     {{"EheBeh_PauschKfZ", 2280}, {"EheBeh_Diaetpauschale", 840}, {"EhePauschBehinderung", 0}, {"EheBeh_Pausch", 0}}},
    {"the spouse's burdens count for a sole earner",
     {{"AVAB", Variant(true)}, {"AgBelEheGrad", Variant("60")}, {"AgBelEheKfz", Variant("1")},
      {"AgBelEheDiaet", Variant("Aids")}},
     294 + 2280 + 840,
     {{"EhePauschBehinderung", 294}, {"EheBeh_Pausch", 294}, {"EheBeh_PauschDiaet", 840}, {"BehindertenFB", 294}}},
    {"the spouse's actual costs for a sole earner",
     {{"AVAB", Variant(true)}, {"AgBelEheGrad", Variant("60")}, {"AgBelEheKost", Variant("900")},
      {"AgBelEheGeld", Variant("100")}},
     800, {{"EheBeh_KostenNachgewiesen", 800}, {"EheBeh_Pausch", 0}, {"EhePauschBehinderung", 294}}},
};

// Runs the Steuerpflichtiger test once for each row of the table.
INSTANTIATE_TEST_SUITE_P(Faelle, BelastungTest, ::testing::ValuesIn(BelastungsFaelle));

// Krankheitskosten of 2,500 go into the sum with deductible. The childcare row of 999 reaches
// neither output, and the 400 of maintenance goes to the sum without deductible.
TEST_F(AbzuegeTestBasis, BelastungenMitSelbstbehaltUndUnterhalt)
{
    // The amount of an entry is computed from what was spent (AgBelErs).
    Maske(QStringLiteral("AgBel"), {"ArtDerBelastung", "AgBelErs", "AgBelErErs", "AgBelAufw"}, 2);
    Fuelle({{"ArtDerBelastung", Variant("Krankheitskosten")}, {"AgBelErs", Variant("2500")}}, QStringLiteral("|1"));
    Fuelle({{"ArtDerBelastung", Variant(T("Kosten für Kinderbetreuung"))}, {"AgBelErs", Variant("999")}},
           QStringLiteral("|2"));
    Maske(QStringLiteral("Unterhalt"), {"CheckUnterhaltsleistg", "UnterhaltsleistgBetrag"}, 1);
    Setze(QStringLiteral("UnterhaltsleistgBetrag"), QStringLiteral("|1"), Variant("400"));
    double mit = 0, ohne = 0;
    b->AussergewBel(mit, ohne);
    // The childcare kind is no burden with deductible; the maintenance payment has none.
    EXPECT_DOUBLE_EQ(mit, 2500);
    EXPECT_DOUBLE_EQ(ohne, 400);
}

// Childcare of 3,000 comes through as 2,300 in KinderbetrKosten. Training from March to June (four
// months) at a 50 % cost share adds 220 in KindBeh_SchulAusw, and the sum without deductible is
// 2,520.
TEST_F(AbzuegeTestBasis, KinderbetreuungUndAusbildungOhneSelbstbehalt)
{
    Maske(QStringLiteral("Kind"), {"Kinderbetreuung", "HabeKindAusb", "AusbKinVom", "AusbKinBis", "KindKostentragungProz"},
          1);
    Fuelle({{"Kinderbetreuung", Variant("3000")},
            {"AusbKinVom", Variant(T("März"))},
            {"AusbKinBis", Variant("Juni")},
            {"KindKostentragungProz", Variant("50")}},
           QStringLiteral("|1"));
    double mit = 0, ohne = 0;
    b->AussergewBel(mit, ohne);
    EXPECT_DOUBLE_EQ(ohne, 2300 + 220);
    EXPECT_DOUBLE_EQ(b->KinderbetrKosten, 2300);
    EXPECT_DOUBLE_EQ(b->KindBeh_SchulAusw, 220);
}

// Disabled children, one table row per client.
struct KindFall {
    const char* grund;
    std::vector<std::vector<Eingabe>> kinder;
    double ohneSB;
    double kindPausch;   // KindPauschBehinderung
    double behindertenFB;
};

std::ostream& operator<<(std::ostream& os, const KindFall& f)
{
    return os << f.grund;
}

class KindBelastungTest : public AbzuegeTestBasis, public ::testing::WithParamInterface<KindFall> {};

TEST_P(KindBelastungTest, BehinderteKinder)
{
    const KindFall& f = GetParam();
    // The Kind mask gets one row per child in the case, keyed "|1" upward in the order the
    // children are listed.
    Maske(QStringLiteral("Kind"),
          {"HabeKindBehinderung", "AgBelKiGrad", "AgBelKiDiaet", "AgBelKiPflG", "AgBelKiPFlgBis", "AgBelKiPflGH",
           "AgBelKieFB", "AgBelKieFBBis", "AgBelKiKost", "AgBelKiGeld", "AgBelKiSchul", "AgBelKiRoll", "AgBelKiErs",
           "KindKostentragungProz"},
          static_cast<int>(f.kinder.size()));
    int i = 0;
    for (const auto& kind : f.kinder)
        Fuelle(kind, QStringLiteral("|%1").arg(++i));
    double mit = 0, ohne = 0;
    b->AussergewBel(mit, ohne);
    EXPECT_DOUBLE_EQ(ohne, f.ohneSB);
    EXPECT_DOUBLE_EQ(b->KindPauschBehinderung, f.kindPausch);
    EXPECT_DOUBLE_EQ(b->BehindertenFB, f.behindertenFB);
}

// Two rows shared by several cases: degree 40 at half the cost, and twelve months of increased
// family allowance.
const std::vector<Eingabe> Grad40Haelfte{
    {"HabeKindBehinderung", Variant("1")}, {"AgBelKiGrad", Variant("40")}, {"KindKostentragungProz", Variant("50")}};
const std::vector<Eingabe> ErhoehteFB{
    {"HabeKindBehinderung", Variant("1")}, {"AgBelKieFB", Variant("1")}, {"AgBelKieFBBis", Variant("12")}};

// Worked examples: degree 40 at a 50 % share is 99 × 0.5 = 49.5, and with increased family
// allowance it is 262 a month (12 × 262 = 3,144). A care allowance of 300 for six months takes off
// 6 × 262 = 1,572, while one of 100 takes off only 6 × 100 = 600. Both shared rows together give
// 3,144 + 49.5 = 3,193.5, so every child counts.
const KindFall KindFaelle[] = {
    {"degree 40, no increased family allowance, cost share 50", {Grad40Haelfte}, 49.5, 49.5, 49.5},
    {"degree 50 without increased family allowance gets nothing",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKiGrad", Variant("50")}}}, 0, 0, 0},
    {"degree 49 is the last bracket of the children's schedule",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKiGrad", Variant("49")}}}, 243, 243, 243},
    {"twelve months of increased family allowance: 12 x 262", {ErhoehteFB}, 3144, 3144, 3144},
    {"care allowance 300 from month 1 to 6 reduces it by 6 x 262",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKieFB", Variant("1")}, {"AgBelKieFBBis", Variant("12")},
       {"AgBelKiPflG", Variant("1")}, {"AgBelKiPFlgBis", Variant("6")}, {"AgBelKiPflGH", Variant("300")}}},
     1572, 1572, 1572},
    {"care allowance below the flat amount reduces by the allowance",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKieFB", Variant("1")}, {"AgBelKieFBBis", Variant("12")},
       {"AgBelKiPflG", Variant("1")}, {"AgBelKiPFlgBis", Variant("6")}, {"AgBelKiPflGH", Variant("100")}}},
     3144 - 600, 3144 - 600, 3144 - 600},
    {"a box holding -1 (True) or 2 (greyed) is ticked like 1: two children of degree 40 in full",
     {{{"HabeKindBehinderung", Variant("-1")}, {"AgBelKiGrad", Variant("40")}},
      {{"HabeKindBehinderung", Variant("2")}, {"AgBelKiGrad", Variant("40")}}},
     198, 198, 198},
    {"a child whose box is cleared or empty is not disabled",
     {{{"HabeKindBehinderung", Variant("0")}, {"AgBelKiGrad", Variant("40")}},
      {{"HabeKindBehinderung", Variant("")}, {"AgBelKiGrad", Variant("40")}}},
     0, 0, 0},
    {"every disabled child counts in the allowance, not only the last one", {ErhoehteFB, Grad40Haelfte}, 3193.5,
     3193.5, 3193.5},
    {"actual-cost mode: the costs in the sum, the allowance only in the breakdown",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKiGrad", Variant("40")}, {"AgBelKiKost", Variant("2000")},
       {"AgBelKiGeld", Variant("500")}, {"AgBelKiSchul", Variant("300")}}},
     1500, 99, 99},
    {"school costs, aids and diet in flat-amount mode",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKiGrad", Variant("30")}, {"AgBelKiDiaet", Variant("Aids")},
       {"AgBelKiSchul", Variant("300")}, {"AgBelKiRoll", Variant("200")}, {"AgBelKiErs", Variant("50")}}},
     75 + 300 + 150 + 840, 75, 75},
    {"increased family allowance drops the diet",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKiGrad", Variant("60")}, {"AgBelKiDiaet", Variant("Aids")},
       {"AgBelKieFB", Variant("7")}, {"AgBelKieFBBis", Variant("12")}}},
     6 * 262, 6 * 262, 6 * 262},
    {"March to December: ten months", {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKieFB", Variant("3")},
                                        {"AgBelKieFBBis", Variant(12)}}}, 2620, 2620, 2620},
    {"dates in the month fields are no months: no increased family allowance, the degree's amount",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKiGrad", Variant("30")}, {"AgBelKieFB", Variant("01.03.2014")},
       {"AgBelKieFBBis", Variant("31.12.2014")}}},
     75, 75, 75},
    {"a care period given as dates reduces nothing",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKieFB", Variant("1")}, {"AgBelKieFBBis", Variant("12")},
       {"AgBelKiPflG", Variant("01.01.2014")}, {"AgBelKiPFlgBis", Variant("30.06.2014")}, {"AgBelKiPflGH", Variant("0")}}},
     3144, 3144, 3144},
    {"month 13, a fraction and a negative month are no months",
     {{{"HabeKindBehinderung", Variant("1")}, {"AgBelKieFB", Variant("-3")}, {"AgBelKieFBBis", Variant("13")}},
      {{"HabeKindBehinderung", Variant("1")}, {"AgBelKieFB", Variant("3,5")}, {"AgBelKieFBBis", Variant(12.5)}}},
     0, 0, 0},
};

// Runs the BehinderteKinder test once for each row of the child table.
INSTANTIATE_TEST_SUITE_P(Faelle, KindBelastungTest, ::testing::ValuesIn(KindFaelle));

// A month field that holds no month number counts as not entered, with a log line for each read;
// an empty one, or a month, writes none.
TEST_F(AbzuegeTestBasis, MonateOhneMonatszahlWerdenGemeldet)
{
    Maske(QStringLiteral("Kind"), {"HabeKindBehinderung", "AgBelKieFB", "AgBelKieFBBis", "AgBelKiPflG", "AgBelKiPFlgBis"}, 1);
    // The child's start "01.03.2014" is no month, while the empty care field must log nothing. The
    // taxpayer's end "1.2014" and the spouse's "Mai" are not month numbers either.
    Fuelle({{"HabeKindBehinderung", Variant("1")}, {"AgBelKieFB", Variant("01.03.2014")}, {"AgBelKieFBBis", Variant("12")},
            {"AgBelKiPflG", Variant("")}},
           QStringLiteral("|1"));
    Fuelle({{"AgBelEigPflG", Variant("3")}, {"AgBelEigPflGBis", Variant("1.2014")}, {"AgBelEhePflG", Variant("Mai")}});
    // The log is cleared so that only the lines written by the calls below are counted.
    modDaten::ErrorLog.Clear();
    double mit = 0, ohne = 0;
    b->AussergewBel(mit, ohne);
    EXPECT_DOUBLE_EQ(b->KindPauschBehinderung, 0);
    EXPECT_EQ(b->EigBeh_PflegegeldMonate(), 0);
    EXPECT_EQ(b->EheBeh_PflegegeldMonate(), 0);
    const QStringList log = modDaten::ErrorLog.Entries();
    // The burdens read the child's months and the taxpayer's (the spouse's only for a sole
    // earner); the two calls above read the taxpayer's and the spouse's once more.
    const std::pair<const char*, int> zeilen[] = {
        {"AussergewBel", 1}, {"EigBeh_PflegegeldMonate", 2}, {"EheBeh_PflegegeldMonate", 1}};
    // EigBeh_PflegegeldMonate logs twice: once inside AussergewBel and once from the direct call.
    // The spouse's single line comes only from the direct call, since AVAB is not ticked.
    for (const auto& [wo, anzahl] : zeilen)
        EXPECT_EQ(log.filter(QStringLiteral("Error in clsBerechnung.%1: 0 - ").arg(QLatin1String(wo))).size(), anzahl)
            << wo << "\n" << log.join(QLatin1Char('\n')).toStdString();
}

// Each call rebuilds the breakdown from the current input.
TEST_F(AbzuegeTestBasis, AufschluesselungFolgtDerEingabeBeiJedemAufruf)
{
    // A second call after changed input shows no amount of the first one.
    Fuelle({{"Opferausw", Variant(true)}, {"AgBelEigKfz", Variant("1")}, {"AgBelEigGrad", Variant("30")},
            {"AgBelEigDiaet", Variant("Aids")}, {"AVAB", Variant(true)}, {"AgBelEheGrad", Variant("60")}});
    double mit = 0, ohne = 0;
    b->AussergewBel(mit, ohne);
    EXPECT_DOUBLE_EQ(b->EigBeh_OpferAusweis, 801);
    EXPECT_DOUBLE_EQ(b->EheBeh_Pausch, 294);

    Fuelle({{"Opferausw", Variant(false)}, {"AgBelEigKfz", Variant("")}, {"AgBelEigGrad", Variant("")},
            {"AVAB", Variant(false)}});
    // After the victim card, vehicle, degree and AVAB are cleared, every breakdown member that the
    // first call filled reads 0 again, and the sum is 0.
    b->AussergewBel(mit, ohne);
    EXPECT_DOUBLE_EQ(ohne, 0);
    EXPECT_DOUBLE_EQ(b->EigBeh_OpferAusweis, 0);
    EXPECT_DOUBLE_EQ(b->EigBeh_PauschKfZ, 0);
    EXPECT_DOUBLE_EQ(b->EigBeh_Diaetpauschale, 0);
    EXPECT_DOUBLE_EQ(b->EheBeh_Pausch, 0);
    EXPECT_DOUBLE_EQ(b->BehindertenFB, 0);
}

// The year index 20 lies outside the allowance table: the call must not throw, the allowance stays
// 0 and a log line names BehindertenFreibetrag.
TEST_F(AbzuegeTestBasis, JahrAusserhalbDerTabelleGibtKeinenFreibetrag)
{
    Fuelle({{"AgBelEigGrad", Variant("60")}});
    modKonstante::ParameterJahrIndex = 20;
    modDaten::ErrorLog.Clear();
    double mit = 0, ohne = 0;
    EXPECT_NO_THROW(b->AussergewBel(mit, ohne));
    EXPECT_DOUBLE_EQ(b->EigBeh_Pausch, 0);
    bool geloggt = false;
    for (const QString& zeile : modDaten::ErrorLog.Entries())
        geloggt = geloggt || zeile.contains(QStringLiteral("(BehindertenFreibetrag)"));
    EXPECT_TRUE(geloggt);
    // The global year index is put back to 13 so that later tests see it; the EXPECT checks above
    // do not abort, so this line runs even when one of them fails.
    modKonstante::ParameterJahrIndex = 13;
}

}  // namespace
