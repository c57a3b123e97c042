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

// How a body is kept from passing through things it moves past within one step. Sweeping costs
// a time-of-impact search per contact, so a step sweeps only when some body that asks for it moves
// farther than its own half-thickness; Box2D then sweeps every moving body against the scenery in
// that step, discrete ones included.
enum class CollisionDetectionMode {
    Discrete,           // never swept: for bodies that guard themselves, or need no guard
    Continuous,         // swept against static and kinematic colliders when fast (the default)
    ContinuousDynamic,  // swept against everything when fast, moving bodies too (a Box2D bullet)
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
