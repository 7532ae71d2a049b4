/*
 * Turns Qt's reachability and transport medium into an optional connection profile, where no value
 * means offline. Both change signals of the backend are forwarded as the same status signal, and
 * the profile is computed afresh at each query, so nothing is cached. The mapping is static and
 * works on plain values, apart from any backend.
 */
#include "platform/desktop/DesktopNetworkStatus.h"

#include <QNetworkInformation>

namespace Qorvalynx::Platform {

namespace {

// IANA interface types reported for each transport medium; 1 ("other") stands for unknown.
constexpr quint32 UnknownInterfaceType = 1;

quint32 InterfaceTypeOf(QNetworkInformation::TransportMedium medium)
{
    // Bluetooth and an unknown medium have no case of their own and end in the default, type 1.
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
    // The instance belongs to Qt, so the pointer is held without ownership.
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
    std::optional<QNetworkInformation::TransportMedium> medium;
    // LoadBackend asks for reachability only, so the loaded backend may lack the medium and has to
    // be asked first.
    if (_information->supports(QNetworkInformation::Feature::TransportMedium))
        medium = _information->transportMedium();
    return ProfileFor(_information->reachability(), medium);
}

// Local, site and disconnected reachability all give no profile: Site with WiFi yields nothing,
// Online with WiFi yields type 71, and Unknown without a medium yields type 1.
std::optional<Helpers::ConnectionProfile> DesktopNetworkStatus::ProfileFor(
    QNetworkInformation::Reachability reachability, std::optional<QNetworkInformation::TransportMedium> medium)
{
    // A backend that cannot tell counts as connected, as having no backend does.
    if (reachability != QNetworkInformation::Reachability::Online
        && reachability != QNetworkInformation::Reachability::Unknown)
        return std::nullopt;
    if (!medium)
        return Helpers::ConnectionProfile{UnknownInterfaceType};
    return Helpers::ConnectionProfile{InterfaceTypeOf(*medium)};
}

} // namespace Qorvalynx::Platform
