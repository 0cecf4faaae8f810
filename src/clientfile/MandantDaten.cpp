/*
 * Defines the client files' shared state and, during static initialisation, registers a reset hook
 * that returns it to a fresh start.
 */
#include "MandantDaten.h"

#include "BelegJournal.h"
#include "ClientFile.h"
#include "modDaten.h"

namespace modDaten {

QString MandantDatei;
XArrayDB XA_BelegeEin{0, clientfile::kBelegEinSpalten};
XArrayDB XA_BelegeAus{0, clientfile::kBelegAusSpalten};
std::vector<clientfile::MaskenZeile> UnbekannteMasken;
std::vector<clientfile::FeldZeile> UnbekannteFelder;
std::vector<GehaltenerWert> GehalteneWerte;
std::function<void()> DisableDependentFields;
std::function<void()> DisableForData;

namespace {

// Runs once during static initialisation; the flag's value exists only so that AddResetHook gets
// called.
const bool registered = [] {
    AddResetHook([] {
        MandantDatei.clear();
        // ReDim to zero rows keeps each table's column count, so rows appended later still have
        // every column.
        XA_BelegeEin.ReDim(0, clientfile::kBelegEinSpalten);
        XA_BelegeAus.ReDim(0, clientfile::kBelegAusSpalten);
        XA_BelegeEinMaske.ReDim(0, clientfile::kBelegEinSpalten);
        XA_BelegeAusMaske.ReDim(0, clientfile::kBelegAusSpalten);
        UnbekannteMasken.clear();
        UnbekannteFelder.clear();
        GehalteneWerte.clear();
        // The hooks belong to the libraries that installed them and stay.
    });
    return true;
}();

}  // namespace

}  // namespace modDaten
