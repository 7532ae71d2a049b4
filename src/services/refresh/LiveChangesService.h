#pragma once

#include "foundation/services/ILiveChangesService.h"

#include <atomic>

namespace Qorvalynx::Services {

// The time of the newest live change in the last list of matches built. Written by whichever
// thread builds a list and read by the rows, so the value is kept atomically.
class LiveChangesService final : public ILiveChangesService
{
public:
    qint64 LatestLiveChangesTimestamp() const override { return _latest.load(std::memory_order_relaxed); }
    void SetLatestLiveChangesTimestamp(qint64 timestamp) override { _latest.store(timestamp, std::memory_order_relaxed); }

private:
    std::atomic<qint64> _latest{0};
};

} // namespace Qorvalynx::Services
