#pragma once

#include "foundation/helpers/INetworkStatus.h"

#include <QString>

#include <functional>
#include <memory>

namespace Qorvalynx::Helpers {

enum class InternetConnectionType : qint32
{
    None = 0,
    Cable = 1,
    Wifi = 2,
    Mobile = 3,
    Unknown = 4,
};

// The member name of the type ("Wifi").
QString ToString(InternetConnectionType type);

struct InternetConnectionChangedEventArgs
{
    bool IsConnected = false;
    InternetConnectionType ConnectionType = InternetConnectionType::None;

    friend bool operator==(const InternetConnectionChangedEventArgs&, const InternetConnectionChangedEventArgs&) = default;
};

// Whether the device has an internet connection and of which kind, and the system's
// InternetConnectionChanged event raised on every network-status notification of the
// platform. Until the platform installs its network information (or when it has none) the
// device counts as connected, type Unknown.
class InternetConnectionHelper
{
public:
    InternetConnectionHelper() = delete;

    using Handler = std::function<void(const InternetConnectionChangedEventArgs&)>;

    static bool IsConnected();
    static Helpers::InternetConnectionType InternetConnectionType();

    // Subscribes a handler; the result identifies it for removal. Handlers run on the thread of
    // the platform's notification, in subscription order. A handler's exception goes to the
    // exception logger and the other handlers still run.
    static int AddInternetConnectionChanged(Handler handler);
    // Removes the handler; removing one that is not there does nothing.
    static void RemoveInternetConnectionChanged(int subscription);

    // Installs the platform's network information (none: connected, type Unknown).
    static void SetNetworkStatus(std::shared_ptr<INetworkStatus> status);

    // The connection type of an IANA interface type.
    static Helpers::InternetConnectionType MapInterfaceType(quint32 ianaInterfaceType);

    static void RaiseInternetConnectionChanged();
};

} // namespace Qorvalynx::Helpers
