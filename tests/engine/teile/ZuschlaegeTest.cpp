// The multi-child supplement and the section 11a re-taxation.

#include "AbzuegeTestBasis.h"
#include "FieldEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using vb::Variant;
using namespace abzuege_test;

namespace {

// Each pair names the first and last month of one child's family allowance. kepSumme is written as
// text into Kep_MehrkindzuBSumme.
struct MehrkindFall {
    const char* grund;
    bool beantragt;   // MehrkindzuB
    bool erfuellt;    // MehrkindzuE
    std::vector<std::pair<const char*, const char*>> bezug;   // family allowance per child
    const char* kepSumme;
    double erwartet;
};

class MehrkindTest : public AbzuegeTestBasis, public ::testing::WithParamInterface<MehrkindFall> {};

// The child mask gets one instance per pair before the months are filled. The two boxes sit on ef
// and the partner amount in a field. The step is then run once, and its result is read both from
// the member and through EngineForFields.
TEST_P(MehrkindTest, Zuschlag)
{
    const MehrkindFall& f = GetParam();
    Maske(QStringLiteral("Kind"), {"FBVon", "FBBis"}, static_cast<int>(f.bezug.size()));
    int i = 0;
    for (const auto& [von, bis] : f.bezug)
        Fuelle({{"FBVon", Variant(T(von))}, {"FBBis", Variant(T(bis))}}, QStringLiteral("|%1").arg(++i));
    ef->MehrkindzuB = f.beantragt;
    ef->MehrkindzuE = f.erfuellt;
    Setze(QStringLiteral("Kep_MehrkindzuBSumme"), Variant(f.kepSumme));
    b->BerechneMehrkindZuschlag();
    EXPECT_DOUBLE_EQ(b->Mehrkindzuschlag, f.erwartet);
    EXPECT_DOUBLE_EQ(modDaten::EngineForFields().Mehrkindzuschlag(), f.erwartet);
}

// A child drawing allowance from Jänner to Dezember.
const std::pair<const char*, const char*> Jahr{"Jänner", "Dezember"};

// The figures come to 20 per counted month of each child beyond the second. Four whole-year
// children give 24 months and 480; a third child from July gives 6 months and 120. "juli" is not a
// month name, so it counts from January, giving 12 months and 240. The partner amount is added
// even with neither box ticked, so 100 alone yields 100.
const MehrkindFall MehrkindFaelle[] = {
    {"no children", true, true, {}, "", 0},
    {"two children get no supplement", true, true, {Jahr, Jahr}, "", 0},
    {"four children the whole year: 24 months", true, true, {Jahr, Jahr, Jahr, Jahr}, "", 480},
    {"only the claim box", true, false, {Jahr, Jahr, Jahr, Jahr}, "", 0},
    {"only the condition box", false, true, {Jahr, Jahr, Jahr, Jahr}, "", 0},
    {"the partner edition's amount without the boxes", false, false, {Jahr, Jahr, Jahr}, "100", 100},
    {"the partner edition's amount is added", true, true, {Jahr, Jahr, Jahr}, "100", 340},
    {"a third child from July", true, true, {Jahr, Jahr, {"Juli", "Dezember"}}, "", 120},
    {"empty months do not count", true, true, {Jahr, Jahr, {"", ""}}, "", 0},
    {"a start that is no month name counts from January", true, true, {Jahr, Jahr, {"juli", "Dezember"}}, "", 240},
    {"a period ending before it starts counts no month", true, true, {Jahr, Jahr, {"Juli", "März"}}, "", 0},
    {"a text of the partner edition that is no number counts 0", true, true, {Jahr, Jahr, Jahr}, "viel", 240},
};

INSTANTIATE_TEST_SUITE_P(Faelle, MehrkindTest, ::testing::ValuesIn(MehrkindFaelle));

// The same engine is run twice on the same children. Unticking MehrkindzuE drops the result from
// 240 to 0, so the supplement is recomputed from the inputs at every call and never kept from the
// last one.
TEST_F(AbzuegeTestBasis, MehrkindzuschlagFolgtDerEingabeBeiJedemAufruf)
{
    Maske(QStringLiteral("Kind"), {"FBVon", "FBBis"}, 3);
    for (const char* k : {"|1", "|2", "|3"})
        Fuelle({{"FBVon", Variant(T("Jänner"))}, {"FBBis", Variant(T("Dezember"))}}, QString::fromLatin1(k));
    ef->MehrkindzuB = true;
    ef->MehrkindzuE = true;
    b->BerechneMehrkindZuschlag();
    EXPECT_DOUBLE_EQ(b->Mehrkindzuschlag, 240);
    ef->MehrkindzuE = false;
    b->BerechneMehrkindZuschlag();
    EXPECT_DOUBLE_EQ(b->Mehrkindzuschlag, 0);
}

class P11aTest : public AbzuegeTestBasis {};

TEST_F(P11aTest, JahreUndSumme)
{
    // ergebnis is the step's return value, the sum of the amounts. summe is the total tax, j1 is
    // year 1's tax and satzJ1 is year 1's rate as a fraction.
    struct Fall {
        const char* grund;
        std::vector<Eingabe> eingaben;
        double ergebnis;
        double summe;
        double j1;
        double satzJ1;
    };
    // 10,000 at 21.5 % gives 2,150, and the rate is stored as 0.215. The mask text "10.000,00"
    // reads as 10,000. In the rounding row, 0.5 at 1 % is 0.005 per year; each year rounds it up
    // to 0.01, so two years sum to 0.02. A year without a rate adds 5,000 to the amount but no
    // tax.
    const Fall faelle[] = {
        {"nothing entered", {}, 0, 0, 0, 0},
        {"one year", {{"P11aNVerStBetragJ1", Variant(10000.0)}, {"P11aHDStSatzJ1", Variant(21.5)}}, 10000, 2150, 2150,
         0.215},
        {"texts as the mask stores them",
         {{"P11aNVerStBetragJ1", Variant("10.000,00")}, {"P11aHDStSatzJ1", Variant("21,5")}}, 10000, 2150, 2150,
         0.215},
        {"each year rounded to cents, half away from zero",
         {{"P11aNVerStBetragJ1", Variant(0.5)}, {"P11aHDStSatzJ1", Variant(1.0)},
          {"P11aNVerStBetragJ7", Variant(0.5)}, {"P11aHDStSatzJ7", Variant(1.0)}},
         1, 0.02, 0.01, 0.01},
        {"a year without a rate adds to the amount only",
         {{"P11aNVerStBetragJ3", Variant(5000.0)}, {"P11aNVerStBetragJ1", Variant(1000.0)},
          {"P11aHDStSatzJ1", Variant(10.0)}},
         6000, 100, 100, 0.1},
        {"a text that is no number counts 0",
         {{"P11aNVerStBetragJ1", Variant("viel")}, {"P11aHDStSatzJ1", Variant("hoch")},
          {"P11aNVerStBetragJ2", Variant(200.0)}},
         200, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        // Each case reruns the fixture's SetUp and closes with TearDown, so the entries of one
        // case do not reach the next.
        SetUp();
        Fuelle(f.eingaben);
        EXPECT_DOUBLE_EQ(b->BerechneP11aNachversteuerung(), f.ergebnis);
        EXPECT_DOUBLE_EQ(b->P11aNachversteuerungSum, f.summe);
        EXPECT_DOUBLE_EQ(b->P11aNachversteuerungJ1, f.j1);
        EXPECT_DOUBLE_EQ(b->P11aHDStSatzJ1, f.satzJ1);
        EXPECT_DOUBLE_EQ(Mitglied("BerechneP11aNachversteuerung"), f.ergebnis);
        // Neither box ticked: the codes of the return stay untouched.
        EXPECT_TRUE(vb::IsEmptyText(Lies(QStringLiteral("KZ794"))));
        EXPECT_TRUE(vb::IsEmptyText(Lies(QStringLiteral("KZ795"))));
        TearDown();
    }
}

// An engine built on *ef gets its own members written. The shared engine b keeps 0 for year 2, and
// the rate is stored as 0.2.
TEST_F(P11aTest, SchreibtDieJahreDerLaufendenMaschine)
{
    // A computation on an engine that is not the shared one writes its own members.
    auto eigeneMaschine = std::make_unique<clsBerechnung>(*ef);
    clsBerechnung& eigene = *eigeneMaschine;
    Fuelle({{"P11aNVerStBetragJ2", Variant(1000.0)}, {"P11aHDStSatzJ2", Variant(20.0)}});
    eigene.BerechneP11aNachversteuerung();
    EXPECT_DOUBLE_EQ(eigene.P11aNachversteuerungJ2, 200);
    EXPECT_DOUBLE_EQ(eigene.P11aNVerStBetragJ2, 1000);
    EXPECT_DOUBLE_EQ(eigene.P11aHDStSatzJ2, 0.2);
    EXPECT_DOUBLE_EQ(b->P11aNachversteuerungJ2, 0);
}

// The codes are written only when empty. The loss box puts twice the amount, "20.000,00", into
// KZ795, and the profit box puts the amount into KZ794. A code holding "0" or 0.0 counts as empty,
// and ef->Changed turns true only when something was written.
TEST_F(P11aTest, KennzahlenWerdenNurLeerBefuellt)
{
    struct Fall {
        const char* grund;
        bool verlust;
        bool gewinn;
        Variant kz794;
        Variant kz795;
        const char* erwartet794;
        const char* erwartet795;
        bool geaendert;
    };
    const Fall faelle[] = {
        {"loss box: twice the amount into KZ795", true, false, Variant(), Variant(), "", "20.000,00", true},
        {"profit box: the amount into KZ794", false, true, Variant(), Variant(), "10.000,00", "", true},
        {"a code holding 0 counts as empty", true, true, Variant("0"), Variant(0.0), "10.000,00", "20.000,00", true},
        {"codes with a value stay", true, true, Variant("5,00"), Variant("7,00"), "5,00", "7,00", false},
        {"no box, no write", false, false, Variant(), Variant(), "", "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        SetUp();
        Fuelle({{"P11aNVerStBetragJ1", Variant(10000.0)},
                {"P11aHDStSatzJ1", Variant(21.5)},
                {"KZ794", f.kz794},
                {"KZ795", f.kz795}});
        ef->P11aVerlustCheck = f.verlust;
        ef->P11aGewinnCheck = f.gewinn;
        // Changed is cleared first, so the check sees only what this call writes.
        ef->Changed = false;
        b->BerechneP11aNachversteuerung();
        EXPECT_EQ(vb::TextOf(Lies(QStringLiteral("KZ794"))), T(f.erwartet794));
        EXPECT_EQ(vb::TextOf(Lies(QStringLiteral("KZ795"))), T(f.erwartet795));
        EXPECT_EQ(ef->Changed, f.geaendert);
        TearDown();
    }
}

}  // namespace
