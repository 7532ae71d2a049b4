#pragma once

#include <QObject>

#include <optional>

namespace Qorvalynx::Helpers {

// The internet connection profile of the platform: the adapter's IANA interface type
// (6 Ethernet, 71 IEEE 802.11, 243/244 mobile broadband, anything else unknown).
struct ConnectionProfile
{
    quint32 IanaInterfaceType = 0;
};

// The platform's network information: the current internet connection profile and a
// notification whenever the network status changes (possibly on a worker thread).
class INetworkStatus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~INetworkStatus() override = default;

    // The internet connection profile, or none without a connection.
    virtual std::optional<ConnectionProfile> GetInternetConnectionProfile() const = 0;

signals:
    void NetworkStatusChanged();
};

} // namespace Qorvalynx::Helpers
