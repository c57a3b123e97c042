#pragma once
// The run's random streams, seeded once (--seed) so runs are repeatable. The game draws from the
// main stream (the static calls); effects draw from their own, so turning particles off does not
// change the game's draws.
#include <cstdint>

namespace engine {

// xoshiro256** seeded by splitmix64: fast, small state, identical on every platform.
class RandomStream {
public:
    void Seed(uint64_t seed);
    uint64_t NextBits();
    // Integer in [min, max): the maximum is excluded. Returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max]: both ends included.
    float Range(float min, float maxInclusive);
    // Float in [0, 1].
    float value();

private:
    uint64_t s_[4] = {};
};

class Random {
public:
    // Seeds every stream from one number.
    static void InitState(uint64_t seed);
    static uint64_t seed();
    static int Range(int min, int maxExclusive);
    static float Range(float min, float maxInclusive);
    static float value();
    static uint64_t NextBits();
    // The stream particles and other looks draw from.
    static RandomStream& Effects();
};

}  // namespace engine
