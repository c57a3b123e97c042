#pragma once
// Makes live weapons from their definitions: the body and colliders on the root, child 0 the
// picture, child 1 the glow, then the muzzle (with its flash and a laser's beam) and the
// aiming line.
#include <string_view>

#include "engine/core/Math.h"

namespace fighters {

class Stickman;
class Weapon;
struct WeaponDef;

class WeaponBuilder {
public:
    static Weapon* Build(const WeaponDef& def, engine::Vector3 position, float rotation = 0);
    // By pool or signature id, or by name; null when no template has it.
    static Weapon* BuildById(int id, engine::Vector3 position);
    static Weapon* BuildNamed(std::string_view name, engine::Vector3 position);
    // Hands the fighter a weapon of the random pool (the weapon booster and weapon boxes),
    // made at the world origin as the level's weapons are; null for a dead fighter.
    static Weapon* GiveRandomWeapon(Stickman* s);
};

}  // namespace fighters
