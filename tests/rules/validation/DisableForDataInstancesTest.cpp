// The enable states an opened client gets for its child, pension and retirement-maintenance
// instances, and for the later instance blocks.

#include "InstanceRemoval.h"
#include "LoadFixture.h"
#include "clsEingabefelder.h"

namespace {

using vb::Variant;

clsEingabefelder& F()
{
    return modDaten::AktuelleEingabefelder();
}

TEST_F(LoadFixture, AChildWithoutAllowanceLosesItsPeriods)
{
    Enter({"NameKind|1=Anna", "FBVon|1=März", "NameKind|2=Ben", "FBBezug|2=1", "FBVon|2=Jänner",
           "FBBis|2=Dezember"});
    Open();
    EXPECT_EQ(States({"FBVon|1", "FBBis|1", "FBVon|2", "FBBis|2"}), "0 0 1 1");
    EXPECT_EQ(F().FBVon.item(QStringLiteral("|1")), Variant(QString()));
    EXPECT_EQ(F().FBVon.item(QStringLiteral("|2")), Variant(QStringLiteral("Jänner")));
    // Without maintenance paid, its period and the allowance box of the maintenance go too.
    EXPECT_EQ(States({"AlimVon|1", "AlimBis|1", "AlimenteKFBCheck|1", "UHVon|1", "UHBis|1",
                      "UnterhaltsleistgBetrag|1", "UnterhaltsleistgMonate|1"}),
              "0 0 0 0 0 0 0");
}

struct MonthsCase {
    const char* name;
    const char* bis;        // the last month of allowance from Jänner (6 or 7 months)
    const char* ausbildung; // HabeKindAusb
    const char* expected;   // HabeKindBehinderung state, its value, KindKostentragungProz state
};

// The increased allowance for a disabled child needs seven months; the cost share stays open
// while the child is in training or disabled.
TEST_F(LoadFixture, DisabilityNeedsSevenMonths)
{
    const MonthsCase cases[] = {
        {"SixMonths", "Juni", "0", "0 0 0"},
        {"SixMonthsInTraining", "Juni", "1", "0 0 1"},
        {"SevenMonths", "Juli", "0", "1 1 1"},
    };
    for (const MonthsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Enter({"NameKind|1=Anna", "FBBezug|1=1", "FBVon|1=Jänner", QStringLiteral("FBBis|1=") + QString::fromUtf8(c.bis),
               "HabeKindBehinderung|1=1", QStringLiteral("HabeKindAusb|1=") + QString::fromUtf8(c.ausbildung)});
        Open();
        const QString wert = vb::TextOf(F().HabeKindBehinderung.item(QStringLiteral("|1")));
        EXPECT_EQ(State("HabeKindBehinderung|1") + ' ' + wert + ' ' + State("KindKostentragungProz|1"),
                  QString::fromUtf8(c.expected));
    }
}

// A ticked box is the text "1" (rules, client files) or the number 1 (the check-box handler).
TEST_F(LoadFixture, TheEmployersAllowanceBoxTakesTextAndNumber)
{
    Enter({"NameKind|1=A", "NameKind|2=B", "NameKind|3=C"});
    F().AGZuschussCheck.SetValue(Variant(QStringLiteral("1")), QStringLiteral("|1"));
    F().AGZuschussCheck.SetValue(Variant(1), QStringLiteral("|2"));
    Open();
    EXPECT_EQ(States({"KindAGZuschuss|1", "KindAGZuschuss|2", "KindAGZuschuss|3"}), "1 1 0");
}

// The states of a pension's boxes are keyed by the instance's own number. With the running
// position, the states of wage slip 3 landed on 2 (deleted) once wage slip 2 was gone.
TEST_F(LoadFixture, PensionStatesFollowTheInstanceNumberAcrossAGap)
{
    Enter({"GrenzGPension|1=0", "GrenzGPension|2=1", "GrenzGPension|3=1", "ZZ6Pension|1=0", "ZZ6Pension|2=0",
           "ZZ6Pension|3=1"});
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("GrenzGCHFL|2"));
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Arbeitsgeber|2"));
    Open();
    EXPECT_EQ(States({"HabePendlerE17|1", "HabePendlerE17|2", "HabePendlerE17|3"}), "1 - 0");
    // Without the employer's commuter box the commuter euro of slip 1 is closed all the same.
    EXPECT_EQ(States({"Habewbk|1", "PPAG|1", "HabeWBKB|1", "EinkNsaPendlereuro|1"}), "1 1 1 0");
    EXPECT_EQ(States({"Habewbk|2", "PPAG|2", "HabeWBKB|2", "EinkNsaPendlereuro|2"}), "- - - -");
    EXPECT_EQ(States({"Habewbk|3", "PPAG|3", "HabeWBKB|3", "EinkNsaPendlereuro|3"}), "0 0 0 0");
}

