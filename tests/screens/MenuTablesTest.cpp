// The wheel's draw and the menu's data tables.
#include <gtest/gtest.h>

#include <vector>

#include "screens/DailyRewardTable.h"
#include "screens/LuckySpinTable.h"
#include "screens/LuckySpinUI.h"

using screens::LuckySpinUI;
using screens::SpinSlot;

namespace {
// Checks how a wheel draw maps to a slot and how the two JSON tables, spin and daily reward, turn
// text into values or errors. This helper builds slots that carry just a weight, which is what the
// draw test varies. The table tests feed literal text to FromText and look at the returned object,
// where bad input shows up as entries in its errors list. No state is shared between the tests.
std::vector<SpinSlot> Slots(std::vector<int> weights) {
    std::vector<SpinSlot> out;
    for (int w : weights) {
        SpinSlot s;
        s.winrate = w;
        out.push_back(s);
    }
    return out;
}
}  // namespace

// Every one of the 99 draws, counted per slot.
TEST(MenuTablesTest, WheelDrawGivesEachSlotItsWeightOutOf99) {
    // Weights {10, 10} cover 20 of the 99 draws, and the other 79 go to the first slot: 10 + 79 =
    // 89. With {60, 60, 5} the first slot takes 60, the second gets the 39 that are left, and the
    // third none.
    struct Case {
        std::vector<int> weights;
        std::vector<int> wins;
    } cases[] = {
        {{30, 30, 39}, {30, 30, 39}},
        {{10, 10}, {89, 10}},          // draws beyond the weights go to the first slot
        {{60, 60, 5}, {60, 39, 0}},    // a slot wholly beyond 99 never wins
        {{0, 99}, {0, 99}},
    };
    for (const Case& c : cases) {
        std::vector<SpinSlot> slots = Slots(c.weights);
        std::vector<int> wins(slots.size(), 0);
        // The result is used as an index unchecked, so a non-empty wheel must yield a real slot
        // for each r from 0 to 98.
        for (int r = 0; r < 99; ++r) ++wins[static_cast<size_t>(LuckySpinUI::PickSlot(slots, r))];
        EXPECT_EQ(wins, c.wins);
    }
    // An empty wheel has no slot to fall back on, so the answer is -1, which callers must not use
    // as an index.
    EXPECT_EQ(LuckySpinUI::PickSlot({}, 3), -1);
}

TEST(MenuTablesTest, SpinTableReadsSlotsAndNamesWhatIsWrong) {
    auto good = screens::LuckySpinTable::FromText(
        R"({"spinPrice": 150, "freeSpinSeconds": 600, "slots": [{"type": "COIN", "num": 50, "winrate": 40},
            {"type": "ALLBOOSTER", "num": 1, "winrate": 59}]})");
    EXPECT_TRUE(good.errors.empty());
    ASSERT_EQ(good.slots.size(), 2u);
    EXPECT_EQ(good.slots[1].sType, screens::SLOT_TYPE::ALLBOOSTER);
    EXPECT_EQ(good.spinPrice, 150);
    EXPECT_FLOAT_EQ(good.freeSpinSeconds, 600);

    struct Bad {
        const char* text;
        const char* mentions;
    } bad[] = {
        {"not json", "not a JSON object"},
        {R"({"slots": 3})", "\"slots\""},
        {R"({"slots": [{"type": "GOLD", "num": 1, "winrate": 1}]})", "slot 0: \"type\""},
        {R"({"slots": [{"type": "COIN", "num": 0, "winrate": 1}]})", "slot 0: \"num\""},
        {R"({"spinPrice": -5, "slots": []})", "\"spinPrice\""},
    };
    for (const Bad& b : bad) {
        auto t = screens::LuckySpinTable::FromText(b.text);
        // Has to be an ASSERT, because the next lines read errors[0].
        ASSERT_FALSE(t.errors.empty()) << b.text;
        EXPECT_NE(t.errors[0].find(b.mentions), std::string::npos) << t.errors[0];
        EXPECT_NE(t.errors[0].find("LuckySpin"), std::string::npos);
    }
}

TEST(MenuTablesTest, DailyRewardTableNeedsFiveAmounts) {
    EXPECT_EQ(screens::DailyRewardTable::FromText(R"({"amounts": [1, 2, 3, 4, 5, 6]})").amounts,
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (const char* text : {R"({"amounts": [1, 2, 3, 4]})", R"({"amounts": [1, 2, 3, 4, -5]})", "[]", "oops"}) {
        auto t = screens::DailyRewardTable::FromText(text);
        // A rejected table still holds five zeros, not the amounts read before the bad one: [1, 2,
        // 3, 4, -5] leaves no 1 to 4 behind.
        EXPECT_EQ(t.amounts, (std::vector<int>(5, 0))) << text;
        ASSERT_EQ(t.errors.size(), 1u) << text;
        EXPECT_NE(t.errors[0].find("DailyReward"), std::string::npos);
    }
}
