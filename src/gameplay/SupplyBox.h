#pragma once
// A crate that drops into the arena. The player opens it with four hits (or a tap): a weapon
// box hands over a random weapon, a booster box opens the free booster panel. Hits by bots do
// nothing. Every live box is listed, so nobody has to search the scene for them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine
namespace fighters { class Stickman; }

namespace gameplay {

enum class SUPPLY_TYPE { WEAPON = 0, BOOSTER = 1 };

class SupplyBox : public engine::Component {
public:
    int type = 0;  // SUPPLY_TYPE
    engine::Ref<engine::ShapeRenderer> sprRend;
    std::vector<engine::Ref<engine::GameObject>> sprs;  // the look of each type
    engine::Ref<engine::GameObject> healthSprite;
    int health = 4;
    float healthBarWidthPerHit = 2;
    float healthBarShowSeconds = 2;
    int rewardsGiven = 0;

    // Builds a box from assets/templates/supplybox.json, standing at `position`.
    static SupplyBox* Build(engine::Vector3 position);
    static const std::vector<SupplyBox*>& All();
    // The drop schedule of the template: the first box this many seconds into play, then one
    // every so many seconds.
    static int FirstDropSecond();
    static int DropEverySeconds();

    void SetBox(int t);
    void TakeDamage(fighters::Stickman* s);
    void Reward(fighters::Stickman* s);
    void ShowHealth();
    void HideHealth();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace gameplay
