// Personal data: the taxpayer's title and first name with the partner edition's additions, the
// month counts of a child and the amount of an extraordinary burden.

#include "Conversion.h"
#include "RegistryFixture.h"

#include <memory>

using vb::Variant;

// Adds nothing to RegistryTest: each test starts on a fresh, empty registry reached by name.
class PersonalTest : public RegistryTest {};

// --- taxpayer ---------------------------------------------------------------------------------

TEST_F(PersonalTest, TitleAndFirstNameRunTogetherWithThePartnerEditionsAddition)
{
    // The own value goes into both the title and the first name, and the addition into both Kep_
    // fields, so one row checks both getters.
    struct Case {
        Variant own;
        Variant addition;
        Variant expected;
        const char* why;
    };
    // The result is own followed by addition with nothing between them. Empty acts as the empty
    // text, so two Empty values give an empty QString rather than Empty. Null also acts as the
    // empty text, and the result is Null only when both values are Null.
    const Case cases[] = {
        {Variant(S("Dr.")), Variant(), Variant(S("Dr.")), "no addition"},
        {Variant(), Variant(S("Dr.")), Variant(S("Dr.")), "only the addition"},
        {Variant(S("Mag.")), Variant(S("Dr.")), Variant(S("Mag.Dr.")), "no separator"},
        {Variant(), Variant(), Variant(QString()), "both empty: the empty text"},
        {Variant::Null(), Variant(S("Dr.")), Variant(S("Dr.")), "Null counts as the empty text"},
        {Variant::Null(), Variant::Null(), Variant::Null(), "Null only when both are Null"},
    };
    for (const Case& c : cases) {
        reg->TitelStpfl = c.own;
        reg->Kep_TitelStpfl = c.addition;
        reg->Vornamestpfl = c.own;
        reg->Kep_Vornamestpfl = c.addition;
        EXPECT_EQ(reg->ZZZ_TitelStpfl(), c.expected) << c.why;
        EXPECT_EQ(reg->ZZZ_Vornamestpfl(), c.expected) << c.why;
    }
}

TEST_F(PersonalTest, TitleLetStoresTheTaxpayersEntryAlone)
{
    // The addition is stored first and Changed is then cleared, so the flag checked next reflects
    // only the taxpayer's own store.
    Set(S("Kep_Vornamestpfl"), Variant(S(" (KEP)")));
    reg->Changed = false;
    Set(S("Vornamestpfl"), Variant(S("Anna")));
    EXPECT_TRUE(reg->Changed);
    EXPECT_EQ(reg->Vornamestpfl, Variant(S("Anna")));   // the member holds the entry alone
    // A read joins the stored "Anna" with the addition " (KEP)".
    EXPECT_EQ(Get(S("Vornamestpfl")), Variant(S("Anna (KEP)")));

    reg->Changed = false;
    Set(S("TitelStpfl"), Variant(S("Dr.")));
    EXPECT_TRUE(reg->Changed);
    EXPECT_EQ(reg->TitelStpfl, Variant(S("Dr.")));
    // Storing the title leaves the addition Empty, and the read gives back "Dr." alone.
    EXPECT_EQ(reg->Kep_TitelStpfl, Variant());
    EXPECT_EQ(Get(S("TitelStpfl")), Variant(S("Dr.")));
}

TEST_F(PersonalTest, TheAdditionComesFromTheRegistryOfTheOpenClient)
{
    // The own title comes from reg, while the addition comes from the current registry: "Mag." +
    // "Dr.", with reg's own "-eigen" ignored.
    reg->TitelStpfl = Variant(S("Mag."));
    reg->Kep_TitelStpfl = Variant(S("-eigen"));
    auto open = std::make_unique<clsEingabefelder>();
    open->Kep_TitelStpfl = Variant(S("Dr."));
    modDaten::Eingabefelder = open.get();
    EXPECT_EQ(reg->ZZZ_TitelStpfl(), Variant(S("Mag.Dr.")));
    // Restored so that modDaten::Eingabefelder does not point at the object open frees when the
    // test ends.
    modDaten::Eingabefelder = reg.get();
}

// --- children ---------------------------------------------------------------------------------

