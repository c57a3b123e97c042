// The level table reader: level counts, GetMap's bounds and the records it builds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "data/GameData.h"

namespace {
using data::GameData;
using nlohmann::json;

// Feeds hand-made level tables to GameData and checks what comes back. WithTable puts the shipped
// assets in place, writes the test's table over them and then makes the object, in that order,
// since the table must be there before GameData starts and a later copy could replace it. The
// tests then ask for counts, or for a single level through GetMap. Faulty tables must still give
// an object that answers, with the fault named in the log.
class MapDataTest : public testsupport::DataTest {
protected:
    GameData* WithTable(const std::string& table) {
        CopyShippedAssets();
        WriteAsset("MapData", table);
        return MakeGameData();
    }
};

// Builds one level with a boss entry for each number in orders. Status and hp are derived from the
// order, so that entries can be told apart: order 0 gives status 1 and hp 30, order 2 gives status
// 0 and hp 32. The second player differs from the first in every field, which shows up a reader
// that takes the wrong one.
json Level(const char* prefab, std::vector<int> orders) {
    // An explicit array stays a list when orders is empty. A default json value would be null.
    json bosses = json::array();
    for (int o : orders)
        bosses.push_back({{"status", o == 0 ? 1 : 0}, {"order", o}, {"color", "00FF00"}, {"costume", 4}, {"weapon", -1},
                          {"positionid", 2}, {"hp", 30 + o}, {"difficult", 2}, {"money", 15}});
    return {{"prefab", prefab},
            {"time", 90},
            {"star", {{{"sid", 5}, {"number", 4}}, {{"sid", 2}, {"number", 50}}, {{"sid", 3}, {"number", 45}}}},
            {"players", {{{"color", "FF8000"}, {"costume", 7}, {"weapon", 12}, {"positionid", 1}, {"hp", 80}},
                         {{"color", "123456"}, {"costume", 0}, {"weapon", 0}, {"positionid", 0}, {"hp", 1}}}},
            {"boss", bosses},
            {"weapons", {{{"wid", 3}, {"positionid", -1}}, {{"wid", 9}, {"positionid", 2}}}}};
}

TEST_F(MapDataTest, CountsComeFromTheTable) {
    GameData* gd = WithTable(LevelTable({3, 1, 0, 5}));
    EXPECT_EQ(gd->GetWorldCount(), 4);
    EXPECT_EQ(gd->worldmapcount, (std::vector<int>{3, 1, 0, 5}));
    // World 2 exists but is empty, while 4, -1 and 100 do not exist. All of them count 0 levels,
    // so a count of 0 does not tell whether there is such a world.
    struct Case {
        int world, count;
    } cases[] = {{0, 3}, {1, 1}, {2, 0}, {3, 5}, {4, 0}, {-1, 0}, {100, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(gd->GetWorldMapCount(c.world), c.count) << c.world;
        EXPECT_EQ(gd->GetLevelCount(c.world), c.count) << c.world;
    }
}

TEST_F(MapDataTest, GetMapBounds) {
    GameData* gd = WithTable(LevelTable({3, 1, 0}));
    // A map equal to the level count gives the last level: world 1 has one level, so map 1 serves
    // map 0. One further, map 2, finds nothing.
    struct Case {
        int world, map;
        bool found;
        int served;
    } cases[] = {
        {0, 0, true, 0}, {0, 2, true, 2},
        {0, 3, true, 2},  // one past the end serves the last level
        {0, 4, false, 0}, {1, 1, true, 0}, {1, 2, false, 0},
        {2, 0, false, 0},  // an empty world has no last level
        {3, 0, false, 0}, {-1, 0, false, 0}, {0, -1, false, 0},
    };
    for (const Case& c : cases) {
        auto m = gd->GetMap(c.world, c.map);
        ASSERT_EQ(m.has_value(), c.found) << c.world << "/" << c.map;
        if (!m) continue;
        EXPECT_EQ(m->worldID, c.world);
        // The record carries the index of the level that was served, not the one asked for: 0/3
        // comes back as map 2.
        EXPECT_EQ(m->mapID, c.served) << c.world << "/" << c.map;
        // The generated table names each level's prefabs after its world and index, so this shows
        // which entry was really read.
        EXPECT_EQ(m->prefabs, (std::vector<int>{c.world, c.served}));
    }
}

TEST_F(MapDataTest, ALevelBecomesItsRecords) {
    GameData* gd = WithTable(json::array({json::array({Level("2-9-2", {0, 0, 2})})}).dump());
    auto m = gd->GetMap(0, 0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->prefabs, (std::vector<int>{2, 9, 2}));
    EXPECT_EQ(m->mapTime, 90);
    // The highest of the orders 0, 0 and 2.
    EXPECT_EQ(m->maxOrder, 2);
    // Only the first player entry counts.
    EXPECT_FLOAT_EQ(m->player.color.r, 1);
    // The green part of FF8000 is hex 80, which is 128 of 255.
    EXPECT_FLOAT_EQ(m->player.color.g, 128 / 255.0f);
    EXPECT_EQ(m->player.costume, 7);
    EXPECT_EQ(m->player.weapon, 12);
    EXPECT_EQ(m->player.position, 1);
    EXPECT_EQ(m->player.health, 80);
    ASSERT_EQ(m->bots.size(), 3u);
    EXPECT_TRUE(m->bots[0].status);
    EXPECT_FALSE(m->bots[2].status);
    EXPECT_EQ(m->bots[2].order, 2);
    EXPECT_EQ(m->bots[2].health, 32);
    EXPECT_EQ(m->bots[2].difficult, 2);
    EXPECT_EQ(m->bots[2].moneykill, 15);
    EXPECT_EQ(m->bots[2].position, 2);
    EXPECT_FLOAT_EQ(m->bots[2].color.g, 1);
    ASSERT_EQ(m->weapons.size(), 2u);
    EXPECT_EQ(m->weapons[1].weaponID, 9);
    EXPECT_EQ(m->weapons[1].position, 2);
    ASSERT_EQ(m->missions.size(), 3u);
    EXPECT_EQ(m->missions[0].missionID, 5);
    // The mission's number is set into its text: sid 5 with number 4 asks for 4 enemies.
    EXPECT_EQ(m->missions[0].mapString, "Defeat 4 enemies");
    EXPECT_EQ(m->missions[1].mapString, "Finish with more than 50% health");
    EXPECT_EQ(m->missions[2].mapString, "Win in less than 45 seconds");
}

TEST_F(MapDataTest, PrefabsAndWaves) {
    // maxOrder is the highest order, not the last one or the number of waves: {1, 0} gives 1, and
    // {0, 0, 2} gives 2 although no boss has order 1. A level without bosses gives 0.
    struct Case {
        const char* prefab;
        std::vector<int> orders;
        std::vector<int> prefabs;
        int maxOrder;
    } cases[] = {
        {"5", {0, 0, 0}, {5}, 0},
        {"2-9-2", {0, 0, 2}, {2, 9, 2}, 2},
        {"3-7", {1, 0}, {3, 7}, 1},
        {"4", {}, {4}, 0},
    };
    json levels = json::array();
    for (const Case& c : cases) levels.push_back(Level(c.prefab, c.orders));
    // All cases become levels of one world, so a case's index is also its map number.
    GameData* gd = WithTable(json::array({levels}).dump());
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto m = gd->GetMap(0, static_cast<int>(i));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->prefabs, cases[i].prefabs) << cases[i].prefab;
        EXPECT_EQ(m->maxOrder, cases[i].maxOrder) << cases[i].prefab;
    }
}

