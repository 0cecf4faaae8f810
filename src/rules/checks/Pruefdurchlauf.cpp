/*
 * Runs the open client's engine once per check run so that the routines reading results can share
 * that run. Berechne records which engine completed; Ergebnis hands it back only while the client
 * still has that same engine, and in checking mode reruns it and reports each member that changed.
 */
#include "Pruefdurchlauf.h"

#include "CacheCheck.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

#include <cmath>
#include <vector>

namespace modPlausible {

namespace {

clsBerechnung& EngineDesMandanten()
{
    // The client's existing engine, else one built from the current registry.
    return modDaten::Berechnung ? *modDaten::Berechnung : modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
}

// Every result member of the engine, as the notice and the forms read them.
std::vector<vb::Variant> Stand(clsBerechnung& engine)
{
    std::vector<vb::Variant> werte;
    for (const auto& entry : clsBerechnung::MemberTable().Entries())
        if (entry.data == static_cast<int>(clsBerechnung::EntryKind::Member))
            werte.push_back(entry.get(engine, entry, {}));
    return werte;
}

bool Gleich(const vb::Variant& a, const vb::Variant& b)
{
    // Two NaN doubles count as equal, since NaN compares unequal to itself and would otherwise be
    // reported as a difference on every hand-over.
    if (a.type() == vb::VarType::Double && b.type() == vb::VarType::Double && std::isnan(a.doubleValue()))
        return std::isnan(b.doubleValue());
    return a == b;
}

// Checking mode: the results handed over must be what a run on the input as it stands gives.
void VergleicheMitNeuemLauf(clsBerechnung& engine)
{
    const std::vector<vb::Variant> uebergeben = Stand(engine);
    engine.BerechnungHauptebene();
    const std::vector<vb::Variant> neu = Stand(engine);
    // i follows the same filtered order as Stand, so uebergeben[i] and neu[i] belong to this
    // entry.
    std::size_t i = 0;
    for (const auto& entry : clsBerechnung::MemberTable().Entries()) {
        if (entry.data != static_cast<int>(clsBerechnung::EntryKind::Member))
            continue;
        if (!Gleich(uebergeben[i], neu[i]))
            CacheCheck::Differs(CacheCheck::Pure::Pruefberechnung, entry.name, vb::DebugText(uebergeben[i]),
                                vb::DebugText(neu[i]));
        ++i;
    }
}

}  // namespace

void Pruefdurchlauf::Berechne()
{
    // Cleared first: if the engine run throws, nothing stays to hand over.
    berechnet_ = nullptr;
    clsBerechnung& engine = EngineDesMandanten();
    engine.BerechnungHauptebene();
    berechnet_ = &engine;
}

const clsBerechnung& Pruefdurchlauf::Ergebnis()
{
    clsBerechnung& engine = EngineDesMandanten();
    if (berechnet_ == &engine) {
        if (CacheCheck::On())
            VergleicheMitNeuemLauf(engine);
        return engine;
    }
    engine.BerechnungHauptebene();
    return engine;
}

}  // namespace modPlausible
