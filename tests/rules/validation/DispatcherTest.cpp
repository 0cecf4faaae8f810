// The frame of the dependency rules: which rule a key selects, the closing steps and the
// redraw, the busy flag.

#include "RulesFixture.h"

#include "VbError.h"

using vb::Variant;

namespace {

// Every test here sees its redraws through maske: SetUp registers it as the shown mask, and the
// tests read its counters zustaende and werte and its beschaeftigtWaehrend flag.
class DispatcherTest : public RulesProgram {
protected:
    void SetUp() override
    {
        // The base setup runs first, and only then is the shown-mask pointer aimed at this
        // fixture's maske.
        RulesProgram::SetUp();
        modDaten::AngezeigteMaske = &maske;
    }
    // As a member, maske lives for the whole test, so the pointer stored in AngezeigteMaske stays
    // valid until the fixture is torn down.
    ZaehlendeMaske maske;
};

// One dispatcher case: the key handed to ValidateField, whether exactly one redraw is expected,
// and the reason printed when an expectation fails.
struct Lauf {
    const char* key;
    bool neuGezeichnet;
    const char* warum;
};

class DispatcherLauf : public DispatcherTest, public ::testing::WithParamInterface<Lauf> {};

// The redraw count must be 1 or 0 as the case says. werte must move with zustaende. The mask must
// have seen the busy flag set during the call, and the flag must be cleared again afterwards.
TEST_P(DispatcherLauf, RedrawsExactlyWhenARuleMatchedOrAClosingStepAskedForIt)
{
    modValidation::ValidateField(QString::fromUtf8(GetParam().key));
    EXPECT_EQ(maske.zustaende, GetParam().neuGezeichnet ? 1 : 0) << GetParam().warum;
    EXPECT_EQ(maske.werte, maske.zustaende);
    EXPECT_TRUE(maske.beschaeftigtWaehrend);
    EXPECT_FALSE(modDaten::Beschaeftigt) << GetParam().warum;
}

// A key with a bar is looked up only in the instance chain and a key without one only in the plain
// chain, so "Eheg|1" and "FBBezug" match nothing. Lower-case "fbbezug|2" shows that letter case
// counts. "XYZ|1|4" is cut at the first bar.
INSTANTIATE_TEST_SUITE_P(
    Schluessel, DispatcherLauf,
    ::testing::Values(Lauf{"FBBezug|2", true, "instance rule"},
                      Lauf{"FBBezug", false, "FBBezug is in the instance chain only"},
                      Lauf{"Eheg", true, "plain rule"}, Lauf{"Eheg|1", false, "Eheg is in the plain chain only"},
                      Lauf{"OPT_303", true, "no rule, but the option step redraws"},
                      Lauf{"OPT_30A|2", false, "not the key OPT_30A"},
                      Lauf{"HabeEinkNsa|1", true, "an empty rule still redraws"},
                      Lauf{"HabeEinkSaEABelegeNetto", true, "an empty rule of the plain chain"},
                      Lauf{"", false, "the empty key runs only the closing steps"},
                      Lauf{"Unbekannt|1", false, "an unknown trigger"},
                      Lauf{"XYZ|1|4", false, "split at the first bar"},
                      Lauf{"fbbezug|2", false, "letter case counts"}));

// Setting OPT_303 and running the step opens KZ575 and KZ576. Clearing it and validating by the
// OPT_30A key closes both again, so with neither option set the step writes "0".
TEST_F(DispatcherTest, TheOptionStepOpensCodes575And576WhenEitherOptionIsSet)
{
    Ef().OPT_303 = true;
    modValidation::ValidateField(QStringLiteral("OPT_303"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ575")), QStringLiteral("1"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ576")), QStringLiteral("1"));
    Ef().OPT_303 = false;
    modValidation::ValidateField(QStringLiteral("OPT_30A"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ575")), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ576")), QStringLiteral("0"));
}

// Two children make the instances |1 and |2, and only |2 draws the allowance. The rule must fill
// and open FBVon under |2 only; the check on |1 shows instance 1 was left alone.
TEST_F(DispatcherTest, AnInstanceKeyAddressesTheFieldsOfItsOwnInstance)
{
    Eingabe(QStringLiteral("NameKind"), {1}, QStringLiteral("Anna"));
    Eingabe(QStringLiteral("NameKind"), {2}, QStringLiteral("Berta"));
    Ef().FBBezug.SetValue(Variant(QStringLiteral("1")), Variant(QStringLiteral("|2")));
    modValidation::ValidateField(QStringLiteral("FBBezug|2"));
    EXPECT_EQ(Ef().FBVon.item(Variant(QStringLiteral("|2"))), Variant(QStringLiteral("J\u00e4nner")));
    EXPECT_EQ(Zustand(QStringLiteral("FBVon|2")), QStringLiteral("1"));
    EXPECT_NE(Ef().FBVon.item(Variant(QStringLiteral("|1"))), Variant(QStringLiteral("J\u00e4nner")));
}

