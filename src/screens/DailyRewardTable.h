#pragma once
// The coins of each day of the daily reward cycle, from the table "DailyReward".
#include <string>
#include <vector>

namespace screens {

struct DailyRewardTable {
    static constexpr const char* kResource = "DailyReward";
    static constexpr int kDays = 5;
    std::vector<int> amounts;
    std::vector<std::string> errors;

    // A missing or broken table is logged and gives zero amounts for the five days.
    static DailyRewardTable Load();
    static DailyRewardTable FromText(const std::string& text);
};

}  // namespace screens
