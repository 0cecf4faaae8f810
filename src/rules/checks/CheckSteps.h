#pragma once
// The two tables that drive the plausibility checks (modPlausible, CheckDriver.h):
// - the steps of the whole-client check, in the order they run: each routine runs once, or once
//   per instance of the mask of a registry field (the instance keys that field's GetMaskKeys gives,
//   in tree order);
// - the keys of the single-mask check: the routines that run when the user leaves a mask.
//
// A check routine has one of three shapes: no argument (a mask that occurs once, or one that reads
// all instances itself), the instance suffix "|n" of the one instance it checks, or the finished
// engine run of the check (a routine that reads the assessment's results). It adds its
// messages to modDaten::Fehlerliste and has no handler of its own: a failure ends the routine and
// reaches the driver.
//
// A row names its routine, so that the table can be compared with the rules it stands for, and
// holds the routine itself; a row whose routine has not been built yet holds nullptr and the
// driver passes it over.

#include <QString>
#include <span>

class clsBerechnung;

namespace modPlausible {

using Pruefung = void (*)();
using InstanzPruefung = void (*)(const QString& suffix);
using LaufPruefung = void (*)(const clsBerechnung& lauf);

struct CheckStep {
    const char* Routine;       // "Check_Kind"
    // The mask key the routine reports under (for a per-instance routine: the mask name, the key
    // being the name and the suffix). A routine that fails is reported there too.
    const char* Maske;
    // nullptr: the routine runs once. Otherwise the registry field whose mask's instances it runs for.
    const char* InstanzFeld;
    Pruefung Einmal;            // the routine of a row that runs once
    InstanzPruefung JeInstanz;  // the routine of a row that runs per instance
    LaufPruefung MitLauf = nullptr;   // the routine of a row that runs once on the check's engine run
};

struct CheckKey {
    // The mask key; for an instance row the mask name before the suffix. Matched case-sensitively.
    const char* Key;
    // An instance row matches only keys with a suffix ("Kind|2"); any other row only whole keys.
    bool Instanz;
    // An instance row: the routine that gets the suffix. nullptr names: the key runs nothing.
    const char* InstanzRoutine;
    InstanzPruefung JeInstanz;
    // The routine that runs without argument: the mask's routine of a plain row, or the
    // all-instances routine that follows the instance routine ("Check_Arbeitsgeber_2").
    const char* Routine;
    Pruefung Einmal;
    LaufPruefung MitLauf = nullptr;   // instead of Einmal: a routine that reads the engine run
};

// The 59 steps of the whole-client check, in their order.
std::span<const CheckStep> CheckSteps();
// The keys of the single-mask check.
std::span<const CheckKey> CheckKeys();

}  // namespace modPlausible
