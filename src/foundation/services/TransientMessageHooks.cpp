/*
 * Keeps two replaceable actions, one that shows a message and one that closes it, behind a single
 * mutex. The setters swap an action under the lock; CloseCurrent and Show copy theirs under the
 * lock and run the copy once it is released.
 */
#include "foundation/services/TransientMessageHooks.h"

#include <mutex>

namespace Qorvalynx::Services {

namespace {

std::mutex& Mutex()
{
    // A function-local static is built on first use, and C++ makes that thread-safe, so a setter
    // may run during start-up whatever the order of other globals.
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& Action()
{
    static std::function<void()> action;
    return action;
}

std::function<void(const QString&, int)>& TransientShowAction()
{
    static std::function<void(const QString&, int)> action;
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
    // The copy stays callable even if another thread replaces the action meanwhile; the replaced
    // action may therefore still run once after SetCloseCurrent returns.
    std::function<void()> action;
    {
        std::lock_guard lock(Mutex());
        action = Action();
    }
    if (action)
        action();
}

void TransientMessageHooks::SetShow(std::function<void(const QString&, int)> show)
{
    std::lock_guard lock(Mutex());
    TransientShowAction() = std::move(show);
}

void TransientMessageHooks::Show(const QString& text, int durationMs)
{
    std::function<void(const QString&, int)> action;
    {
        // Held only for the copy, so a show action may call CloseCurrent, which takes the same
        // mutex.
        std::lock_guard lock(Mutex());
        action = TransientShowAction();
    }
    if (action)
        action(text, durationMs);
}

} // namespace Qorvalynx::Services
