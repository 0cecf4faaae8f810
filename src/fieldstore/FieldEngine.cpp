/*
 * Keeps one engine lookup that SetEngineLookup replaces; EngineForFields calls it on each read and
 * raises error 91 when it is unset or returns null.
 */
#include "FieldEngine.h"

#include "VbError.h"
#include "modDaten.h"

namespace modDaten {

namespace {
std::function<FieldEngine*()>& Lookup()
{
    static std::function<FieldEngine*()> lookup;
    return lookup;
}
}  // namespace

FieldEngine& EngineForFields()
{
    FieldEngine* engine = Lookup() ? Lookup()() : nullptr;
    if (engine == nullptr)
        vb::Raise(vb::ErrObjectNotSet);
    return *engine;
}

void SetEngineLookup(std::function<FieldEngine*()> lookup)
{
    Lookup() = std::move(lookup);
}

}  // namespace modDaten
