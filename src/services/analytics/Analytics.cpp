/*
 * Passes events and exception reports to one process-wide client, which both send methods fetch
 * through Tracker(). A mutex guards the client and the flag that says whether it has been looked
 * up.
 */
#include "services/analytics/Analytics.h"

#include "foundation/infrastructure/IoC.h"
#include "platform/IAnalyticsClient.h"

#include <mutex>

namespace Qorvalynx::Services {

namespace {
std::mutex AnalyticsTrackerMutex;
std::shared_ptr<Platform::IAnalyticsClient> AnalyticsTrackerInstance;
// Stays true after a lookup that found no client, so the container is asked once and not on every
// event.
bool AnalyticsTrackerTaken = false;
} // namespace

std::shared_ptr<Platform::IAnalyticsClient> Analytics::Tracker()
{
    std::lock_guard lock(AnalyticsTrackerMutex);
    if (!AnalyticsTrackerTaken) {
        AnalyticsTrackerTaken = true;
        // Runs with the mutex held, so building the client must not call back into Analytics.
        if (Infrastructure::IoC::IsRegistered<Platform::IAnalyticsClient>())
            AnalyticsTrackerInstance = Infrastructure::IoC::Resolve<Platform::IAnalyticsClient>();
    }
    return AnalyticsTrackerInstance;
}

void Analytics::SetTracker(std::shared_ptr<Platform::IAnalyticsClient> tracker)
{
    std::lock_guard lock(AnalyticsTrackerMutex);
    AnalyticsTrackerInstance = std::move(tracker);
    // Setting null clears the flag, and the next use asks the container again.
    AnalyticsTrackerTaken = AnalyticsTrackerInstance != nullptr;
}

void Analytics::TrackCustomEvent(const QString& category, const QString& action, const QString& label)
{
    if (auto tracker = Tracker())
        tracker->SendEvent(category, action.isNull() ? QStringLiteral("") : action, label.isNull() ? QStringLiteral("") : label, 1);
}

void Analytics::TrackException(const QString& description, bool isFatal)
{
    if (auto tracker = Tracker())
        tracker->SendException(description, isFatal);
}

} // namespace Qorvalynx::Services
