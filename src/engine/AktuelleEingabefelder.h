#pragma once
// The input-field registry of the open client, as the engine reads it: modDaten holds it as an
// object reached by name, the engine reads its typed members.

class clsEingabefelder;

namespace modDaten {

// Raises 91 when no registry is set, 13 when the object held is no clsEingabefelder.
clsEingabefelder& AktuelleEingabefelder();

}  // namespace modDaten
