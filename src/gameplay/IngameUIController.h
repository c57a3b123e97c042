#pragma once
// The HUD calls the fighters and the level controller make. The HUD itself (panels, gauges,
// texts) is the screens work; until it lands these remember what they were last told, and the
// sleeping-enemy notice releases the fighters after its 2 s like the real one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine { class Transform; }
namespace fighters { class Stickman; class Weapon; }

namespace gameplay {

class IngameUIController : public engine::Component {
public:
    float playerHealth = 1;
    float enemyHealth = 1;
    float specialSkill = 1;
    bool holdingWeapon = false;
    bool skillShown = false;
    int boosters[4] = {0, 0, 0, 0};
    engine::Ref<engine::GameObject> dropButton, dropGroup, groupButton;

    void ShowPlayerHealth(float percent) { playerHealth = percent; }
    void ShowEnemyHealth(float percent) { enemyHealth = percent; }
    void ShowSpecialSKill(float percent) { specialSkill = percent; }
    void ShowSkillOrNot(bool flag) { skillShown = flag; }
    void SetBoosters(int heal, int shield, int buff, int weapon) {
        boosters[0] = heal;
        boosters[1] = shield;
        boosters[2] = buff;
        boosters[3] = weapon;
    }
    void ShowFlyingText(engine::Transform*, int) {}
    void ShowSleepingEnemy(fighters::Stickman* enemy);
    void OnPickUpWeapon(fighters::Weapon*) { holdingWeapon = true; }
    void OnDropWeapon() { holdingWeapon = false; }
};

}  // namespace gameplay
