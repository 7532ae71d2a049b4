#pragma once

#include "foundation/async/TaskCompletionSource.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Qorvalynx::Settings {
class IApplicationDataContainer;
}

namespace Qorvalynx::Services {

// Whether the default competitions of the person's country are pinned yet (once per installation,
// by the activation sequence), and a wait for this run's attempt to pin them. The home list of a
// first start waits for them, so that it opens with their matches instead of an empty group of
// pinned leagues until its next refresh.
class DefaultLeaguesPinning
{
public:
    // Over the local settings that keep "DefaultTournamentsLoaded" (none: the application's).
    explicit DefaultLeaguesPinning(std::shared_ptr<Settings::IApplicationDataContainer> localSettings = nullptr);

    // They were pinned, in this run or an earlier one.
    bool IsPinned() const;
    // This run's activation sequence is coming and will try to pin them (the host says so as it
    // starts the program); until then nobody waits for them.
    void Expect() { _expected = true; }
    // An attempt is expected or under way, and neither ended nor pinned them yet.
    bool IsPending() const { return _expected && !_settled.IsCompleted() && !IsPinned(); }
    // Completes with true once they are pinned, or with false once this run's attempt ended without
    // pinning them (no reply, or the activation sequence stopped before); at once when pinned already.
    QCoro::Task<bool> WhenSettledAsync() const;
    // The end of this run's attempt; the first call counts (a later activation that pins them
    // announces its leagues as any pin does).
    void Settle(bool pinned);

private:
    std::shared_ptr<Settings::IApplicationDataContainer> _localSettings;
    Async::TaskCompletionSource<bool> _settled;
    bool _expected = false;
};

} // namespace Qorvalynx::Services
