#pragma once
// The weapon hand: takes a weapon, throws it away or destroys it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace fighters {

class StickmanPart;
class Weapon;

class StickmanHolder : public engine::Component {
public:
    engine::Ref<engine::Transform> holdTransform;  // grip point
    engine::Ref<StickmanPart> part;               // the hand limb
    engine::Ref<Weapon> CurrentWeapon;
    engine::Event<Weapon*> OnPickupWeapon;
    engine::Event<> OnDropWeapon;

    void PickUpWeapon(Weapon* w, bool forceFromBooster);
    void ThrowWeapon();
    void DestroyWeapon();
};

}  // namespace fighters
