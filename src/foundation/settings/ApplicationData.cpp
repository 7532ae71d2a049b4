#include "foundation/settings/ApplicationData.h"

#include <mutex>
#include <stdexcept>

namespace Qorvalynx::Settings {

namespace {

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IApplicationDataContainer>& Current()
{
    static std::shared_ptr<IApplicationDataContainer> current;
    return current;
}

} // namespace

std::shared_ptr<IApplicationDataContainer> ApplicationData::LocalSettings()
{
    std::lock_guard lock(Mutex());
    if (!Current())
        throw std::logic_error("No local settings container is installed.");
    return Current();
}

void ApplicationData::SetLocalSettings(std::shared_ptr<IApplicationDataContainer> container)
{
    std::lock_guard lock(Mutex());
    Current() = std::move(container);
}

bool ApplicationData::HasLocalSettings()
{
    std::lock_guard lock(Mutex());
    return Current() != nullptr;
}

} // namespace Qorvalynx::Settings
