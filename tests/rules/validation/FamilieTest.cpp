// The family and spouse locks and the rules of the personal data.

#include "RulesFixture.h"

#include "InstanceRemoval.h"
#include "MaskTree.h"

#include <array>

using vb::Variant;

namespace {

// FamilieTest adds nothing of its own to the RulesProgram setup.
class FamilieTest : public RulesProgram {};

// One case for the spouse-income limit of the sole-earner credit.
struct Grenze {
    int kinder;          // child instances
    bool beihilfe;       // the first child draws family allowance
    const char* einkommen;
    bool avab;           // AVAB and AVABEheg open
};

class FamilieGrenze : public FamilieTest, public ::testing::WithParamInterface<Grenze> {};

// With ZBinAllein and Eheg set, EhepartnerLock opens AVAB and AVABEheg together or closes them
// together, depending on EinkEheg. ERH_PAB is expected open and AEAB closed in every case.
TEST_P(FamilieGrenze, TheSoleEarnerCreditFollowsTheSpouseIncomeLimitsBoundsIncluded)
{
    const Grenze& g = GetParam();
    for (int i = 1; i <= g.kinder; ++i)
        Eingabe(QStringLiteral("NameKind"), {i}, QStringLiteral("Kind %1").arg(i));
    if (g.beihilfe)
        Ef().FBBezug.SetValue(Variant(QStringLiteral("1")), Variant(QStringLiteral("|1")));
    Ef().ZBinAllein = true;
    Ef().Eheg = true;
    Ef().EinkEheg = Variant(QString::fromUtf8(g.einkommen));
    modValidation::EhepartnerLock();
    const QString erwartet = g.avab ? QStringLiteral("1") : QStringLiteral("0");
    EXPECT_EQ(Zustand(QStringLiteral("AVAB")), erwartet) << g.einkommen;
    EXPECT_EQ(Zustand(QStringLiteral("AVABEheg")), erwartet) << g.einkommen;
    EXPECT_EQ(Zustand(QStringLiteral("ERH_PAB")), QStringLiteral("1"));
    EXPECT_EQ(Zustand(QStringLiteral("AEAB")), QStringLiteral("0"));
}

// Without children the limit is 2.200,00 inclusive, and "2200" counts the same. With one child
// drawing allowance the limit is 6.000 inclusive. One child without allowance closes the credit
// even at 100. Empty or non-numeric income leaves it open.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FamilieGrenze,
    ::testing::Values(Grenze{0, false, "2.200,00", true}, Grenze{0, false, "2200", true},
                      Grenze{0, false, "2.200,01", false}, Grenze{1, true, "6.000", true},
                      Grenze{1, true, "6000,01", false}, Grenze{1, false, "100", false},
                      Grenze{0, false, "", true}, Grenze{0, false, "keine Angabe", true}));

