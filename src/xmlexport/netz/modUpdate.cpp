#include "modUpdate.h"

namespace modUpdate {

bool IstOffline(std::optional<QNetworkInformation::Reachability> erreichbarkeit)
{
    // "Local" and "Site" are connections too: the portal may well be reachable through them, and
    // the upload tells the user when it is not.
    return erreichbarkeit == QNetworkInformation::Reachability::Disconnected;
}

bool IsOffline()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
        return IstOffline(std::nullopt);
    return IstOffline(info->reachability());
}

}  // namespace modUpdate
