#pragma once
// The dispatcher's two chains and the steps of its simple rules, generated from
// data/rules/chains.tsv and data/rules/simple.tsv (tools/rules/gen_rules.py). The rules that
// are more than a few steps of one kind are written in code (namespace regeln) and named by the
// chains; a rule the chains name and nobody wrote is a link error.

#include "Variant.h"

#include <QString>
#include <cstdint>
#include <span>

class clsEingabefelder;
class WWCol;

namespace modValidation {

// A field of the registry as the rules reach it: a repeatable field, a plain box or a plain
// value; none for a key without a field.
struct FeldRef {
    WWCol clsEingabefelder::*wiederholt = nullptr;
    bool clsEingabefelder::*haken = nullptr;
    vb::Variant clsEingabefelder::*wert = nullptr;

    static constexpr FeldRef Wiederholt(WWCol clsEingabefelder::*m) { return {m, nullptr, nullptr}; }
    static constexpr FeldRef Haken(bool clsEingabefelder::*m) { return {nullptr, m, nullptr}; }
    static constexpr FeldRef Wert(vb::Variant clsEingabefelder::*m) { return {nullptr, nullptr, m}; }
};

enum class Wann : std::uint8_t { Angehakt, NichtAngehakt, Immer };

enum class Schrittart : std::uint8_t {
    Aktivieren,
    Deaktivieren,
    Folgen,       // enabled while the trigger is ticked, else disabled
    Ausblenden,   // the masks the box switches on leave the tree with their data
    Leeren,       // "0" / False
    Anhaken,      // "1" / True
    Abhaken,      // "0" / False, only when it is ticked
    Entleeren,    // ""
};

struct Schritt {
    Wann wann;
    Schrittart art;
    const char16_t* ziel;   // the control (state key) or field
    FeldRef feld;           // the field, for the steps that write one
};

enum class Regelart : std::uint8_t {
    Einfach,    // the steps of simple.tsv
    Leer,       // ends the chain and changes nothing
    Verdeckt,   // listed once more further down the chain: never reached
    Kodiert,    // written in code
};

using KodierteRegel = void (*)(const QString& ausloeser, const QString& suffix);

struct Ketteneintrag {
    const char16_t* ausloeser;
    FeldRef feld;   // the field the trigger names
    Regelart art;
    KodierteRegel regel;
    std::uint16_t ersterSchritt;
    std::uint16_t schritte;
};

// A field whose trigger the rules spell otherwise (the field HabeWBK is the trigger "Habewbk").
struct Alias {
    const char16_t* feld;
    const char16_t* ausloeser;
};

std::span<const Ketteneintrag> InstanzKette();
std::span<const Ketteneintrag> EinfacheKette();
std::span<const Schritt> Schritte();
std::span<const Alias> Aliase();

namespace regeln {
#include "RegelFunktionen.inc"
}  // namespace regeln

}  // namespace modValidation
