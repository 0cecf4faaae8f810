#pragma once
// Whether the computer has no connection to the internet, asked before the done dialog opens
// the portal's start page and before an upload. The system's network status decides; where no
// status can be had, the program assumes a connection, so the user is never kept from trying.
// Here, beside the transfers, so that the exports ask it without the update; the update check
// asks it too (its own procedures are in src/update/modell/Updatepruefung.h).

#include <QNetworkInformation>
#include <optional>

namespace modUpdate {

// True only when the system reports the network as disconnected. Shows nothing, changes nothing.
bool IsOffline();

// The decision on the system's reachability; nothing when no status backend could be loaded.
bool IstOffline(std::optional<QNetworkInformation::Reachability> erreichbarkeit);

}  // namespace modUpdate
