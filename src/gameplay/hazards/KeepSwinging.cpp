/*
 * Compares the pendulum's energy per unit of mass with that of the wanted swing and pushes along
 * its velocity when it falls short.
 */
#include "gameplay/hazards/KeepSwinging.h"

#include <cmath>

#include "engine/physics/Physics.h"

namespace gameplay::hazards {
using namespace engine;

void KeepSwinging::FixedUpdate() {
    if (!body || !pivot || body->isKinematic()) return;
    Vector3 top = pivot->position();
    Vector3 c = body->worldCenterOfMass();
    float length = Vector3::Distance(c, top);
    float g = std::fabs(Physics::gravity().y);
    if (length < 1e-3f || g <= 0) return;
    Vector3 v = body->velocity();
    float speed = v.magnitude();
    // Keeps the division by `speed` below sound, and leaves the turning points of a swing
    // unpushed.
    if (speed < 0.05f) return;
    float height = c.y - (top.y - length);
    float energy = 0.5f * speed * speed + g * height;
    // With g 10, length 2 and 60 degrees this is 10; passing the bottom at speed 4 gives 8, so a
    // push follows.
    float wanted = g * length * (1 - std::cos(amplitude * 0.0174533f));
    if (energy < wanted) body->AddForce(v / speed * (push * body->mass()), ForceMode::Force);
}

}  // namespace gameplay::hazards
