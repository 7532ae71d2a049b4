#pragma once

namespace Qorvalynx::Services {

// The analytics service held by the container. It declares no operations: every analytics call
// goes through the static Analytics.
class IAnalyticsService
{
public:
    virtual ~IAnalyticsService() = default;
};

} // namespace Qorvalynx::Services
