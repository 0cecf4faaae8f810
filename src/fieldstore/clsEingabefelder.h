#pragma once
// The input-field registry: the whole input of the open client. Every field has a typed member
// named like the field, and an accessor pair "ZZZ_" + name reached by name (MyCallByName).
// The members, the field list and the by-name table are generated from
// data/registry/fields.tsv; only the accessors that do more than their kind's standard are
// written by hand, next to their topic in src/fieldstore/registry/.

#include "ByName.h"
#include "RegistryAccess.h"
#include "Variant.h"
#include "WWCol.h"
#include "clsWF.h"
#include "modDaten.h"

#include <QString>
#include <typeinfo>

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

private:
    void NameValueObjects();
};

namespace modDaten {
// The registry of the open client (RegistryAccess.h says how it is checked).
// Asked thousands of times per assessment: the exact type is checked in place, far faster than
// a cast through the hierarchy is made.
inline clsEingabefelder& AktuelleEingabefelder()
{
    byname::ByNameObject* registry = Eingabefelder;
    if (registry != nullptr && typeid(*registry) == typeid(clsEingabefelder))
        return *static_cast<clsEingabefelder*>(registry);
    return AktuelleEingabefelderGeprueft();
}
}  // namespace modDaten
