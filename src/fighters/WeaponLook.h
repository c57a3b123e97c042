#pragma once
// The procedural look of weapons, projectiles and effects: plain shapes, particle bursts and
// collider shapes as read from the template files, and the calls that put them on objects.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
class ParticleSystem;
class Collider;
}  // namespace engine

namespace fighters {

// One shape of a picture, in the picture's local space.
struct LookPiece {
    enum class Shape { RECT, CIRCLE, CAPSULE, POLYGON };
    Shape shape = Shape::RECT;
    engine::Vector2 size{1, 1};
    float radius = 0.5f;
    engine::Vector2 from{0, -0.5f}, to{0, 0.5f};
    std::vector<engine::Vector2> points;
    engine::Vector2 pos;
    float rot = 0;
    engine::Color color = engine::Color::white();
    engine::Color outline = engine::Color::clear();
    float outlineWidth = 0;
    float corner = 0;
    int order = 0;  // added to the owner's sorting order
};

struct ParticleBurst {
    int count = 0;  // 0: no particles
    engine::Color color = engine::Color::white();
    engine::Color color2 = engine::Color::white();
    float life = 0.5f;
    float speedMin = 2, speedMax = 5;
    float sizeStart = 0.3f, sizeEnd = 0.05f;
    float spread = 360;
    engine::Vector2 gravity{0, -9.81f};
    float damping = 0;
    float rate = 0;  // steady emission while alive, particles per second
};

struct ColliderShape {
    enum class Kind { BOX, CIRCLE, CAPSULE };
    Kind kind = Kind::BOX;
    engine::Vector2 size{0.3f, 0.3f};  // box; capsule: width is the diameter, height end to end
    engine::Vector2 center;
    float radius = 0.15f;
};

// Sorting orders: a held weapon just over the holding arm (the fighter's limbs draw at 9 to 17,
// its bars and markers at 22 and 23), projectiles and blasts over the fighters.
inline constexpr int kWeaponOrder = 16;
inline constexpr int kBulletOrder = 30;
inline constexpr int kEffectOrder = 35;

// Adds one child per piece under `parent`, each drawing its shape.
void BuildLook(engine::Transform* parent, const std::vector<LookPiece>& pieces, int baseOrder);
// A particle system on `obj` set up from the burst (it does not emit yet).
engine::ParticleSystem* AddParticles(engine::GameObject* obj, const ParticleBurst& burst, int order);
engine::Collider* AddCollider(engine::GameObject* obj, const ColliderShape& shape, bool trigger);

}  // namespace fighters
