/*
 * Ties a limb to a fixed point in the world with a sprung hinge and lets it go again. Two flags
 * and two timers pace this: a grab blocks release for 0.2 s, and a release reopens grabbing 0.25 s
 * later.
 */
#include "fighters/StickmanGrabber.h"

#include "fighters/StickmanPart.h"

namespace fighters {
using namespace engine;

void StickmanGrabber::Start() {
    allowJoint = true;
    allowDisJoint = true;
}

void StickmanGrabber::Joint(GameObject* g) {
    if (connectingJoint || !g || holdingFlatform.get() == g || !allowJoint) return;
    if (!part) return;
    holdingFlatform = g;
    allowJoint = false;
    allowDisJoint = false;
    Invoke("delayAllowDisJoint", 0.2f, [this] { allowDisJoint = true; });
    GameObject* limb = part->gameObject();
    HingeJoint* j = limb->AddComponent<HingeJoint>();
    // The anchor is in the limb's own space, hence the conversion of the grip point; without one
    // the hinge sits at the limb's origin.
    j->anchor = holdTransform ? limb->transform()->InverseTransformPoint(holdTransform->position()) : Vector3{};
    j->axis = {0, 0, 1};
    j->autoConfigureConnectedAnchor = true;
    j->connectedAnchor = Vector3::zero();
    j->connectedBody = nullptr;
    j->useSpring = true;
    j->spring = JointSpring{700, 10, 0};
    j->enablePreprocessing = false;
    connectingJoint = j;
}

void StickmanGrabber::DisJoint() {
    if (!allowDisJoint) return;
    if (connectingJoint) Destroy(connectingJoint.get());
    connectingJoint = nullptr;
    holdingFlatform = nullptr;
    // Walking releases every frame; one pending call is enough.
    if (!IsInvoking("delayAllowGrab")) Invoke("delayAllowGrab", 0.25f, [this] { allowJoint = true; });
}

}  // namespace fighters
