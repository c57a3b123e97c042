#pragma once
// Collects Box2D's contact begin and end calls during a step (and whenever shapes go away),
// adds a stay for every pair still touching after the step, and then hands them all to the
// components of both sides. Nothing here runs game code inside Box2D's callbacks. Colliders
// being destroyed tell it, so the buffers never point at one that is gone.
#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/Math.h"

class b2Contact;
class b2World;

namespace engine {

class Collider;

class ContactRecorder : public b2ContactListener {
public:
    ContactRecorder();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void BeginStep();
    void CollectStays(b2World& world);
    // Calls may record new ends (a handler disabling a collider); those go out after the next step.
    void Dispatch();
    // A collider is going away: calls that name it are dropped, also during Dispatch.
    void Forget(const Collider* collider);

    size_t touchingCount() const { return touching_; }

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        int pointCount;
        Collider* a;  // null once forgotten
        Collider* b;
        Vector2 points[2];
        float separations[2];
        Vector2 normal;  // from a towards b
        Vector2 velocityA;
        Vector2 velocityB;
    };
    void Record(b2Contact* contact, Phase phase);
    void Deliver(const Event& e, bool sideA);

    std::vector<Event> recording_;
    std::vector<Event> delivering_;
    std::vector<const b2Contact*> began_;
    size_t touching_ = 0;
};

}  // namespace engine
