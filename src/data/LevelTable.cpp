/*
 * Turns the level table's text into MapData records. Parse yields the root array, which the caller
 * keeps and passes to CountLevels and GetMap. GetMap picks the level object, and a LevelReader
 * then reads its members, logging faults and putting fallback values in their place. Only a world
 * or level that cannot be located yields no record at all.
 */
#include "data/LevelTable.h"

#include "data/GameData.h"
#include "data/SavedList.h"
#include "data/TableErrors.h"

namespace data {
namespace {
using nlohmann::json;

// Reads the members of one level object, reporting each absent or mistyped one once.
struct LevelReader {
    // Opens every message of this reader, such as "world 0 level 3", so a fault can be found in
    // the table.
    std::string where;

    // An entry that is not an object counts as lacking the key, so callers can pass array elements
    // without checking them first.
    int Int(const json& obj, const char* key, int absent) const {
        if (!obj.is_object() || !obj.contains(key)) {
            TableErrors::Report(LevelTable::kResource, where + ": \"" + key + "\" is missing");
            return absent;
        }
        return TableErrors::Int(obj, key, absent, LevelTable::kResource, where);
    }
    // Returns a reference into obj, or to a static empty array that outlives the call, so callers
    // can loop over the result directly. It stays valid only as long as the table does.
    const json& Array(const json& obj, const char* key) const {
        static const json empty = json::array();
        if (obj.is_object()) {
            auto it = obj.find(key);
            if (it != obj.end() && it->is_array()) return *it;
        }
        TableErrors::Report(LevelTable::kResource, where + ": \"" + key + "\" is missing or not an array");
        return empty;
    }
    // White stands in for a colour that cannot be converted, so the record is still built.
    engine::Color Color(const json& obj) const {
        std::string hex;
        if (obj.is_object() && obj.contains("color") && obj["color"].is_string()) hex = obj["color"].get<std::string>();
        auto c = GameData::TryHexToColor(hex);
        if (!c) {
            TableErrors::Report(LevelTable::kResource, where + ": \"color\" is not six hex digits");
            return engine::Color::white();
        }
        return *c;
    }
    // Accepts one number or a text of numbers joined by '-': 4 gives {4} and "3-7-2" gives {3, 7,
    // 2}. A part that does not parse is logged and skipped, so the ids after it move up one place.
    std::vector<int> Prefabs(const json& level) const {
        std::vector<int> ids;
        auto it = level.find("prefab");
        if (it != level.end() && it->is_number_integer()) {
            ids.push_back(it->get<int>());
        } else if (it != level.end() && it->is_string()) {
            const std::string text = it->get<std::string>();
            size_t start = 0;
            for (;;) {
                size_t end = text.find('-', start);
                std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
                int id = 0;
                if (SavedList::ParseInt(part, id)) ids.push_back(id);
                else TableErrors::Report(LevelTable::kResource, where + ": \"prefab\" part \"" + part + "\" is not a layout id");
                if (end == std::string::npos) break;
                start = end + 1;
            }
        }
        if (ids.empty()) TableErrors::Report(LevelTable::kResource, where + ": \"prefab\" names no layout");
        return ids;
    }
};
}  // namespace

json LevelTable::Parse(const std::string& text) {
    if (text.empty()) {
        TableErrors::Report(kResource, "missing or empty; the campaign has no levels");
        return nullptr;
    }
    json root = TableErrors::Parse(kResource, text);
    if (root.is_discarded()) return nullptr;
    if (!root.is_array()) {
        TableErrors::Report(kResource, "the root is not an array of worlds");
        return nullptr;
    }
    return root;
}

// A broken world still adds a 0, which keeps index w of the result matched to world w of the
// table.
std::vector<int> LevelTable::CountLevels(const json& table) {
    std::vector<int> counts;
    if (!table.is_array()) return counts;
    for (size_t w = 0; w < table.size(); ++w) {
        if (table[w].is_array()) {
            counts.push_back(static_cast<int>(table[w].size()));
        } else {
            TableErrors::Report(kResource, "world " + std::to_string(w) + " is not an array of levels");
            counts.push_back(0);
        }
    }
    return counts;
}

std::optional<MapData> LevelTable::GetMap(const json& table, int world, int map) {
    if (!table.is_array() || world < 0 || world >= static_cast<int>(table.size())) return std::nullopt;
    const json& levels = table[world];
    if (!levels.is_array()) return std::nullopt;
    int count = static_cast<int>(levels.size());
    // With 20 levels, 0 to 19 are served as asked, 20 passes here and becomes 19 on the next line,
    // and 21 is refused.
    if (map < 0 || count < map) return std::nullopt;
    if (map >= count) map = count - 1;
    // An empty world gets here with map 0 and count 0, which the line above turned into -1, so the
    // sign has to be tested again before indexing.
    if (map < 0 || !levels[map].is_object()) return std::nullopt;
    const json& level = levels[map];

    // Built after the index was adjusted, so messages name the level really read.
    LevelReader r{"world " + std::to_string(world) + " level " + std::to_string(map)};
    std::vector<int> prefabs = r.Prefabs(level);
    int time = r.Int(level, "time", 0);

    std::vector<MapMission> missions;
    for (const json& s : r.Array(level, "star")) missions.emplace_back(r.Int(s, "sid", -1), r.Int(s, "number", 0));

    MapPlayer player;
    const json& players = r.Array(level, "players");
    if (!players.empty()) {
        // Further entries of the array are ignored.
        const json& p = players[0];
        player.color = r.Color(p);
        player.costume = r.Int(p, "costume", 0);
        player.weapon = r.Int(p, "weapon", -1);
        player.position = r.Int(p, "positionid", -1);
        player.health = r.Int(p, "hp", 0);
    } else {
        TableErrors::Report(kResource, r.where + ": \"players\" is empty");
    }

    std::vector<MapBot> bots;
    for (const json& b : r.Array(level, "boss")) {
        MapBot bot;
        // Only 1 means ready; any other number leaves the bot asleep.
        bot.status = r.Int(b, "status", 0) == 1;
        bot.order = r.Int(b, "order", 0);
        bot.color = r.Color(b);
        bot.costume = r.Int(b, "costume", 0);
        bot.weapon = r.Int(b, "weapon", -1);
        bot.position = r.Int(b, "positionid", -1);
        bot.health = r.Int(b, "hp", 0);
        bot.difficult = r.Int(b, "difficult", 0);
        bot.moneykill = r.Int(b, "money", 0);
        // A faulty entry is still added with its fallbacks, so there are as many bots as entries
        // in the array.
        bots.push_back(bot);
    }

    std::vector<MapWeapon> weapons;
    for (const json& w : r.Array(level, "weapons")) weapons.push_back({r.Int(w, "wid", 0), r.Int(w, "positionid", -1)});

    return MapData(world, map, time, std::move(missions), std::move(bots), std::move(weapons), std::move(prefabs),
                   player);
}

}  // namespace data
