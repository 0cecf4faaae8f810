#pragma once
// The input-field registry: the whole input of the open client. Every field has a typed member
// named like the field, and an accessor pair "ZZZ_" + name reached by name (MyCallByName).
// The members, the field list and the by-name table are generated from
// data/registry/fields.tsv; only the accessors that do more than their kind's standard are
// written by hand, next to their topic in src/fieldstore/registry/.

#include "ByName.h"
#include "Variant.h"
#include "WWCol.h"
#include "clsWF.h"
#include "modDaten.h"

#include <QString>
#include <span>
#include <typeinfo>

struct RegistryField {
    const char* name;
    const char* accessor;   // "-" for a member without accessor
    const char* kind;       // plain, check, repeat, simple, multi, accessor
    const char* let;        // store, noop, nochanged, special, none
    const char* get;        // member, formula, engine, special, alias:TARGET, none
    const char* mask;       // "-" when no mask is fixed
    const char* topic;
};

class clsEingabefelder : public byname::ByNameObject {
public:
    clsEingabefelder();
    clsEingabefelder(const clsEingabefelder&) = delete;
    clsEingabefelder& operator=(const clsEingabefelder&) = delete;

    // Set by every store through an accessor; a new client brings a new registry.
    bool Changed = false;

#include "RegistryMembers.inc"

    // Sums of a business income over the instances that are not business property.
    double EinkLfGe_NotBV_NumericMaskSum();
    double EinkSaGe_NotBV_NumericMaskSum();
    double EinkGwGe_NotBV_NumericMaskSum();
    double EinkVvMit_NotBV_NumericMaskSum();

    vb::Variant GetByName(QStringView name, byname::Args args) override;
    void LetByName(QStringView name, byname::Args args) override;

    static std::span<const RegistryField> Fields();
    static const byname::NameTable<clsEingabefelder>& Table();

private:
    void NameValueObjects();
};

namespace modDaten {
// The registry of the open client with its typed members. modDaten holds it as an object
// reached by name; this raises 91 when none is set and 13 when the object held is no
// clsEingabefelder (a stand-in of tests is refused, never misread).
clsEingabefelder& AktuelleEingabefelderGeprueft();
// Asked thousands of times per assessment: the exact type is checked in place, far faster than
// a cast through the hierarchy is made.
inline clsEingabefelder& AktuelleEingabefelder()
{
    byname::ByNameObject* registry = Eingabefelder;
    if (registry != nullptr && typeid(*registry) == typeid(clsEingabefelder))
        return *static_cast<clsEingabefelder*>(registry);
    return AktuelleEingabefelderGeprueft();
}
// Replaces the registry of the open client by a new, empty one (start-up, a new client, before
// a client file is loaded) and makes it the current one.
clsEingabefelder& NeueEingabefelder();
}  // namespace modDaten
