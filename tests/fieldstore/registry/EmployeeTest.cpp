// The employee side: wage-slip differences, commuter allowance and commuter euro, kilometre
// allowance, expense items, work room and the flat rates of professional groups.

#include "RegistryFixture.h"

#include <vector>

using ::testing::_;
using ::testing::Return;
using vb::Variant;

// Checks the registry's computed employee fields against inputs filled into the fixture: wage-slip
// box differences, commuter allowance and commuter euro handed to a mocked engine, the kilometre
// allowance, expense items, the work-room share and costs, and the flat rate looked up in combo
// list 12. Each test fills input fields, mostly under an instance key of the form "|n", reads a
// computed field back and compares it with a Variant; an empty Variant means the field stays
// empty. gMock expectations pin the engine's argument order and call count. Conversion failures
// are checked by counting log lines of the routine that reports them.
class EmployeeTest : public RegistryTest {};

// --- wage slips and the foreign wage slips E16 ------------------------------------------------

TEST_F(EmployeeTest, BoxDifferencesOfAWageSlip)
{
    // One row of the table: the computed field to read, the inputs to fill, the expected value and
    // a reason that is streamed into the failure message.
    struct Case {
        const char* field;
        std::vector<Input> inputs;
        Variant expected;
        const char* why;
    };
    // Worked example of the first row: 30000 - 1000 - 5000 - 4000 - 500 = 19500, so 243 is
    // subtracted too. The third row shows 240 alone as -1234.5, with "1.234,50" read as dot
    // thousands and comma decimals. For E16Sum: 5000 - 100 - 200 - 300 - 400 = 4000.
    const Case cases[] = {
        {"EinkNsa245",
         {{"EinkNsa210", Variant(30000)}, {"EinkNsa215", Variant(1000)}, {"EinkNsa220", Variant(5000)},
          {"EinkNsa230", Variant(4000)}, {"EinkNsa243", Variant(500)}},
         Variant(19500.0), "gross pay less the deductions; an empty 240 counts 0"},
        {"EinkNsa245", {{"EinkNsa225", Variant(100)}, {"EinkNsa226", Variant(200)}}, Variant(),
         "225 and 226 take no part, not even in the test"},
        {"EinkNsa245", {{"EinkNsa240", Variant(S("1.234,50"))}}, Variant(-1234.5),
         "a subtracted box alone; regional number text"},
        {"EinkNsa245", {{"EinkNsa210", Variant(0)}}, Variant(0.0), "an entered 0 is filled"},
        {"EinkNsa245", {}, Variant(), "nothing entered"},
        {"E16Sum", {{"E16KZ351", Variant(100)}}, Variant(-100.0), "351 alone is subtracted from nothing"},
        {"E16Sum",
         {{"E16KZ350", Variant(5000)}, {"E16KZ351", Variant(100)}, {"E16KZ352", Variant(200)},
          {"E16KZ354", Variant(300)}, {"E16KZ357", Variant(400)}},
         Variant(4000.0), "350 less the four others"},
        {"E16Sum", {{"E16KZ350", Variant(0)}}, Variant(0.0), "an entered 0 gives 0, not empty"},
        {"E16Sum", {}, Variant(), "all five empty"},
    };
    // Each case gets its own key "|1", "|2", … so inputs of earlier rows cannot feed later ones.
    int n = 0;
    for (const Case& c : cases) {
        const QString key = QStringLiteral("|%1").arg(++n);
        Fill(c.inputs, key);
        EXPECT_EQ(Get(S(c.field), key), c.expected) << c.why;
    }
}

// An empty key returns an empty result for both sums, even when the boxes hold values under that
// same empty key.
TEST_F(EmployeeTest, WageSlipWithAnEmptyKeyIsEmptyWhateverIsStored)
{
    reg->EinkNsa210.SetValue(Variant(30000), Variant(QString()));   // stored under the empty key
    reg->E16KZ350.SetValue(Variant(30000), Variant(QString()));
    // The computed methods are called directly with a null key; they must give an empty Variant,
    // not a sum of 30000.
    EXPECT_EQ(reg->ZZZ_EinkNsa245(QString()), Variant());
    EXPECT_EQ(reg->ZZZ_E16Sum(QString()), Variant());
}

