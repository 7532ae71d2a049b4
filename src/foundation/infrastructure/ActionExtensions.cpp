/*
 * Runs callables on the application object's thread by posting them to its event loop. The entry
 * points differ in whether the caller waits and where an exception ends up: rethrown to a blocked
 * caller, logged, or stored in a task. Queued actions are wrapped in a catch, since Qt does not
 * support exceptions escaping into its event loop.
 */
#include "foundation/infrastructure/ActionExtensions.h"

#include "foundation/async/TaskCompletionSource.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoreApplication>
#include <QThread>

namespace Qorvalynx::Infrastructure {

bool ActionExtensions::CheckAccess()
{
    auto* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

QObject* ActionExtensions::ValidateDispatcher()
{
    auto* app = QCoreApplication::instance();
    if (app == nullptr)
        throw InvalidOperationException(QStringLiteral("Dispatcher not available"));
    return app;
}

void ActionExtensions::OnUIThread(const Action& action)
{
    // Must come first: a blocking queued call to the caller's own thread would deadlock.
    if (CheckAccess()) {
        action();
        return;
    }
    std::exception_ptr failure;
    // Capturing by reference works because this frame stays blocked until the lambda has run.
    QMetaObject::invokeMethod(
        ValidateDispatcher(),
        [&action, &failure]() {
            try {
                action();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

void ActionExtensions::BeginOnUIThread(Action action)
{
    QObject* dispatcher = ValidateDispatcher();
    // The action is moved into the lambda, as this call may have returned before it runs.
    QMetaObject::invokeMethod(
        dispatcher,
        [action = std::move(action)]() {
            try {
                action();
            } catch (...) {
                ExceptionLogger::HandleException(std::current_exception());
            }
        },
        Qt::QueuedConnection);
}

QCoro::Task<> ActionExtensions::OnUIThreadAsync(Action action)
{
    QObject* dispatcher = ValidateDispatcher();
    Async::TaskCompletionSource<> completion;
    QMetaObject::invokeMethod(
        dispatcher,
        [action = std::move(action), completion]() mutable {
            try {
                action();
                completion.SetResult();
            } catch (...) {
                completion.SetException(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    // This is a plain function, not a coroutine, so the action is queued even if the task is never
    // awaited.
    return completion.Task();
}

} // namespace Qorvalynx::Infrastructure
