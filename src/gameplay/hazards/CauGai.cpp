/*
 * Lets the hanging prop go by handing its bodies to physics, and reports how far the arm has
 * turned.
 */
#include "gameplay/hazards/CauGai.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/hazards/HazardTouch.h"
#include "gameplay/hazards/SpikeBall.h"

namespace gameplay::hazards {
using namespace engine;

void CauGai::StartSwing() {
    for (Rigidbody* rb : gameObject()->GetComponentsInChildren<Rigidbody>()) {
        rb->SetKinematic(false);
        rb->WakeUp();
    }
    for (SpikeBall* spikes : gameObject()->GetComponentsInChildren<SpikeBall>()) spikes->gameObject()->tag = "Damage";
    // Tested before the flag is set, so a repeated StartSwing doesn't creak again.
    if (!swinging_) PlayHazardSound(gameObject(), "creak", 0.7f);
    swinging_ = true;
}

void CauGai::DumpState(nlohmann::json& j) const {
    j["swinging"] = swinging_;
    // The swinging arm's turn; the pivot's body never turns.
    float angle = 0;
    // The arm is found by its object's name; if no body is called that, the reported angle stays
    // 0.
    for (Rigidbody* rb : gameObject()->GetComponentsInChildren<Rigidbody>())
        if (rb->gameObject()->name == "arm") angle = rb->rotation();
    j["angle"] = angle;
}

}  // namespace gameplay::hazards
