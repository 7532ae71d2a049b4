/*
 * Both AwaitTask overloads keep the loop, the outcome slots and the done flag in their own frame
 * and lend them by reference to a driver coroutine. The driver awaits the task, stores its value
 * or exception, sets the flag and quits the loop. The caller then reads the flag first, the
 * exception second and the value last.
 */
#pragma once
// Runs a QCoro task to completion in a nested event loop, passing its exception on and
// failing after a time-out instead of hanging (QCoro::waitFor never returns when the
// task throws).

#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace QorvTest {

namespace Detail {
template <typename T>
QCoro::Task<> Drive(QCoro::Task<T> task, std::optional<T>& result, std::exception_ptr& error, QEventLoop& loop, bool& done)
{
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<> DriveVoid(QCoro::Task<> task, std::exception_ptr& error, QEventLoop& loop, bool& done)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}
} // namespace Detail

template <typename T>
T AwaitTask(QCoro::Task<T> task, int timeoutMs = 10000)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto driver = Detail::Drive(std::move(task), result, error, loop, done);
    // A task that never suspends has finished by now, and its quit came before exec, where it has
    // no effect; entering the loop would wait out the whole time-out.
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The timer and the driver both end the loop with quit, so only the flag tells them apart.
    if (!done)
        throw std::runtime_error("task did not complete in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void AwaitTask(QCoro::Task<> task, int timeoutMs = 10000)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto driver = Detail::DriveVoid(std::move(task), error, loop, done);
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done)
        throw std::runtime_error("task did not complete in time");
    if (error)
        std::rethrow_exception(error);
}

} // namespace QorvTest
