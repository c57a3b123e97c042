#pragma once
// Drives one limb toward a direction every physics step, either as a turning couple scaled by
// the limb's mass (FORCE) or as a mass-free torque growing with the angle (ACCELERATION).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace fighters {

enum class ANIMATION_TYPE { FORCE = 0, ACCELERATION = 1 };

class PartAnimation : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Transform> startPosition;      // root of the limb
    engine::Ref<engine::Transform> directionPosition;  // tip of the limb
    float force = 0;
    float dampenAngularForce = 0;  // per second; 0 switches damping off
    engine::Vector3 alignVector;
    float forceMultiplier = 1;
    bool playing = true;
    bool pause = false;

    void toVector(engine::Vector3 target, ANIMATION_TYPE type, float multiplier);
    void pauseAnimation() { pause = true; }
    void resumeAnimation() { pause = false; }
    void stopAnimation();

    // The limb's own direction, root to tip.
    engine::Vector3 aimingVector() const;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Routine ForceDrive();
    engine::Routine AccelerationDrive();
    engine::RoutineHandle drive_;
};

}  // namespace fighters
