// Missions: whether a cleared arena calls for another wave, and how many stars a win earns.
#include "gameplay/GameplayController.h"

namespace gameplay {

// With no living player the record keeps its defaults, so missions are still checked, against an
// empty result.
data::MissionPlayer GameplayController::MissionStats() const {
    data::MissionPlayer p;
    if (const fighters::Stickman* s = controlStickman.get()) {
        p.killCount = s->killCount;
        p.boosted = s->boosted;
        p.currentHealth = s->currentHealth;
        p.maxHealth = s->maxHealth;
    }
    return p;
}

bool GameplayController::MissionMet(int index) const {
    // An index past the list counts as unmet, so a level with two missions can earn at most two
    // stars.
    if (!mapController || index < 0 || index >= static_cast<int>(mapController->data.missions.size())) return false;
    return mapController->data.missions[static_cast<size_t>(index)].CheckAchie(MissionStats(), gameTimeRun,
                                                                               mapController->allEnemiesCount());
}

// Any one reason is enough: with a quota of 10 and 7 kills, another wave comes even after the last
// planned one.
bool GameplayController::NeedsAnotherWave() const {
    if (!mapController) return false;
    const Map& map = *mapController;
    int kills = controlStickman ? controlStickman->killCount : 0;
    if (map.fightUntilGetEnough() > 0 && kills < map.fightUntilGetEnough()) return true;
    if (map.timerLevel() > 0 && gameTimeRun < map.timerLevel()) return true;
    // With maxOrder 3, waves 1 and 2 call for another and wave 3 does not.
    return map.playingwave < map.data.maxOrder;
}

int GameplayController::CountStars() const {
    int stars = 0;
    for (int i = 0; i < 3; ++i)
        if (MissionMet(i)) ++stars;
    return stars;
}

}  // namespace gameplay
