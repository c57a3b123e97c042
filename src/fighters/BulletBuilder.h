#pragma once
// Makes live projectiles and effects from their definitions.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace fighters {

class Bullet;
class Stickman;
struct BulletDef;
struct EffectDef;

class BulletBuilder {
public:
    // A projectile at a world position and z rotation (degrees). Solid projectiles never touch
    // their shooter's own limbs. With a parent the pose is local to it; inactive ones wait to
    // be shown (a laser's beam).
    static Bullet* Build(const BulletDef& def, engine::Vector3 position, float rotation, Stickman* shooter,
                         engine::Transform* parent = nullptr, bool active = true);
    // An effect at a world position and rotation; whoever makes it decides when it goes.
    static engine::GameObject* BuildEffect(const EffectDef& def, engine::Vector3 position, float rotation);
    // Projectiles pass through each other and through weapons.
    static void SetupLayers();
};

}  // namespace fighters
