/*
 * Records which event queue the waiting thread has, if any, and later continues the coroutine
 * either by posting to that queue or by a direct call.
 */
#include "foundation/async/ResumeContext.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace Qorvalynx::Async {

ResumeContext ResumeContext::Current()
{
    ResumeContext context;
    QThread* thread = QThread::currentThread();
    // The main thread qualifies even before its event loop runs; another thread needs a running
    // loop, as otherwise nothing would process the posted call.
    if (auto* app = QCoreApplication::instance(); app && app->thread() == thread) {
        context._target = app;
        context._queued = true;
    } else if (thread->loopLevel() > 0) {
        if (auto* dispatcher = thread->eventDispatcher()) {
            context._target = dispatcher;
            context._queued = true;
        }
    }
    return context;
}

void ResumeContext::Resume(std::coroutine_handle<> handle) const
{
    if (!_queued) {
        handle.resume();
        return;
    }
    if (QObject* target = _target.data())
        QMetaObject::invokeMethod(target, [handle]() { handle.resume(); }, Qt::QueuedConnection);
}

} // namespace Qorvalynx::Async
