/*
 * Turns one seed into two independent-running random sequences and shapes their bits into integers
 * and floats. A seed is stretched into four state words, each draw returns a mix of them and then
 * advances them, and the static calls forward to one shared pair of streams. That pair is built
 * with seed 0 on first use, so draws work before InitState, which restarts both sequences.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The effects stream starts elsewhere in the sequence of the same seed.
constexpr uint64_t kEffectsSalt = 0x5EEDF00DCAFEBEEFULL;

struct Streams {
    RandomStream game, effects;
    uint64_t seed = 0;
    Streams() { Seed(0); }
    void Seed(uint64_t s) {
        seed = s;
        game.Seed(s);
        effects.Seed(s ^ kEffectsSalt);
    }
};
Streams& All() {
    static Streams streams;
    return streams;
}
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    uint64_t x = seed;
    // SplitMix advances x on each call, so the four words differ even for seed 0. An all-zero
    // state would yield zero forever.
    for (auto& v : s_) v = SplitMix(x);
}

uint64_t RandomStream::NextBits() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    // Saved before the xors below overwrite s_[1]; their order is part of the sequence.
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int RandomStream::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the stream does not advance.
    if (maxExclusive <= min) return min;
    // Widened first because the difference can overflow int: -2000000000 to 2000000000 spans
    // 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float RandomStream::value() {
    // 24 random bits over [0, 2^24 - 1] so that 1.0 is reachable.
    return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

float RandomStream::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * value(); }

void Random::InitState(uint64_t seed) { All().Seed(seed); }
uint64_t Random::seed() { return All().seed; }
uint64_t Random::NextBits() { return All().game.NextBits(); }
int Random::Range(int min, int maxExclusive) { return All().game.Range(min, maxExclusive); }
float Random::value() { return All().game.value(); }
float Random::Range(float min, float maxInclusive) { return All().game.Range(min, maxInclusive); }
RandomStream& Random::Effects() { return All().effects; }

}  // namespace engine
