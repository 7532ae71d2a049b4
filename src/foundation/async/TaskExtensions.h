#pragma once

#include "foundation/infrastructure/ExceptionLogger.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Qorvalynx::Async {

// Starts work on the thread pool; its failure travels as the future's value, for the awaiting
// coroutine to raise. (A plain function: the work is not a coroutine's parameter, whose copies GCC 12
// mishandles.)
inline QFuture<std::exception_ptr> StartOnThreadPool(std::function<void()> work)
{
    return QtConcurrent::run([work = std::move(work)] {
        try {
            work();
            return std::exception_ptr();
        } catch (...) {
            return std::current_exception();
        }
    });
}

namespace Detail {

template<typename T>
QCoro::Task<> DetachImpl(QCoro::Task<T> task)
{
    try {
        co_await task;
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

} // namespace Detail

// Lets a started task run to its end without anyone awaiting it. A failure of the task goes to
// the exception logger instead of being lost.
template<typename T>
void Detach(QCoro::Task<T>&& task)
{
    [[maybe_unused]] auto detached = Detail::DetachImpl<T>(std::move(task));
}

// Waits for every task (in the given order) and returns their results in that order. When some
// failed, the first failure is raised once all have ended.
template<typename T>
QCoro::Task<std::vector<T>> WhenAll(std::vector<QCoro::Task<T>> tasks)
{
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr failure;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return results;
}

inline QCoro::Task<> WhenAll(std::vector<QCoro::Task<>> tasks)
{
    std::exception_ptr failure;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Runs a callable on the thread pool and continues the awaiting coroutine in its own thread once
// the callable has returned. A failure of the callable is raised to the awaiter.
template<typename F>
auto RunOnThreadPool(F function) -> QCoro::Task<std::invoke_result_t<F>>
{
    using R = std::invoke_result_t<F>;
    // The failure travels as a value: the thread pool would otherwise wrap it.
    if constexpr (std::is_void_v<R>) {
        // The future is a named local: GCC 12 destroys temporaries of a co_await expression twice.
        auto future = QtConcurrent::run([function = std::move(function)]() mutable {
            try {
                function();
                return std::exception_ptr();
            } catch (...) {
                return std::current_exception();
            }
        });
        std::exception_ptr failure = co_await future;
        if (failure)
            std::rethrow_exception(failure);
    } else {
        auto future = QtConcurrent::run([function = std::move(function)]() mutable {
            std::pair<std::optional<R>, std::exception_ptr> result;
            try {
                result.first.emplace(function());
            } catch (...) {
                result.second = std::current_exception();
            }
            return result;
        });
        auto outcome = co_await future;
        if (outcome.second)
            std::rethrow_exception(outcome.second);
        co_return std::move(*outcome.first);
    }
}

} // namespace Qorvalynx::Async
