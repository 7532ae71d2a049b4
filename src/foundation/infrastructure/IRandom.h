#pragma once

namespace Qorvalynx::Infrastructure {

// A source of pseudo-random whole numbers; injected so that tests can fix the draws.
class IRandom
{
public:
    virtual ~IRandom() = default;
    // A number from minValue (inclusive) up to maxValue (exclusive); minValue when the range
    // is empty.
    virtual int Next(int minValue, int maxValue) = 0;
};

} // namespace Qorvalynx::Infrastructure
