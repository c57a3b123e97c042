#pragma once
// Hangs a hand on a platform with a springy hinge to the world. Nothing in the game calls
// Joint yet; the grab is kept ready for a trigger of the level's choosing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint.h"

namespace fighters {

class StickmanPart;

class StickmanGrabber : public engine::Component {
public:
    engine::Ref<engine::Transform> holdTransform;
    engine::Ref<StickmanPart> part;
    engine::Ref<engine::HingeJoint> connectingJoint;
    engine::Ref<engine::GameObject> holdingFlatform;
    bool allowJoint = false;
    bool allowDisJoint = false;

    void Joint(engine::GameObject* g);
    void DisJoint();

    void Start() override;
};

}  // namespace fighters