TEST_F(FamilieTest, ASingleParentWithAQualifyingChildGetsOnlyTheSingleParentCredit)
{
    // The child must exist in the tree before its maintenance value under |1 can count.
    Eingabe(QStringLiteral("NameKind"), {1}, QStringLiteral("Anna"));
    // Maintenance is stored as an integer, not as text.
    Ef().AlimBezahlt.SetValue(Variant::Integer(1), Variant(QStringLiteral("|1")));
    Ef().ZBinAllein = true;
    // ZBinAllein without Eheg and with a child whose maintenance is paid opens AEAB alone; every
    // spouse field and spouse credit stays closed.
    modValidation::EhepartnerLock();
    EXPECT_EQ(Zustand(QStringLiteral("AEAB")), QStringLiteral("1"));
    for (const char* f : {"AVAB", "AVABEheg", "ERH_PAB", "kEinkEheg", "hEinkEheg", "EinkEheg"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("0")) << f;
}

TEST_F(FamilieTest, AChildCountsByItsOwnKeyNotByWhereItsValueIsStored)
{
    // A value left under the key of a child that is no longer in the tree is stored first; the
    // one child of the tree draws nothing.
    Ef().FBBezug.SetValue(Variant(QStringLiteral("1")), Variant(QStringLiteral("|2")));
    Eingabe(QStringLiteral("NameKind"), {1}, QStringLiteral("Anna"));
    Ef().FBBezug.SetValue(Variant(QStringLiteral("0")), Variant(QStringLiteral("|1")));
    Ef().ZBinAllein = true;
    modValidation::EhepartnerLock();
    EXPECT_EQ(Zustand(QStringLiteral("AEAB")), QStringLiteral("0"));
}

// Three children with their allowance boxes, the middle one deleted.
struct Mitte {
    // Allowance value for children 1 to 3, in order.
    std::array<const char*, 3> fbBezug;
    const char* aeab;
};

class FamilieMitte : public FamilieTest, public ::testing::WithParamInterface<Mitte> {};

// The cases: only the third child draws, giving "1"; only the first draws, giving "1"; only the
// deleted middle child draws, giving "0". The deleted child's value no longer counts, and the
// children left keep their original keys |1 and |3.
TEST_P(FamilieMitte, AfterTheMiddleChildIsDeletedTheOthersCountAndItsValueDoesNot)
{
    for (int i = 1; i <= 3; ++i) {
        Eingabe(QStringLiteral("NameKind"), {i}, QStringLiteral("Kind %1").arg(i));
        Ef().FBBezug.SetValue(Variant(QString::fromLatin1(GetParam().fbBezug[static_cast<std::size_t>(i - 1)])),
                              Variant(QStringLiteral("|%1").arg(i)));
    }
    // Deleting the mask Kind|2 removes the second instance.
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Kind|2"));
    // The ASSERT stops the test unless exactly two child keys remain, since otherwise the AEAB
    // check would not test a deletion.
    ASSERT_EQ(Ef().NameKind.GetMaskKeys().Count(), 2);
    Ef().ZBinAllein = true;
    Ef().Eheg = false;
    modValidation::EhepartnerLock();
    EXPECT_EQ(Zustand(QStringLiteral("AEAB")), QString::fromLatin1(GetParam().aeab));
}

INSTANTIATE_TEST_SUITE_P(Faelle, FamilieMitte,
                         ::testing::Values(Mitte{{"0", "0", "1"}, "1"}, Mitte{{"1", "0", "0"}, "1"},
                                           Mitte{{"0", "1", "0"}, "0"}));

// Eheg without ZBinAllein opens the spouse's income options and ERH_PAB but keeps EinkEheg and all
// three credits closed.
TEST_F(FamilieTest, WithoutTheSoleEarnerSwitchTheSpouseOpensOnlyItsIncomeOptions)
{
    Ef().Eheg = true;
    modValidation::EhepartnerLock();
    for (const char* f : {"kEinkEheg", "hEinkEheg", "ERH_PAB"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
    for (const char* f : {"EinkEheg", "AVAB", "AVABEheg", "AEAB"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("0")) << f;
}

TEST_F(FamilieTest, TheMultiChildSupplementNeedsThreeChildrenWithAllowanceMonths)
{
    // Children 1 and 2 get January to December, and child 3 gets no months at first.
    for (int i = 1; i <= 3; ++i) {
        Eingabe(QStringLiteral("NameKind"), {i}, QStringLiteral("Kind %1").arg(i));
        if (i < 3) {
            Ef().FBVon.SetValue(Variant(QStringLiteral("J\u00e4nner")), Variant(QStringLiteral("|%1").arg(i)));
            Ef().FBBis.SetValue(Variant(QStringLiteral("Dezember")), Variant(QStringLiteral("|%1").arg(i)));
        }
    }
    // The chained assignment ticks all three boxes, so the lock's clearing of each one is visible.
    Ef().SA3Kind = Ef().MehrkindzuB = Ef().MehrkindzuE = true;
    // With only two children holding allowance months, the lock unticks and closes all three
    // boxes.
    modValidation::MehrkindzuschlagLock();
    EXPECT_FALSE(Ef().SA3Kind || Ef().MehrkindzuB || Ef().MehrkindzuE);
    for (const char* f : {"SA3Kind", "MehrkindzuB", "MehrkindzuE"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("0")) << f;

    Ef().FBVon.SetValue(Variant(QStringLiteral("J\u00e4nner")), Variant(QStringLiteral("|3")));
    // Giving the third child January to March is enough to open SA3Kind and MehrkindzuB.
    Ef().FBBis.SetValue(Variant(QStringLiteral("M\u00e4rz")), Variant(QStringLiteral("|3")));
    modValidation::MehrkindzuschlagLock();
    EXPECT_EQ(Zustand(QStringLiteral("SA3Kind")), QStringLiteral("1"));
    EXPECT_EQ(Zustand(QStringLiteral("MehrkindzuB")), QStringLiteral("1"));
    // MehrkindzuE opens only on a later run of the lock, after MehrkindzuB itself has been ticked.
    EXPECT_EQ(Zustand(QStringLiteral("MehrkindzuE")), QStringLiteral("0")) << "only once the supplement is claimed";
    Ef().MehrkindzuB = true;
    modValidation::MehrkindzuschlagLock();
    EXPECT_EQ(Zustand(QStringLiteral("MehrkindzuE")), QStringLiteral("1"));
}

TEST_F(FamilieTest, TheSupplementsDetailsGoOnlyWhenTheSupplementIsUnticked)
{
    Ef().MehrkindzuB = true;
    // Making MehrkindzuE visible puts the mask AngabenMKZ into the tree, as the ASSERT checks
    // before the rule runs.
    modMaske::Maskensichtbarkeit(QStringLiteral("MehrkindzuE"), true);
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("AngabenMKZ")));
    // While MehrkindzuB is ticked, the rule keeps both the mask and MehrkindzuE open; unticking it
    // removes the mask and closes the field.
    modValidation::ValidateField(QStringLiteral("MehrkindzuB"));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("AngabenMKZ")));
    EXPECT_EQ(Zustand(QStringLiteral("MehrkindzuE")), QStringLiteral("1"));
    Ef().MehrkindzuB = false;
    modValidation::ValidateField(QStringLiteral("MehrkindzuB"));
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("AngabenMKZ")));
    EXPECT_EQ(Zustand(QStringLiteral("MehrkindzuE")), QStringLiteral("0"));
}

