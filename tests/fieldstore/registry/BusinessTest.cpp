// Business income: profits of the kinds, participation sums, per-business allowance and tax
// profit, the E1a sums, participation balances, the engine's income codes and the summary of
// the amounts payable.

#include "RegistryFixture.h"

#include "Conversion.h"
#include "modFormeln.h"

using ::testing::_;
using ::testing::HasSubstr;
using ::testing::InSequence;
using ::testing::Return;
using vb::Variant;

namespace {

// Checks how the registry turns a client's business entries into derived amounts: profits per
// kind, participation sums, tax profit and allowances, the E1a sums, substance-gain balances and
// the summary of amounts payable. The fixture builds on RegistryTest. It adds the repeatable masks
// "Betrieb" and "BetGesell" with a given number of instances and stores a participation's five
// values directly on the members. Each test reads and writes fields by name through Get and Set,
// or through the members themselves. Fields backed by the engine get their values from the mocked
// engine. The checks cover the returned Variant, the Changed flag and the lines written to the
// log.
const QString kLf = QStringLiteral("Beteiligungseinkünfte Land-/Forstwirtschaft");
const QString kSa = QStringLiteral("Beteiligungseinkünfte Freiberufler");
const QString kGw = QStringLiteral("Beteiligungseinkünfte Gewerbebetrieb");

// Counts the log lines that contain the text at least once, not the number of times it occurs, so
// a line that repeats a message still counts 1.
int LinesContaining(const QStringList& log, const QString& text)
{
    int n = 0;
    for (const QString& line : log)
        n += line.contains(text) ? 1 : 0;
    return n;
}

class BusinessTest : public RegistryTest {
protected:
    // A new client: a fresh registry and no masks, for the next row of a table.
    void Fresh()
    {
        // Both the mask records and the tree are emptied before SetUp runs again, so instances
        // added by the previous table row cannot leak into the next one.
        masks.records.clear();
        masks.tree.clear();
        SetUp();
    }
    // The businesses |1 and |2 with the E1a and allowance boxes on their mask.
    void AddBusinesses()
    {
        // Two instances of the mask, keyed "|1" and "|2" as the tests use them, so every test can
        // check that the second business never enters the first one's sums.
        AddRepeatableMask(QStringLiteral("Betrieb"),
                          {QStringLiteral("BetriebName"), QStringLiteral("KZ9221"), QStringLiteral("KZ9221Automat"),
                           QStringLiteral("FBGewSumme"), QStringLiteral("BAUebertrag")},
                          2);
    }
    void AddParticipations(int n)
    {
        // The five participation values named here are the ones Participation writes, and a case
        // counts only if its key is an instance in the tree.
        AddRepeatableMask(QStringLiteral("BetGesell"),
                          {QStringLiteral("BetEinkGe"), QStringLiteral("BetEKArt"), QStringLiteral("BetEKBV"),
                           QStringLiteral("KAPVM_B"), QStringLiteral("GRUND_B")},
                          n);
    }
    void Participation(const QString& key, const QString& art, const Variant& bv, const Variant& share,
                       const Variant& kapvm = Variant(), const Variant& grund = Variant())
    {
        // Stored as the members hold them, so that an empty text stays an empty text.
        const Variant k(key);
        // Each value goes to the member for key k through SetValue, so the Set path by name and
        // its side effects are not involved.
        reg->BetEKArt.SetValue(Variant(art), k);
        reg->BetEKBV.SetValue(bv, k);
        reg->BetEinkGe.SetValue(share, k);
        reg->KAPVM_B.SetValue(kapvm, k);
        reg->GRUND_B.SetValue(grund, k);
    }
};

// ---- profits of the business kinds, two thirds of positive income ---------------------------

TEST_F(BusinessTest, ProfitOfEachKindIsTheEnginesProfitWithoutParticipations)
{
    const struct {
        const char* field;
        const char* code;
        double profit;
    } cases[] = {
        {"EinkLfEASumme", "LF", 12345.678},   // not rounded here
        {"EinkSaEASumme", "SA", -500.0},      // a loss passes unchanged
        {"EinkGwEASumme", "GW", 0.0},         // 0 stays a number
    };
    for (const auto& c : cases) {
        // The engine is asked for the kind's profit with the flags true and false, and exactly
        // once per case, so reading the field must not cache an older result.
        EXPECT_CALL(engine, BerechneGewinn(QString::fromLatin1(c.code), true, false)).WillOnce(Return(c.profit));
        EXPECT_EQ(Get(QString::fromLatin1(c.field)), Variant(c.profit)) << c.field;
        // Computed: a write is dropped and leaves the flag alone.
        Set(QString::fromLatin1(c.field), Variant(1.0));
        // Changed stays false because the dropped write is the only write in the loop, and no
        // earlier Set has marked the registry.
        EXPECT_FALSE(reg->Changed) << c.field;
    }
}

TEST_F(BusinessTest, SumPosEink23IsTwoThirdsRoundedToCents)
{
    const struct {
        Variant input;
        Variant expected;
        const char* why;
    } cases[] = {
        {Variant(1000.0), Variant(666.67), "two thirds, rounded"},
        {Variant(-300.0), Variant(-200.0), "a negative amount keeps its sign"},
        {Variant(QStringLiteral("1.000,50")), Variant(667.0), "regional number text"},
        {Variant(0.01), Variant(0.01), "0,00666… rounds up to a cent"},
        {Variant(0.0), Variant(), "0 gives no value"},
        {Variant(), Variant(), "empty gives no value"},
        {Variant(QStringLiteral("abc")), Variant(), "no number gives no value"},
    };
    for (const auto& c : cases) {
        // SumPosEink is set directly, and SumPosEink23 is read back by name. For example, 1000 * 2
        // / 3 = 666.666… becomes 666.67, and "1.000,50" is read as 1000.5, which gives 667.0.
        reg->SumPosEink = c.input;
        EXPECT_EQ(Get(QStringLiteral("SumPosEink23")), c.expected) << c.why;
    }
    // Across all seven cases exactly one conversion error is logged. "abc" is the only input that
    // is neither empty nor a number, so 0 and an empty value give no value without logging
    // anything.
    EXPECT_EQ(LinesContaining(Log(), QStringLiteral("Error in clsEingabefelder.Variant2Double: ")), 1);
}

// ---- participations and co-ownerships outside business property ---------------------------

TEST_F(BusinessTest, NoParticipationGivesZeroInEverySum)
{
    // With no BetGesell or VermMit instances, each of the four sums is the number 0.0 rather than
    // an empty Variant.
    EXPECT_EQ(reg->EinkLfGe_NotBV_NumericMaskSum(), 0.0);
    EXPECT_EQ(reg->EinkSaGe_NotBV_NumericMaskSum(), 0.0);
    EXPECT_EQ(reg->EinkGwGe_NotBV_NumericMaskSum(), 0.0);
    EXPECT_EQ(reg->EinkVvMit_NotBV_NumericMaskSum(), 0.0);
}

TEST_F(BusinessTest, ParticipationSumsTakeShareLessDeductionsPerKind)
{
    const struct {
        QString art;
        Variant bv;
        Variant share;
        Variant kapvm;
        Variant grund;
        double lf, sa, gw;
        const char* why;
    } cases[] = {
        {kGw, Variant(), Variant(1000.0), Variant(100.0), Variant(50.0), 0, 0, 850, "trade: share less both deductions"},
        {kLf, Variant(QStringLiteral("0")), Variant(QStringLiteral("2.000,50")), Variant(), Variant(), 2000.5, 0, 0,
         "flag 0 counts; numeric text"},
        {kSa, Variant(), Variant(), Variant(100.0), Variant(), 0, -100, 0,
         "nothing stored as share: the deduction still counts"},
        {kGw, Variant(QStringLiteral("1")), Variant(1000.0), Variant(), Variant(), 0, 0, 0, "business property"},
        {kGw, Variant(1), Variant(1000.0), Variant(), Variant(), 0, 0, 0,
         "business property ticked on the mask (the number 1)"},
        {QStringLiteral("beteiligungseinkünfte land-/forstwirtschaft"), Variant(), Variant(1000.0), Variant(),
         Variant(), 0, 0, 0, "kind text in other letter case"},
        {kLf, Variant(), Variant(QStringLiteral("abc")), Variant(100.0), Variant(), 0, 0, 0, "share no number"},
        {kLf, Variant(), Variant(QString()), Variant(100.0), Variant(), 0, 0, 0, "share the empty text"},
        {kGw, Variant(), Variant(1000.0), Variant(QStringLiteral("abc")), Variant(QString()), 0, 0, 1000,
         "deductions that are no number count 0"},
    };
    // Every row gets a fresh registry with one participation "|1". The three kind sums are then
    // compared, so a row must add only to the sum its kind text matches exactly, case included.
    for (const auto& c : cases) {
        Fresh();
        AddParticipations(1);
        Participation(QStringLiteral("|1"), c.art, c.bv, c.share, c.kapvm, c.grund);
        // Row one traced: 1000 − 100 − 50 = 850 goes to the trade sum only. A share that is no
        // number, or the empty text, drops the whole row, deduction included. A share that is
        // simply not set still lets its deduction count as −100.
        EXPECT_EQ(reg->EinkLfGe_NotBV_NumericMaskSum(), c.lf) << c.why;
        EXPECT_EQ(reg->EinkSaGe_NotBV_NumericMaskSum(), c.sa) << c.why;
        EXPECT_EQ(reg->EinkGwGe_NotBV_NumericMaskSum(), c.gw) << c.why;
    }
}

TEST_F(BusinessTest, ParticipationSumsAddTheInstancesInTheTreeOnly)
{
    // Two instances are in the tree, which gives (1000 − 100 − 50) + 200 = 1050. The 5000 stored
    // under "|9" is ignored because that key has no instance.
    AddParticipations(2);
    Participation(QStringLiteral("|1"), kGw, Variant(), Variant(1000.0), Variant(100.0), Variant(50.0));
    Participation(QStringLiteral("|2"), kGw, Variant(), Variant(200.0));
    // Left behind by a removed participation: not in the tree, not counted.
    Participation(QStringLiteral("|9"), kGw, Variant(), Variant(5000.0));
    EXPECT_EQ(reg->EinkGwGe_NotBV_NumericMaskSum(), 1050.0);
}

TEST_F(BusinessTest, CoOwnershipsOutsideBusinessPropertyAddTheirRentalShare)
{
    // Four co-ownership instances. The rental shares of those not flagged as business property are
    // added: 500 + (−20.5) = 479.5. "|2" has the flag "1", and the text "abc" in "|4" is skipped.
    AddRepeatableMask(QStringLiteral("VermMit"), {QStringLiteral("EinkVvMit"), QStringLiteral("BetBVVv")}, 4);
    Set(QStringLiteral("EinkVvMit"), QStringLiteral("|1"), Variant(500.0));   // flag empty: counts
    Set(QStringLiteral("EinkVvMit"), QStringLiteral("|2"), Variant(300.0));
    Set(QStringLiteral("BetBVVv"), QStringLiteral("|2"), Variant(QStringLiteral("1")));   // business property
    Set(QStringLiteral("EinkVvMit"), QStringLiteral("|3"), Variant(QStringLiteral("-20,5")));
    Set(QStringLiteral("BetBVVv"), QStringLiteral("|3"), Variant(QStringLiteral("0")));
    Set(QStringLiteral("EinkVvMit"), QStringLiteral("|4"), Variant(QStringLiteral("abc")));   // skipped
    EXPECT_EQ(reg->EinkVvMit_NotBV_NumericMaskSum(), 479.5);
}

// ---- tax profit, allowances, boxes 9221 to 9234 ----------------------------------------------

TEST_F(BusinessTest, GewinnStRIsProfitLessAllowancePlusAClaimedAllowance)
{
    const struct {
        Variant kz9221;
        double expected;
        const char* why;
    } cases[] = {
        {Variant(), 19000, "no claim"},
        {Variant(0.0), 19000, "claim 0"},
        {Variant(-100.0), 19000, "a negative claim is not added"},
        {Variant(500.0), 19500, "claim added"},
        {Variant(QStringLiteral("500")), 19500, "claim as text added as its number"},
        {Variant(QStringLiteral("abc")), 19000, "a claim that is no number counts 0"},
    };
    // The same business "|2" is reused for every row, so each row's Set of KZ9221 overwrites the
    // claim of the row before.
    AddBusinesses();
    for (const auto& c : cases) {
        Set(QStringLiteral("KZ9221"), QStringLiteral("|2"), c.kz9221);
        // Declared inside the loop body, so each row gets its own sequence. The allowance must be
        // asked before the profit, and the sequence ends with the row.
        InSequence order;   // the allowance is asked first, in either branch
        EXPECT_CALL(engine, BerechneGrundFB(QStringLiteral("|2"))).WillOnce(Return(Variant(1000.0)));
        EXPECT_CALL(engine, Gewinn(QStringLiteral("|2"))).WillOnce(Return(20000.0));
        // Traced: 20000 profit − 1000 allowance = 19000, plus the claim only when it is a positive
        // number, so 500 or "500" gives 19500.
        EXPECT_EQ(Get(QStringLiteral("GewinnStR"), QStringLiteral("|2")), Variant(c.expected)) << c.why;
    }
}

TEST_F(BusinessTest, GewinnStRIgnoresItsStoredValue)
{
    AddBusinesses();
    // ON_CALL with any key, so the test does not fix how often Gewinn is asked.
    ON_CALL(engine, Gewinn(_)).WillByDefault(Return(300.0));
    Set(QStringLiteral("GewinnStR"), QStringLiteral("|1"), Variant(77.0));
    EXPECT_TRUE(reg->Changed);   // an ordinary repeatable store
    // The stored 77 is not shown. The read returns the engine's 300 with no allowance taken off,
    // because this test gives BerechneGrundFB no value.
    EXPECT_EQ(Get(QStringLiteral("GewinnStR"), QStringLiteral("|1")), Variant(300.0));
}

TEST_F(BusinessTest, KZ9221AutomatShowsTheEnginesAllowanceAndStoresNothing)
{
    AddBusinesses();
    EXPECT_CALL(engine, BerechneGrundFB(QStringLiteral("|1"))).WillOnce(Return(Variant::Integer(0)));
    // The engine returns the integer 0, yet the field shows the double 0.0, so the result is
    // converted to a double in every case.
    EXPECT_EQ(Get(QStringLiteral("KZ9221Automat"), QStringLiteral("|1")), Variant(0.0));   // a double, also for 0
    EXPECT_CALL(engine, BerechneGrundFB(QStringLiteral("|2"))).WillOnce(Return(Variant(3900.0)));
    EXPECT_EQ(Get(QStringLiteral("KZ9221Automat"), QStringLiteral("|2")), Variant(3900.0));

    Set(QStringLiteral("KZ9221Automat"), QStringLiteral("|1"), Variant(5.0));
    EXPECT_FALSE(reg->Changed);
    // The write is dropped entirely: Changed stays false and KZ9221Automat holds no stored
    // instance at all.
    EXPECT_EQ(reg->KZ9221Automat.StoredCount(), 0);
}

TEST_F(BusinessTest, StoringKZ9221HasTheEngineWorkOutThatBusinessesAutomaticAllowance)
{
    AddBusinesses();
    // The lambda runs while Set is still in progress. It checks that the new claim is already
    // stored before the engine is asked to recompute that business's automatic allowance.
    EXPECT_CALL(engine, SetKZ9221automat(QStringLiteral("|2"))).WillOnce([this](const QString&) {
        // The engine already sees the new claim.
        EXPECT_EQ(reg->KZ9221.item(Variant(QStringLiteral("|2"))), Variant(1200.0));
    });
    Set(QStringLiteral("KZ9221"), QStringLiteral("|2"), Variant(1200.0));
    EXPECT_TRUE(reg->Changed);
    // After the engine call the claim reads back unchanged as 1200, so the engine's recomputation
    // does not overwrite KZ9221 itself.
    EXPECT_EQ(Get(QStringLiteral("KZ9221"), QStringLiteral("|2")), Variant(1200.0));
}

TEST_F(BusinessTest, FBGewSummeIs9234LessTheOtherThree)
{
    const struct {
        Variant kz9234, kz9229, kz9227, kz9221;
        double expected;
        const char* why;
    } cases[] = {
        {Variant(), Variant(), Variant(), Variant(), 0, "all empty is the number 0"},
        {Variant(100.0), Variant(), Variant(), Variant(30.0), 70, "9234 less 9221"},
        {Variant(), Variant(10.0), Variant(-25.0), Variant(), 15, "a negative 9227 raises the sum"},
        {Variant(QStringLiteral("1.000")), Variant(QStringLiteral("x")), Variant(), Variant(), 1000,
         "text that is no number counts 0"},
    };
    AddBusinesses();
    for (const auto& c : cases) {
        // All three boxes are set in every row, empty values included, so each row starts from
        // that row's inputs alone on business "|1".
        Set(QStringLiteral("KZ9234"), QStringLiteral("|1"), c.kz9234);
        Set(QStringLiteral("KZ9229"), QStringLiteral("|1"), c.kz9229);
        Set(QStringLiteral("KZ9227"), QStringLiteral("|1"), c.kz9227);
        // Written through SetValue on the member, not through Set by name, which, as the previous
        // test shows, calls SetKZ9221automat on the engine.
        reg->KZ9221.SetValue(c.kz9221, Variant(QStringLiteral("|1")));
        // Traced: 9234 − 9229 − 9227 − 9221. For example, 100 − 30 = 70, and 0 − 10 − (−25) = 15.
        // "1.000" counts 1000 and "x" counts 0.
        EXPECT_EQ(reg->FBGewSumme.item(Variant(QStringLiteral("|1"))), Variant(c.expected)) << c.why;
    }
    // Reset because the Sets in the loop marked the registry, which would otherwise hide whether
    // the write to FBGewSumme sets the flag.
    reg->Changed = false;
    Set(QStringLiteral("FBGewSumme"), QStringLiteral("|1"), Variant(5.0));
    EXPECT_FALSE(reg->Changed);
}

TEST_F(BusinessTest, KZ757AddsItsFourParts)
{
    EXPECT_EQ(Get(QStringLiteral("KZ757")), Variant(0.0));   // never empty
    // The four parts are members set directly. Traced: 100 + 50.5 + (−20) + 0 = 130.5, where only
    // "abc" fails to convert.
    reg->Teil1KZ757 = Variant(100.0);
    reg->Teil2KZ757 = Variant(QStringLiteral("50,5"));
    reg->Teil3KZ757 = Variant(-20.0);
    reg->Teil4KZ757 = Variant(QStringLiteral("abc"));
    EXPECT_EQ(Get(QStringLiteral("KZ757")), Variant(130.5));
    // Only one of the four parts is neither a number nor numeric text, so exactly one conversion
    // error is logged.
    EXPECT_EQ(LinesContaining(Log(), QStringLiteral("Error in modFormulare.Variant2Double: ")), 1);
}

// ---- E1a sums of one business ----------------------------------------------------------------

// Every box that one of the sums adds, and every box next to them that none adds.
TEST_F(BusinessTest, E1aSumsTakeExactlyTheirBoxes)
{
    // These are the boxes of the carry-over. BASumme adds all of them plus nine more, as its list
    // is built from this one.
    const QStringList baUebertrag = {"KZ9100", "KZ9110", "KZ9120", "KZ9130", "KZ9140", "KZ9150",
                                     "KZ9160", "KZ9170", "KZ9180", "KZ9190", "KZ9200"};
    const QStringList baSumme = baUebertrag
                                + QStringList{"KZ9210", "KZ9220", "KZ9230", "KZ9233", "KZ9225",
                                              "KZ9243", "KZ9244", "KZ9245", "KZ9246"};
    const QStringList beSumme = {"KZ9040", "KZ9050", "KZ9060", "KZ9070", "KZ9080", "KZ9090", "KZ9093"};
    const QStringList stMWUebertrag = {"KZ9240", "KZ9250", "KZ9260", "KZ9270", "KZ9280",
                                       "KZ9281", "KZ9290", "KZ9223", "KZ9224"};
    // Boxes of the same mask that no sum may pick up. Each must leave all four sums at 0.
    const QStringList others = {"KZ9010", "KZ9030", "BetriebKZ9010", "BetriebKZ9020", "KZ9005", "KZ9006",
                                "KZ9247", "KZ9300", "KZ9310", "KZ9370"};

    // Every box is tested alone in a fresh registry, so a box added twice or to the wrong sum
    // shows as a value other than −7 or 0.
    for (const QString& box : baSumme + beSumme + stMWUebertrag + others) {
        Fresh();
        AddBusinesses();
        Set(box, QStringLiteral("|1"), Variant(-7.0));
        // Another business's value never enters.
        Set(box, QStringLiteral("|2"), Variant(1000.0));
        EXPECT_EQ(Get(QStringLiteral("BAUebertrag"), QStringLiteral("|1")),
                  Variant(baUebertrag.contains(box) ? -7.0 : 0.0)) << box.toStdString();
        EXPECT_EQ(Get(QStringLiteral("BASumme"), QStringLiteral("|1")), Variant(baSumme.contains(box) ? -7.0 : 0.0))
            << box.toStdString();
        EXPECT_EQ(Get(QStringLiteral("BESumme"), QStringLiteral("|1")), Variant(beSumme.contains(box) ? -7.0 : 0.0))
            << box.toStdString();
        EXPECT_EQ(Get(QStringLiteral("StMWSummeUebertrag"), QStringLiteral("|1")),
                  Variant(stMWUebertrag.contains(box) ? -7.0 : 0.0)) << box.toStdString();
    }
}

TEST_F(BusinessTest, E1aSumsCountTextThatIsNoNumberAsZeroAndLogIt)
{
    AddBusinesses();
    Set(QStringLiteral("KZ9100"), QStringLiteral("|1"), Variant(1000.0));
    Set(QStringLiteral("KZ9110"), QStringLiteral("|1"), Variant(QStringLiteral("abc")));
    Set(QStringLiteral("KZ9120"), QStringLiteral("|1"), Variant(QStringLiteral("250,25")));
    // The log size is taken after the Sets, so only lines written while reading BASumme are
    // counted. Traced: 1000 + 0 + 250.25 = 1250.25.
    const int before = static_cast<int>(Log().size());
    EXPECT_EQ(Get(QStringLiteral("BASumme"), QStringLiteral("|1")), Variant(1250.25));
    const QStringList added = Log().mid(before);
    EXPECT_EQ(LinesContaining(added, QStringLiteral("Error in clsEingabefelder.Variant2Double: ")), 1);
    // The carry-over reads the same boxes.
    EXPECT_EQ(reg->BAUebertrag.NumericMaskSum(), 1250.25);
}

TEST_F(BusinessTest, SubstanceGainBalancesAndTheirCodes)
{
    // A positive balance counts whole and negative; half of a negative one counts positive,
    // rounded half away from zero on the decimal value, alike for capital assets and land.
    const struct {
        Variant gain, loss;
        double saldo, code;
        const char* why;
    } cases[] = {
        {Variant(), Variant(), 0, 0, "no input"},
        {Variant(1500.0), Variant(500.0), 1000, -1000, "gain"},
        {Variant(), Variant(801.0), -801, 400.5, "loss alone: half of it"},
        {Variant(), Variant(0.25), -0.25, 0.13, "tie: away from zero"},
        {Variant(), Variant(2.01), -2.01, 1.01, "1,005 is a tie in decimal, below it in binary"},
        {Variant(QStringLiteral("100,10")), Variant(QStringLiteral("abc")), 100.1, -100.1, "text"},
    };
    AddBusinesses();
    for (const auto& c : cases) {
        // The same gain and loss go to capital assets (_1) and land (_2), so both balances and
        // both codes must agree in every row.
        Set(QStringLiteral("SUBGEW_1"), QStringLiteral("|1"), c.gain);
        Set(QStringLiteral("SUBVER_1"), QStringLiteral("|1"), c.loss);
        Set(QStringLiteral("SUBGEW_2"), QStringLiteral("|1"), c.gain);
        Set(QStringLiteral("SUBVER_2"), QStringLiteral("|1"), c.loss);
        // Balance = gain − loss. Code = −balance when the balance is positive, otherwise −balance
        // / 2 rounded to cents. For example, −801 → 400.5, −0.25 → 0.125 → 0.13, and −2.01 → 1.005
        // → 1.01.
        EXPECT_EQ(Get(QStringLiteral("SALDO_1"), QStringLiteral("|1")), Variant(c.saldo)) << c.why;
        EXPECT_EQ(Get(QStringLiteral("SALDO_2"), QStringLiteral("|1")), Variant(c.saldo)) << c.why;
        EXPECT_EQ(Get(QStringLiteral("KZ9289"), QStringLiteral("|1")), Variant(c.code)) << c.why;
        EXPECT_EQ(Get(QStringLiteral("KZ9316"), QStringLiteral("|1")), Variant(c.code)) << c.why;
    }
    // A balance of 0 shows as 0, not as -0.
    Set(QStringLiteral("SUBGEW_1"), QStringLiteral("|1"), Variant(5.0));
    Set(QStringLiteral("SUBVER_1"), QStringLiteral("|1"), Variant(5.0));
    // 5 − 5 = 0, and its negation must come out as the text "0". Comparing the text catches a
    // negative zero, which an equality on doubles would miss.
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("KZ9289"), QStringLiteral("|1"))), QStringLiteral("0"));
}

