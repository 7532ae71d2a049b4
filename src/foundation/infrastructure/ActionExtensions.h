#pragma once

#include <QCoro/QCoroTask>

#include <functional>

class QObject;

namespace Qorvalynx::Infrastructure {

// The one place that moves work onto the UI thread (Qt's main thread). "No dispatcher" means
// that no application object exists.
class ActionExtensions
{
public:
    using Action = std::function<void()>;

    // On the UI thread or without a dispatcher: runs the action at once, and its failure reaches
    // the caller. From another thread: queues it and blocks until it has run; a failure raised by
    // the action on the UI thread is raised again to the waiting caller. Never call it from a
    // thread that the UI thread itself waits for.
    static void OnUIThread(const Action& action);

    // Always queues (also on the UI thread) at normal priority and returns at once. A failure of the
    // action goes to the exception logger. Without a dispatcher fails with "Dispatcher not available".
    static void BeginOnUIThread(Action action);

    // Queues like BeginOnUIThread and returns a task that completes once the action has run (or
    // fails with the action's failure). Without a dispatcher the call itself fails with
    // "Dispatcher not available".
    static QCoro::Task<> OnUIThreadAsync(Action action);

    // True when no dispatcher exists or the calling thread is the UI thread.
    static bool CheckAccess();

    // The dispatcher (the application object), or InvalidOperationException "Dispatcher not available".
    static QObject* ValidateDispatcher();
};

} // namespace Qorvalynx::Infrastructure
