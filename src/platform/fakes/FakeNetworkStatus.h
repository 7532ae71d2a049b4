#pragma once

#include "foundation/helpers/INetworkStatus.h"

#include <QMutex>

namespace Qorvalynx::Platform {

// A network the test switches by hand; every change is announced like the platform does.
class FakeNetworkStatus final : public Helpers::INetworkStatus
{
    Q_OBJECT
public:
    using INetworkStatus::INetworkStatus;

    std::optional<Helpers::ConnectionProfile> GetInternetConnectionProfile() const override
    {
        QMutexLocker lock(&_mutex);
        return _profile;
    }

    // Connects over an adapter of that IANA interface type, or disconnects (none).
    void SetProfile(std::optional<quint32> ianaInterfaceType)
    {
        {
            QMutexLocker lock(&_mutex);
            _profile = ianaInterfaceType ? std::optional(Helpers::ConnectionProfile{*ianaInterfaceType}) : std::nullopt;
        }
        emit NetworkStatusChanged();
    }

private:
    mutable QMutex _mutex;
    std::optional<Helpers::ConnectionProfile> _profile;
};

} // namespace Qorvalynx::Platform