TEST_F(PersonalTest, MonthCountsOfAChild)
{
    // The first and last month names stored for one child and the count expected for each pair.
    struct Case {
        Variant from;
        Variant until;
        int months;
        const char* why;
    };
    // The count is last − first + 1 when that is positive, and 0 otherwise: March to June is 6 − 3
    // + 1 = 4, and June back to March is 0. A missing month gives 0. "Januar" is not a recognised
    // name and counts as month 0, so with March the count is 3 − 0 + 1 = 4.
    const Case cases[] = {
        {Variant(S("März")), Variant(S("Juni")), 4, "both months count"},
        {Variant(S("Jänner")), Variant(S("Dezember")), 12, "the whole year"},
        {Variant(S("Juni")), Variant(S("Juni")), 1, "a single month"},
        {Variant(S("Juni")), Variant(S("März")), 0, "the last before the first"},
        {Variant(S("Juni")), Variant(S("Mai")), 0, "one month back gives 0, not -0"},
        {Variant(S("März")), Variant(), 0, "no last month"},
        {Variant(), Variant(S("März")), 0, "no first month"},
        {Variant(S("Januar")), Variant(S("März")), 4, "a text that is no month name counts as month 0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString key = QStringLiteral("|%1").arg(++n);
        // Empty months are not stored at all, so the field stays as if never entered.
        if (!c.from.isEmpty()) {
            Set(S("AlimVon"), key, c.from);
            Set(S("FBVon"), key, c.from);
        }
        if (!c.until.isEmpty()) {
            Set(S("AlimBis"), key, c.until);
            Set(S("FBBis"), key, c.until);
        }
        // Both counts are 16-bit whole-number Variants, while the combined count is a Double sum
        // of the two; with both pairs set alike that sum is 2.0 × months.
        const Variant expected = Variant::Integer(static_cast<std::int16_t>(c.months));
        EXPECT_EQ(Get(S("KindAlimMonate"), key), expected) << c.why;
        EXPECT_EQ(Get(S("KindFBMonate"), key), expected) << c.why;
        EXPECT_EQ(Get(S("KindFBAlimMonate"), key), Variant(2.0 * c.months)) << c.why;
    }
}

TEST_F(PersonalTest, MonthCountsReadOnlyTheirOwnPairOfMonths)
{
    // Only the FB pair is set, so the Alim count is 0 and the combined count is 0 + 12 = 12.0.
    // Instance "|2" was never filled and gives 0.0, not Empty.
    Set(S("FBVon"), S("|1"), Variant(S("Jänner")));
    Set(S("FBBis"), S("|1"), Variant(S("Dezember")));
    EXPECT_EQ(Get(S("KindAlimMonate"), S("|1")), Variant::Integer(0));
    EXPECT_EQ(Get(S("KindFBMonate"), S("|1")), Variant::Integer(12));
    EXPECT_EQ(Get(S("KindFBAlimMonate"), S("|1")), Variant(12.0));
    // A child without any month.
    EXPECT_EQ(Get(S("KindFBAlimMonate"), S("|2")), Variant(0.0));
}

TEST_F(PersonalTest, MonthCountLetsChangeNothing)
{
    // Both count fields are computed, so the stores are dropped: Changed stays false and the FB
    // count is still 0.
    Set(S("KindAlimMonate"), S("|1"), Variant(5));
    Set(S("KindFBMonate"), S("|1"), Variant(5));
    EXPECT_FALSE(reg->Changed);
    EXPECT_EQ(Get(S("KindFBMonate"), S("|1")), Variant::Integer(0));
}

// --- extraordinary burdens --------------------------------------------------------------------

TEST_F(PersonalTest, BurdenAmount)
{
    // The expense and reimbursement stored for one instance and the AgBelAufw expected from them.
    struct Case {
        Variant expense;
        Variant refund;
        Variant expected;
        const char* why;
    };
    // AgBelAufw is AgBelErs − AgBelErErs. It is Empty only when neither is entered, so a
    // reimbursement alone gives −100 and an entered 0 gives 0.0. The texts are read as 1000.55 −
    // 0.5 = 1000.05.
    const Case cases[] = {
        {Variant(1000), Variant(250), Variant(750.0), "expense less reimbursement"},
        {Variant(), Variant(), Variant(), "neither entered"},
        {Variant(), Variant(100), Variant(-100.0), "only a reimbursement"},
        {Variant(0), Variant(), Variant(0.0), "an entered 0 is filled"},
        {Variant(S("1.000,55")), Variant(S("0,5")), Variant(1000.05), "regional texts, not rounded"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString key = QStringLiteral("|%1").arg(++n);
        if (!c.expense.isEmpty())
            Set(S("AgBelErs"), key, c.expense);
        if (!c.refund.isEmpty())
            Set(S("AgBelErErs"), key, c.refund);
        const Variant got = Get(S("AgBelAufw"), key);
        // Double results are compared with EXPECT_DOUBLE_EQ because 1000.55 − 0.5 need not equal
        // the literal 1000.05 bit for bit; the type check also covers the Empty row.
        if (c.expected.type() == vb::VarType::Double) {
            EXPECT_DOUBLE_EQ(vb::CDbl(got), c.expected.doubleValue()) << c.why;
        }
        EXPECT_EQ(got.type(), c.expected.type()) << c.why;
    }
}

TEST_F(PersonalTest, BurdenExpenseThatIsNoNumberIsLoggedAtEachRead)
{
    // "viel" counts 0, so 0 − 50 = −50. It is logged at each of the two reads, and the later store
    // into the computed AgBelAufw is ignored.
    Set(S("AgBelErs"), S("|1"), Variant(S("viel")));
    Set(S("AgBelErErs"), S("|1"), Variant(50));
    EXPECT_EQ(Get(S("AgBelAufw"), S("|1")), Variant(-50.0));
    EXPECT_EQ(Get(S("AgBelAufw"), S("|1")), Variant(-50.0));
    EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double: 0 - ")), 2);
    Set(S("AgBelAufw"), S("|1"), Variant(1));
    EXPECT_EQ(Get(S("AgBelAufw"), S("|1")), Variant(-50.0));
}
