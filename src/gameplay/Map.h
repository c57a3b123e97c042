#pragma once
// The campaign level in play: its record from the level table, the layout now in the arena and
// the wave position. The level controller reads the mission queries when the arena is cleared.
#include <optional>

#include "data/MapData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gameplay {

class MapPrefab;

class Map : public engine::Component {
public:
    data::MapData data;
    engine::Ref<MapPrefab> usingPrefab;
    int usingprefabindex = 0;  // into data.prefabs
    int playingwave = 0;

    // Bot entries of the level, all waves together.
    int allEnemiesCount() const { return static_cast<int>(data.bots.size()); }
    // The largest kill-number mission; 0 without one.
    int fightUntilGetEnough() const;
    // The smallest survive mission, or 0 when there is none of at most 1000 seconds.
    int timerLevel() const;
    // On to the next wave that has bots (wrapping after the last) and the next layout.
    void NextWave();
};

}  // namespace gameplay
