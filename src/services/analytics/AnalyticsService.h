/*
 * Gives the container a concrete class to build for IAnalyticsService.
 */
#pragma once

#include "services/analytics/IAnalyticsService.h"

namespace Qorvalynx::Services {

class AnalyticsService final : public IAnalyticsService
{
};

} // namespace Qorvalynx::Services
