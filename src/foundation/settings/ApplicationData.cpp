/*
 * Gives access to the one installed settings container, kept by InstalledFacility;
 * SetLocalSettings has to come before the first LocalSettings call, which throws otherwise.
 */
#include "foundation/settings/ApplicationData.h"
#include "foundation/infrastructure/InstalledFacility.h"

#include <stdexcept>

namespace Qorvalynx::Settings {

using InstalledLocalSettings = Infrastructure::InstalledFacility<IApplicationDataContainer>;

std::shared_ptr<IApplicationDataContainer> ApplicationData::LocalSettings()
{
    // Read once into a local, so the pointer tested is the pointer returned even if the container
    // is replaced in between.
    auto current = InstalledLocalSettings::Get();
    if (!current)
        throw std::logic_error("No local settings container is installed.");
    return current;
}

void ApplicationData::SetLocalSettings(std::shared_ptr<IApplicationDataContainer> container)
{
    InstalledLocalSettings::Set(std::move(container));
}

bool ApplicationData::HasLocalSettings()
{
    // Lets a caller test for a container without meeting the exception of LocalSettings.
    return InstalledLocalSettings::Get() != nullptr;
}

} // namespace Qorvalynx::Settings