TEST_F(BusinessTest, StMWSummeAddsTheCarryOverAndTheCodesWithTheirSigns)
{
    const struct {
        QList<std::pair<QString, Variant>> inputs;
        double expected;
        const char* why;
    } cases[] = {
        {{}, 0, "no input"},
        {{{"KZ9283", Variant(100.0)}}, -100, "9283 is subtracted"},
        {{{"SUBVER_2", Variant(300.0)}}, 150, "half a land loss"},
        {{{"SUBGEW_1", Variant(200.0)}}, -200, "a capital gain lowers it"},
        {{{"KZ9240", Variant(1000.0)}, {"KZ9305", Variant(50.0)}, {"KZ9285", Variant(25.0)}, {"KZ9283", Variant(5.0)}},
         1070, "carry-over, 9305 and 9285 added"},
    };
    for (const auto& c : cases) {
        // A fresh registry per row keeps each row's inputs from adding to the next row's sum.
        Fresh();
        AddBusinesses();
        for (const auto& [field, value] : c.inputs)
            Set(field, QStringLiteral("|1"), value);
        // 999 in business "|2" must never enter the sum of "|1".
        Set(QStringLiteral("KZ9283"), QStringLiteral("|2"), Variant(999.0));
        // Traced for the last row: 1000 carry-over + 50 + 25 − 5 = 1070. A land loss of 300 adds
        // half of it, 150, through KZ9316, and a capital gain of 200 adds KZ9289 = −200.
        EXPECT_EQ(Get(QStringLiteral("StMWSumme"), QStringLiteral("|1")), Variant(c.expected)) << c.why;
    }
}

