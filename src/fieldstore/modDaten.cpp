/*
 * Defines the shared state declared in modDaten.h, and Reset, which sets each value back to its
 * fresh-start state and then runs the reset hooks in the order they were added.
 */
#include "modDaten.h"

#include "ShownMask.h"

#include <vector>

namespace modDaten {

clsErrorLog ErrorLog;
byname::ByNameObject* Eingabefelder = nullptr;
MaskDirectory* Masken = nullptr;
ShownMaskTextBoxes* ATextbox = nullptr;
bool Beschaeftigt = false;
bool LadeVorgang = false;
bool MaskeWirdAufgebaut = false;
int JahrIndex = 13;
ProgrammOptionen Optionen;
ShownMask* AngezeigteMaske = nullptr;

namespace {
bool datenGeaendert = false;

std::vector<std::function<void()>>& Hooks()
{
    // The list is a function-local static, so hooks registered from other files' static
    // initialisers find it already made, whatever order those files start in.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void SetzeDatenGeaendert(bool geaendert)
{
    datenGeaendert = geaendert;
}

bool DatenGeaendert()
{
    return datenGeaendert;
}

void AddResetHook(std::function<void()> hook)
{
    Hooks().push_back(std::move(hook));
}

void Reset()
{
    ErrorLog = clsErrorLog();
    Eingabefelder = nullptr;
    Masken = nullptr;
    ATextbox = nullptr;
    SetzeDatenGeaendert(false);
    Beschaeftigt = false;
    LadeVorgang = false;
    MaskeWirdAufgebaut = false;
    JahrIndex = 13;
    Optionen = ProgrammOptionen();
    AngezeigteMaske = nullptr;
    for (const auto& hook : Hooks())
        hook();
}

}  // namespace modDaten