TEST_F(DispatcherTest, TheFieldsSpelledOtherwiseReachTheirRulesByTheFieldKeyAndTheRulesSpelling)
{
    // PPAG|1 and HabeWBK|1 are reset to "0" on each pass, so the second spelling cannot pass on
    // the result of the first.
    for (const char* key : {"HabeWBK|1", "Habewbk|1"}) {
        Ef().HabeWBK.SetValue(Variant(QStringLiteral("0")), Variant(QStringLiteral("|1")));
        Ef().PPAG.SetValue(Variant(QStringLiteral("0")), Variant(QStringLiteral("|1")));
        modValidation::ValidateField(QString::fromLatin1(key));
        EXPECT_EQ(Ef().PPAG.item(Variant(QStringLiteral("|1"))), Variant(QStringLiteral("1"))) << key;
        EXPECT_EQ(Zustand(QStringLiteral("EinkNsaPendlereuro|1")), QStringLiteral("1")) << key;
    }
    // Ausloeser maps GrundFB to its rule spelling GRUNDFB but returns PPAG unchanged.
    EXPECT_EQ(modValidation::Ausloeser(QStringLiteral("GrundFB")), QStringLiteral("GRUNDFB"));
    EXPECT_EQ(modValidation::Ausloeser(QStringLiteral("PPAG")), QStringLiteral("PPAG"));
}

TEST_F(DispatcherTest, AFailingRuleIsLoggedReachesTheCallerAndLeavesTheBusyFlagCleared)
{
    // Without a registry every rule fails.
    byname::ByNameObject* registry = modDaten::Eingabefelder;
    // Per the comment above, clearing the registry makes every rule fail. EXPECT_THROW does not
    // abort the test, so the registry is restored on the next line even if nothing is thrown.
    modDaten::Eingabefelder = nullptr;
    EXPECT_THROW(modValidation::ValidateField(QStringLiteral("Eheg")), vb::VbError);
    modDaten::Eingabefelder = registry;
    EXPECT_FALSE(modDaten::Beschaeftigt);
    EXPECT_EQ(maske.zustaende, 0);
    ASSERT_FALSE(LogZeilen().isEmpty());
    // The log line carries the key "Eheg" and the error number 91, followed by the message text.
    EXPECT_TRUE(LogZeilen().last().startsWith(QStringLiteral("Error in modValidation.ValidateField: Eheg - 91 - ")))
        << LogZeilen().last().toStdString();
}

TEST_F(DispatcherTest, TheSecondListingOfATriggerNeverRuns)
{
    // CheckUnterhaltsleistg and PPAG are listed twice in the instance chain, K1GruppenMG in the
    // plain chain: the first rule runs.
    Ef().CheckUnterhaltsleistg.SetValue(Variant(QStringLiteral("1")), Variant(QStringLiteral("|1")));
    // UHVon|1 opening shows that the first listing of CheckUnterhaltsleistg ran.
    modValidation::ValidateField(QStringLiteral("CheckUnterhaltsleistg|1"));
    EXPECT_EQ(Zustand(QStringLiteral("UHVon|1")), QStringLiteral("1"));
    Ef().K1GruppenMG = true;
    Ef().GRUTR = true;
    // GRUTR being cleared is the effect of the first K1GruppenMG rule.
    modValidation::ValidateField(QStringLiteral("K1GruppenMG"));
    EXPECT_FALSE(Ef().GRUTR);
}

TEST_F(DispatcherTest, WithoutAShownMaskNothingIsRedrawn)
{
    // With no shown mask the rule still runs, but there is no redraw, and the busy flag still ends
    // cleared.
    modDaten::AngezeigteMaske = nullptr;
    modValidation::ValidateField(QStringLiteral("Eheg"));
    EXPECT_EQ(maske.zustaende, 0);
    EXPECT_FALSE(modDaten::Beschaeftigt);
}

}  // namespace
