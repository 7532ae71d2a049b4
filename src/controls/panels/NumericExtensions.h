/*
 * Compares doubles so that rounding noise from layout arithmetic does not count as a difference.
 */
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace Qorvalynx::Controls {

// Comparisons of layout lengths with a tolerance that grows with the compared values.
class NumericExtensions
{
public:
    NumericExtensions() = delete;

    static constexpr double Epsilon = 2.220446049250313e-16;

    static bool IsNaN(double value)
    {
        // NaN has all exponent bits set and a non-zero fraction; infinity has a zero fraction and
        // gives false.
        const auto bits = std::bit_cast<std::uint64_t>(value);
        return (bits & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL && (bits & 0x000FFFFFFFFFFFFFULL) != 0;
    }

    static bool AreClose(double left, double right)
    {
        // Needed for equal infinities, whose difference is NaN.
        if (left == right)
            return true;
        // For two values near 100 this is about 4.7e-14; the 10 keeps it above zero around 0.
        const double tolerance = (std::fabs(left) + std::fabs(right) + 10.0) * Epsilon;
        const double difference = left - right;
        return -tolerance < difference && tolerance > difference;
    }

    static bool IsGreaterThan(double left, double right) { return left > right && !AreClose(left, right); }
};

} // namespace Qorvalynx::Controls