// ---- participation balances and the engine's participation sums ----------------------------

TEST_F(BusinessTest, BetEinkSaldoIsTheShareLessCapitalAssetsAndLand)
{
    AddParticipations(2);
    // Before any value is stored, the balance is the number 0.0, not empty.
    EXPECT_EQ(Get(QStringLiteral("BetEinkSaldo"), QStringLiteral("|1")), Variant(0.0));
    Participation(QStringLiteral("|1"), kGw, Variant(), Variant(1000.0), Variant(100.0), Variant(50.0));
    Set(QStringLiteral("IMMO_B"), QStringLiteral("|1"), Variant(30.0));   // not subtracted
    // 1000 − 100 − 50 = 850. The 30 in IMMO_B is left out.
    EXPECT_EQ(Get(QStringLiteral("BetEinkSaldo"), QStringLiteral("|1")), Variant(850.0));

    // A stored value is kept but never shown.
    reg->Changed = false;
    Set(QStringLiteral("BetEinkSaldo"), QStringLiteral("|1"), Variant(77.0));
    EXPECT_TRUE(reg->Changed);
    EXPECT_EQ(Get(QStringLiteral("BetEinkSaldo"), QStringLiteral("|1")), Variant(850.0));
    // The write marks the registry and stores one instance, yet the read still computes 850 from
    // the share and deductions.
    EXPECT_EQ(reg->BetEinkSaldo.StoredCount(), 1);
}

