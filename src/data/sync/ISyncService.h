#pragma once

#include <QCoro/QCoroTask>

#include <functional>

namespace Qorvalynx::Sync {

// Makes the device's favourites equal to the copy the server keeps for the signed-in account.
class ISyncService
{
public:
    using SyncCompletedHandler = std::function<void()>;

    virtual ~ISyncService() = default;

    // checkProfile: ask the account's profile first whether this device still has to take the
    // copy over. isCancellable: a later synchronisation cancels this one at its next check.
    // True when the copy was taken over completely or there was nothing to take over; false when
    // a request failed, an input was missing or the run was cancelled. A run cancelled while it
    // applies changes stops at its next check; what it applied until then stays applied.
    virtual QCoro::Task<bool> Sync(bool checkProfile, bool isCancellable) = 0;

    // Raised after a complete take-over. The handle removes the handler again.
    virtual int AddSyncCompleted(SyncCompletedHandler handler) = 0;
    virtual void RemoveSyncCompleted(int handle) = 0;
};

} // namespace Qorvalynx::Sync
