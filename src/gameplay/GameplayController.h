#pragma once
// The level controller as the fighters reach it: the roster, the HUD link, the enemy health
// share, the endless continue offer and the weapon booster. The level flow (states, waves,
// spawning, results) is built on top of this class by the level work.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "fighters/Stickman.h"
#include "fighters/WeaponBuilder.h"

namespace gameplay {

class IngameUIController;

class GameplayController : public engine::Component {
public:
    static inline engine::Ref<GameplayController> instance;

    std::vector<engine::Ref<fighters::Stickman>> players;
    engine::Ref<IngameUIController> ingameUI;
    int saveMaxTotalHealthEnemy = 1;
    bool alreadyShowContinue = false;

    void Awake() override {
        if (!instance) instance = this;
    }

    int currentTotalEnemyHealth() const {
        int sum = 0;
        for (auto& p : players)
            if (p && p->isBot) sum += p->currentHealth;
        return sum;
    }
    float percentEnemyHealth() const {
        return static_cast<float>(currentTotalEnemyHealth()) / static_cast<float>(saveMaxTotalHealthEnemy);
    }

    // Offered once per run; the panel itself comes with the endless work.
    bool ShowContinuEndlessPanel(fighters::Stickman*) {
        if (alreadyShowContinue) return false;
        alreadyShowContinue = true;
        return true;
    }
    // Hands the fighter a random weapon of the pool (weapon booster, supply boxes); the level
    // work adds the arena's weapon list around it.
    void CreateRandomWeapon(fighters::Stickman* caller) { fighters::WeaponBuilder::GiveRandomWeapon(caller); }
};

}  // namespace gameplay
