// Deterministic mixing: every value of the sample world is a pure function of the seed and a few ids, so
// two runs (and two requests at the same moment) see the same world.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Qorvalynx::SampleService {

inline uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

inline uint64_t Hash(std::initializer_list<uint64_t> parts)
{
    uint64_t h = 0x51A7E5EEDull;
    for (uint64_t p : parts)
        h = Mix(h ^ Mix(p));
    return h;
}

// A small generator seeded from a hash, for drawing several values in sequence.
class Rng
{
public:
    explicit Rng(uint64_t seed) : _state(seed) { }
    uint64_t Next() { return _state = Mix(_state); }
    // Uniform in [0, n); 0 when n is 0.
    int Below(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }
    // Uniform in [lo, hi].
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // True with probability p (0..1).
    bool Chance(double p) { return double(Next() % 1000000) < p * 1000000.0; }

private:
    uint64_t _state;
};

} // namespace Qorvalynx::SampleService
