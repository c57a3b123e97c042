#pragma once
// Turns a limb (the weapon hand, an elbow, a knee) toward an aim vector every physics step.
// The zero vector means no aim: only the damping acts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace fighters {

class StickmanHolder;

class AimTarget : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPosition;
    float force = 0;
    float dampenAngularForce = 0;
    engine::Vector3 target;
    engine::Ref<StickmanHolder> holder;

    void setTarget(engine::Vector3 t) { target = t; }
    void reset() { target = engine::Vector3::zero(); }
    engine::Vector3 aimingVector() const;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace fighters
