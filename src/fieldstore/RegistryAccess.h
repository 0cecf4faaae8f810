#pragma once
// The input-field registry for code that reads or writes no field of it directly: the type by
// name only, the field list, the by-name table, the current registry and a new one. Including
// this instead of clsEingabefelder.h keeps a file from recompiling whenever a field is added or
// changed.

#include "ByName.h"

#include <functional>
#include <span>

class clsEingabefelder;

struct RegistryField {
    const char* name;
    const char* accessor;   // "-" for a member without accessor
    const char* kind;       // plain, check, repeat, simple, multi, accessor
    const char* let;        // store, noop, nochanged, special, none
    const char* get;        // member, formula, engine, special, alias:TARGET, none
    const char* mask;       // "-" when no mask is fixed
    const char* topic;
};

// Every row of the field table, in its order.
std::span<const RegistryField> RegistryFields();

// The registry's by-name table: every field under its member name and its accessor's name.
const byname::NameTable<clsEingabefelder>& RegistryTable();

// The current registry when it is a registry of exactly this class, so that its table may be
// used directly; nullptr for none, another object or a derived stand-in of tests (whose reads
// by name may differ).
clsEingabefelder* CurrentPlainRegistry();

// Sets the Changed flag of the current registry (also of a derived one); another object has none.
void MarkCurrentRegistryChanged();

namespace modDaten {
// The registry of the open client with its typed members. modDaten holds it as an object
// reached by name; this raises 91 when none is set and 13 when the object held is no
// clsEingabefelder (a stand-in of tests is refused, never misread).
clsEingabefelder& AktuelleEingabefelderGeprueft();
// Replaces the registry of the open client by a new, empty one (start-up, a new client, before
// a client file is loaded) and makes it the current one.
clsEingabefelder& NeueEingabefelder();
// What belongs to one registry and must not outlive it (the engine computing it) is replaced
// here: NeueEingabefelder calls each hook with the new registry before the old one goes.
void AddNeueEingabefelderHook(std::function<void(clsEingabefelder&)> hook);
}  // namespace modDaten
