#pragma once

#include <memory>
#include <mutex>

namespace Qorvalynx::Infrastructure {

// The one process-wide implementation of a facility T that start-up (or a test) installs and any thread
// reads; null until installed.
template <class T>
class InstalledFacility
{
public:
    static std::shared_ptr<T> Get()
    {
        std::lock_guard lock(Mutex());
        return Slot();
    }
    static void Set(std::shared_ptr<T> value)
    {
        std::lock_guard lock(Mutex());
        Slot() = std::move(value);
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::shared_ptr<T>& Slot()
    {
        static std::shared_ptr<T> value;
        return value;
    }
};

} // namespace Qorvalynx::Infrastructure
