#pragma once

#include "foundation/infrastructure/IRandom.h"

#include <memory>

namespace Qorvalynx::Infrastructure {

// Draws from QRandomGenerator::global(), which is safe to use from any thread.
class DefaultRandom final : public IRandom
{
public:
    int Next(int minValue, int maxValue) override;

    static std::shared_ptr<IRandom> Instance();
};

} // namespace Qorvalynx::Infrastructure
