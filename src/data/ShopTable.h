#pragma once
// Reading the shop table "ShopData": world and booster prices, hero prices and stat ranges.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/HeroData.h"

namespace data {

class ShopTable {
public:
    static constexpr const char* kResource = "ShopData";
    // What a world or booster without an entry costs: more than anyone can hold.
    static constexpr int kNoPrice = 1052021;

    // Splits the table text into its three arrays. A missing text leaves them all null; a member
    // that is absent or not an array stays null (logged).
    static void Parse(const std::string& text, nlohmann::json& worlds, nlohmann::json& boosters,
                      nlohmann::json& heroes);
    // "price" of the first entry whose "id" equals `id`; kNoPrice when there is none.
    static int Price(const nlohmann::json& entries, int id, const char* arrayName);
    // The hero record of the first "heroes" entry with that id; upgrade levels stay 0.
    static std::optional<HeroData> Hero(const nlohmann::json& heroes, int id);
    // The ids of the "heroes" entries, in table order; an entry that is not an object or has no
    // whole-number "id" is skipped (logged).
    static std::vector<int> HeroIds(const nlohmann::json& heroes);
};

}  // namespace data
