#pragma once
// Terms the formulas of the computed fields share.
//
// - filled: the text form is not empty (Empty, "" and Null are not filled; 0 and False are).
// - number of a value: modFormeln::Variant2Double (a text that is no number counts 0 and is logged);
//   some formulas convert with modFormulare::Variant2Double, logged under the form code's name.
// - the value of a repeatable field for one instance: At(field, key).
// - a check box: vb::IsTicked.
// Sums are not rounded; taxes at a rate are rounded with modMaske::Runden to cents.

#include "Conversion.h"
#include "FieldEngine.h"
#include "Rounding.h"
#include "WWCol.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

namespace registry {

inline bool Filled(const vb::Variant& v)
{
    return !vb::TextOf(v).isEmpty();
}

// The registry of the open client (formulas that read "the current registry" rather than their own).
inline clsEingabefelder& Current()
{
    return modDaten::AktuelleEingabefelder();
}

inline FieldEngine& Engine()
{
    return modDaten::EngineForFields();
}

}  // namespace registry
