// Reading of large replies on the thread pool.
#pragma once

#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace Qorvalynx::API {

template <class T>
QCoro::Task<T> DataService::ReadAsync(QByteArray body, Parser<T> parser)
{
    // Small replies are read at once; large ones (the day's lists) on the thread pool.
    constexpr qsizetype ThreadPoolThreshold = 256 * 1024;
    if (body.size() < ThreadPoolThreshold || !QCoreApplication::instance())
        co_return Read<T>(body, parser);
    // The future is a named local: GCC 12 destroys temporaries of a co_await expression twice.
    auto future = QtConcurrent::run([body = std::move(body), parser]() { return Read<T>(body, parser); });
    co_return co_await future;
}

} // namespace Qorvalynx::API
