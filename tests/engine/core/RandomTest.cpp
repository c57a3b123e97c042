/*
 * Draws from the shared static generator, so each test seeds it first and the results don't depend
 * on test order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

// The argument types pick the overload: ints exclude the upper bound, floats may reach it. With
// 20000 draws, all three ints and values near both ends of value() are expected to turn up.
TEST(RandomTest, IntegerRangeExcludesMaxAndFloatRangeIncludesIt) {
    Random::InitState(7);
    std::set<int> seen;
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        lo = std::min(lo, Random::value());
        hi = std::max(hi, Random::value());
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(RandomTest, SameSeedSameStream) {
    Random::InitState(123);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::Range(0, 1000));
    Random::InitState(123);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 1000), a[i]);
}

TEST(RandomTest, EffectDrawsLeaveTheGameStreamAloneAndFollowTheSeed) {
    Random::InitState(7);
    std::vector<int> plain, effects;
    for (int i = 0; i < 20; ++i) plain.push_back(Random::Range(0, 1000));
    Random::InitState(7);
    // Effect draws are interleaved with game draws, so one shared state would shift the game
    // sequence away from plain.
    for (int i = 0; i < 20; ++i) {
        effects.push_back(Random::Effects().Range(0, 1000));
        EXPECT_EQ(Random::Range(0, 1000), plain[i]) << "draw " << i;
    }
    EXPECT_NE(effects, plain) << "the effects stream is a stream of its own";
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Effects().Range(0, 1000), effects[i]) << "seeded too";
}
