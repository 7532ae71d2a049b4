#pragma once

#include "foundation/settings/IApplicationDataContainer.h"

#include <memory>

namespace Qorvalynx::Settings {

// Where the application's local settings container is found. The platform layer installs the
// container at start-up (tests install an in-memory one).
class ApplicationData
{
public:
    ApplicationData() = delete;

    // The installed container; fails with std::logic_error when none is installed.
    static std::shared_ptr<IApplicationDataContainer> LocalSettings();
    static void SetLocalSettings(std::shared_ptr<IApplicationDataContainer> container);
    static bool HasLocalSettings();
};

} // namespace Qorvalynx::Settings
