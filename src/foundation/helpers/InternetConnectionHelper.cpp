/*
 * Keeps one process-wide state of the installed network status, its signal connection and the
 * subscribed handlers. SetNetworkStatus connects the status's signal to
 * RaiseInternetConnectionChanged, which queries the connection, copies the handlers and calls
 * them. The mutex is held only to read or change that state, not while the platform is queried or
 * a handler runs.
 */
#include "foundation/helpers/InternetConnectionHelper.h"

#include "foundation/infrastructure/ExceptionLogger.h"

#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers {

namespace {

struct State
{
    std::mutex mutex;
    std::vector<std::pair<int, InternetConnectionHelper::Handler>> handlers;
    int nextId = 1;
    std::shared_ptr<INetworkStatus> status;
    QMetaObject::Connection connection;
};

State& GetState()
{
    static State state;
    return state;
}

std::shared_ptr<INetworkStatus> CurrentStatus()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.status;
}

} // namespace

QString ToString(InternetConnectionType type)
{
    switch (type) {
    case InternetConnectionType::None:
        return u"None"_s;
    case InternetConnectionType::Cable:
        return u"Cable"_s;
    case InternetConnectionType::Wifi:
        return u"Wifi"_s;
    case InternetConnectionType::Mobile:
        return u"Mobile"_s;
    case InternetConnectionType::Unknown:
        return u"Unknown"_s;
    }
    return QString::number(static_cast<qint32>(type));
}

bool InternetConnectionHelper::IsConnected()
{
    const auto status = CurrentStatus();
    if (!status)
        return true;
    return status->GetInternetConnectionProfile().has_value();
}

InternetConnectionType InternetConnectionHelper::InternetConnectionType()
{
    const auto status = CurrentStatus();
    if (!status)
        return InternetConnectionType::Unknown;
    const auto profile = status->GetInternetConnectionProfile();
    if (!profile)
        return InternetConnectionType::None;
    return MapInterfaceType(profile->IanaInterfaceType);
}

InternetConnectionType InternetConnectionHelper::MapInterfaceType(quint32 ianaInterfaceType)
{
    switch (ianaInterfaceType) {
    case 6:
        return InternetConnectionType::Cable;
    case 71:
        return InternetConnectionType::Wifi;
    case 243:
    case 244:
        return InternetConnectionType::Mobile;
    default:
        return InternetConnectionType::Unknown;
    }
}

int InternetConnectionHelper::AddInternetConnectionChanged(Handler handler)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Ids start at 1 and are not reused after removal, so a stale id does not remove a later
    // subscription.
    const int id = state.nextId++;
    state.handlers.emplace_back(id, std::move(handler));
    return id;
}

void InternetConnectionHelper::RemoveInternetConnectionChanged(int subscription)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    const auto it = std::find_if(state.handlers.begin(), state.handlers.end(),
                                 [subscription](const auto& entry) { return entry.first == subscription; });
    if (it != state.handlers.end())
        state.handlers.erase(it);
}

void InternetConnectionHelper::SetNetworkStatus(std::shared_ptr<INetworkStatus> status)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // The old status may live on through other owners, so its signal has to be cut or it would go
    // on raising the event. Installing a status raises nothing by itself; handlers hear of it at
    // the next notification.
    QObject::disconnect(state.connection);
    state.status = std::move(status);
    if (state.status) {
        // The direct connection runs the handlers on the notifying thread instead of queueing them
        // to the thread the status object belongs to.
        state.connection = QObject::connect(state.status.get(), &INetworkStatus::NetworkStatusChanged,
                                            state.status.get(), &RaiseInternetConnectionChanged, Qt::DirectConnection);
    }
}

void InternetConnectionHelper::RaiseInternetConnectionChanged()
{
    try {
        InternetConnectionChangedEventArgs args;
        // Both queries lock the mutex through CurrentStatus, so they have to stay outside the
        // locked block below; the mutex is not recursive.
        args.IsConnected = IsConnected();
        args.ConnectionType = InternetConnectionType();

        // Calling copies lets a handler subscribe or unsubscribe without deadlock. A handler
        // removed while an event is being raised may still get that event.
        std::vector<Handler> snapshot;
        {
            State& state = GetState();
            std::lock_guard lock(state.mutex);
            for (const auto& entry : state.handlers)
                snapshot.push_back(entry.second);
        }
        for (const Handler& handler : snapshot) {
            try {
                handler(args);
            } catch (...) {
                Infrastructure::ExceptionLogger::HandleException(std::current_exception());
            }
        }
    } catch (...) {
        // Catches failures of the queries and of the copying, so that they do not pass into the
        // signal emission.
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

} // namespace Qorvalynx::Helpers
