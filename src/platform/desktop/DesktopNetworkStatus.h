#pragma once

#include "foundation/helpers/INetworkStatus.h"

#include <QNetworkInformation>

namespace Qorvalynx::Platform {

// Network information over QNetworkInformation. Without a backend the device counts as
// connected with an adapter of unknown type.
class DesktopNetworkStatus final : public Helpers::INetworkStatus
{
    Q_OBJECT
public:
    // Loads the first backend that reports reachability.
    explicit DesktopNetworkStatus(QObject* parent = nullptr);
    // Over the given network information; none stands for a platform without a backend.
    explicit DesktopNetworkStatus(QNetworkInformation* information, QObject* parent = nullptr);

    std::optional<Helpers::ConnectionProfile> GetInternetConnectionProfile() const override;

    // The profile for what a backend reports: none unless it reports the internet (or cannot
    // tell); the adapter's IANA type from the transport medium (none given: the backend does not
    // know the medium, which counts as an adapter of unknown type).
    static std::optional<Helpers::ConnectionProfile> ProfileFor(
        QNetworkInformation::Reachability reachability, std::optional<QNetworkInformation::TransportMedium> medium);

private:
    QNetworkInformation* _information = nullptr;
};

} // namespace Qorvalynx::Platform