TEST_F(BusinessTest, BetEinkSaldoFormIsTheShareOfAParticipationHeldAsBusinessProperty)
{
    const struct {
        Variant bv;
        Variant expected;
        const char* why;
    } cases[] = {
        {Variant(), Variant(), "not business property: empty, not 0"},
        {Variant(0), Variant(), "unticked"},
        {Variant(1), Variant(1000.0), "ticked on the mask"},
        {Variant(QStringLiteral("1")), Variant(1000.0), "ticked from a client file"},
        {Variant(QStringLiteral("abc")), Variant(), "no number"},
    };
    AddParticipations(1);
    for (const auto& c : cases) {
        // The same participation "|1" is overwritten for each row, with only the business-property
        // flag changing.
        Participation(QStringLiteral("|1"), kGw, c.bv, Variant(1000.0), Variant(100.0), Variant(50.0));
        // Only the number 1 or the text "1" counts as ticked. The form then shows the full share
        // of 1000, with no deduction taken off. Otherwise it shows an empty Variant, not 0.
        EXPECT_EQ(Get(QStringLiteral("BetEinkSaldoForm"), QStringLiteral("|1")), c.expected) << c.why;
    }
}

TEST_F(BusinessTest, ParticipationSumsOfTheEngineOutsideBusinessProperty)
{
    const struct {
        const char* field;
        const char* code;
    } cases[] = {{"BetGewerbe", "GW"}, {"BetFreiberufler", "SA"}, {"BetLandundForst", "LF"}};
    for (const auto& c : cases) {
        // Each sum is asked with true as its second argument and exactly once per field.
        EXPECT_CALL(engine, BerechneGewinnBeteiligung(QString::fromLatin1(c.code), true)).WillOnce(Return(0.0));
        // The engine's 0.0 is shown as the number 0.0, not turned into empty.
        EXPECT_EQ(Get(QString::fromLatin1(c.field)), Variant(0.0)) << c.field;   // 0, not empty
        Set(QString::fromLatin1(c.field), Variant(5.0));
        EXPECT_FALSE(reg->Changed) << c.field;
    }
}

