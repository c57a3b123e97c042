/*
 * Each physics step re-aims the arm springs by facing: a hold of 40 becomes -40 looking left.
 */
#include "fighters/StickmanGuard.h"

#include "fighters/StickmanMovement.h"

namespace fighters {

void StickmanGuard::FixedUpdate() {
    float side = movement && movement->lookSide() < 0 ? -1.0f : 1.0f;
    for (Hold& h : holds)
        if (h.joint) h.joint->spring.targetPosition = h.angle * side;
}

}  // namespace fighters
