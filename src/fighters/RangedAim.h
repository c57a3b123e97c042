#pragma once
// Where a gun must point for its shots to meet a fighter, and whether it points there yet. The
// bot brain and the attack key aim with the same rules.
#include <span>

#include "engine/core/Math.h"

namespace fighters {

class Stickman;
class Weapon;

namespace rangedaim {

// Halfway between torso and hip: the biggest part of the body to hit.
engine::Vector3 CentreMass(const Stickman& s);

// The direction to launch a shot of `speed` from `from` so it passes through `to` while it
// falls at `gravity` (units/s², 0 for shots that fly straight). The low arc; a target out of
// reach gets the farthest throw, 45 degrees up.
engine::Vector3 Lead(engine::Vector3 from, engine::Vector3 to, float speed, float gravity);

// The direction a held weapon must point for its own shots (speed, drop) to meet `at`.
engine::Vector3 AimFor(const Weapon& w, engine::Vector3 at);

// The weapon points along its -y: true when that is within `degrees` of `direction`.
bool PointsAlong(const Weapon& w, engine::Vector3 direction, float degrees);

// The nearest living enemy of `me` on the side it faces (1 right, -1 left), or null.
Stickman* EnemyInFront(const Stickman& me, int side, std::span<Stickman* const> fighters);

}  // namespace rangedaim
}  // namespace fighters
