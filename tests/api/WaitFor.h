// Waits for a task in a nested event loop and rethrows its exception (QCoro::waitFor alone would
// never return from a task that fails).
#pragma once

#include <QCoro/QCoroTask>

#include <exception>

namespace ApiTests {

template <class T>
T Wait(QCoro::Task<T>&& task)
{
    std::exception_ptr error;
    auto guarded = [&error](QCoro::Task<T> inner) -> QCoro::Task<T> {
        try {
            co_return co_await std::move(inner);
        } catch (...) {
            error = std::current_exception();
            co_return T();
        }
    };
    T result = QCoro::waitFor(guarded(std::move(task)));
    if (error)
        std::rethrow_exception(error);
    return result;
}

} // namespace ApiTests
