/*
 * Turns the shop's JSON text into three arrays and answers lookups on them by id. Parse comes
 * first; its output arrays are then handed to Price, Hero and HeroIds, which keep no state between
 * calls. An array left null by a failed parse is accepted everywhere and simply holds no entries.
 */
#include "data/ShopTable.h"

#include "data/TableErrors.h"

namespace data {
namespace {
using nlohmann::json;

// Scans in table order, so the first of two equal ids wins. The result points into `entries` and
// is valid only while that array is unchanged.
const json* FindById(const json& entries, int id, const char* arrayName) {
    if (!entries.is_array()) return nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        const json& e = entries[i];
        std::string where = std::string("\"") + arrayName + "\" entry " + std::to_string(i);
        // An unreadable id falls back to 0, which can also be asked for; is_object() keeps an
        // entry that is no object from matching it.
        if (TableErrors::Int(e, "id", 0, ShopTable::kResource, where) == id && e.is_object()) return &e;
    }
    return nullptr;
}
}  // namespace

void ShopTable::Parse(const std::string& text, json& worlds, json& boosters, json& heroes) {
    // Reset first, so an early return below cannot leave an older table in place.
    worlds = boosters = heroes = nullptr;
    if (text.empty()) {
        TableErrors::Report(kResource, "missing or empty; every world and booster is priced out of reach");
        return;
    }
    json root = TableErrors::Parse(kResource, text);
    // TableErrors::Parse has already reported this.
    if (root.is_discarded()) return;
    if (!root.is_object()) {
        TableErrors::Report(kResource, "the root is not an object");
        return;
    }
    auto take = [&](const char* key, json& out) {
        auto it = root.find(key);
        // Copied, because root ends with this function.
        if (it != root.end() && it->is_array()) out = *it;
        else TableErrors::Report(kResource, std::string("\"") + key + "\" is missing or not an array");
    };
    take("worlds", worlds);
    take("boosters", boosters);
    take("heroes", heroes);
}

int ShopTable::Price(const json& entries, int id, const char* arrayName) {
    const json* e = FindById(entries, id, arrayName);
    // Only a missing entry gives kNoPrice; an entry found without a numeric price costs 0.
    if (!e) return kNoPrice;
    return TableErrors::Int(*e, "price", 0, kResource, std::string("\"") + arrayName + "\" id " + std::to_string(id));
}

std::optional<HeroData> ShopTable::Hero(const json& heroes, int id) {
    const json* e = FindById(heroes, id, "heroes");
    if (!e) return std::nullopt;
    std::string where = "hero " + std::to_string(id);
    auto get = [&](const char* key) { return TableErrors::Int(*e, key, 0, kResource, where); };
    HeroData h(id);
    h.coinPrice = get("coin");
    h.videoPrice = get("video");
    h.healthUpgrade = get("healthupgrade");
    h.healthUpgradeInc = get("healthupgradeinc");
    h.damageUpgrade = get("damageupgrade");
    h.damageUpgradeInc = get("damageupgradeinc");
    // The table counts health in points, the hero record in tens.
    h.baseHealth = get("health") / 10;
    // Integer division drops the remainder: 125 points become 12.
    h.maxHealth = get("maxhealth") / 10;
    h.baseDamage = get("damage");
    h.maxDamage = get("maxdamage");
    return h;
}

std::vector<int> ShopTable::HeroIds(const json& heroes) {
    std::vector<int> ids;
    if (!heroes.is_array()) return ids;
    for (size_t i = 0; i < heroes.size(); ++i) {
        std::string where = "\"heroes\" entry " + std::to_string(i);
        const json& e = heroes[i];
        if (!e.is_object()) {
            TableErrors::Report(kResource, where + ": not an object");
            continue;
        }
        // -1 is the default fighter, never offered.
        constexpr int kNoHero = -1;
        int id = TableErrors::Int(e, "id", kNoHero, kResource, where);
        // Int stays quiet about an absent member, so that case is reported here.
        if (!e.contains("id")) TableErrors::Report(kResource, where + ": \"id\" is missing");
        if (id != kNoHero) ids.push_back(id);
    }
    return ids;
}

}  // namespace data
