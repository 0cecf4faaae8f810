// The two tables of the checks, row by row: the steps of the whole-client check in their order
// with the field whose instances each runs for, and the keys of the single-mask check. A row is
// checked by the routine it holds, not only by the name it shows: the expected rows name the
// routines themselves, so that a row holding another routine under the right name fails.

#include "CheckRoutines.h"
#include "CheckSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using modPlausible::CheckKey;
using modPlausible::CheckStep;
using modPlausible::InstanzPruefung;
using modPlausible::LaufPruefung;
using modPlausible::Pruefung;

// A routine by its name and its address; the macro keeps the two from parting.
struct Routine {
    // Holds the text the macro makes from the routine's identifier. It is compared with the row's
    // Routine column, so a null column has to meet an empty name here.
    std::string name;
    // Each constructor below fills exactly one of these three slots and leaves the other two null.
    // A row that expects a once-routine therefore also checks that its per-instance and run slots
    // are empty.
    Pruefung einmal = nullptr;
    InstanzPruefung jeInstanz = nullptr;
    LaufPruefung mitLauf = nullptr;
    // Stands for an empty column: empty name, all slots null. It matches a row whose name field is
    // null, because Text turns null into "".
    Routine() = default;
    // Overload resolution on the pointer's type picks the slot. A routine taking an instance
    // string lands in jeInstanz, one taking a run lands in mitLauf, and one taking nothing lands
    // in einmal.
    Routine(const char* n, Pruefung f) : name(n), einmal(f) {}
    Routine(const char* n, InstanzPruefung f) : name(n), jeInstanz(f) {}
    Routine(const char* n, LaufPruefung f) : name(n), mitLauf(f) {}
};
// Stringizing and taking the address come from the same token. ROUTINE(Check_Art) gives the name
// "Check_Art" and &modPlausible::Check_Art, so a typo cannot make the two disagree.
#define ROUTINE(f) Routine(#f, &modPlausible::f)

// Makes null and "" compare equal, and avoids building a std::string from a null pointer, which
// the standard does not allow.
std::string Text(const char* s)
{
    return s == nullptr ? std::string() : std::string(s);
}

// Compares step by step at the same index, so the order of the table is part of what is checked. A
// swapped or inserted row shifts every later index and fails there.
TEST(CheckTables, TheStepsOfTheWholeClientCheck)
{
    // Routine and the field whose instances it runs for ("" once).
    const std::vector<std::pair<Routine, std::string>> expected = {
        {ROUTINE(Check_Kind), "FBBezug"},
        {ROUTINE(Check_PersDaten), ""},
        {ROUTINE(Check_AmtlicheAnga), ""},
        {ROUTINE(Check_EhePartner), ""},
        {ROUTINE(Check_AlleinVerdie_2), ""},
        {ROUTINE(Check_AlleinVerdie), ""},
        {ROUTINE(Check_Einkuenfte), ""},
        {ROUTINE(Check_LandForst), ""},
        {ROUTINE(Check_EKprivGStV), ""},
        {ROUTINE(Check_LFAbschreib), "LFAfa"},
        {ROUTINE(Check_BEAbschreib), "BEAfa"},
        {ROUTINE(Check_BeteiligungL), "EinkLfGeName"},
        {ROUTINE(Check_Freiberuf), ""},
        {ROUTINE(Check_SAAbschreib), "SAAfa"},
        {ROUTINE(Check_BeteiligungF), "EinkSaGeName"},
        {ROUTINE(Check_Gewerbebetri), ""},
        {ROUTINE(Check_GewPausch), "BetriebName"},
        {ROUTINE(Check_GWAbschreib), "GWAfa"},
        {ROUTINE(Check_BeteiligungG), "EinkGwGeName"},
        {ROUTINE(Check_Arbeitsgeber), "EinkNsaAg"},
        {ROUTINE(Check_Pendlerpausc), "Pendlerpauschmonate"},
        {ROUTINE(Check_PendlerE17), "PendlerPauschMonateE17"},
        {ROUTINE(Check_Abschreibung), "AfA"},
        {ROUTINE(Check_Arbeitszimme), ""},
        {ROUTINE(Check_Kilometergel), ""},
        {ROUTINE(Check_Art), "WbkArt"},
        {ROUTINE(Check_Art_2), ""},
        {ROUTINE(Check_GrenzGCHFL), "E17AG"},
        {ROUTINE(Check_GrenzGD), "E16Ag"},
        {ROUTINE(Check_KapitalEK), ""},
        {ROUTINE(Check_EigenerBehin), ""},
        {ROUTINE(Check_EheBehinderu), ""},
        {ROUTINE(Check_KindBehinder), "AgBelKiGrad"},
        {ROUTINE(Check_Miteigentum), "EinkVvMitAdr"},
        {ROUTINE(Check_VermAufw), "AufwendungenVerteilungszeitraum"},
        {ROUTINE(Check_KapKESt), ""},
        {ROUTINE(Check_SonstigeEK), ""},
        {ROUTINE(Check_AussergBelas), ""},
        {ROUTINE(Check_U1), ""},
        {ROUTINE(Check_UAmtAng), ""},
        {ROUTINE(Check_U30Ber), ""},
        {ROUTINE(Check_URegelbest), ""},
        {ROUTINE(Check_VStBer), ""},
        {ROUTINE(Check_K1BilPos), ""},
        {ROUTINE(Check_LohnGehaltPe), ""},
        {ROUTINE(Check_UnbStpfl), ""},
        {ROUTINE(Check_DBAEK), ""},
        {ROUTINE(Check_KSPMaske), "KatastrophBezLief"},
        {ROUTINE(Check_BilPost), "KZ9310"},
        {ROUTINE(Check_K1AmtlAng), ""},
        {ROUTINE(Check_PersGFA), ""},
        {ROUTINE(Check_E6BetLF), "E6EinkuenfteLFbStNr1"},
        {ROUTINE(Check_E6BetSE), "E6EinkuenfteSEbStNr1"},
        {ROUTINE(Check_E6BetGB), "E6EinkuenfteGBbStNr1"},
        {ROUTINE(Check_E6EVVb), "E6EinkuenfteVVbStNr1"},
        {ROUTINE(Check_StMwRe), "FBGewSumme"},
        {ROUTINE(Check_E1cSonst), "KZ9221VP"},
        {ROUTINE(Check_Arbeitsgeber_2), ""},
        {ROUTINE(Check_MaskenUebergreifend), ""},
    };
    // The size assertion comes first, so expected[i] below can never be read past its end. ASSERT
    // ends the test on a mismatch instead of going on.
    const auto steps = modPlausible::CheckSteps();
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Counts from 1, so a failure reads "step 1" for the first row.
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const CheckStep& s = steps[i];
        const Routine& r = expected[i].first;
        EXPECT_EQ(Text(s.Routine), r.name);
        // The addresses are compared, not just the names. A row holding a different routine under
        // the right name fails here.
        EXPECT_EQ(s.Einmal, r.einmal);
        // All three slots are checked, so a routine in the wrong slot also fails, even when the
        // name and the other pointers match.
        EXPECT_EQ(s.JeInstanz, r.jeInstanz);
        EXPECT_EQ(s.MitLauf, r.mitLauf);
        // An expected "" means the row has no instance field: Text maps a null InstanzFeld to "".
        EXPECT_EQ(Text(s.InstanzFeld), expected[i].second);
        // Every row must name a mask. A null or empty Maske both fail.
        EXPECT_FALSE(Text(s.Maske).empty());
        // A per-instance routine runs per instance of a field, and only such a routine does.
        EXPECT_EQ(s.InstanzFeld == nullptr, s.JeInstanz == nullptr);
    }
}

