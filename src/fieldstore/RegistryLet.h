#pragma once
// The registry's let for callers that store many values of fields they know by name (a client's
// open, the start values of new instances): the member is found once and then handed over, so
// the name is not looked up again for every value; and for callers that name the member itself.

#include "RegistryAccess.h"
#include "Variant.h"

#include <QString>
#include <QStringView>

// One member of the registry's by-name table. The table is built once and never changes, so an
// entry lives as long as the program.
using RegistryEntry = byname::NameTable<clsEingabefelder>::Entry;

namespace modMain {

// The registry's table entry of the member "ZZZ_" + field; nullptr for a name the table lacks.
// `bekannt`, an entry the caller kept from an earlier call for the same field, is served when
// its own name shows that it is the member asked for (the table's names are unique without regard
// to case), so a caller who keeps it saves the look-up and is never served a wrong one.
const RegistryEntry* RegistryEntryOf(QStringView field, const RegistryEntry* bekannt = nullptr);

// modMain::RegistryLet with the member's entry found already (RegistryEntryOf(field), nullptr for
// none): stores, refuses and logs exactly as RegistryLet(field, …) does.
bool RegistryLet(const RegistryEntry* entry, QStringView field, const QString& tag, const vb::Variant* key,
                 const vb::Variant& value, bool nurMitLet = false);

// The let of code that names a check box or a plain field of the registry at compile time: stores
// as the field's let by name stores (the value, an empty text as Empty) and sets Changed. A plain
// field whose let leaves Changed alone, and a repeatable field, are stored through their accessor.
void RegistryLet(clsEingabefelder& registry, bool clsEingabefelder::*field, bool value);
void RegistryLet(clsEingabefelder& registry, vb::Variant clsEingabefelder::*field, const vb::Variant& value);

}  // namespace modMain
