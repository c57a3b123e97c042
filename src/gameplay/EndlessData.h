#pragma once
// The stage state of one endless run: how hard the bots are, how many come, which layouts the
// arena rotates through and whether weapons drop or bots come armed.
#include <vector>

#include "engine/core/Ref.h"

namespace gameplay {

class MapPrefab;

class EndlessData {
public:
    int mapStage = 0;  // difficulty tier 0..4
    int botStage = 1;  // bots per stage 1..3
    std::vector<int> PrefabsIDs;
    bool weaponDrop = false;
    bool weaponEquip = false;
    int currentID = 0;
    engine::Ref<MapPrefab> usingPrefab;
    int pickUpChance = 0;  // percent
    int weaponPool = 13;
    int botCount = 0;

    // `allLayouts` replaces the rotation when the store unlocks everything.
    EndlessData(int stage, int bots, std::vector<int> prefabsIDs, bool drop, bool equip, bool unlockAll,
                const std::vector<int>& allLayouts);

    void NextEndless();
    // The layout id now in the arena.
    int currentLayoutId() const;
    // Coins for one kill at this stage.
    int killCoins() const { return 5 * mapStage + 5; }
};

}  // namespace gameplay
