#pragma once
// What a contact call tells a component about the other side.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points from the other collider towards this one
    float separation = 0;  // negative while overlapping
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its body, null for a static collider
    GameObject* gameObject = nullptr;  // the object of the other collider
    Transform* transform = nullptr;    // the other body's transform, else its collider's
    Vector3 relativeVelocity;          // the other's velocity minus ours
    // Box2D manifolds hold at most two points. An exit call carries none.
    std::array<ContactPoint, 2> contacts{};
    int contactCount = 0;

    const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
