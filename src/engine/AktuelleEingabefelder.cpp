#include "AktuelleEingabefelder.h"

#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace modDaten {

clsEingabefelder& AktuelleEingabefelder()
{
    if (Eingabefelder == nullptr)
        vb::Raise(vb::ErrObjectNotSet);
    // Checked, not assumed: a stand-in registry of another kind is refused, never misread.
    auto* registry = dynamic_cast<clsEingabefelder*>(Eingabefelder);
    if (registry == nullptr)
        vb::Raise(vb::ErrTypeMismatch);
    return *registry;
}

}  // namespace modDaten
