// The form-logic predicates: the turnover against the small-business limits of the tax year, the
// children with family allowance, and the conversion V2D.

#include "FakeMasks.h"
#include "FieldsByName.h"
#include "clsEingabefelder.h"
#include "clsSAF.h"
#include "modDaten.h"
#include "modKonstante.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

using vb::Variant;

namespace {

// A registry whose total turnover is given by the test, so that the predicates are tried on
// exactly the value the annual VAT return's total would have.
class RegistryMitUmsatz : public clsEingabefelder {
public:
    // When set, this value replaces the registry's own ZZZ_USumBem total. The name is matched
    // without regard to case, and every other read goes to the real registry.
    std::optional<Variant> umsatz;

    Variant GetByName(QStringView name, byname::Args args) override
    {
        if (umsatz && name.compare(u"ZZZ_USumBem", Qt::CaseInsensitive) == 0)
            return *umsatz;
        return clsEingabefelder::GetByName(name, args);
    }
};

class SAFTest : public ::testing::Test {
protected:
    // The registry and the fake masks are installed as the engine's globals. TearDown resets the
    // engine again after each test, so the next test starts from a clean state.
    void SetUp() override
    {
        modDaten::Reset();
        reg = std::make_unique<RegistryMitUmsatz>();
        modDaten::Eingabefelder = reg.get();
        modDaten::Masken = &masks;
    }
    void TearDown() override { modDaten::Reset(); }

    // The child mask with its instances |1 … |n in the tree.
    void Kinder(int n)
    {
        masks.AddRepeatableMask(QStringLiteral("Kind"), {QStringLiteral("FBVon"), QStringLiteral("FBBis")}, n);
    }

