// The two tables of the checks, row by row: the steps of the whole-client check in their order
// with the field whose instances each runs for, and the keys of the single-mask check.

#include "CheckSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using modPlausible::CheckKey;
using modPlausible::CheckStep;

std::string Text(const char* s)
{
    return s == nullptr ? std::string() : std::string(s);
}

TEST(CheckTables, TheStepsOfTheWholeClientCheck)
{
    // Routine and the field whose instances it runs for ("" once).
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Check_Kind", "FBBezug"}, {"Check_PersDaten", ""}, {"Check_AmtlicheAnga", ""},
        {"Check_EhePartner", ""}, {"Check_AlleinVerdie_2", ""}, {"Check_AlleinVerdie", ""},
        {"Check_Einkuenfte", ""}, {"Check_LandForst", ""}, {"Check_EKprivGStV", ""},
        {"Check_LFAbschreib", "LFAfa"}, {"Check_BEAbschreib", "BEAfa"},
        {"Check_BeteiligungL", "EinkLfGeName"}, {"Check_Freiberuf", ""},
        {"Check_SAAbschreib", "SAAfa"}, {"Check_BeteiligungF", "EinkSaGeName"},
        {"Check_Gewerbebetri", ""}, {"Check_GewPausch", "BetriebName"},
        {"Check_GWAbschreib", "GWAfa"}, {"Check_BeteiligungG", "EinkGwGeName"},
        {"Check_Arbeitsgeber", "EinkNsaAg"}, {"Check_Pendlerpausc", "Pendlerpauschmonate"},
        {"Check_PendlerE17", "PendlerPauschMonateE17"}, {"Check_Abschreibung", "AfA"},
        {"Check_Arbeitszimme", ""}, {"Check_Kilometergel", ""}, {"Check_Art", "WbkArt"},
        {"Check_Art_2", ""}, {"Check_GrenzGCHFL", "E17AG"}, {"Check_GrenzGD", "E16Ag"},
        {"Check_KapitalEK", ""}, {"Check_EigenerBehin", ""}, {"Check_EheBehinderu", ""},
        {"Check_KindBehinder", "AgBelKiGrad"}, {"Check_Miteigentum", "EinkVvMitAdr"},
        {"Check_VermAufw", "AufwendungenVerteilungszeitraum"}, {"Check_KapKESt", ""},
        {"Check_SonstigeEK", ""}, {"Check_AussergBelas", ""}, {"Check_U1", ""},
        {"Check_UAmtAng", ""}, {"Check_U30Ber", ""}, {"Check_URegelbest", ""},
        {"Check_VStBer", ""}, {"Check_K1BilPos", ""}, {"Check_LohnGehaltPe", ""},
        {"Check_UnbStpfl", ""}, {"Check_DBAEK", ""}, {"Check_KSPMaske", "KatastrophBezLief"},
        {"Check_BilPost", "KZ9310"}, {"Check_K1AmtlAng", ""}, {"Check_PersGFA", ""},
        {"Check_E6BetLF", "E6EinkuenfteLFbStNr1"}, {"Check_E6BetSE", "E6EinkuenfteSEbStNr1"},
        {"Check_E6BetGB", "E6EinkuenfteGBbStNr1"}, {"Check_E6EVVb", "E6EinkuenfteVVbStNr1"},
        {"Check_StMwRe", "FBGewSumme"}, {"Check_E1cSonst", "KZ9221VP"},
        {"Check_Arbeitsgeber_2", ""}, {"Check_MaskenUebergreifend", ""},
    };
    const auto steps = modPlausible::CheckSteps();
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const CheckStep& s = steps[i];
        EXPECT_EQ(Text(s.Routine), expected[i].first);
        EXPECT_EQ(Text(s.InstanzFeld), expected[i].second);
        EXPECT_FALSE(Text(s.Maske).empty());
        // A routine has the shape of its row.
        if (s.InstanzFeld == nullptr) {
            EXPECT_EQ(s.JeInstanz, nullptr);
        } else {
            EXPECT_EQ(s.Einmal, nullptr);
            EXPECT_EQ(s.MitLauf, nullptr);
        }
    }
}

