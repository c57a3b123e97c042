/*
 * Steps an endless run from stage to stage: the layout rotates, the bot count climbs from 1 to 3,
 * and then the difficulty tier rises and sets the weapon rules.
 */
#include "gameplay/EndlessData.h"

namespace gameplay {

EndlessData::EndlessData(int stage, int bots, std::vector<int> prefabsIDs, bool drop, bool equip, bool unlockAll,
                         const std::vector<int>& allLayouts)
    : mapStage(stage), botStage(bots), PrefabsIDs(std::move(prefabsIDs)), weaponDrop(drop), weaponEquip(equip) {
    if (unlockAll) PrefabsIDs = allLayouts;
}

void EndlessData::NextEndless() {
    weaponPool = 13;
    if (!PrefabsIDs.empty()) currentID = (currentID + 1) % static_cast<int>(PrefabsIDs.size());
    // After tier 3 with 3 bots the run enters tier 4 with 3 bots, and every later call stays
    // there.
    if (mapStage >= 3 && botStage >= 3) {
        mapStage = 4;
        botStage = 3;
        weaponDrop = weaponEquip = true;
    } else {
        // Tier 0 with 3 bots is followed by tier 1 with 1 bot.
        if (++botStage > 3) {
            botStage = 1;
            ++mapStage;
        }
        switch (mapStage) {
            case 0: weaponDrop = false; weaponEquip = false; break;
            case 1: weaponDrop = true; weaponEquip = false; break;
            case 2: weaponDrop = false; weaponEquip = true; break;
            case 3: weaponDrop = true; weaponEquip = true; break;
            default: break;
        }
    }
    // Gives 30, 40 or 50 percent for 1, 2 or 3 bots.
    if (botStage >= 1 && botStage <= 3) pickUpChance = 10 * botStage + 20;
}

int EndlessData::currentLayoutId() const {
    if (PrefabsIDs.empty()) return -1;
    return PrefabsIDs[static_cast<size_t>(currentID) % PrefabsIDs.size()];
}

}  // namespace gameplay
