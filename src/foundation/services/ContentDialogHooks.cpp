/*
 * Keeps one process-wide show action behind a mutex: SetShow replaces it, and Show copies it under
 * the lock, then runs the copy after unlocking.
 */
#include "foundation/services/ContentDialogHooks.h"

#include <mutex>

namespace Qorvalynx::Services {

namespace {

std::mutex& ContentDialogHooksMutex()
{
    static std::mutex mutex;
    return mutex;
}

ContentDialogHooks::ShowAction& ContentDialogShowAction()
{
    static ContentDialogHooks::ShowAction action;
    return action;
}

} // namespace

void ContentDialogHooks::SetShow(ShowAction show)
{
    std::lock_guard lock(ContentDialogHooksMutex());
    ContentDialogShowAction() = std::move(show);
}

void ContentDialogHooks::Show(const QString& viewName, std::shared_ptr<QObject> viewModel)
{
    ShowAction action;
    {
        // The inner block ends the lock before the call, so an action may itself call SetShow or
        // Show without deadlocking on the non-recursive mutex.
        std::lock_guard lock(ContentDialogHooksMutex());
        action = ContentDialogShowAction();
    }
    // Calling an empty std::function would throw std::bad_function_call.
    if (action)
        action(viewName, std::move(viewModel));
}

} // namespace Qorvalynx::Services