TEST_F(FamilieTest, WithoutASpouseTheSpousesDisabilityGoesWithItsMasks)
{
    Ef().HabeEheBehinderung = true;
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEheBehinderung"), true);
    // Eheg is not set in this test, so the rule unticks and closes HabeEheBehinderung, removes the
    // mask EheBehinderu, and closes NameEheg.
    modValidation::ValidateField(QStringLiteral("Eheg"));
    EXPECT_FALSE(Ef().HabeEheBehinderung);
    EXPECT_EQ(Zustand(QStringLiteral("HabeEheBehinderung")), QStringLiteral("0"));
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("EheBehinderu")));
    EXPECT_EQ(Zustand(QStringLiteral("NameEheg")), QStringLiteral("0"));
    Ef().Eheg = true;
    // Ticking Eheg reopens the two fields, but the cleared disability tick is not restored.
    modValidation::ValidateField(QStringLiteral("Eheg"));
    EXPECT_EQ(Zustand(QStringLiteral("HabeEheBehinderung")), QStringLiteral("1"));
    EXPECT_EQ(Zustand(QStringLiteral("NameEheg")), QStringLiteral("1"));
    EXPECT_FALSE(Ef().HabeEheBehinderung);
}

TEST_F(FamilieTest, TheCreditOptionsExcludeEachOther)
{
    // All three of the other credit options are ticked first, so ticking AVABEheg must clear each
    // one.
    Ef().AVAB = Ef().AEAB = Ef().ERH_PAB = true;
    Ef().AVABEheg = true;
    modValidation::ValidateField(QStringLiteral("AVABEheg"));
    EXPECT_TRUE(Ef().AVABEheg);
    EXPECT_FALSE(Ef().AVAB || Ef().AEAB || Ef().ERH_PAB);
    // MehrkindzuB is unticked here before AEAB is ticked.
    Ef().MehrkindzuB = false;
    Ef().AEAB = true;
    // Ticking AEAB clears AVABEheg and opens UnbStpflEK2; unticking AEAB closes it again.
    modValidation::ValidateField(QStringLiteral("AEAB"));
    EXPECT_FALSE(Ef().AVABEheg);
    EXPECT_EQ(Zustand(QStringLiteral("UnbStpflEK2")), QStringLiteral("1"));
    Ef().AEAB = false;
    modValidation::ValidateField(QStringLiteral("AEAB"));
    EXPECT_EQ(Zustand(QStringLiteral("UnbStpflEK2")), QStringLiteral("0"));
}

TEST_F(FamilieTest, AChangedNationalityTakesBackTheOptionOfUnlimitedLiability)
{
    Ef().OptionStPflichtUnbeschr = true;
    Ef().PersStaatanderer = true;
    Ef().PersStaatA = true;
    // A different nationality takes back the unlimited-liability option, unticks PersStaatA, and
    // opens the text field for the nationality.
    modValidation::ValidateField(QStringLiteral("PersStaatanderer"));
    EXPECT_FALSE(Ef().OptionStPflichtUnbeschr);
    EXPECT_FALSE(Ef().PersStaatA);
    EXPECT_EQ(Zustand(QStringLiteral("PersStaatandererAngabe")), QStringLiteral("1"));
    Ef().PersStaatA = true;
    // PersStaatA in turn unticks PersStaatanderer and keeps the option closed.
    modValidation::ValidateField(QStringLiteral("PersStaatA"));
    EXPECT_FALSE(Ef().PersStaatanderer);
    EXPECT_EQ(Zustand(QStringLiteral("OptionStPflichtUnbeschr")), QStringLiteral("0"));
}

// One value of famstand and the state expected for famstandseit.
struct Stand {
    const char* wert;
    const char* seit;
};

class FamilieStand : public FamilieTest, public ::testing::WithParamInterface<Stand> {};

// famstandseit closes only for exactly "Ledig" or an empty value. The comparison counts letter
// case and blanks, so "ledig" and "Ledig " open it.
TEST_P(FamilieStand, TheDateOfTheMaritalStatusIsOpenUnlessSingleOrEmpty)
{
    Ef().famstand = Variant(QString::fromUtf8(GetParam().wert));
    modValidation::ValidateField(QStringLiteral("famstand"));
    EXPECT_EQ(Zustand(QStringLiteral("famstandseit")), QString::fromLatin1(GetParam().seit)) << GetParam().wert;
}

INSTANTIATE_TEST_SUITE_P(Werte, FamilieStand,
                         ::testing::Values(Stand{"Ledig", "0"}, Stand{"", "0"}, Stand{"Verheiratet", "1"},
                                           Stand{"ledig", "1"}, Stand{"Ledig ", "1"}));

}  // namespace
