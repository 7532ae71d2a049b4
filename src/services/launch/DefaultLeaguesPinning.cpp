/*
 * Combines a stored flag, which outlasts the run, with a one-time result for the current run's
 * attempt.
 */
#include "services/launch/DefaultLeaguesPinning.h"

#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "services/launch/AppActivationHelper.h"

namespace Qorvalynx::Services {

DefaultLeaguesPinning::DefaultLeaguesPinning(std::shared_ptr<Settings::IApplicationDataContainer> localSettings)
    : _localSettings(std::move(localSettings))
{
}

bool DefaultLeaguesPinning::IsPinned() const
{
    // Chosen anew on each call; with no container at all the answer is "not pinned".
    const auto settings = _localSettings ? _localSettings : Settings::ApplicationData::LocalSettings();
    return settings
           && Settings::ApplicationDataContainerExtensions::LoadFromContainer(
               *settings, QString::fromLatin1(AppActivationHelper::DefaultTournamentsLoadedKey), false);
}

QCoro::Task<bool> DefaultLeaguesPinning::WhenSettledAsync() const
{
    // The flag is asked first, so it wins over an attempt that already settled with false, and a
    // start after an earlier pinning does not wait.
    if (IsPinned())
        co_return true;
    auto settled = _settled.Task();
    co_return co_await settled;
}

void DefaultLeaguesPinning::Settle(bool pinned)
{
    _settled.TrySetResult(pinned);
}

} // namespace Qorvalynx::Services
