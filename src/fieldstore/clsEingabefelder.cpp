/*
 * Builds the input-field registry, sends by-name reads and writes to the generated table, and
 * manages the registry of the open client. NeueEingabefelder builds a new registry and runs every
 * registered hook on it. It then replaces the owned one and points modDaten::Eingabefelder at it,
 * and a reset hook frees it again. Lookups try an exact-type check first and fall back to
 * dynamic_cast only for derived types.
 */
#include "clsEingabefelder.h"

#include "VbError.h"
#include "modDaten.h"

#include <memory>
#include <vector>

clsEingabefelder::clsEingabefelder()
{
    NameValueObjects();
}

vb::Variant clsEingabefelder::GetByName(QStringView name, byname::Args args)
{
    return RegistryTable().Get(*this, name, args);
}

void clsEingabefelder::LetByName(QStringView name, byname::Args args)
{
    RegistryTable().Let(*this, name, args);
}

// Only the exact type is returned; a derived registry or null gives nullptr.
clsEingabefelder* CurrentPlainRegistry()
{
    byname::ByNameObject* object = modDaten::Eingabefelder;
    if (object != nullptr && typeid(*object) == typeid(clsEingabefelder))
        return static_cast<clsEingabefelder*>(object);
    return nullptr;
}

void MarkCurrentRegistryChanged()
{
    // Every stored instance value comes here: the registry itself is told apart from a derived
    // one without the general cast.
    if (clsEingabefelder* registry = CurrentPlainRegistry())
        registry->Changed = true;
    else if (auto* derived = dynamic_cast<clsEingabefelder*>(modDaten::Eingabefelder))
        derived->Changed = true;
}

namespace modDaten {

namespace {
// The reset hook is registered once, on the first call, through the static initialiser.
std::unique_ptr<clsEingabefelder>& OwnedRegistry()
{
    static std::unique_ptr<clsEingabefelder> registry;
    static const bool hooked = [] {
        AddResetHook([] { OwnedRegistry().reset(); });
        return true;
    }();
    (void)hooked;
    return registry;
}
}  // namespace

namespace {
std::vector<std::function<void(clsEingabefelder&)>>& NeueEingabefelderHooks()
{
    static std::vector<std::function<void(clsEingabefelder&)>> hooks;
    return hooks;
}
}  // namespace

void AddNeueEingabefelderHook(std::function<void(clsEingabefelder&)> hook)
{
    NeueEingabefelderHooks().push_back(std::move(hook));
}

// The hooks run before the swap, so during them Eingabefelder still names the old registry, and a
// throwing hook leaves the old one in place.
clsEingabefelder& NeueEingabefelder()
{
    auto neu = std::make_unique<clsEingabefelder>();
    for (const auto& hook : NeueEingabefelderHooks())
        hook(*neu);
    auto& owned = OwnedRegistry();
    owned = std::move(neu);
    Eingabefelder = owned.get();
    return *owned;
}

// Raises ObjectNotSet when there is no registry and TypeMismatch when the object is no
// clsEingabefelder.
clsEingabefelder& AktuelleEingabefelderGeprueft()
{
    if (Eingabefelder == nullptr)
        vb::Raise(vb::ErrObjectNotSet);
    auto* registry = dynamic_cast<clsEingabefelder*>(Eingabefelder);
    if (registry == nullptr)
        vb::Raise(vb::ErrTypeMismatch);
    return *registry;
}

}  // namespace modDaten
