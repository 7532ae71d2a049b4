#pragma once

#include <QString>

#include <memory>

namespace Qorvalynx::Platform {
class IAnalyticsClient;
}

namespace Qorvalynx::Services {

// The application's one door to usage analytics: a few named events and the report of every
// unhandled exception. Callers never wait for a send nor learn its outcome. Safe from any thread.
class Analytics
{
public:
    Analytics() = delete;

    // Sends one event with value 1; a missing action or label is sent empty.
    static void TrackCustomEvent(const QString& category, const QString& action = {}, const QString& label = {});
    static void TrackException(const QString& description, bool isFatal = false);

    // The client the events go to (the tracker). Taken from the service container on first use
    // when none was set; when the container has none either, events are dropped.
    static std::shared_ptr<Platform::IAnalyticsClient> Tracker();
    static void SetTracker(std::shared_ptr<Platform::IAnalyticsClient> tracker);
};

} // namespace Qorvalynx::Services
