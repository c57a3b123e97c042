#pragma once
// Small value types of the physics vocabulary: force modes, query options, rays and ray hits.
// The arena is the xy plane: z parts are carried along and ignored by the simulation.
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// How AddForce and AddTorque treat their argument.
enum class ForceMode {
    Force,           // continuous, scaled by the step time, divided by the mass
    Acceleration,    // continuous, scaled by the step time, mass ignored
    Impulse,         // at once, divided by the mass
    VelocityChange,  // at once, mass ignored
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // follow Physics::queriesHitTriggers()
    Ignore,
    Collide,
};

enum class CollisionDetectionMode {
    Discrete,
    Continuous,  // swept against everything (a Box2D bullet)
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction.normalized() * distance; }
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null for a static collider
    Transform* transform = nullptr;  // the body's transform, else the collider's
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace engine
