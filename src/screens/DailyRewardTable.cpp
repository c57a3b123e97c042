/*
 * Reads the coin amounts from JSON text. Load fetches the resource and logs the errors, while
 * FromText only collects them, so it can check a text without the resource. Both fall back to five
 * zeros on bad input, so the five days can still be indexed.
 */
#include "screens/DailyRewardTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace screens {

DailyRewardTable DailyRewardTable::FromText(const std::string& text) {
    DailyRewardTable t;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    bool ok = !j.is_discarded() && j.is_object() && j.contains("amounts") && j["amounts"].is_array() &&
              j["amounts"].size() >= kDays;
    // One bad entry rejects the whole table. The type is tested before the value, so get<int> runs
    // only on integers.
    if (ok)
        for (const auto& a : j["amounts"]) ok = ok && a.is_number_integer() && a.get<int>() >= 0;
    if (!ok) {
        t.errors.push_back(std::string(kResource) + ": \"amounts\" must be an array of at least " +
                           std::to_string(kDays) + " whole numbers of at least 0");
        // A list of four amounts, for example, ends here as five zeros.
        t.amounts.assign(kDays, 0);
        return t;
    }
    for (const auto& a : j["amounts"]) t.amounts.push_back(a.get<int>());
    return t;
}

DailyRewardTable DailyRewardTable::Load() {
    std::string text = engine::Resources::LoadText(kResource);
    DailyRewardTable t;
    if (text.empty()) {
        t.errors.push_back(std::string(kResource) + ": table missing or empty");
        t.amounts.assign(kDays, 0);
    } else {
        t = FromText(text);
    }
    for (const auto& e : t.errors) engine::Log::Error(e);
    return t;
}

}  // namespace screens