// ---- the engine's income codes ---------------------------------------------------------------

TEST_F(BusinessTest, IncomeCodesAskTheEngineWithoutTheProfitAllowance)
{
    // WillRepeatedly for KZ310, because it is read twice in this test. The other two codes are
    // read once.
    EXPECT_CALL(engine, KZ310(false)).WillRepeatedly(Return(1500.0));
    EXPECT_CALL(engine, KZ320(false)).WillOnce(Return(-20.5));
    EXPECT_CALL(engine, KZ330(false)).WillOnce(Return(0.0));
    EXPECT_EQ(Get(QStringLiteral("KZ310")), Variant(1500.0));
    EXPECT_EQ(Get(QStringLiteral("KZ320")), Variant(-20.5));
    EXPECT_EQ(Get(QStringLiteral("KZ330")), Variant(0.0));   // a double, never empty

    // KZ310 stores like a plain field, yet shows the engine's value.
    Set(QStringLiteral("KZ310"), Variant(5.0));
    EXPECT_TRUE(reg->Changed);
    // The written 5.0 lands on the KZ310 member and marks the registry, while the read keeps going
    // to the engine and shows 1500.
    EXPECT_EQ(reg->KZ310, Variant(5.0));
    EXPECT_EQ(Get(QStringLiteral("KZ310")), Variant(1500.0));
    // Reset so that the drops of KZ320 and KZ330 can be seen apart from KZ310's ordinary store.
    reg->Changed = false;
    Set(QStringLiteral("KZ320"), Variant(5.0));
    Set(QStringLiteral("KZ330"), Variant(5.0));
    EXPECT_FALSE(reg->Changed);
}

