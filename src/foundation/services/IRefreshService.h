#pragma once

#include <functional>

namespace Qorvalynx::Services {

// Holds the one action that the application's 20-second refresh timer runs.
class IRefreshService
{
public:
    virtual ~IRefreshService() = default;
    // Stops the timer, keeps the action in place of the previous one and starts the timer
    // again unless the action is empty. Registering again restarts the 20-second period.
    virtual void RegisterAction(std::function<void()> action) = 0;
};

} // namespace Qorvalynx::Services
