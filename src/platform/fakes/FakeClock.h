/*
 * Holds one UTC time behind a mutex; reads return it unchanged until it is set or advanced.
 */
#pragma once

#include "foundation/infrastructure/IClock.h"

#include <QMutex>

#include <chrono>

namespace Qorvalynx::Platform {

// A clock that stands still until the test moves it.
class FakeClock final : public Infrastructure::IClock
{
public:
    explicit FakeClock(QDateTime utcNow = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC))
        : _utcNow(utcNow.toUTC())
    {
    }

    QDateTime UtcNow() const override
    {
        QMutexLocker lock(&_mutex);
        return _utcNow;
    }

    void SetUtcNow(const QDateTime& utcNow)
    {
        QMutexLocker lock(&_mutex);
        // Converted to UTC on the way in: 14:00 at UTC+2 is kept as 12:00.
        _utcNow = utcNow.toUTC();
    }

    void Advance(std::chrono::milliseconds by)
    {
        QMutexLocker lock(&_mutex);
        // A negative duration moves the clock back.
        _utcNow = _utcNow.addMSecs(by.count());
    }

private:
    mutable QMutex _mutex;
    QDateTime _utcNow;
};

} // namespace Qorvalynx::Platform
