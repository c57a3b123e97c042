#pragma once
// Keeps the hip at a height above the ground under it by lifting it a little every physics
// step; the legs only have to look like they carry the body.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace fighters {

class StickmanMaintainHeight : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigidbody;  // the hip
    float desiredHeight = 1;
    float pullUpForce = 10;
    float leadTime = 0.3f;
    engine::Ref<engine::Transform> inRelationTo;
    float groundHeight = 0;
    bool allowMaintain = true;

    // More than 2 above the height it keeps: high enough in the air for knee strikes.
    bool liftOffGround() const;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace fighters
