#pragma once

#include <QDateTime>

namespace Qorvalynx::Infrastructure {

// The wall clock. Everything that compares times asks an injected clock, so that tests can
// move time without waiting.
class IClock
{
public:
    virtual ~IClock() = default;
    // The current instant, as a UTC date and time.
    virtual QDateTime UtcNow() const = 0;
    // The current instant in the device's local time zone.
    virtual QDateTime Now() const { return UtcNow().toLocalTime(); }
};

} // namespace Qorvalynx::Infrastructure
