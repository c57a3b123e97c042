#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "engine/core/PointerSet.h"

using engine::PointerSet;

namespace {

// Seeded random inserts and erases against std::set, every member checked after each change:
// an erase that breaks a probe run loses members that sit after the hole.
TEST(PointerSetTest, AgreesWithStdSetThroughInsertsAndErases) {
    std::vector<int> pool(300);
    std::mt19937 rng(11);
    for (int round = 0; round < 3; ++round) {
        PointerSet<int> set;
        std::set<const int*> truth;
        size_t span = round == 0 ? 12 : pool.size();  // a few, crowded into short runs; then many
        for (int op = 0; op < 4000; ++op) {
            int* p = &pool[rng() % span];
            bool add = rng() % 3 != 0;
            if (add) EXPECT_EQ(set.insert(p), truth.insert(p).second);
            else EXPECT_EQ(set.erase(p), truth.erase(p) == 1);
            ASSERT_EQ(set.size(), truth.size());
            for (size_t i = 0; i < span; ++i)
                ASSERT_EQ(set.contains(&pool[i]), truth.count(&pool[i]) == 1) << "op " << op << ", item " << i;
        }
        std::set<const int*> seen;
        set.ForEach([&](int* p) { seen.insert(p); });
        EXPECT_EQ(seen, truth);
    }
    PointerSet<int> none;
    EXPECT_FALSE(none.contains(nullptr));
    EXPECT_FALSE(none.insert(nullptr));
    EXPECT_FALSE(none.erase(&pool[0]));
}

}  // namespace
