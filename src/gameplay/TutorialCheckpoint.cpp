/*
 * Passes its own stage and checkpoint on and keeps no progress itself; the controller drops
 * reports out of turn, so repeated limb contacts count once.
 */
#include "gameplay/TutorialCheckpoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "fighters/StickmanPart.h"
#include "gameplay/TutorialController.h"

namespace gameplay {

void TutorialCheckpoint::OnTriggerEnter(engine::Collider* other) {
    if (!tController || !other || !other->gameObject()->GetComponent<fighters::StickmanPart>()) return;
    tController->CompleteCheckPoint(stage, checkpoint);
}

}  // namespace gameplay
