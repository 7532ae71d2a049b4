#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>

namespace Qorvalynx::Async {

// Blocks the calling thread in a nested event loop until the task has ended and returns its result
// or raises its failure. For tests and program entry points only: view models await instead.
template<typename T>
T WaitFor(QCoro::Task<T>&& task)
{
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;
    std::optional<Value> result;
    std::exception_ptr failure;
    bool done = false;
    QEventLoop loop;
    auto runner = [](QCoro::Task<T> awaited, std::optional<Value>& result, std::exception_ptr& failure, bool& done,
                      QEventLoop& loop) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await awaited;
                result.emplace(true);
            } else {
                result.emplace(co_await awaited);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        loop.quit();
    }(std::move(task), result, failure, done, loop);
    if (!done)
        loop.exec();
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

template<typename T>
T WaitFor(QCoro::Task<T>& task)
{
    // Awaiting a task does not consume it; wrap the reference so that the same rules apply.
    return WaitFor([](QCoro::Task<T>& t) -> QCoro::Task<T> {
        if constexpr (std::is_void_v<T>)
            co_await t;
        else
            co_return co_await t;
    }(task));
}

} // namespace Qorvalynx::Async
