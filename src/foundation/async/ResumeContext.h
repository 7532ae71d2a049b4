#pragma once

#include <QObject>
#include <QPointer>
#include <coroutine>

namespace Qorvalynx::Async {

// Where a suspended coroutine continues when another thread completes what it waits for.
// Captured on the waiting thread: the main thread (when the application object exists) or a
// thread running an event loop is resumed through its event queue; any other thread has no
// queue to post to, so the coroutine then continues inline on the completing thread.
class ResumeContext
{
public:
    ResumeContext() = default;

    static ResumeContext Current();

    // True when resumption goes through an event queue.
    bool IsQueued() const noexcept { return _queued; }

    // Resumes the coroutine in this context. A queue whose thread has ended drops it.
    void Resume(std::coroutine_handle<> handle) const;

private:
    QPointer<QObject> _target;
    bool _queued = false;
};

} // namespace Qorvalynx::Async