// Walks the key table in order, as the step test does. A row holds its instance routine and its
// plain routine side by side.
TEST(CheckTables, TheKeysOfTheSingleMaskCheck)
{
    struct Row {
        std::string key;
        // The driver tests expect a key of a row marked true to need an instance suffix, as
        // "Kind|3" does, and a row marked false to take none.
        bool instanz;
        Routine instanzRoutine;
        // May hold either a once-routine or a run routine. A Routine() here means the key has no
        // plain routine at all, as for "UStBer" and "U30VStBer".
        Routine routine;
    };
    // Some keys name a plain routine other than the one the step table lists first for that mask.
    // "AlleinVerdie" holds Check_AlleinVerdie_2, not Check_AlleinVerdie.
    const std::vector<Row> expected = {
        {"Arbeitsgeber", true, ROUTINE(Check_Arbeitsgeber), ROUTINE(Check_Arbeitsgeber_2)},
        {"Kind", true, ROUTINE(Check_Kind), Routine()},
        {"LFAbschreib", true, ROUTINE(Check_LFAbschreib), Routine()},
        {"BeteiligungL", true, ROUTINE(Check_BeteiligungL), Routine()},
        {"SAAbschreib", true, ROUTINE(Check_SAAbschreib), Routine()},
        {"BeteiligungF", true, ROUTINE(Check_BeteiligungF), Routine()},
        {"GWAbschreib", true, ROUTINE(Check_GWAbschreib), Routine()},
        {"BeteiligungG", true, ROUTINE(Check_BeteiligungG), Routine()},
        {"Abschreibung", true, ROUTINE(Check_Abschreibung), Routine()},
        {"Art", true, ROUTINE(Check_Art), ROUTINE(Check_Art_2)},
        {"KindBehinder", true, ROUTINE(Check_KindBehinder), Routine()},
        {"Miteigentum", true, ROUTINE(Check_Miteigentum), Routine()},
        {"GrenzGCHFL", true, ROUTINE(Check_GrenzGCHFL), Routine()},
        {"GrenzGD", true, ROUTINE(Check_GrenzGD), Routine()},
        {"KSPMaske", true, ROUTINE(Check_KSPMaske), Routine()},
        {"E6BetLF", true, ROUTINE(Check_E6BetLF), Routine()},
        {"E6BetSE", true, ROUTINE(Check_E6BetSE), Routine()},
        {"E6BetGB", true, ROUTINE(Check_E6BetGB), Routine()},
        {"E6EVVb", true, ROUTINE(Check_E6EVVb), Routine()},
        {"BilPost", true, ROUTINE(Check_BilPost), Routine()},
        {"PersDaten", false, Routine(), ROUTINE(Check_PersDaten)},
        {"AmtlicheAnga", false, Routine(), ROUTINE(Check_AmtlicheAnga)},
        {"EhePartner", false, Routine(), ROUTINE(Check_EhePartner)},
        {"AlleinVerdie", false, Routine(), ROUTINE(Check_AlleinVerdie_2)},
        {"Einkuenfte", false, Routine(), ROUTINE(Check_Einkuenfte)},
        {"LandForst", false, Routine(), ROUTINE(Check_LandForst)},
        {"Freiberuf", false, Routine(), ROUTINE(Check_Freiberuf)},
        {"Gewerbebetri", false, Routine(), ROUTINE(Check_Gewerbebetri)},
        {"Arbeitszimme", false, Routine(), ROUTINE(Check_Arbeitszimme)},
        {"Kilometergel", false, Routine(), ROUTINE(Check_Kilometergel)},
        {"KapitalEK", false, Routine(), ROUTINE(Check_KapitalEK)},
        {"EigenerBehin", false, Routine(), ROUTINE(Check_EigenerBehin)},
        {"EheBehinderu", false, Routine(), ROUTINE(Check_EheBehinderu)},
        {"SonstigeEK", false, Routine(), ROUTINE(Check_SonstigeEK)},
        {"AussergBelas", false, Routine(), ROUTINE(Check_AussergBelas)},
        {"U1", false, Routine(), ROUTINE(Check_U1)},
        {"U30VStBer", false, Routine(), Routine()},
        {"UAmtAng", false, Routine(), ROUTINE(Check_UAmtAng)},
        {"U30Ber", false, Routine(), ROUTINE(Check_U30Ber)},
        {"UStBer", false, Routine(), Routine()},
        {"URegelbest", false, Routine(), ROUTINE(Check_URegelbest)},
        {"VStBer", false, Routine(), ROUTINE(Check_VStBer)},
        {"K1AmtlAng", false, Routine(), ROUTINE(Check_K1AmtlAng)},
        {"PersGFA", false, Routine(), ROUTINE(Check_PersGFA)},
        {"K1BilPos", false, Routine(), ROUTINE(Check_K1BilPos)},
        {"LohnGehaltPe", false, Routine(), ROUTINE(Check_LohnGehaltPe)},
        {"UnbStpfl", false, Routine(), ROUTINE(Check_UnbStpfl)},
        {"DBAEK", false, Routine(), ROUTINE(Check_DBAEK)},
    };
    const auto keys = modPlausible::CheckKeys();
    // As above, the size check guards the index into expected.
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The trace shows the key, not the index, since each key appears only once in the expected
        // list.
        SCOPED_TRACE(expected[i].key);
        const CheckKey& k = keys[i];
        EXPECT_EQ(Text(k.Key), expected[i].key);
        EXPECT_EQ(k.Instanz, expected[i].instanz);
        // A null InstanzRoutine gives "", which matches the empty name of Routine().
        EXPECT_EQ(Text(k.InstanzRoutine), expected[i].instanzRoutine.name);
        EXPECT_EQ(k.JeInstanz, expected[i].instanzRoutine.jeInstanz);
        EXPECT_EQ(Text(k.Routine), expected[i].routine.name);
        // Both pointer slots of the plain routine are compared, so the slot that is not used must
        // be null.
        EXPECT_EQ(k.Einmal, expected[i].routine.einmal);
        EXPECT_EQ(k.MitLauf, expected[i].routine.mitLauf);
    }
}