TEST_F(BusinessTest, WithoutAnEngineTheEngineFieldsLogAndGiveEmpty)
{
    // The lookup now finds no engine, so reading an engine field cannot reach one.
    modDaten::SetEngineLookup([] { return nullptr; });
    EXPECT_EQ(Get(QStringLiteral("KZ320")), Variant());
    ASSERT_FALSE(Log().isEmpty());
    // The error names the property with its ZZZ_ prefix and the caller text passed to
    // MyCallByName.
    EXPECT_THAT(Log().last().toStdString(), HasSubstr("Error in MyCallByName with Property ZZZ_KZ320 Test 1"));
}

// ---- summary of the amounts payable ----------------------------------------------------------

TEST_F(BusinessTest, SummaryOnANewEngine)
{
    // All results of a new engine are 0.
    EXPECT_EQ(Get(QStringLiteral("EStKep_NEU")), Variant(0.0));
    // Unlike EStKep_NEU, the supplement is empty on a new engine, not 0.
    EXPECT_EQ(Get(QStringLiteral("MehrkindZuschl_NEU")), Variant());
    // UNachz is read from the registry rather than assumed, so the expected sum holds whatever
    // value it has.
    const double uNachz = modFormeln::Variant2Double(reg->UNachz.Value());
    EXPECT_EQ(Get(QStringLiteral("EStuUSt_NEU")), Variant(uNachz));   // a double even when all is empty
}

