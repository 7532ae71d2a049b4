#include "foundation/services/TransientMessageHooks.h"

#include <mutex>

namespace Qorvalynx::Services {

namespace {

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& Action()
{
    static std::function<void()> action;
    return action;
}

} // namespace

void TransientMessageHooks::SetCloseCurrent(std::function<void()> closeCurrent)
{
    std::lock_guard lock(Mutex());
    Action() = std::move(closeCurrent);
}

void TransientMessageHooks::CloseCurrent()
{
    std::function<void()> action;
    {
        std::lock_guard lock(Mutex());
        action = Action();
    }
    if (action)
        action();
}

} // namespace Qorvalynx::Services
