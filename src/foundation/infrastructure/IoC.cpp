/*
 * Holds the process-wide table behind IoC's templates, keyed by service type. Find and Store both
 * pass through EnsureServices, so the foundation's own registrations are in place before any
 * caller's entry is read or added. A shared mutex lets lookups run side by side, while storing and
 * clearing exclude everyone else.
 */
#include "foundation/infrastructure/IoC.h"

#include "foundation/infrastructure/DefaultRandom.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/QtSleeper.h"
#include "foundation/infrastructure/QtTimerFactory.h"
#include "foundation/infrastructure/SystemClock.h"
#include "foundation/settings/ApplicationSettings.h"
#include "foundation/settings/DeveloperSettings.h"
#include "foundation/settings/NotificationSettings.h"

namespace Qorvalynx::Infrastructure {

namespace {

struct Container
{
    std::shared_mutex mutex;
    // Type-erased because Entry is private to IoC; Find casts back to it.
    std::unordered_map<std::type_index, std::shared_ptr<void>> entries;
};

// Lives until the process ends: nothing is ever disposed.
Container& GetContainer()
{
    static Container* container = [] {
        auto* created = new Container;
        return created;
    }();
    return *container;
}

std::once_flag& ServicesRegistered()
{
    static std::once_flag flag;
    return flag;
}

// RegisterServices reaches Store, which calls EnsureServices again. Re-entering call_once on the
// same flag would deadlock, so the registering thread passes straight through, while other threads
// wait until registration is complete.
thread_local bool t_registeringServices = false;

void EnsureServices()
{
    if (t_registeringServices)
        return;
    std::call_once(ServicesRegistered(), [] {
        t_registeringServices = true;
        try {
            IoC::RegisterServices();
        } catch (...) {
            // A throw leaves the once flag unset, so the next use tries again; this must be
            // cleared for that retry to happen.
            t_registeringServices = false;
            throw;
        }
        t_registeringServices = false;
    });
}

} // namespace

std::shared_ptr<IoC::Entry> IoC::Find(std::type_index type)
{
    EnsureServices();
    Container& container = GetContainer();
    std::shared_lock lock(container.mutex);
    const auto it = container.entries.find(type);
    // The caller shares ownership, so a replaced entry stays valid, and its factory runs after the
    // lock is released and can resolve its own dependencies.
    return it == container.entries.end() ? nullptr : std::static_pointer_cast<Entry>(it->second);
}

void IoC::Store(std::type_index type, std::shared_ptr<Entry> entry)
{
    EnsureServices();
    Container& container = GetContainer();
    std::unique_lock lock(container.mutex);
    container.entries[type] = std::move(entry);
}

void IoC::RegisterServices()
{
    RegisterSingleton<IClock>(SystemClock::Instance());
    RegisterSingleton<ITimerFactory>(QtTimerFactory::Instance());
    RegisterSingleton<ISleeper>(QtSleeper::Instance());
    RegisterSingleton<IRandom>(DefaultRandom::Instance());
    RegisterSingleton<IViewModelFactory, ViewModelFactory>();
    RegisterSingleton<IEventAggregator, EventAggregator>();
    RegisterSingleton<Settings::INotificationSettings, Settings::NotificationSettings>();
    RegisterSingleton<Settings::IDeveloperSettings, Settings::DeveloperSettings>();
    RegisterSingleton<Settings::IApplicationSettings, Settings::ApplicationSettings>();
}

void IoC::Reset()
{
    EnsureServices();
    {
        Container& container = GetContainer();
        std::unique_lock lock(container.mutex);
        container.entries.clear();
    }
    // Runs outside the lock above, since Store takes the same non-recursive mutex.
    RegisterServices();
}

} // namespace Qorvalynx::Infrastructure