TEST_F(EmployeeTest, WageSlipBoxThatIsNoNumberCountsZeroAndIsLogged)
{
    // "abc" in 215 counts as 0, so 1000 - 0 = 1000, and the failed conversion writes exactly one
    // clsEingabefelder line.
    Fill({{"EinkNsa210", Variant(1000)}, {"EinkNsa215", Variant(S("abc"))}}, S("|1"));
    EXPECT_EQ(Get(S("EinkNsa245"), S("|1")), Variant(1000.0));
    EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double: 0 - ")), 1);
}

// --- commuter allowance -----------------------------------------------------------------------

TEST_F(EmployeeTest, CommuterAllowancePassesTheInstanceToTheEngine)
{
    // Mapping to the engine arguments: Massenverkehrsmittel → 1st true, Entfernung20 "1" → 3rd
    // true, Entfernung40 "0" → 4th false, months "12" → 12.0, davonMonatePPalt → 4.0,
    // PendlerTeilZeit2 → 9th true. Text "1" and "0" tick and untick like numbers.
    Fill({{"Massenverkehrsmittel", Variant(1)},
          {"Entfernung20", Variant(S("1"))},
          {"Entfernung40", Variant(S("0"))},
          {"PendlerPauschMonate", Variant(S("12"))},
          {"davonMonatePPalt", Variant(4)},
          {"PendlerTeilZeit2", Variant(1)}},
         S("|1"));
    // The second instance must not leak into the first.
    Fill({{"Entfernung60", Variant(1)}, {"PendlerTeilZeit1", Variant(1)}, {"PendlerPauschMonate", Variant(3)}},
         S("|2"));

    // WillOnce without Times allows exactly one call; if values of "|2" leaked in, the arguments
    // would differ and the call would not match.
    EXPECT_CALL(engine, BerechnePendlerPauschale(true, false, true, false, false, 12.0, 4.0, false, true))
        .WillOnce(Return(464.0));
    EXPECT_EQ(Get(S("PendlerPauschBetrag"), S("|1")), Variant(464.0));
}

TEST_F(EmployeeTest, CommuterAllowanceWithCorrection)
{
    // The correction of -100 is added to the engine's amount: 1476 + (-100) = 1376.
    Fill({{"Entfernung20", Variant(1)}, {"PendlerPauschMonate", Variant(12)}, {"PendlerPauschKorr", Variant(-100)}},
         S("|1"));
    Fill({{"PendlerPauschKorr", Variant(S("25,5"))}}, S("|2"));
    // WillRepeatedly pins no count. The all-false expectation below serves both "|2", which has no
    // distance band, and the reads with the empty key.
    EXPECT_CALL(engine, BerechnePendlerPauschale(false, false, true, false, false, 12.0, 0.0, false, false))
        .WillRepeatedly(Return(1476.0));
    EXPECT_CALL(engine, BerechnePendlerPauschale(false, false, false, false, false, 0.0, 0.0, false, false))
        .WillRepeatedly(Return(0.0));
    EXPECT_EQ(Get(S("PendlerPauschSumme"), S("|1")), Variant(1376.0));
    // No band: the engine's 0 plus the correction.
    EXPECT_EQ(Get(S("PendlerPauschSumme"), S("|2")), Variant(25.5));
    // Computed also for the empty key.
    EXPECT_EQ(reg->ZZZ_PendlerPauschSumme(QString()), Variant(0.0));
    // Unlike the wage-slip sums, the empty key yields the number 0.0 here, not an empty field.
    EXPECT_EQ(reg->ZZZ_PendlerPauschBetrag(QString()), Variant(0.0));
}

