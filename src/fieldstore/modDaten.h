#pragma once
// The program's shared state. Each layer keeps its part of it here, in namespace modDaten,
// exactly once; Reset() returns all of it to the state of a fresh start (tests call it).

#include "clsErrorLog.h"

#include <functional>

class MaskDirectory;
namespace byname {
class ByNameObject;
}

namespace modDaten {

// The error log of the running program.
extern clsErrorLog ErrorLog;
// The input-field registry of the open client (reached by name).
extern byname::ByNameObject* Eingabefelder;
// The mask records and the tree of masks.
extern MaskDirectory* Masken;

// The client's data changed since it was last saved (the registry's own Changed flag aside).
// Only this setter writes the flag, so that every change of it can be found in one place.
void SetzeDatenGeaendert(bool geaendert);
bool DatenGeaendert();
// Guards that keep the mask controls' events quiet while code sets values.
extern bool Beschaeftigt;
extern bool LadeVorgang;
extern bool MaskeWirdAufgebaut;
// Tax year − 2001 (13 for 2014).
extern int JahrIndex;

// The user's options of the menu "Einstellungen". They start as an empty settings store gives
// them; start-up loads them from section "Settings", the menu changes and saves them.
struct ProgrammOptionen {
    bool Ballonhilfe = false;      // True while balloon help is switched off ("Ballonhilfe" "0")
    bool KontextHilfeAn = false;   // the help pane under the mask is shown ("KontextHilfe")
    int Meldungsstufe = 0;         // "FWI_Typ": 0 every message, 1 errors and warnings, 2 errors only
    int StatuszeileTyp = 0;        // "Statuszeile_Typ": 0 on computing or showing, 1 on every mask
                                   // switch, 2 after every change
    bool Startbildschirm = true;   // the start page is shown at start ("Startbildschirm")
};
extern ProgrammOptionen Optionen;

// Layers register what they keep here, so that Reset() reaches it.
void AddResetHook(std::function<void()> hook);
void Reset();

}  // namespace modDaten
