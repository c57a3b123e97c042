#pragma once
// The HUD calls the fighters make. The HUD itself (panels, gauges, texts) is the screens work;
// until it lands these only remember what they were last told.
#include "engine/core/Component.h"

namespace fighters { class Weapon; }

namespace gameplay {

class IngameUIController : public engine::Component {
public:
    float playerHealth = 1;
    float enemyHealth = 1;
    float specialSkill = 1;
    bool holdingWeapon = false;

    void ShowPlayerHealth(float percent) { playerHealth = percent; }
    void ShowEnemyHealth(float percent) { enemyHealth = percent; }
    void ShowSpecialSKill(float percent) { specialSkill = percent; }
    void OnPickUpWeapon(fighters::Weapon*) { holdingWeapon = true; }
    void OnDropWeapon() { holdingWeapon = false; }
};

}  // namespace gameplay