TEST_F(LoadFixture, RetirementMaintenanceBoxesOpenTheirCodes)
{
    Enter({"BetriebName|1=A", "AusgedingePauschJa|1=1", "AusgedingePauschNein|1=1", "BetriebName|2=B",
           "AusgedingePauschJa|2=0"});
    Open();
    EXPECT_EQ(States({"KZ9810Pers|1", "KZ9820|1", "KZ9810Pers|2", "KZ9820|2"}), "1 1 0 0");
}

// Block of the later instances: use flags, commuters, currencies and acquisitions.
TEST_F(LoadFixture, LaterInstanceBlocks)
{
    Enter({"Massenverkehrsmittel|1=1", "Entfernung2|1=1", "PPAG|1=0", "EinkNsaPendlereuro|1=12,00",
           "PPAG|2=1", "EinkNsaPendlereuro|2=20,00", "wpbbberufsgruppe|1=Vertreter", "E17EUR|1=1", "E17CHF|1=1",
           "E17CHFKurs|1=1,2"});
    // A group in other letter case, as a file may hold it (no user can pick it): only "Vertreter"
    // exactly blocks.
    Enter({"wpbbberufsgruppe|2=vertreter"}, calc::Eingabe::Gespeichert);
    Open();
    EXPECT_EQ(States({"Entfernung2|1", "EinkNsaPendlereuro|1", "EinkNsaPendlereuro|2"}), "0 0 1");
    EXPECT_EQ(vb::TextOf(F().Entfernung2.item(QStringLiteral("|1"))), "0");
    EXPECT_EQ(vb::TextOf(F().EinkNsaPendlereuro.item(QStringLiteral("|1"))), "0");
    EXPECT_EQ(vb::TextOf(F().EinkNsaPendlereuro.item(QStringLiteral("|2"))), "20,00");
    EXPECT_EQ(States({"wpbbkostenersatz|1", "wpbbkostenersatz|2"}), "0 1");
    EXPECT_EQ(State("E17CHFKurs|1"), "0");
    EXPECT_EQ(vb::TextOf(F().E17CHF.item(QStringLiteral("|1"))), "0");
    EXPECT_EQ(vb::TextOf(F().E17CHFKurs.item(QStringLiteral("|1"))), "1,2");
}

TEST_F(LoadFixture, BothAcquisitionKindsEndAsPaid)
{
    Enter({"Erwerbentgeltlich|1=1", "Erwerbunentgeltlich|1=1", "Erwerbunentgeltlich|2=1"});
    Open();
    EXPECT_EQ(vb::TextOf(F().Erwerbentgeltlich.item(QStringLiteral("|1"))), "1");
    EXPECT_EQ(vb::TextOf(F().Erwerbunentgeltlich.item(QStringLiteral("|1"))), "0");
    EXPECT_EQ(States({"AFA1618|1", "AUF28VG|1", "KZ9409|1", "KZ9410|1"}), "0 0 1 1");
    EXPECT_EQ(States({"AFA1618|2", "AUF28VG|2", "KZ9409|2", "KZ9410|2"}), "1 1 0 0");
}

TEST_F(LoadFixture, ForeignBenefitCountry)
{
    Enter({"L24_BezugAusland|1=1", "L24_BezugAusland|2=0"});
    Open();
    EXPECT_EQ(States({"Land_BezugAusland|1", "Land_BezugAusland|2"}), "1 0");
}

}  // namespace
