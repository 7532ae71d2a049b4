#pragma once

#include <QString>

namespace Qorvalynx::Platform {

// The usage-analytics client: sends events and exception reports to the analytics service.
// Sends are fire-and-forget; called from any thread.
class IAnalyticsClient
{
public:
    virtual ~IAnalyticsClient() = default;

    virtual void SendEvent(const QString& category, const QString& action, const QString& label, qint64 value) = 0;
    virtual void SendException(const QString& description, bool isFatal) = 0;
};

} // namespace Qorvalynx::Platform