    std::unique_ptr<RegistryMitUmsatz> reg;
    FakeMasks masks;
    clsSAF saf;
};

// ---- turnover ---------------------------------------------------------------------------------

struct UmsatzCase {
    Variant umsatz;
    bool kleinerGleichRegelumsatz;
    bool bis15Prozent;
    const char* reason;
};

// GoogleTest uses this overload to show a parameter in failure messages: the turnover and the
// reason.
void PrintTo(const UmsatzCase& c, std::ostream* os)
{
    *os << vb::DebugText(c.umsatz).toStdString() << ": " << c.reason;
}

class UmsatzTest : public SAFTest, public ::testing::WithParamInterface<UmsatzCase> {};

// Both predicates read the same overridden turnover, so each row fixes the answer of both at one
// value.
TEST_P(UmsatzTest, ComparesWithTheLimitsOfTheTaxYear)
{
    const UmsatzCase& c = GetParam();
    reg->umsatz = c.umsatz;
    EXPECT_EQ(saf.UmsatzKleinerGleichRegelumsatz(*reg), c.kleinerGleichRegelumsatz);
    EXPECT_EQ(saf.UmsatzUeberschreitungKleinerGleich15Prozent(*reg), c.bis15Prozent);
}

// For 2014 the limit is 30.000 and 15 % above it is 30.000 × 1,15 = 34.500. Both bounds are
// inclusive. The second predicate is false below the limit and holds only from 30.000 to 34.500.
// "31.000,50" is read as 31000.5, and a text that is no number counts as 0.
INSTANTIATE_TEST_SUITE_P(Limits2014, UmsatzTest, ::testing::ValuesIn(std::vector<UmsatzCase>{
    {Variant(), true, false, "no turnover"},
    {Variant(0.0), true, false, "turnover 0"},
    {Variant(22000.0), true, false, "the 2002 limit is no limit in 2014"},
    {Variant(28000.0), true, false, "below the limit of 30.000"},
    {Variant(29999.99), true, false, "one cent below the limit"},
    {Variant(30000.0), true, true, "at the limit both hold"},
    {Variant(30000.01), false, true, "past the limit, within 15 %"},
    {Variant(34500.0), false, true, "the raised limit is included"},
    {Variant(34500.01), false, false, "past the raised limit"},
    {Variant(QStringLiteral("31.000,50")), false, true, "a text in the regional format"},
    {Variant(QStringLiteral("viel")), true, false, "a text that is no number counts 0"},
}));

TEST_F(SAFTest, TheLimitsFollowTheEnginesTaxYear)
{
    // With the 2005 limit of 22.000, a turnover of 25.000 exceeds it, but it stays within 22.000 ×
    // 1,15 = 25.300.
    modKonstante::InitFuerSteuerjahr(2005);
    reg->umsatz = Variant(25000.0);
    EXPECT_FALSE(saf.UmsatzKleinerGleichRegelumsatz(*reg)) << "22.000 was the limit of 2005";
    EXPECT_TRUE(saf.UmsatzUeberschreitungKleinerGleich15Prozent(*reg));
}

// Without an override the turnover comes from the registry's total. With only U022 set, that total
// is 31.000, which is above 30.000 and not above 34.500.
TEST_F(SAFTest, TheTurnoverIsTheAnnualReturnsTotal)
{
    // The total of the bases: here only the base at 20 %.
    testsupport::StoreByName(reg.get(), QStringLiteral("U022"), Variant(31000.0));
    EXPECT_FALSE(saf.UmsatzKleinerGleichRegelumsatz(*reg));
    EXPECT_TRUE(saf.UmsatzUeberschreitungKleinerGleich15Prozent(*reg));
}

TEST_F(SAFTest, V2DReadsAnObjectThroughItsValue)
{
    // V2D on an object reads the object's value. Here the USumBem field yields the overridden
    // "12,5", which converts to 12.5.
    reg->umsatz = Variant(QStringLiteral("12,5"));
    EXPECT_EQ(clsSAF::V2D(Variant::Object(&reg->USumBem)), 12.5);
}

TEST_F(SAFTest, WithoutARegistryThePredicateFailsToItsCaller)
{
    // With no registry installed, fetching the current registry is expected to throw VbError to
    // the caller rather than yield a default.
    modDaten::Eingabefelder = nullptr;
    EXPECT_THROW(saf.UmsatzKleinerGleichRegelumsatz(modDaten::AktuelleEingabefelder()), vb::VbError);
}

// ---- children ---------------------------------------------------------------------------------

struct KindWerte {
    const char* key;
    Variant von;
    Variant bis;
};

struct KinderCase {
    int instanzen;
    std::vector<KindWerte> werte;
    bool expected;
    const char* reason;
};

void PrintTo(const KinderCase& c, std::ostream* os)
{
    *os << c.reason;
}

class KinderTest : public SAFTest, public ::testing::WithParamInterface<KinderCase> {};

// Month values are stored per instance key. Keys absent from the tree, such as |3 when only two
// instances exist, must not count.
TEST_P(KinderTest, CountsChildrenWithBothMonths)
{
    const KinderCase& c = GetParam();
    Kinder(c.instanzen);
    for (const KindWerte& w : c.werte) {
        const Variant key(QString::fromUtf8(w.key));
        reg->FBVon.SetValue(w.von, key);
        reg->FBBis.SetValue(w.bis, key);
    }
    EXPECT_EQ(saf.GenugKinderUndFBfuerMehrkindzuschlag(*reg), c.expected);
}

const Variant kJaenner(QStringLiteral("Jänner"));
const Variant kDezember(QStringLiteral("Dezember"));
const Variant kLeer{QString()};

// The cases expect true only when at least three instances in the tree each have both months
// non-empty.
INSTANTIATE_TEST_SUITE_P(Children, KinderTest, ::testing::ValuesIn(std::vector<KinderCase>{
    {3, {{"|1", kJaenner, kDezember}, {"|2", kJaenner, kDezember}, {"|3", kJaenner, kDezember}}, true,
     "three children with both months"},
    {2, {{"|1", kJaenner, kDezember}, {"|2", kJaenner, kDezember}}, false, "two are not enough"},
    {3, {{"|1", kJaenner, kDezember}, {"|2", kJaenner, kDezember}, {"|3", kJaenner, Variant()}}, false,
     "a child with only the first month does not count"},
    {3, {{"|1", kJaenner, kDezember}, {"|2", kJaenner, kDezember}, {"|3", kLeer, kDezember}}, false,
     "an empty text is no month"},
    {2, {{"|1", kJaenner, kDezember}, {"|2", kJaenner, kDezember}, {"|3", kJaenner, kDezember}}, false,
     "values of a child no longer in the tree do not count"},
    {4, {{"|1", kJaenner, kDezember}, {"|2", kJaenner, kDezember}, {"|4", kJaenner, kDezember}}, true,
     "the children that count need not be consecutive"},
    {0, {}, false, "no child mask instance"},
}));

// Instance |3 exists in the tree but has no stored months, so reading them logs a miss and the
// child is not counted. Two children are not enough.
TEST_F(SAFTest, AChildWithoutStoredMonthsIsLoggedAndNotCounted)
{
    Kinder(3);
    for (const char* k : {"|1", "|2"}) {
        reg->FBVon.SetValue(kJaenner, Variant(QString::fromUtf8(k)));
        reg->FBBis.SetValue(kDezember, Variant(QString::fromUtf8(k)));
    }
    EXPECT_FALSE(saf.GenugKinderUndFBfuerMehrkindzuschlag(*reg));
    EXPECT_FALSE(modDaten::ErrorLog.Entries().isEmpty()) << "the miss of |3 is logged by the field";
}

TEST_F(SAFTest, TheIncomeQuestionIsAlwaysNo)
{
    EXPECT_FALSE(saf.EinkommenKeinerGleichGrenzeMehrKindZuschl());
}

// ---- V2D --------------------------------------------------------------------------------------

struct V2DCase {
    Variant value;
    double expected;
    const char* reason;
};

void PrintTo(const V2DCase& c, std::ostream* os)
{
    *os << vb::DebugText(c.value).toStdString() << ": " << c.reason;
}

class V2DTest : public ::testing::TestWithParam<V2DCase> {};

// V2D never throws: texts that are no number, Empty and Null give 0, and True gives -1.
TEST_P(V2DTest, NeverFails)
{
    EXPECT_EQ(clsSAF::V2D(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, V2DTest, ::testing::ValuesIn(std::vector<V2DCase>{
    {Variant(QStringLiteral("1.234,5")), 1234.5, "regional format"},
    {Variant(QStringLiteral("kein Betrag")), 0, "a text that is no number"},
    {Variant(QString()), 0, "the empty text"},
    {Variant(), 0, "Empty"},
    {Variant::Null(), 0, "Null"},
    {Variant(0.0), 0, "the number 0, through the conversion"},
    {Variant(true), -1, "True"},
    {Variant::Integer(42), 42, "an integer"},
}));

}  // namespace
