#pragma once
// The six limb animators of a fighter: holds the idle pose and plays the four-phase run cycle.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "fighters/PartAnimation.h"

namespace fighters {

class StickmanMovement;

class PartAnimationController : public engine::Component {
public:
    engine::Ref<StickmanMovement> movement;
    engine::Ref<PartAnimation> hip, neck, rightleg, rightknee, leftleg, leftknee;
    bool standing = false;
    float totalRunTime = 0.32f;  // one full running cycle
    int phaseCount = 3;
    bool running = false;
    float liftRunForce = 0;

    void IDLE();
    void RUN();
    void StopAllAnims();

    void Awake() override;

private:
    engine::Routine RunCycle();
    void StrideA(engine::Vector3 d, engine::Vector3 r);
    void StrideMiddle(engine::Vector3 d, engine::Vector3 r, bool jumping);
    engine::Vector3 Down() const;
    engine::Vector3 Side() const;
    bool Jumping() const;
    engine::RoutineHandle run_;
};

}  // namespace fighters
