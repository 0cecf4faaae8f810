// The enable states an opened client gets for its businesses.

#include "InstanceRemoval.h"
#include "LoadFixture.h"
#include "MaskTree.h"
#include "clsEingabefelder.h"

namespace {

using vb::Variant;

clsEingabefelder& F()
{
    return modDaten::AktuelleEingabefelder();
}

QString Wert(const WWCol& feld, const char* k)
{
    return vb::TextOf(feld.item(QString::fromUtf8(k)));
}

// A business without a kind of income keeps what it holds: opening only disables its methods
// and flat rates. Clearing them, as unticking the last kind does, took its receipt masks and
// their data out on the mere reading of the file.
TEST_F(LoadFixture, ABusinessWithoutKindIsOnlyDisabled)
{
    Enter({"HabeEinkBetriebl=1", "BetriebName|1=Ohne Art", "BetriebGewinnB43|1=1", "BetriebNettoCheck|1=1",
           "BetriebBelegCheck|1=1"});
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Betrieb|1")));
    const QStringList vorher = modDaten::MaskenBaum().ChildKeys(QStringLiteral("Betrieb|1"));
    Open();
    EXPECT_EQ(Wert(F().BetriebGewinnB43, "|1"), "1");
    EXPECT_EQ(Wert(F().BetriebNettoCheck, "|1"), "1");
    EXPECT_EQ(Wert(F().BetriebBelegCheck, "|1"), "1");
    EXPECT_EQ(modDaten::MaskenBaum().ChildKeys(QStringLiteral("Betrieb|1")), vorher);
    EXPECT_EQ(States({"BetriebGewinnB41|1", "BetriebGewinnB5|1", "BetriebGewinnB43|1", "BetriebPauschBasis|1",
                      "BetriebInfolabel3|1", "BetriebPauschLuF|1", "BetriebInfolabel2|1", "BetriebBelegCheck|1"}),
              "0 0 0 0 0 0 0 0");
    // Rule 5 looks at the box, which is still ticked: the net method stays open.
    EXPECT_EQ(State("BetriebNettoCheck|1"), "1");
    EXPECT_EQ(LogLines().filter(QStringLiteral("Gewinnermittlung gesperrt, Daten behalten: Betrieb|1")).size(), 1)
        << LogLines().join('\n').toStdString();
}

TEST_F(LoadFixture, AgricultureWinsOverSelfEmployment)
{
    Enter({"BetriebName|1=Hof", "BetriebLuFCheck|1=1", "BetriebSaCheck|1=1", "BetriebName|2=Kanzlei",
           "BetriebSaCheck|2=1"});
    Open();
    EXPECT_EQ(States({"BetriebGewinnB5|1", "BetriebPauschBasis|1", "BetriebPauschHV|1", "BetriebPauschLuF|1",
                      "BetriebInfolabel4|1"}),
              "0 0 0 1 1");
    EXPECT_EQ(States({"BetriebGewinnB5|2", "BetriebPauschBasis|2", "BetriebPauschLuF|2", "BetriebInfolabel4|2"}),
              "0 1 0 0");
}

struct VollCase {
    const char* name;
    Variant voll;              // VollpauschCheck as stored
    const char* staatanderer;  // BetriebStaatanderer
    const char* expected;      // BetriebName, BetriebOrt, BranchenKZ, BetriebStaatandererAngabe
};

// Under the full flat rate the business is not identified on the mask. A value that is no truth
// value counts as not set.
TEST_F(LoadFixture, FullFlatRateLocksTheIdentification)
{
    const VollCase cases[] = {
        {"Unticked", Variant(QStringLiteral("0")), "0", "1 1 1 0"},
        {"UntickedAbroad", Variant(QStringLiteral("0")), "1", "1 1 1 1"},
        {"Ticked", Variant(QStringLiteral("1")), "1", "0 0 0 0"},
        {"TickedAsNumber", Variant(2), "0", "0 0 0 0"},
        {"Missing", Variant(), "1", "1 1 1 1"},
        {"EmptyText", Variant(QString()), "1", "1 1 1 1"},
        {"NoTruthValue", Variant(QStringLiteral("abc")), "1", "1 1 1 1"},
    };
    for (const VollCase& c : cases) {
        SCOPED_TRACE(c.name);
        Enter({"BetriebName|1=A", "BetriebGewerbeCheck|1=1",
               QStringLiteral("BetriebStaatanderer|1=") + QString::fromUtf8(c.staatanderer)});
        if (c.voll.isEmpty())
            F().VollpauschCheck.Remove(QStringLiteral("|1"));
        else
            F().VollpauschCheck.SetValue(c.voll, QStringLiteral("|1"));
        Open();
        EXPECT_EQ(States({"BetriebName|1", "BetriebOrt|1", "BranchenKZ|1", "BetriebStaatandererAngabe|1"}),
                  QString::fromUtf8(c.expected));
    }
}

TEST_F(LoadFixture, NetReceiptsEmptyTheGrossCodes)
{
    Enter({"BetriebName|1=A", "BetriebGewerbeCheck|1=1", "BetriebGewinnB43|1=1", "BetriebNettoCheck|1=1",
           "KZ9093|1=100,00", "KZ9233|1=50,00", "BetriebName|2=B", "BetriebGewerbeCheck|2=1", "BetriebGewinnB43|2=1",
           "BetriebNettoCheck|2=1", "BetriebPauschBasis|2=1", "KZ9233|2=50,00", "BetriebName|3=C",
           "BetriebGewerbeCheck|3=1", "BetriebGewinnB43|3=1", "KZ9093|3=100,00"});
    Open();
    EXPECT_EQ(States({"BetriebNettoCheck|1", "KZ9093|1", "BetrEinInfolabel4|1", "KZ9233|1"}), "1 0 0 0");
    EXPECT_EQ(Wert(F().KZ9093, "|1") + '/' + Wert(F().KZ9233, "|1"), "/");
    EXPECT_EQ(States({"KZ9093|2", "KZ9233|2"}), "0 1");
    EXPECT_EQ(Wert(F().KZ9233, "|2"), "50,00");
    EXPECT_EQ(States({"KZ9093|3", "KZ9233|3", "BetrEinInfolabel4|3", "KZ9070|3", "KZ9080|3", "KZ9140|3"}),
              "1 1 1 1 1 1");
    EXPECT_EQ(Wert(F().KZ9093, "|3"), "100,00");
}

// Only an explicitly unticked balance-sheet box opens the revocation for a trade business.
TEST_F(LoadFixture, RevocationNeedsTheBoxUnticked)
{
    Enter({"BetriebName|1=A", "BetriebGewerbeCheck|1=1", "BetriebName|2=B", "BetriebGewerbeCheck|2=1",
           "BetriebGewinnB5|2=0", "BetriebName|3=C", "BetriebGewerbeCheck|3=1", "BetriebGewinnB5|3=1"});
    F().BetriebGewinnB5.Remove(QStringLiteral("|1"));
    Open();
    EXPECT_EQ(States({"Antr5Abs2|1", "Antr5Abs2Widerruf|1"}), "0 0");
    EXPECT_EQ(States({"Antr5Abs2|2", "Antr5Abs2Widerruf|2"}), "0 1");
    EXPECT_EQ(States({"Antr5Abs2|3", "Antr5Abs2Widerruf|3"}), "1 0");
}

TEST_F(LoadFixture, MethodChangeAndSaleBoxes)
{
    Enter({"BetriebName|1=A", "BetriebGewerbeCheck|1=1", "BetriebGewErmVeraeuCheck|1=1", "BetriebName|2=B",
           "BetriebGewerbeCheck|2=1", "BetriebGewErmWechselCheck|2=1"});
    modDaten::FelderAktiv.SetItem(QStringLiteral("BetriebGewErmAntragCheck|1"), Variant(QStringLiteral("0")));
    modDaten::LadeVorgang = true;
    modValidation::DisableForData();   // without enabling all first: the sale keeps the application's state
    modDaten::LadeVorgang = false;
    EXPECT_EQ(States({"BetriebKZ9010|1", "BetriebKZ9020|1", "BetriebGewErmAntragCheck|1"}), "0 1 0");
    EXPECT_EQ(States({"BetriebKZ9010|2", "BetriebKZ9020|2", "BetriebGewErmAntragCheck|2"}), "1 0 0");
}

// The codes of a business: the base flat rate covers some, receipts fill all of them.
TEST_F(LoadFixture, CodeLocksOfTwoBusinessesAcrossAGap)
{
    Enter({"BetriebName|1=A", "BetriebGewerbeCheck|1=1", "BetriebPauschBasis|1=1", "BetriebName|2=B",
           "BetriebName|3=C", "BetriebGewerbeCheck|3=1", "BetriebGewinnB43|3=1", "BetriebBelegCheck|3=1"});
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Betrieb|2"));
    Open();
    auto code = [](const char* key) {
        const Variant v = modDaten::BetriebFelderAktiv.Item(QString::fromUtf8(key));
        return v.isEmpty() ? QStringLiteral("-") : vb::TextOf(v);
    };
    EXPECT_EQ(code("KZ9100|1") + code("KZ9130|1") + code("KZ9227|1"), "100");
    EXPECT_EQ(code("KZ9040|3") + code("KZ9100|3") + code("KZ9234|3"), "000");
    EXPECT_EQ(code("KZ9040|2"), "-");
    EXPECT_EQ(States({"KZ9227|1", "KZ9229|1", "KZ9227|3"}), "0 0 1");
}

// The agricultural flat rate has no change or sale of its profit determination.
TEST_F(LoadFixture, AgriculturalFlatRateClearsTheChangeFields)
{
    Enter({"BetriebName|1=Hof", "BetriebLuFCheck|1=1", "BetriebPauschLuF|1=1", "BetriebGewErmEntlCheck|1=1",
           "BetriebName|2=Hof2", "BetriebLuFCheck|2=1", "BetriebPauschLuF|2=1", "BetriebGewErmEntlCheck|2=1"});
    AllesAktiv();
    modDaten::FelderAktiv.SetItem(QStringLiteral("BetriebPauschLuF|2"), Variant(0));
    modDaten::LadeVorgang = true;
    modValidation::DisableForData();
    modDaten::LadeVorgang = false;
    EXPECT_EQ(States({"GewErmDauerGewinnermittlung|1", "BetriebGewErmEntlCheck|1", "BetriebGewErmUmgrCheck|1",
                      "WJ_A|1", "KZ9247|1"}),
              "0 0 0 0 0");
    EXPECT_EQ(Wert(F().BetriebGewErmEntlCheck, "|1"), "0");
    // Its box disabled, the second business keeps the fields open and their values.
    EXPECT_EQ(States({"GewErmDauerGewinnermittlung|2", "BetriebGewErmEntlCheck|2"}), "1 1");
    EXPECT_EQ(Wert(F().BetriebGewErmEntlCheck, "|2"), "1");
}

struct EinheitswertCase {
    const char* name;
    QStringList lines;
    const char* expected;   // KZ9690, KZ9700
};

// Within the unit-value limit and without the social-insurance option, the partial flat rate
// opens both codes; without it only a forest above 11.000 euros opens box 9700.
TEST_F(LoadFixture, TotalUnitValueDecidesTheE1cCodes)
{
    const EinheitswertCase cases[] = {
        {"PartialFlatRate", {"KZ9610|1=50.000,00", "OptionSVBauernJa|1=0", "ANTR_TP|1=1"}, "1 1"},
        {"ForestAboveLimit", {"KZ9610|1=50.000,00", "OptionSVBauernJa|1=0", "KZ9640|1=12.000,00"}, "0 1"},
        {"ForestAtLimit", {"KZ9610|1=50.000,00", "OptionSVBauernJa|1=0", "KZ9640|1=11.000,00"}, "0 0"},
        {"TotalAtLimit", {"KZ9610|1=90.000,00", "KZ9620|1=20.000,00", "KZ9630|1=10.000,00", "OptionSVBauernJa|1=0"},
         "0 0"},
        {"TotalAboveLimit", {"KZ9610|1=100.000,01", "OptionSVBauernJa|1=0"}, "1 1"},
        {"WithOption", {"KZ9610|1=50.000,00", "OptionSVBauernJa|1=1"}, "1 1"},
        {"OptionNotAnswered", {"KZ9610|1=50.000,00"}, "1 1"},
    };
    for (const EinheitswertCase& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(QStringList{"BetriebName|1=Hof", "BetriebLuFCheck|1=1", "BetriebPauschLuF|1=1", "ANTR_TP|1=0",
                          "KZ9620|1=0", "KZ9630|1=0", "KZ9640|1=0"}
              + c.lines);
        Open();
        EXPECT_EQ(States({"KZ9690|1", "KZ9700|1"}), QString::fromUtf8(c.expected));
    }
}

}  // namespace