TEST_F(BusinessTest, SummaryCombinesTaxVatSupplementAndPremiums)
{
    ON_CALL(engine, SteuerNachzahlung()).WillByDefault(Return(1500.0));
    ON_CALL(engine, BAOnichtfestsetzbar()).WillByDefault(Return(200.0));
    ON_CALL(engine, Mehrkindzuschlag()).WillByDefault(Return(240.0));
    reg->UVz = Variant(300.0);   // VAT advance payments: a VAT credit
    reg->KZ750 = Variant(100.0);
    reg->KZ749 = Variant(QStringLiteral("30,5"));
    reg->KZ751 = Variant(10.0);

    // 1500 payable − 200 not assessable = 1300.
    EXPECT_EQ(Get(QStringLiteral("EStKep_NEU")), Variant(1300.0));
    EXPECT_EQ(Get(QStringLiteral("MehrkindZuschl_NEU")), Variant(240.0));
    const double uNachz = modFormeln::Variant2Double(reg->UNachz.Value());
    // Guards the test: with uNachz at 0, the VAT part of the sum would go unchecked.
    ASSERT_NE(uNachz, 0.0);
    // Traced: 1300 − 240 supplement + uNachz − KZ750 100 − KZ749 30.5 − KZ751 10. The text "30,5"
    // counts as 30.5.
    EXPECT_EQ(Get(QStringLiteral("EStuUSt_NEU")), Variant(1300.0 - 240.0 + uNachz - 100.0 - 30.5 - 10.0));

    Set(QStringLiteral("EStuUSt_NEU"), Variant(1.0));
    Set(QStringLiteral("EStKep_NEU"), Variant(1.0));
    Set(QStringLiteral("MehrkindZuschl_NEU"), Variant(1.0));
    // All three summary fields are computed, so none of the writes marks the registry.
    EXPECT_FALSE(reg->Changed);
}

}  // namespace