// Each routine the key table names is the one the step table holds under that name.
TEST(CheckTables, BothTablesHoldTheSameRoutineForAName)
{
    // Lookup is by name only. The first step with a matching Routine text is taken, or nullptr if
    // none has it.
    const auto steps = modPlausible::CheckSteps();
    auto find = [&](const char* name) -> const CheckStep* {
        for (const CheckStep& s : steps)
            if (Text(s.Routine) == Text(name))
                return &s;
        return nullptr;
    };
    // Where the two tests above check each table against a fixed list, this one checks the tables
    // against each other. A name shared by both must point to one routine.
    for (const CheckKey& k : modPlausible::CheckKeys()) {
        SCOPED_TRACE(k.Key);
        // A key with no instance routine has nothing to look up, so that half is skipped.
        if (k.InstanzRoutine != nullptr) {
            const CheckStep* s = find(k.InstanzRoutine);
            // A key naming a routine that no step holds stops the test here rather than
            // dereferencing null.
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->JeInstanz, k.JeInstanz);
        }
        if (k.Routine != nullptr) {
            const CheckStep* s = find(k.Routine);
            ASSERT_NE(s, nullptr);
            // Once and run slots are compared together, so the same routine must sit in the same
            // slot in both tables.
            EXPECT_EQ(s->Einmal, k.Einmal);
            EXPECT_EQ(s->MitLauf, k.MitLauf);
        }
    }
}

}  // namespace
