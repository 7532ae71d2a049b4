#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace Qorvalynx::Tests {

// Runs the event loop until the condition holds or the time is up; whether it held. A test that
// passes never waits the whole time: the limit only bounds a failing one.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace Qorvalynx::Tests
