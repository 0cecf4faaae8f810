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

// The client's data changed since it was last saved.
extern bool DatenGeaendert;
// Guards that keep the mask controls' events quiet while code sets values.
extern bool Beschaeftigt;
extern bool LadeVorgang;
extern bool MaskeWirdAufgebaut;
// Tax year − 2001 (13 for 2014).
extern int JahrIndex;

// Layers register what they keep here, so that Reset() reaches it.
void AddResetHook(std::function<void()> hook);
void Reset();

}  // namespace modDaten
