#include "engine/core/Random.h"

namespace engine {
namespace {
// xoshiro256** seeded by splitmix64: fast, small state, identical on every platform.
struct State {
    uint64_t s[4];
    uint64_t seed = 0;
};
State gState;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Init {
    Init() { Random::InitState(0); }
} gInit;
}  // namespace

void Random::InitState(uint64_t seed) {
    gState.seed = seed;
    uint64_t x = seed;
    for (auto& v : gState.s) v = SplitMix(x);
}

uint64_t Random::seed() { return gState.seed; }

uint64_t Random::NextBits() {
    uint64_t* s = gState.s;
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float Random::value() {
    // 24 random bits over [0, 2^24 - 1] so that 1.0 is reachable.
    return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

float Random::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * value(); }

}  // namespace engine