TEST_F(EmployeeTest, CommuterAllowanceFlagsThatAreNoNumberCountAsNotTicked)
{
    // "ja" in a distance box leaves it unticked without a log line; "zwölf" months converts to 0.0
    // and logs once.
    Fill({{"Entfernung2", Variant(S("ja"))}, {"PendlerPauschMonate", Variant(S("zwölf"))}}, S("|1"));
    EXPECT_CALL(engine, BerechnePendlerPauschale(false, false, false, false, false, 0.0, 0.0, false, false))
        .WillOnce(Return(0.0));
    EXPECT_EQ(Get(S("PendlerPauschBetrag"), S("|1")), Variant(0.0));
    // The months are an amount and log; a box is only ticked or not, and says nothing more.
    EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double")), 1);
}

TEST_F(EmployeeTest, ForeignCommuterAllowanceE16TakesTheDomesticPartTimeFlags)
{
    // E16 mapping: MassenverkehrsmittelE16 0 → 1st false, Entfernung2E16 → 2nd true,
    // Entfernung60E16 → 5th true, MonateE16 → 12.0, and PendlerTeilZeit1 of the domestic mask →
    // 8th true. The older-months argument stays 0.0 even though davonMonatePPalt holds 6.
    Fill({{"MassenverkehrsmittelE16", Variant(0)},
          {"Entfernung2E16", Variant(1)},
          {"Entfernung60E16", Variant(1)},
          {"MonateE16", Variant(12)},
          {"PendlerPauschKorrE16", Variant(-100)}},
         S("|3"));
    // The part-time boxes of the domestic mask under the same key; older months never count.
    Fill({{"PendlerTeilZeit1", Variant(1)}, {"davonMonatePPalt", Variant(6)}}, S("|3"));
    EXPECT_CALL(engine, BerechnePendlerPauschale(false, true, false, false, true, 12.0, 0.0, true, false))
        .WillRepeatedly(Return(124.0));
    EXPECT_EQ(Get(S("PendlerPauschBetragE16"), S("|3")), Variant(124.0));
    // 124 + (-100) = 24: the E16 correction is added to the engine's amount.
    EXPECT_EQ(Get(S("PendlerPauschSummeE16"), S("|3")), Variant(24.0));
}

TEST_F(EmployeeTest, ForeignCommuterAllowanceE17ReadsItsOwnFields)
{
    // E17 mapping: 1st true, Entfernung40E17 → 4th true, PendlerPauschMonateE17 → 12.0,
    // PendlerE17Monate → 4.0, E17PendlerTeilZeit2 "1" → 9th true. The correction "10" gives 842.67
    // + 10 = 852.67.
    Fill({{"MassenverkehrsmittelE17", Variant(1)},
          {"Entfernung40E17", Variant(1)},
          {"PendlerPauschMonateE17", Variant(12)},
          {"PendlerE17Monate", Variant(4)},
          {"E17PendlerTeilZeit2", Variant(S("1"))},
          {"PendlerPauschKorrE17", Variant(S("10"))}},
         S("|1"));
    // Fields of the domestic mask under the same key must not count.
    Fill({{"PendlerTeilZeit1", Variant(1)}, {"Entfernung2", Variant(1)}, {"davonMonatePPalt", Variant(2)}},
         S("|1"));
    EXPECT_CALL(engine, BerechnePendlerPauschale(true, false, false, true, false, 12.0, 4.0, false, true))
        .WillRepeatedly(Return(842.67));
    EXPECT_EQ(Get(S("PendlerPauschBetragE17"), S("|1")), Variant(842.67));
    EXPECT_EQ(Get(S("PendlerPauschSummeE17"), S("|1")), Variant(852.67));
}

