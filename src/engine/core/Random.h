#pragma once
// One random stream for the whole run, seeded once (--seed) so runs are repeatable.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t seed();
    // Integer in [min, max): the maximum is excluded. Returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Float in [min, max]: both ends included.
    static float Range(float min, float maxInclusive);
    // Float in [0, 1].
    static float value();
    static uint64_t NextBits();
};

}  // namespace engine
