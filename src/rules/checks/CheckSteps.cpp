/*
 * Two constant tables drive the plausibility checks. The step table gives the whole-client check
 * its routines in run order. A step with an instance field runs its suffix routine once per
 * instance of that field's mask; the other steps run their routine without argument or their
 * routine on the engine run. Each failure is reported under the step's mask, with the suffix added
 * for an instance. The key table serves the check of the single mask the user leaves: only the
 * first row whose key and instance flag match runs, and a key with no row runs nothing. The two
 * accessors hand out both tables as spans.
 */
#include "CheckSteps.h"

#include "CheckRoutines.h"

#include <array>

namespace modPlausible {

namespace {

// Routine, the mask it reports under, the field whose instances it runs for (nullptr: once),
// and the routine itself. The order is the order of the whole-client check.
constexpr std::array<CheckStep, 59> kSteps{{
    {"Check_Kind", "Kind", "FBBezug", nullptr, Check_Kind},
    {"Check_PersDaten", "PersDaten", nullptr, Check_PersDaten, nullptr},
    {"Check_AmtlicheAnga", "AmtlicheAnga", nullptr, Check_AmtlicheAnga, nullptr},
    {"Check_EhePartner", "EhePartner", nullptr, Check_EhePartner, nullptr},
    {"Check_AlleinVerdie_2", "AlleinVerdie", nullptr, nullptr, nullptr, Check_AlleinVerdie_2},
    {"Check_AlleinVerdie", "AlleinVerdie", nullptr, Check_AlleinVerdie, nullptr},
    {"Check_Einkuenfte", "Einkuenfte", nullptr, Check_Einkuenfte, nullptr},
    {"Check_LandForst", "LandForst", nullptr, Check_LandForst, nullptr},
    {"Check_EKprivGStV", "EKprivGStV", nullptr, Check_EKprivGStV, nullptr},
    {"Check_LFAbschreib", "LFAbschreib", "LFAfa", nullptr, Check_LFAbschreib},
    {"Check_BEAbschreib", "BEAbschreib", "BEAfa", nullptr, Check_BEAbschreib},
    {"Check_BeteiligungL", "BeteiligungL", "EinkLfGeName", nullptr, Check_BeteiligungL},
    {"Check_Freiberuf", "Freiberuf", nullptr, Check_Freiberuf, nullptr},
    {"Check_SAAbschreib", "SAAbschreib", "SAAfa", nullptr, Check_SAAbschreib},
    {"Check_BeteiligungF", "BeteiligungF", "EinkSaGeName", nullptr, Check_BeteiligungF},
    {"Check_Gewerbebetri", "Gewerbebetri", nullptr, Check_Gewerbebetri, nullptr},
    {"Check_GewPausch", "GewPausch", "BetriebName", nullptr, Check_GewPausch},
    {"Check_GWAbschreib", "GWAbschreib", "GWAfa", nullptr, Check_GWAbschreib},
    {"Check_BeteiligungG", "BeteiligungG", "EinkGwGeName", nullptr, Check_BeteiligungG},
    {"Check_Arbeitsgeber", "Arbeitsgeber", "EinkNsaAg", nullptr, Check_Arbeitsgeber},
    {"Check_Pendlerpausc", "Pendlerpausc", "Pendlerpauschmonate", nullptr, Check_Pendlerpausc},
    {"Check_PendlerE17", "PendlerE17", "PendlerPauschMonateE17", nullptr, Check_PendlerE17},
    {"Check_Abschreibung", "Abschreibung", "AfA", nullptr, Check_Abschreibung},
    {"Check_Arbeitszimme", "Arbeitszimme", nullptr, Check_Arbeitszimme, nullptr},
    {"Check_Kilometergel", "Kilometergel", nullptr, Check_Kilometergel, nullptr},
    {"Check_Art", "Art", "WbkArt", nullptr, Check_Art},
    {"Check_Art_2", "Art", nullptr, Check_Art_2, nullptr},
    {"Check_GrenzGCHFL", "GrenzGCHFL", "E17AG", nullptr, Check_GrenzGCHFL},
    {"Check_GrenzGD", "GrenzGD", "E16Ag", nullptr, Check_GrenzGD},
    {"Check_KapitalEK", "KapitalEK", nullptr, Check_KapitalEK, nullptr},
    {"Check_EigenerBehin", "EigenerBehin", nullptr, Check_EigenerBehin, nullptr},
    {"Check_EheBehinderu", "EheBehinderu", nullptr, Check_EheBehinderu, nullptr},
    {"Check_KindBehinder", "KindBehinder", "AgBelKiGrad", nullptr, Check_KindBehinder},
    {"Check_Miteigentum", "Miteigentum", "EinkVvMitAdr", nullptr, Check_Miteigentum},
    {"Check_VermAufw", "VermAufw", "AufwendungenVerteilungszeitraum", nullptr, Check_VermAufw},
    {"Check_KapKESt", "KapKESt", nullptr, Check_KapKESt, nullptr},
    {"Check_SonstigeEK", "SonstigeEK", nullptr, Check_SonstigeEK, nullptr},
    {"Check_AussergBelas", "AussergBelas", nullptr, Check_AussergBelas, nullptr},
    {"Check_U1", "U1", nullptr, Check_U1, nullptr},
    {"Check_UAmtAng", "UAmtAng", nullptr, Check_UAmtAng, nullptr},
    {"Check_U30Ber", "U30Ber", nullptr, Check_U30Ber, nullptr},
    {"Check_URegelbest", "URegelbest", nullptr, Check_URegelbest, nullptr},
    {"Check_VStBer", "VStBer", nullptr, Check_VStBer, nullptr},
    {"Check_K1BilPos", "K1BilPos", nullptr, Check_K1BilPos, nullptr},
    {"Check_LohnGehaltPe", "LohnGehaltPe", nullptr, Check_LohnGehaltPe, nullptr},
    {"Check_UnbStpfl", "UnbStpfl", nullptr, Check_UnbStpfl, nullptr},
    {"Check_DBAEK", "DBAEK", nullptr, Check_DBAEK, nullptr},
    {"Check_KSPMaske", "KSPMaske", "KatastrophBezLief", nullptr, Check_KSPMaske},
    {"Check_BilPost", "BilPost", "KZ9310", nullptr, Check_BilPost},
    {"Check_K1AmtlAng", "K1AmtlAng", nullptr, Check_K1AmtlAng, nullptr},
    {"Check_PersGFA", "PersGFA", nullptr, Check_PersGFA, nullptr},
    {"Check_E6BetLF", "E6BetLF", "E6EinkuenfteLFbStNr1", nullptr, Check_E6BetLF},
    {"Check_E6BetSE", "E6BetSE", "E6EinkuenfteSEbStNr1", nullptr, Check_E6BetSE},
    {"Check_E6BetGB", "E6BetGB", "E6EinkuenfteGBbStNr1", nullptr, Check_E6BetGB},
    {"Check_E6EVVb", "E6EVVb", "E6EinkuenfteVVbStNr1", nullptr, Check_E6EVVb},
    {"Check_StMwRe", "StMwRe", "FBGewSumme", nullptr, Check_StMwRe},
    {"Check_E1cSonst", "E1cSonst", "KZ9221VP", nullptr, Check_E1cSonst},
    {"Check_Arbeitsgeber_2", "Arbeitsgeber", nullptr, Check_Arbeitsgeber_2, nullptr},
    // Its findings go to the masks they concern; a failure of it is reported on the income mask.
    {"Check_MaskenUebergreifend", "Einkuenfte", nullptr, nullptr, nullptr, Check_MaskenUebergreifend},
}};

// Key, instance row, the routine that gets the suffix, the routine without argument.
constexpr std::array<CheckKey, 48> kKeys{{
    {"Arbeitsgeber", true, "Check_Arbeitsgeber", Check_Arbeitsgeber, "Check_Arbeitsgeber_2", Check_Arbeitsgeber_2},
    {"Kind", true, "Check_Kind", Check_Kind, nullptr, nullptr},
    {"LFAbschreib", true, "Check_LFAbschreib", Check_LFAbschreib, nullptr, nullptr},
    {"BeteiligungL", true, "Check_BeteiligungL", Check_BeteiligungL, nullptr, nullptr},
    {"SAAbschreib", true, "Check_SAAbschreib", Check_SAAbschreib, nullptr, nullptr},
    {"BeteiligungF", true, "Check_BeteiligungF", Check_BeteiligungF, nullptr, nullptr},
    {"GWAbschreib", true, "Check_GWAbschreib", Check_GWAbschreib, nullptr, nullptr},
    {"BeteiligungG", true, "Check_BeteiligungG", Check_BeteiligungG, nullptr, nullptr},
    {"Abschreibung", true, "Check_Abschreibung", Check_Abschreibung, nullptr, nullptr},
    {"Art", true, "Check_Art", Check_Art, "Check_Art_2", Check_Art_2},
    {"KindBehinder", true, "Check_KindBehinder", Check_KindBehinder, nullptr, nullptr},
    {"Miteigentum", true, "Check_Miteigentum", Check_Miteigentum, nullptr, nullptr},
    {"GrenzGCHFL", true, "Check_GrenzGCHFL", Check_GrenzGCHFL, nullptr, nullptr},
    {"GrenzGD", true, "Check_GrenzGD", Check_GrenzGD, nullptr, nullptr},
    {"KSPMaske", true, "Check_KSPMaske", Check_KSPMaske, nullptr, nullptr},
    {"E6BetLF", true, "Check_E6BetLF", Check_E6BetLF, nullptr, nullptr},
    {"E6BetSE", true, "Check_E6BetSE", Check_E6BetSE, nullptr, nullptr},
    {"E6BetGB", true, "Check_E6BetGB", Check_E6BetGB, nullptr, nullptr},
    {"E6EVVb", true, "Check_E6EVVb", Check_E6EVVb, nullptr, nullptr},
    {"BilPost", true, "Check_BilPost", Check_BilPost, nullptr, nullptr},
    {"PersDaten", false, nullptr, nullptr, "Check_PersDaten", Check_PersDaten},
    {"AmtlicheAnga", false, nullptr, nullptr, "Check_AmtlicheAnga", Check_AmtlicheAnga},
    {"EhePartner", false, nullptr, nullptr, "Check_EhePartner", Check_EhePartner},
    {"AlleinVerdie", false, nullptr, nullptr, "Check_AlleinVerdie_2", nullptr, Check_AlleinVerdie_2},
    {"Einkuenfte", false, nullptr, nullptr, "Check_Einkuenfte", Check_Einkuenfte},
    {"LandForst", false, nullptr, nullptr, "Check_LandForst", Check_LandForst},
    {"Freiberuf", false, nullptr, nullptr, "Check_Freiberuf", Check_Freiberuf},
    {"Gewerbebetri", false, nullptr, nullptr, "Check_Gewerbebetri", Check_Gewerbebetri},
    {"Arbeitszimme", false, nullptr, nullptr, "Check_Arbeitszimme", Check_Arbeitszimme},
    {"Kilometergel", false, nullptr, nullptr, "Check_Kilometergel", Check_Kilometergel},
    {"KapitalEK", false, nullptr, nullptr, "Check_KapitalEK", Check_KapitalEK},
    {"EigenerBehin", false, nullptr, nullptr, "Check_EigenerBehin", Check_EigenerBehin},
    {"EheBehinderu", false, nullptr, nullptr, "Check_EheBehinderu", Check_EheBehinderu},
    {"SonstigeEK", false, nullptr, nullptr, "Check_SonstigeEK", Check_SonstigeEK},
    {"AussergBelas", false, nullptr, nullptr, "Check_AussergBelas", Check_AussergBelas},
    {"U1", false, nullptr, nullptr, "Check_U1", Check_U1},
    {"U30VStBer", false, nullptr, nullptr, nullptr, nullptr},
    {"UAmtAng", false, nullptr, nullptr, "Check_UAmtAng", Check_UAmtAng},
    {"U30Ber", false, nullptr, nullptr, "Check_U30Ber", Check_U30Ber},
    {"UStBer", false, nullptr, nullptr, nullptr, nullptr},
    {"URegelbest", false, nullptr, nullptr, "Check_URegelbest", Check_URegelbest},
    {"VStBer", false, nullptr, nullptr, "Check_VStBer", Check_VStBer},
    {"K1AmtlAng", false, nullptr, nullptr, "Check_K1AmtlAng", Check_K1AmtlAng},
    {"PersGFA", false, nullptr, nullptr, "Check_PersGFA", Check_PersGFA},
    {"K1BilPos", false, nullptr, nullptr, "Check_K1BilPos", Check_K1BilPos},
    {"LohnGehaltPe", false, nullptr, nullptr, "Check_LohnGehaltPe", Check_LohnGehaltPe},
    {"UnbStpfl", false, nullptr, nullptr, "Check_UnbStpfl", Check_UnbStpfl},
    {"DBAEK", false, nullptr, nullptr, "Check_DBAEK", Check_DBAEK},
}};

}  // namespace

// The step order is the run order. Check_Kind runs first. Check_AlleinVerdie_2 runs before
// Check_AlleinVerdie on the same mask. Check_Art runs for each WbkArt instance before Check_Art_2
// runs once. Check_MaskenUebergreifend runs last, after every mask's own routines.
// Check_Arbeitsgeber_2 runs near the end, far from the per-employer step. Every routine that takes
// an engine run gets the same run, computed once before the first step.
std::span<const CheckStep> CheckSteps()
{
    // An instance field must name a repeatable field or a computed field of a repeatable mask.
    // With any other field, resolving the suffixes fails: no instance of that step is checked, an
    // error goes under the bare mask name, and the whole run counts as not complete.
    return kSteps;
}

// These routines have no row in the key table, so leaving their mask does not run them; they run
// only in the whole-client check: Check_AlleinVerdie, Check_EKprivGStV, Check_GewPausch,
// Check_Pendlerpausc, Check_PendlerE17, Check_VermAufw, Check_KapKESt, Check_StMwRe,
// Check_E1cSonst and Check_MaskenUebergreifend. Check_Arbeitsgeber_2 and Check_Art_2 run here
// right after the instance routine, under the instance's key such as "Art|2".
std::span<const CheckKey> CheckKeys()
{
    // An instance row matches only keys with a bar, and an ordinary row only keys without one, so
    // a plain "Arbeitsgeber" runs nothing. The rows U30VStBer and UStBer name no routine: their
    // key matches and the check returns with nothing run. The AlleinVerdie row runs only its
    // engine-run routine, on the run renewed for this mask check.
    return kKeys;
}

}  // namespace modPlausible