TEST_F(EmployeeTest, ForeignCommuterSumsOfAnEmptyKeyAskNoEngine)
{
    // Times(0) fails the test on any engine call, yet both E16 and E17 sums must still read as
    // 0.0.
    EXPECT_CALL(engine, BerechnePendlerPauschale(_, _, _, _, _, _, _, _, _)).Times(0);
    EXPECT_EQ(reg->ZZZ_PendlerPauschSummeE16(QString()), Variant(0.0));
    EXPECT_EQ(reg->ZZZ_PendlerPauschSummeE17(QString()), Variant(0.0));
}

TEST_F(EmployeeTest, CommuterLetsOfComputedFieldsChangeNothing)
{
    // Every computed field is written under "|1" with 5. The writes must leave Changed false and
    // must not replace the computed value.
    for (const char* f : {"PendlerPauschBetrag", "PendlerPauschSumme", "KZ916Summe", "E17KZ916Summe",
                          "PendlerPauschBetragE16", "PendlerPauschSummeE16", "PendlerPauschBetragE17",
                          "PendlerPauschSummeE17", "EinkNsa245", "E16Sum", "WBKAufw", "WBKAnrb", "wpbbpauschale"})
        Set(S(f), S("|1"), Variant(5));
    // These computed fields take no instance key, so they are written without one.
    for (const char* f : {"ZZ4KMSummeKm", "ZZ4KMSummeGeld", "zz6azges", "zz6azproz", "ZZ4AZSumme"})
        Set(S(f), Variant(5));
    EXPECT_FALSE(reg->Changed);
    // zz6azges is still computed from empty costs as 0.0, proving the written 5 was not stored.
    EXPECT_EQ(Get(S("zz6azges")), Variant(0.0));
}

// --- commuter euro ----------------------------------------------------------------------------

