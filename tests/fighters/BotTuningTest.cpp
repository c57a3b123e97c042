// The bot brain's difficulty tiers come from data: lists indexed by difficulty, the last value
// serving higher ones, and a mistyped field named in an error while the rest still loads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fighters/BotTuning.h"

using fighters::BotTuning;

TEST(BotTuningTest, ListsAreReadByDifficultyAndTheLastValueServesHigherOnes) {
    std::vector<std::string> errors;
    BotTuning t = BotTuning::FromJson(nlohmann::json::parse(R"({"reaction": [0.8, 0.4, 0], "aimTolerance": [180, 9]})"), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(BotTuning::ByDifficulty(t.reaction, 0), 0.8f);
    EXPECT_FLOAT_EQ(BotTuning::ByDifficulty(t.reaction, 1), 0.4f);
    EXPECT_FLOAT_EQ(BotTuning::ByDifficulty(t.reaction, 3), 0.0f);
    EXPECT_FLOAT_EQ(BotTuning::ByDifficulty(t.reaction, -1), 0.8f);
    EXPECT_FLOAT_EQ(BotTuning::ByDifficulty(t.aimTolerance, 2), 9.0f);
}

TEST(BotTuningTest, AMistypedFieldIsNamedAndKeepsItsDefault) {
    std::vector<std::string> errors;
    BotTuning t = BotTuning::FromJson(nlohmann::json::parse(R"({"reaction": "slow", "patience": [], "commitSeconds": 4})"), errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"patience\""), std::string::npos);
    EXPECT_NE(errors[1].find("\"reaction\""), std::string::npos);
    EXPECT_EQ(t.reaction, std::vector<float>{0});
    EXPECT_EQ(t.patience, std::vector<float>{5});
    EXPECT_FLOAT_EQ(t.commitSeconds, 4);
}
