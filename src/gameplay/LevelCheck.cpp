/*
 * Checks a campaign level step by step and returns the first problem as text. World and level are
 * range-checked before the record is fetched, and the record's lists are checked before its
 * layouts are looked up in the shared LayoutLibrary.
 */
#include "gameplay/LevelCheck.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/LevelTable.h"
#include "gameplay/LayoutLibrary.h"

namespace gameplay {

std::string LevelCheck::Problem(int world, int level) {
    auto* gd = data::GameData::instance();
    if (!gd) return "no progress store is loaded";
    std::string name = "world " + std::to_string(world) + " level " + std::to_string(level);
    int worlds = gd->GetWorldCount();
    // Handled apart because the range message below would otherwise read "0 to -1".
    if (worlds == 0) return std::string("the level table \"") + data::LevelTable::kResource + "\" has no levels";
    if (world < 0 || world >= worlds) return name + ": there are " + std::to_string(worlds) + " worlds (0 to " + std::to_string(worlds - 1) + ")";
    int levels = gd->GetLevelCount(world);
    if (level < 0 || level >= levels)
        return name + ": world " + std::to_string(world) + " has " + std::to_string(levels) + " levels (0 to " +
               std::to_string(levels - 1) + ")";
    std::optional<data::MapData> map = gd->GetMap(world, level);
    if (!map) return name + ": not a level object in the level table";
    if (map->prefabs.empty()) return name + ": \"prefab\" names no layout";
    if (map->bots.empty()) return name + ": the level has no bots";
    if (map->missions.size() < 3) return name + ": the level has fewer than three missions";
    const LayoutLibrary& layouts = LayoutLibrary::Shared();
    // Every layout is checked against every position, because Map::NextWave advances layout and
    // wave by separate counters and a bot can meet more than one layout.
    for (int id : map->prefabs) {
        const LayoutDef* def = layouts.Find(id);
        if (!def) return name + ": layout " + std::to_string(id) + " does not exist";
        // A negative index passes. With four bot points, 0 to 3 pass and 4 is refused; the cast
        // keeps the comparison signed.
        auto within = [](int index, size_t count) { return index < 0 || index < static_cast<int>(count); };
        if (!within(map->player.position, def->players.size()))
            return name + ": player positionid " + std::to_string(map->player.position) + " is not a spawn point of layout " + std::to_string(id);
        for (const data::MapBot& b : map->bots)
            if (!within(b.position, def->bots.size()))
                return name + ": bot positionid " + std::to_string(b.position) + " is not a spawn point of layout " + std::to_string(id);
        for (const data::MapWeapon& w : map->weapons)
            if (!within(w.position, def->weapons.size()))
                return name + ": weapon positionid " + std::to_string(w.position) + " is not a spawn point of layout " + std::to_string(id);
    }
    return {};
}

}  // namespace gameplay