TEST_F(EmployeeTest, CommuterEuroOfTheDomesticMask)
{
    // One row: the two part-time inputs and the truth values the engine must receive for four and
    // eight days.
    struct Case {
        Variant partTime1;
        Variant partTime2;
        bool fourDays;
        bool eightDays;
        const char* why;
    };
    const Case cases[] = {
        {Variant(), Variant(), false, false, "no part-time"},
        {Variant(S("1")), Variant(), true, false, "four days, as text"},
        {Variant(), Variant(1), false, true, "eight days"},
        {Variant(1), Variant(1), true, true, "both passed; the engine lets four days win"},
        {Variant(S("0")), Variant(0), false, false, "0 is not ticked"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString key = QStringLiteral("|%1").arg(++n);
        // Every row enters 30 and "12" months, which reach the engine as 30.0 and Variant(12.0).
        Fill({{"KZ916", Variant(30)}, {"PendlerPauschMonate", Variant(S("12"))}}, key);
        // Only part-time values that are given are written; an empty one leaves the box untouched.
        if (!c.partTime1.isEmpty())
            Set(S("PendlerTeilZeit1"), key, c.partTime1);
        if (!c.partTime2.isEmpty())
            Set(S("PendlerTeilZeit2"), key, c.partTime2);
        EXPECT_CALL(engine, BerechnePendlerEuro(30.0, Variant(c.fourDays), Variant(c.eightDays), Variant(12.0)))
            .WillOnce(Return(60.0));
        // The engine returns 60.0 for every row, so only the flag arguments decide whether the
        // expectation matches.
        EXPECT_EQ(Get(S("KZ916Summe"), key), Variant(60.0)) << c.why;
        ::testing::Mock::VerifyAndClearExpectations(&engine);
    }
}

TEST_F(EmployeeTest, CommuterEuroPartTimeThatIsNoTruthValueIsNotSet)
{
    // "x" in PendlerTeilZeit1 becomes false with no log line (checked below), and months 7 reach
    // the engine as Variant(7.0).
    Fill({{"KZ916", Variant(25)}, {"PendlerPauschMonate", Variant(7)}, {"PendlerTeilZeit1", Variant(S("x"))}},
         S("|1"));
    EXPECT_CALL(engine, BerechnePendlerEuro(25.0, Variant(false), Variant(false), Variant(7.0)))
        .WillOnce(Return(29.1667));
    EXPECT_EQ(Get(S("KZ916Summe"), S("|1")), Variant(29.1667));
    EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double")), 0);
}

TEST_F(EmployeeTest, CommuterEuroE17ReadsOnlyItsOwnMask)
{
    // Domestic values stored under the same key "|1" as the E17 values; each sum must pick only
    // its own mask.
    Fill({{"KZ916", Variant(99)}, {"PendlerPauschMonate", Variant(1)}, {"PendlerTeilZeit1", Variant(1)}}, S("|1"));
    Fill({{"E17KZ916", Variant(S("40,5"))},
          {"PendlerPauschMonateE17", Variant(6)},
          {"E17PendlerTeilZeit2", Variant(1)}},
         S("|1"));
    // "40,5" reads as 40.5, and E17PendlerTeilZeit2 sets eight days, not four.
    EXPECT_CALL(engine, BerechnePendlerEuro(40.5, Variant(false), Variant(true), Variant(6.0))).WillOnce(Return(27.0));
    EXPECT_EQ(Get(S("E17KZ916Summe"), S("|1")), Variant(27.0));

    // And the domestic one reads nothing of the E17 mask.
    EXPECT_CALL(engine, BerechnePendlerEuro(99.0, Variant(true), Variant(false), Variant(1.0))).WillOnce(Return(5.0));
    EXPECT_EQ(Get(S("KZ916Summe"), S("|1")), Variant(5.0));
}

// --- kilometre allowance ----------------------------------------------------------------------

TEST_F(EmployeeTest, KilometreAllowanceIsEmptyWithoutKilometresAndAsksNoEngine)
{
    // With no kilometre count entered, both fields stay empty, and the engine must not be asked.
    EXPECT_CALL(engine, BerechneKilometergeld(_, _, _, _, _, _, _, _, _, _)).Times(0);
    EXPECT_EQ(Get(S("ZZ4KMSummeKm")), Variant());
    EXPECT_EQ(Get(S("ZZ4KMSummeGeld")), Variant());
}

TEST_F(EmployeeTest, KilometreAllowancePassesBothSetsInTheEnginesOrder)
{
    // Values 1 to 10 mark each position: five counts of set 08, then five of set 05, with the last
    // given as text "10".
    Fill({{"Kmg08", Variant(1)},
          {"KmgBeif08", Variant(2)},
          {"KmgKrad08", Variant(3)},
          {"Kmg250Krad08", Variant(4)},
          {"KmgFahrrad08", Variant(5)},
          {"kmg05", Variant(6)},
          {"KmgBeif05", Variant(7)},
          {"KmgKrad05", Variant(8)},
          {"Kmg250Krad05", Variant(9)},
          {"KmgFahrrad05", Variant(S("10"))}});
    EXPECT_CALL(engine, BerechneKilometergeld(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0))
        .WillOnce(Return(123.45));
    EXPECT_EQ(Get(S("ZZ4KMSummeKm")), Variant(123.45));
}

TEST_F(EmployeeTest, KilometreAllowanceComputesWhenAnySingleCountIsEntered)
{
    // The car kilometres of the second set can be entered and count like the others.
    for (const char* f : {"Kmg08", "kmg05", "KmgBeif05", "KmgFahrrad08"}) {
        // A 0 in any single count is enough to call the engine. The result is 0.0, not empty.
        Set(S(f), Variant(0));
        EXPECT_CALL(engine, BerechneKilometergeld(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0))
            .WillOnce(Return(0.0));
        EXPECT_EQ(Get(S("ZZ4KMSummeKm")), Variant(0.0)) << f;
        ::testing::Mock::VerifyAndClearExpectations(&engine);
        // The count is emptied again so the next field is tried alone.
        Set(S(f), Variant());
    }
}

TEST_F(EmployeeTest, KilometreCountThatIsNoNumberIsLoggedUnderTheFormConversion)
{
    // "tausend" counts as 0 and is logged by modFormulare.Variant2Double, not by the
    // clsEingabefelder routine used for other fields.
    Fill({{"Kmg08", Variant(S("tausend"))}});
    EXPECT_CALL(engine, BerechneKilometergeld(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0)).WillOnce(Return(0.0));
    EXPECT_EQ(Get(S("ZZ4KMSummeKm")), Variant(0.0));
    EXPECT_EQ(LogLines(S("Error in modFormulare.Variant2Double: 0 - ")), 1);
    EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double")), 0);
}

TEST_F(EmployeeTest, KilometreAllowanceAfterPayments)
{
    // Only the employer's payment: a negative amount, no floor at 0.
    EXPECT_CALL(engine, BerechneKilometergeld(_, _, _, _, _, _, _, _, _, _)).Times(0);
    // With only the employer's 200 and no kilometres, the result is 0 - 200 = -200, with no engine
    // call.
    Fill({{"zz6kmarbeitgeb", Variant(200)}});
    EXPECT_EQ(Get(S("ZZ4KMSummeGeld")), Variant(-200.0));
    ::testing::Mock::VerifyAndClearExpectations(&engine);

    // With kilometres the allowance is computed afresh for the test and for the number.
    Fill({{"Kmg08", Variant(1000)}, {"zz6kmarbeitgeb", Variant(100)}, {"UnfallKFZ", Variant(S("50"))}});
    // The second Fill replaces the payment with 100. Two engine calls are expected for one read:
    // 420 + 50 accident costs - 100 = 370.
    EXPECT_CALL(engine, BerechneKilometergeld(1000.0, _, _, _, _, _, _, _, _, _)).Times(2).WillRepeatedly(Return(420.0));
    EXPECT_EQ(Get(S("ZZ4KMSummeGeld")), Variant(370.0));
}

TEST_F(EmployeeTest, KilometreAllowanceAfterPaymentsWithOnlyAccidentCosts)
{
    // An entered 0 of accident costs is enough to give the number 0.0 instead of an empty field.
    Fill({{"UnfallKFZ", Variant(0)}});
    EXPECT_EQ(Get(S("ZZ4KMSummeGeld")), Variant(0.0));
}

// --- expense items ----------------------------------------------------------------------------

TEST_F(EmployeeTest, ExpenseItems)
{
    // aufw is the expected WBKAufw and anrb the expected WBKAnrb of the same row.
    struct Case {
        std::vector<Input> inputs;
        Variant aufw;
        Variant anrb;
        const char* why;
    };
    // WBKAufw = 500 × 60 / 100 = 300, and WBKAnrb = WBKAufw - WBKErs, so 300 - 400 = -100. Without
    // a percentage both stay empty. 1234.5 × 50 % = 617.25.
    const Case cases[] = {
        {{{"WBKAufwBrutto", Variant(500)}, {"WBKAufwPrz", Variant(60)}}, Variant(300.0), Variant(300.0),
         "60 % of 500"},
        {{{"WBKAufwBrutto", Variant(500)}, {"WBKAufwPrz", Variant(60)}, {"WBKErs", Variant(400)}}, Variant(300.0),
         Variant(-100.0), "a reimbursement above the part gives a negative amount"},
        {{{"WBKAufwBrutto", Variant(500)}, {"WBKErs", Variant(50)}}, Variant(), Variant(),
         "no percentage: nothing counted, the reimbursement neither"},
        {{{"WBKAufwPrz", Variant(100)}}, Variant(), Variant(), "no expense"},
        {{{"WBKAufwBrutto", Variant(0)}, {"WBKAufwPrz", Variant(0)}}, Variant(0.0), Variant(0.0),
         "entered zeros are filled"},
        {{{"WBKAufwBrutto", Variant(S("1.234,50"))}, {"WBKAufwPrz", Variant(S("50"))}}, Variant(617.25),
         Variant(617.25), "regional number texts"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString key = QStringLiteral("|%1").arg(++n);
        Fill(c.inputs, key);
        EXPECT_EQ(Get(S("WBKAufw"), key), c.aufw) << c.why;
        EXPECT_EQ(Get(S("WBKAnrb"), key), c.anrb) << c.why;
    }
}

TEST_F(EmployeeTest, ExpenseThatIsNoNumberIsLoggedAtEachComputation)
{
    // "viel" counts as 0, so 0 × 60 % less nothing gives 0.0.
    Fill({{"WBKAufwBrutto", Variant(S("viel"))}, {"WBKAufwPrz", Variant(60)}}, S("|1"));
    EXPECT_EQ(Get(S("WBKAnrb"), S("|1")), Variant(0.0));
    // The counted amount computes the professional part twice.
    EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double")), 2);
}

// --- work room --------------------------------------------------------------------------------

TEST_F(EmployeeTest, WorkRoomCostsOfTheDwelling)
{
    // Before any input the total is 0.0, not empty.
    EXPECT_EQ(Get(S("zz6azges")), Variant(0.0));   // always a number
    // 1200 + 300.5 + 100 + 50 + 0 = 1650.5; the gas text "x" counts as 0 and logs once.
    Fill({{"ZZ4AZMiete", Variant(1200)},
          {"ZZ4AZStrom", Variant(S("300,50"))},
          {"ZZ4AZInstandhaltung", Variant(100)},
          {"ZZ4AZVersicherung", Variant(50)},
          {"ZZ4AZGas", Variant(S("x"))}});
    EXPECT_EQ(Get(S("zz6azges")), Variant(1650.5));
    EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double")), 1);
}

TEST_F(EmployeeTest, WorkRoomShareOfTheFloorArea)
{
    // logLines is the number of Variant2Double log lines that one read of the share may add.
    struct Case {
        Variant room;
        Variant dwelling;
        Variant expected;
        int logLines;
        const char* why;
    };
    // 12 / 80 = 15 %, and 20 / 75 = 26.666… rounds to 26.67. 1.005 / 100 × 100 rounds to 1.01. A
    // missing, zero or non-numeric dwelling area gives the whole number 100 (Variant::Integer, not
    // 100.0), and 100 / 80 gives 125.
    const Case cases[] = {
        {Variant(12), Variant(80), Variant(15.0), 0, "12 of 80"},
        {Variant(20), Variant(75), Variant(26.67), 0, "rounded to 2 decimals"},
        {Variant(S("1,005")), Variant(100), Variant(1.01), 0, "1,005 rounds up by its decimal value"},
        {Variant(12), Variant(), Variant::Integer(100), 0, "no dwelling area: the whole number 100"},
        {Variant(12), Variant(0), Variant::Integer(100), 0, "a dwelling area of 0 divides nothing"},
        {Variant(12), Variant(S("groß")), Variant::Integer(100), 1, "an area that is no number"},
        {Variant(), Variant(80), Variant(), 0, "no work room"},
        {Variant(0), Variant(80), Variant(0.0), 0, "a work room of 0"},
        {Variant(100), Variant(80), Variant(125.0), 0, "not capped at 100"},
    };
    // Each row writes both fields directly on reg without a key and so overwrites the previous
    // row.
    for (const Case& c : cases) {
        reg->zz6azfl = c.room;
        reg->zz6azflges = c.dwelling;
        // Only lines added by this read are compared, since earlier rows leave their lines in the
        // log.
        const int before = LogLines(S("Variant2Double"));
        EXPECT_EQ(Get(S("zz6azproz")), c.expected) << c.why;
        EXPECT_EQ(LogLines(S("Variant2Double")) - before, c.logLines) << c.why;
    }
}

TEST_F(EmployeeTest, WorkRoomPartOfTheCosts)
{
    struct Case {
        Variant costs;
        Variant room;
        Variant dwelling;
        Variant expected;
        const char* why;
    };
    // 2000 × 26.67 / 100 = 533.4. At share 100, 1000.005 rounds half up to 1000.01. A share of 0,
    // below 0 or missing gives empty, while missing costs at a positive share give 0.0.
    const Case cases[] = {
        {Variant(2000), Variant(20), Variant(75), Variant(533.4), "2000 at 26,67 %"},
        {Variant(1000.005), Variant(1), Variant(), Variant(1000.01), "share 100: the costs rounded half up"},
        {Variant(2000), Variant(0), Variant(75), Variant(), "a share of 0"},
        {Variant(2000), Variant(-10), Variant(75), Variant(), "a negative share"},
        {Variant(2000), Variant(), Variant(75), Variant(), "no share"},
        {Variant(), Variant(10), Variant(100), Variant(0.0), "no costs at a share above 0"},
    };
    for (const Case& c : cases) {
        reg->ZZ4AZMiete = c.costs;
        reg->zz6azfl = c.room;
        reg->zz6azflges = c.dwelling;
        EXPECT_EQ(Get(S("ZZ4AZSumme")), c.expected) << c.why;
    }
}

TEST_F(EmployeeTest, WorkRoomDwellingAreaThatIsNoNumberIsLoggedTwicePerRead)
{
    // "abc" makes the share 100, so 100 × 100 % = 100. One read of the costs logs the failed area
    // conversion twice.
    Fill({{"ZZ4AZMiete", Variant(100)}, {"zz6azfl", Variant(10)}, {"zz6azflges", Variant(S("abc"))}});
    EXPECT_EQ(Get(S("ZZ4AZSumme")), Variant(100.0));
    EXPECT_EQ(LogLines(S("Error in clsEingabefelder.Variant2Double")), 2);
}

// --- flat rates of professional groups --------------------------------------------------------

TEST_F(EmployeeTest, ProfessionalGroupFlatRateFromComboListTwelve)
{
    // The rows of list 11, the second "Artisten" row of list 12 and the row with empty group text
    // check which entry the lookup takes.
    masks.combos = {
        {11, 1, S("Artisten"), S("falsche Liste")},
        {12, 1, S("Artisten"), S("5")},
        {12, 2, S("Journalisten"), S("7,5")},
        {12, 3, S("Artisten"), S("zweiter Eintrag")},
        {12, 4, QString(), S("ohne Gruppe")},
    };
    struct Case {
        Variant group;
        Variant expected;
        const char* why;
    };
    // The group is compared exactly, with letter case and spaces. The flat rate is returned as its
    // text ("7,5" stays text). With no group set, only the entry whose group text is empty
    // matches.
    const Case cases[] = {
        {Variant(S("Artisten")), Variant(S("5")), "the first entry of list 12, not of list 11 nor the later twin"},
        {Variant(S("Journalisten")), Variant(S("7,5")), "the flat-rate text as it stands"},
        {Variant(S("artisten")), Variant(), "letter case counts"},
        {Variant(S("Artisten ")), Variant(), "exact text"},
        {Variant(), Variant(S("ohne Gruppe")), "no group matches only an entry without text"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString key = QStringLiteral("|%1").arg(++n);
        // The group is written only when the row gives one, so the last row reads key "|5" with no
        // group stored.
        if (!c.group.isEmpty())
            Set(S("wpbbberufsgruppe"), key, c.group);
        EXPECT_EQ(Get(S("wpbbpauschale"), key), c.expected) << c.why;
    }
}

TEST_F(EmployeeTest, ProfessionalGroupFlatRateWithoutListEntries)
{
    // A match that exists only in list 11 gives empty, and so does a lookup with no combo entries
    // at all.
    masks.combos = {{11, 1, S("Artisten"), S("5")}};
    Set(S("wpbbberufsgruppe"), S("|1"), Variant(S("Artisten")));
    EXPECT_EQ(Get(S("wpbbpauschale"), S("|1")), Variant());
    masks.combos.clear();
    EXPECT_EQ(Get(S("wpbbpauschale"), S("|1")), Variant());
}
