#include "platform/desktop/DesktopNetworkStatus.h"

#include <QNetworkInformation>

namespace Qorvalynx::Platform {

namespace {

// IANA interface types reported for each transport medium; 1 ("other") stands for unknown.
constexpr quint32 UnknownInterfaceType = 1;

quint32 InterfaceTypeOf(QNetworkInformation::TransportMedium medium)
{
    switch (medium) {
    case QNetworkInformation::TransportMedium::Ethernet:
        return 6;
    case QNetworkInformation::TransportMedium::WiFi:
        return 71;
    case QNetworkInformation::TransportMedium::Cellular:
        return 243;
    default:
        return UnknownInterfaceType;
    }
}

} // namespace

namespace {

QNetworkInformation* LoadBackend()
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return QNetworkInformation::instance();
    return nullptr;
}

} // namespace

DesktopNetworkStatus::DesktopNetworkStatus(QObject* parent)
    : DesktopNetworkStatus(LoadBackend(), parent)
{
}

DesktopNetworkStatus::DesktopNetworkStatus(QNetworkInformation* information, QObject* parent)
    : INetworkStatus(parent), _information(information)
{
    if (!_information)
        return;
    connect(_information, &QNetworkInformation::reachabilityChanged, this, &INetworkStatus::NetworkStatusChanged);
    connect(_information, &QNetworkInformation::transportMediumChanged, this, &INetworkStatus::NetworkStatusChanged);
}

std::optional<Helpers::ConnectionProfile> DesktopNetworkStatus::GetInternetConnectionProfile() const
{
    if (!_information)
        return Helpers::ConnectionProfile{UnknownInterfaceType};
    const auto reachability = _information->reachability();
    // A backend that cannot tell counts as connected, as having no backend does.
    if (reachability != QNetworkInformation::Reachability::Online
        && reachability != QNetworkInformation::Reachability::Unknown)
        return std::nullopt;
    if (!_information->supports(QNetworkInformation::Feature::TransportMedium))
        return Helpers::ConnectionProfile{UnknownInterfaceType};
    return Helpers::ConnectionProfile{InterfaceTypeOf(_information->transportMedium())};
}

} // namespace Qorvalynx::Platform