TEST_F(MapDataTest, MissionTextsFollowTheKind) {
    CopyShippedAssets();
    // The mission texts come from the language pack, so the assets and the object have to be in
    // place before a MapMission is built.
    MakeGameData();
    // Kinds 0 and 1 ignore the number. A kind outside 0 to 5 gets an empty text.
    struct Case {
        int kind, num;
        const char* text;
    } cases[] = {
        {0, 3, "Defeat all enemies"},        {1, 0, "Win without using boosters"},
        {2, 30, "Finish with more than 30% health"}, {3, 45, "Win in less than 45 seconds"},
        {4, 60, "Survive for 60 seconds"},   {5, 8, "Defeat 8 enemies"},
        {6, 1, ""},                          {-1, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(data::MapMission(c.kind, c.num).mapString, c.text) << c.kind;
}

TEST_F(MapDataTest, AMissingTableMeansNoLevels) {
    CopyShippedAssets();
    RemoveAsset("tables/MapData");
    std::vector<std::string> lines;
    GameData* gd = nullptr;
    // The object is made inside the capture because the missing table is reported while it starts.
    lines = LogLinesOf([&] { gd = MakeGameData(); });
    EXPECT_EQ(gd->GetWorldCount(), 0);
    EXPECT_FALSE(gd->GetMap(0, 0));
    // With no levels there is no next one, and the level passed in comes back.
    EXPECT_EQ(gd->GetNextLevelInfo(0, 0), (data::UnlockWorldData{0, 0}));
    bool named = false;
    for (const auto& l : lines) named |= l.find("error") != std::string::npos && l.find("\"MapData\"") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(MapDataTest, FaultsInTheTableAreLoggedAndNeverCrash) {
    // A table that cannot be used as a whole gives no worlds. A single bad world still counts, so
    // that later worlds keep their numbers: [[], 4] has two worlds, and world 1 has no levels.
    struct Case {
        const char* what;
        std::string table;
        const char* logged;
        int worlds;
    } cases[] = {
        {"not JSON", "[[{\"prefab\": ", "not valid JSON", 0},
        {"not an array", "{\"worlds\": []}", "root", 0},
        {"a world that is not an array", "[[], 4]", "world 1", 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        GameData* gd = nullptr;
        lines = LogLinesOf([&] { gd = WithTable(c.table); });
        EXPECT_EQ(gd->GetWorldCount(), c.worlds) << c.what;
        EXPECT_FALSE(gd->GetMap(1, 0)) << c.what;
        bool named = false;
        for (const auto& l : lines) named |= l.find("\"MapData\"") != std::string::npos && l.find(c.logged) != std::string::npos;
        EXPECT_TRUE(named) << c.what;
        // The next pass makes its own GameData, which would remove itself if this one were still
        // alive.
        engine::Destroy(gd->gameObject());
        eng().Frame(1.0f / 60);
    }
}

TEST_F(MapDataTest, ALevelWithMissingOrBadKeysIsReadAsFarAsItGoes) {
    // Each key is broken or absent in its own way: a prefab part that is no number, no time, a
    // star without its number, a bad color, hp as text, a boss that is no list, and no weapons at
    // all.
    json level = {{"prefab", "3-x"}, {"star", {{{"sid", 0}}}}, {"players", {{{"color", "nothex"}, {"hp", "lots"}}}},
                  {"boss", 7}};
    GameData* gd = nullptr;
    auto lines = LogLinesOf([&] { gd = WithTable(json::array({json::array({level, 5})}).dump()); });
    std::optional<data::MapData> m;
    // This replaces the lines captured while the table was loaded, so the faults checked below
    // must be reported by GetMap itself.
    lines = LogLinesOf([&] { m = gd->GetMap(0, 0); });
    ASSERT_TRUE(m);
    // The readable part of 3-x is kept. In the same way the mission stays without its number, and
    // the player stays with health 0.
    EXPECT_EQ(m->prefabs, (std::vector<int>{3}));
    EXPECT_EQ(m->missions.size(), 1u);
    EXPECT_EQ(m->player.health, 0);
    EXPECT_TRUE(m->bots.empty());
    EXPECT_TRUE(m->weapons.empty());
    // Every fault must be logged together with the world and level it was found in, so that the
    // entry can be located in the table.
    for (const char* fault : {"\"x\"", "\"time\"", "\"number\"", "\"color\"", "\"hp\"", "\"boss\"", "\"weapons\""}) {
        bool found = false;
        for (const auto& l : lines) found |= l.find("world 0 level 0") != std::string::npos && l.find(fault) != std::string::npos;
        EXPECT_TRUE(found) << fault;
    }
    EXPECT_FALSE(gd->GetMap(0, 1));  // not a level object
}

}  // namespace
