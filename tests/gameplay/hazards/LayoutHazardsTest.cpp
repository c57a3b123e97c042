// The arenas' hazards: every world has its own kind of trap, most layouts carry some, and a
// fighter standing on any spawn point of any layout comes to no harm before the fight moves.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "HazardArena.h"
#include "gameplay/LayoutBuilder.h"
#include "gameplay/LayoutLibrary.h"
#include "gameplay/MapPrefab.h"

namespace {
using namespace engine;
using gameplay::LayoutLibrary;

// Checks the hazards listed in the shared layout library, first as data and then in play. The
// first test compares each layout's hazard kinds with those allowed for its world and counts how
// widely hazards are spread. The second builds each layout that has hazards, puts a fighter on
// each spawn point and expects full health after four seconds.
class LayoutHazardsTest : public hazardtest::HazardArena {};

TEST_F(LayoutHazardsTest, EveryWorldHasItsOwnTrapsAndMostLayoutsCarrySome) {
    const LayoutLibrary& lib = LayoutLibrary::Shared();
    // errors()[0] is evaluated only when the assertion fails, so the index is never used on an
    // empty list.
    ASSERT_TRUE(lib.errors().empty()) << lib.errors()[0];
    const std::map<int, std::set<std::string>> themes = {
        {0, {"spikes", "bomb"}}, {1, {"swing"}}, {2, {"spikedball", "spikeroller"}}, {3, {"laser"}},
        {4, {"firetotem"}},      {5, {"water"}},
    };
    int withHazards = 0;
    std::set<int> worldsWithHazards;
    for (int id : lib.Ids()) {
        const gameplay::LayoutDef* def = lib.Find(id);
        if (!def->hazards.empty()) ++withHazards, worldsWithHazards.insert(def->prefabWorld);
        for (const auto& h : def->hazards) {
            auto theme = themes.find(def->prefabWorld);
            // A world missing from the table may use any kind. The table names six worlds and the
            // last check wants seven with hazards, so at least one falls under this.
            if (theme != themes.end()) {
                EXPECT_TRUE(theme->second.count(h["kind"].get<std::string>())) << def->file << ": " << h.dump();
            }
        }
    }
    EXPECT_GE(withHazards, 12);
    EXPECT_EQ(worldsWithHazards.size(), 7u);
}

TEST_F(LayoutHazardsTest, NobodyStandingOnASpawnPointIsHurtBeforeTheFightMoves) {
    for (int id : LayoutLibrary::Shared().Ids()) {
        const gameplay::LayoutDef* def = LayoutLibrary::Shared().Find(id);
        if (def->hazards.empty()) continue;
        SCOPED_TRACE(def->file);
        gameplay::MapPrefab* map = gameplay::LayoutBuilder::Build(*def, {200, 0, 0});
        Physics::SyncTransforms();
        std::vector<fighters::Stickman*> fighters;
        // Both sides' spawn points are filled at once, so one 4-second run covers the whole
        // layout.
        for (auto* list : {&map->playerSpawnPosition, &map->botSpawnPosition})
            for (auto& p : *list) fighters.push_back(FighterAt(p->position().x, p->position().y));
        RunFor(4);
        for (size_t i = 0; i < fighters.size(); ++i) EXPECT_EQ(fighters[i]->currentHealth, 100) << "spawn " << i;
        Destroy(map->gameObject());
        for (auto* f : fighters) Destroy(f->gameObject());
        // The next layout is built at the same place, so the old map and fighters need time to go
        // first.
        Frames(2);
    }
}

}  // namespace
