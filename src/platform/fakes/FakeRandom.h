#pragma once

#include "foundation/infrastructure/IRandom.h"

#include <functional>

namespace Qorvalynx::Platform {

// Draws through a function the test chooses; by default the lowest value of the range.
class FakeRandom final : public Infrastructure::IRandom
{
public:
    FakeRandom() = default;
    explicit FakeRandom(std::function<int(int, int)> draw) : _draw(std::move(draw)) {}

    int Next(int minValue, int maxValue) override
    {
        if (maxValue <= minValue)
            return minValue;
        return _draw ? _draw(minValue, maxValue) : minValue;
    }

    // The highest value of every range.
    static int Highest(int, int maxValue) { return maxValue - 1; }

private:
    std::function<int(int, int)> _draw;
};

} // namespace Qorvalynx::Platform