TEST(CheckTables, TheKeysOfTheSingleMaskCheck)
{
    struct Row {
        std::string key;
        bool instanz;
        std::string instanzRoutine;
        std::string routine;
    };
    const std::vector<Row> expected = {
        {"Arbeitsgeber", true, "Check_Arbeitsgeber", "Check_Arbeitsgeber_2"},
        {"Kind", true, "Check_Kind", ""},
        {"LFAbschreib", true, "Check_LFAbschreib", ""},
        {"BeteiligungL", true, "Check_BeteiligungL", ""},
        {"SAAbschreib", true, "Check_SAAbschreib", ""},
        {"BeteiligungF", true, "Check_BeteiligungF", ""},
        {"GWAbschreib", true, "Check_GWAbschreib", ""},
        {"BeteiligungG", true, "Check_BeteiligungG", ""},
        {"Abschreibung", true, "Check_Abschreibung", ""},
        {"Art", true, "Check_Art", "Check_Art_2"},
        {"KindBehinder", true, "Check_KindBehinder", ""},
        {"Miteigentum", true, "Check_Miteigentum", ""},
        {"GrenzGCHFL", true, "Check_GrenzGCHFL", ""},
        {"GrenzGD", true, "Check_GrenzGD", ""},
        {"KSPMaske", true, "Check_KSPMaske", ""},
        {"E6BetLF", true, "Check_E6BetLF", ""},
        {"E6BetSE", true, "Check_E6BetSE", ""},
        {"E6BetGB", true, "Check_E6BetGB", ""},
        {"E6EVVb", true, "Check_E6EVVb", ""},
        {"BilPost", true, "Check_BilPost", ""},
        {"PersDaten", false, "", "Check_PersDaten"},
        {"AmtlicheAnga", false, "", "Check_AmtlicheAnga"},
        {"EhePartner", false, "", "Check_EhePartner"},
        {"AlleinVerdie", false, "", "Check_AlleinVerdie_2"},
        {"Einkuenfte", false, "", "Check_Einkuenfte"},
        {"LandForst", false, "", "Check_LandForst"},
        {"Freiberuf", false, "", "Check_Freiberuf"},
        {"Gewerbebetri", false, "", "Check_Gewerbebetri"},
        {"Arbeitszimme", false, "", "Check_Arbeitszimme"},
        {"Kilometergel", false, "", "Check_Kilometergel"},
        {"KapitalEK", false, "", "Check_KapitalEK"},
        {"EigenerBehin", false, "", "Check_EigenerBehin"},
        {"EheBehinderu", false, "", "Check_EheBehinderu"},
        {"SonstigeEK", false, "", "Check_SonstigeEK"},
        {"AussergBelas", false, "", "Check_AussergBelas"},
        {"U1", false, "", "Check_U1"},
        {"U30VStBer", false, "", ""},
        {"UAmtAng", false, "", "Check_UAmtAng"},
        {"U30Ber", false, "", "Check_U30Ber"},
        {"UStBer", false, "", ""},
        {"URegelbest", false, "", "Check_URegelbest"},
        {"VStBer", false, "", "Check_VStBer"},
        {"K1AmtlAng", false, "", "Check_K1AmtlAng"},
        {"PersGFA", false, "", "Check_PersGFA"},
        {"K1BilPos", false, "", "Check_K1BilPos"},
        {"LohnGehaltPe", false, "", "Check_LohnGehaltPe"},
        {"UnbStpfl", false, "", "Check_UnbStpfl"},
        {"DBAEK", false, "", "Check_DBAEK"},
    };
    const auto keys = modPlausible::CheckKeys();
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        const CheckKey& k = keys[i];
        EXPECT_EQ(Text(k.Key), expected[i].key);
        EXPECT_EQ(k.Instanz, expected[i].instanz);
        EXPECT_EQ(Text(k.InstanzRoutine), expected[i].instanzRoutine);
        EXPECT_EQ(Text(k.Routine), expected[i].routine);
        // A row's routines are those its names say: no name, no routine.
        if (k.InstanzRoutine == nullptr) {
            EXPECT_EQ(k.JeInstanz, nullptr);
        }
        if (k.Routine == nullptr) {
            EXPECT_EQ(k.Einmal, nullptr);
            EXPECT_EQ(k.MitLauf, nullptr);
        }
    }
}

// Each routine the key table names is the one the step table holds under that name.
TEST(CheckTables, BothTablesHoldTheSameRoutineForAName)
{
    const auto steps = modPlausible::CheckSteps();
    auto find = [&](const char* name) -> const CheckStep* {
        for (const CheckStep& s : steps)
            if (Text(s.Routine) == Text(name))
                return &s;
        return nullptr;
    };
    for (const CheckKey& k : modPlausible::CheckKeys()) {
        SCOPED_TRACE(k.Key);
        if (k.InstanzRoutine != nullptr) {
            const CheckStep* s = find(k.InstanzRoutine);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->JeInstanz, k.JeInstanz);
        }
        if (k.Routine != nullptr) {
            const CheckStep* s = find(k.Routine);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->Einmal, k.Einmal);
            EXPECT_EQ(s->MitLauf, k.MitLauf);
        }
    }
}

}  // namespace
