/*
 * Holds one check result per portal writer, each empty until an export driver fills it; a reset
 * hook registered during static initialisation empties all six together.
 */
#include "XmlPruefergebnis.h"

#include "modDaten.h"

namespace modDaten {

std::unique_ptr<XmlPruefergebnis> L1XML;
std::unique_ptr<XmlPruefergebnis> AS30XML;
std::unique_ptr<XmlPruefergebnis> AS31XML;
std::unique_ptr<XmlPruefergebnis> AS32XML;
std::unique_ptr<XmlPruefergebnis> U30XML;
std::unique_ptr<XmlPruefergebnis> U31XML;

namespace {
[[maybe_unused]] const bool kResetAngemeldet = [] {
    AddResetHook([] {
        for (auto* slot : {&L1XML, &AS30XML, &AS31XML, &AS32XML, &U30XML, &U31XML})
            slot->reset();
    });
    return true;
}();
}  // namespace

}  // namespace modDaten
