#pragma once
// The enable states of a new client and the single-field rules of an opened one, as constant
// tables generated from data/rules (start_states.tsv, load_rules.tsv, load_flags.tsv) by
// tools/rules/gen_load_states.py. The procedures that apply them are in StartStates.cpp and
// DisableForData.cpp; the tests and the consistency check read the keys from here.

#include <QStringView>
#include <span>

class clsEingabefelder;

namespace modValidation::tabellen {

// One entry of the new client's states: the control and whether it starts enabled.
struct StartZustand {
    QStringView key;
    bool aktiv;
};

// One rule of an opened client on fields that do not repeat.
struct LadeRegel {
    enum Wirkung {
        Sperren,    // disable the keys when the test holds, else change nothing
        Folgen,     // enable the keys when the test holds, disable them otherwise
        Loeschen,   // when the test holds, the action sets the Boolean fields in keys to False
        Aufruf,     // the action runs the procedure named in keys (no test)
    };
    int nr;                                   // the rule's number, rows of one rule share it
    bool (*test)(const clsEingabefelder&);    // nullptr for a rule that always runs
    Wirkung wirkung;
    std::span<const QStringView> keys;
    void (*aktion)(clsEingabefelder&);        // Loeschen and Aufruf only
};

// The 130 states of a new client, in the order they are written.
std::span<const StartZustand> StartZustaende();
// Rules 1 to 44 on the single fields, before the mask switches and the instance blocks.
std::span<const LadeRegel> LadeRegeln();
// The copied flags and option codes after the instance blocks.
std::span<const LadeRegel> LadeFlags();

}  // namespace modValidation::tabellen
