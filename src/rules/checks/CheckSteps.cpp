#include "CheckSteps.h"

#include <array>

namespace modPlausible {

namespace {

// Routine, the mask it reports under, the field whose instances it runs for (nullptr: once),
// and the routine itself. The order is the order of the whole-client check.
constexpr std::array<CheckStep, 59> kSteps{{
    {"Check_Kind", "Kind", "FBBezug", nullptr, nullptr},
    {"Check_PersDaten", "PersDaten", nullptr, nullptr, nullptr},
    {"Check_AmtlicheAnga", "AmtlicheAnga", nullptr, nullptr, nullptr},
    {"Check_EhePartner", "EhePartner", nullptr, nullptr, nullptr},
    {"Check_AlleinVerdie_2", "AlleinVerdie", nullptr, nullptr, nullptr},
    {"Check_AlleinVerdie", "AlleinVerdie", nullptr, nullptr, nullptr},
    {"Check_Einkuenfte", "Einkuenfte", nullptr, nullptr, nullptr},
    {"Check_LandForst", "LandForst", nullptr, nullptr, nullptr},
    {"Check_EKprivGStV", "EKprivGStV", nullptr, nullptr, nullptr},
    {"Check_LFAbschreib", "LFAbschreib", "LFAfa", nullptr, nullptr},
    {"Check_BEAbschreib", "BEAbschreib", "BEAfa", nullptr, nullptr},
    {"Check_BeteiligungL", "BeteiligungL", "EinkLfGeName", nullptr, nullptr},
    {"Check_Freiberuf", "Freiberuf", nullptr, nullptr, nullptr},
    {"Check_SAAbschreib", "SAAbschreib", "SAAfa", nullptr, nullptr},
    {"Check_BeteiligungF", "BeteiligungF", "EinkSaGeName", nullptr, nullptr},
    {"Check_Gewerbebetri", "Gewerbebetri", nullptr, nullptr, nullptr},
    {"Check_GewPausch", "GewPausch", "BetriebName", nullptr, nullptr},
    {"Check_GWAbschreib", "GWAbschreib", "GWAfa", nullptr, nullptr},
    {"Check_BeteiligungG", "BeteiligungG", "EinkGwGeName", nullptr, nullptr},
    {"Check_Arbeitsgeber", "Arbeitsgeber", "EinkNsaAg", nullptr, nullptr},
    {"Check_Pendlerpausc", "Pendlerpausc", "Pendlerpauschmonate", nullptr, nullptr},
    {"Check_PendlerE17", "PendlerE17", "PendlerPauschMonateE17", nullptr, nullptr},
    {"Check_Abschreibung", "Abschreibung", "AfA", nullptr, nullptr},
    {"Check_Arbeitszimme", "Arbeitszimme", nullptr, nullptr, nullptr},
    {"Check_Kilometergel", "Kilometergel", nullptr, nullptr, nullptr},
    {"Check_Art", "Art", "WbkArt", nullptr, nullptr},
    {"Check_Art_2", "Art", nullptr, nullptr, nullptr},
    {"Check_GrenzGCHFL", "GrenzGCHFL", "E17AG", nullptr, nullptr},
    {"Check_GrenzGD", "GrenzGD", "E16Ag", nullptr, nullptr},
    {"Check_KapitalEK", "KapitalEK", nullptr, nullptr, nullptr},
    {"Check_EigenerBehin", "EigenerBehin", nullptr, nullptr, nullptr},
    {"Check_EheBehinderu", "EheBehinderu", nullptr, nullptr, nullptr},
    {"Check_KindBehinder", "KindBehinder", "AgBelKiGrad", nullptr, nullptr},
    {"Check_Miteigentum", "Miteigentum", "EinkVvMitAdr", nullptr, nullptr},
    {"Check_VermAufw", "VermAufw", "AufwendungenVerteilungszeitraum", nullptr, nullptr},
    {"Check_KapKESt", "KapKESt", nullptr, nullptr, nullptr},
    {"Check_SonstigeEK", "SonstigeEK", nullptr, nullptr, nullptr},
    {"Check_AussergBelas", "AussergBelas", nullptr, nullptr, nullptr},
    {"Check_U1", "U1", nullptr, nullptr, nullptr},
    {"Check_UAmtAng", "UAmtAng", nullptr, nullptr, nullptr},
    {"Check_U30Ber", "U30Ber", nullptr, nullptr, nullptr},
    {"Check_URegelbest", "URegelbest", nullptr, nullptr, nullptr},
    {"Check_VStBer", "VStBer", nullptr, nullptr, nullptr},
    {"Check_K1BilPos", "K1BilPos", nullptr, nullptr, nullptr},
    {"Check_LohnGehaltPe", "LohnGehaltPe", nullptr, nullptr, nullptr},
    {"Check_UnbStpfl", "UnbStpfl", nullptr, nullptr, nullptr},
    {"Check_DBAEK", "DBAEK", nullptr, nullptr, nullptr},
    {"Check_KSPMaske", "KSPMaske", "KatastrophBezLief", nullptr, nullptr},
    {"Check_BilPost", "BilPost", "KZ9310", nullptr, nullptr},
    {"Check_K1AmtlAng", "K1AmtlAng", nullptr, nullptr, nullptr},
    {"Check_PersGFA", "PersGFA", nullptr, nullptr, nullptr},
    {"Check_E6BetLF", "E6BetLF", "E6EinkuenfteLFbStNr1", nullptr, nullptr},
    {"Check_E6BetSE", "E6BetSE", "E6EinkuenfteSEbStNr1", nullptr, nullptr},
    {"Check_E6BetGB", "E6BetGB", "E6EinkuenfteGBbStNr1", nullptr, nullptr},
    {"Check_E6EVVb", "E6EVVb", "E6EinkuenfteVVbStNr1", nullptr, nullptr},
    {"Check_StMwRe", "StMwRe", "FBGewSumme", nullptr, nullptr},
    {"Check_E1cSonst", "E1cSonst", "KZ9221VP", nullptr, nullptr},
    {"Check_Arbeitsgeber_2", "Arbeitsgeber", nullptr, nullptr, nullptr},
    // Its findings go to the masks they concern; a failure of it is reported on the income mask.
    {"Check_MaskenUebergreifend", "Einkuenfte", nullptr, nullptr, nullptr},
}};

// Key, instance row, the routine that gets the suffix, the routine without argument.
constexpr std::array<CheckKey, 48> kKeys{{
    {"Arbeitsgeber", true, "Check_Arbeitsgeber", nullptr, "Check_Arbeitsgeber_2", nullptr},
    {"Kind", true, "Check_Kind", nullptr, nullptr, nullptr},
    {"LFAbschreib", true, "Check_LFAbschreib", nullptr, nullptr, nullptr},
    {"BeteiligungL", true, "Check_BeteiligungL", nullptr, nullptr, nullptr},
    {"SAAbschreib", true, "Check_SAAbschreib", nullptr, nullptr, nullptr},
    {"BeteiligungF", true, "Check_BeteiligungF", nullptr, nullptr, nullptr},
    {"GWAbschreib", true, "Check_GWAbschreib", nullptr, nullptr, nullptr},
    {"BeteiligungG", true, "Check_BeteiligungG", nullptr, nullptr, nullptr},
    {"Abschreibung", true, "Check_Abschreibung", nullptr, nullptr, nullptr},
    {"Art", true, "Check_Art", nullptr, "Check_Art_2", nullptr},
    {"KindBehinder", true, "Check_KindBehinder", nullptr, nullptr, nullptr},
    {"Miteigentum", true, "Check_Miteigentum", nullptr, nullptr, nullptr},
    {"GrenzGCHFL", true, "Check_GrenzGCHFL", nullptr, nullptr, nullptr},
    {"GrenzGD", true, "Check_GrenzGD", nullptr, nullptr, nullptr},
    {"KSPMaske", true, "Check_KSPMaske", nullptr, nullptr, nullptr},
    {"E6BetLF", true, "Check_E6BetLF", nullptr, nullptr, nullptr},
    {"E6BetSE", true, "Check_E6BetSE", nullptr, nullptr, nullptr},
    {"E6BetGB", true, "Check_E6BetGB", nullptr, nullptr, nullptr},
    {"E6EVVb", true, "Check_E6EVVb", nullptr, nullptr, nullptr},
    {"BilPost", true, "Check_BilPost", nullptr, nullptr, nullptr},
    {"PersDaten", false, nullptr, nullptr, "Check_PersDaten", nullptr},
    {"AmtlicheAnga", false, nullptr, nullptr, "Check_AmtlicheAnga", nullptr},
    {"EhePartner", false, nullptr, nullptr, "Check_EhePartner", nullptr},
    {"AlleinVerdie", false, nullptr, nullptr, "Check_AlleinVerdie_2", nullptr},
    {"Einkuenfte", false, nullptr, nullptr, "Check_Einkuenfte", nullptr},
    {"LandForst", false, nullptr, nullptr, "Check_LandForst", nullptr},
    {"Freiberuf", false, nullptr, nullptr, "Check_Freiberuf", nullptr},
    {"Gewerbebetri", false, nullptr, nullptr, "Check_Gewerbebetri", nullptr},
    {"Arbeitszimme", false, nullptr, nullptr, "Check_Arbeitszimme", nullptr},
    {"Kilometergel", false, nullptr, nullptr, "Check_Kilometergel", nullptr},
    {"KapitalEK", false, nullptr, nullptr, "Check_KapitalEK", nullptr},
    {"EigenerBehin", false, nullptr, nullptr, "Check_EigenerBehin", nullptr},
    {"EheBehinderu", false, nullptr, nullptr, "Check_EheBehinderu", nullptr},
    {"SonstigeEK", false, nullptr, nullptr, "Check_SonstigeEK", nullptr},
    {"AussergBelas", false, nullptr, nullptr, "Check_AussergBelas", nullptr},
    {"U1", false, nullptr, nullptr, "Check_U1", nullptr},
    {"U30VStBer", false, nullptr, nullptr, nullptr, nullptr},
    {"UAmtAng", false, nullptr, nullptr, "Check_UAmtAng", nullptr},
    {"U30Ber", false, nullptr, nullptr, "Check_U30Ber", nullptr},
    {"UStBer", false, nullptr, nullptr, nullptr, nullptr},
    {"URegelbest", false, nullptr, nullptr, "Check_URegelbest", nullptr},
    {"VStBer", false, nullptr, nullptr, "Check_VStBer", nullptr},
    {"K1AmtlAng", false, nullptr, nullptr, "Check_K1AmtlAng", nullptr},
    {"PersGFA", false, nullptr, nullptr, "Check_PersGFA", nullptr},
    {"K1BilPos", false, nullptr, nullptr, "Check_K1BilPos", nullptr},
    {"LohnGehaltPe", false, nullptr, nullptr, "Check_LohnGehaltPe", nullptr},
    {"UnbStpfl", false, nullptr, nullptr, "Check_UnbStpfl", nullptr},
    {"DBAEK", false, nullptr, nullptr, "Check_DBAEK", nullptr},
}};

}  // namespace

std::span<const CheckStep> CheckSteps()
{
    return kSteps;
}

std::span<const CheckKey> CheckKeys()
{
    return kKeys;
}

}  // namespace modPlausible
