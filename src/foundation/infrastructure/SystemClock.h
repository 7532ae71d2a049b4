#pragma once

#include "foundation/infrastructure/IClock.h"

#include <memory>

namespace Qorvalynx::Infrastructure {

// The device's real clock.
class SystemClock final : public IClock
{
public:
    QDateTime UtcNow() const override { return QDateTime::currentDateTimeUtc(); }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }

    // One shared instance for the components that are handed no clock of their own.
    static std::shared_ptr<IClock> Instance();
};

} // namespace Qorvalynx::Infrastructure
