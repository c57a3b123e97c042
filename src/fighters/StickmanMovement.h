#pragma once
// Turns commands into forces on the ragdoll: walking, jumping (also off walls), dropping,
// punching and kicking with alternating limbs, weapon strikes and shots, blocking, and the
// states in which the fighter cannot be steered (knocked back, stunned, frozen). The player's
// controls and the bot brain call the same operations.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "fighters/FighterTemplate.h"
#include "fighters/StickmanMovementLegTurn.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace fighters {

class AimTarget;
class PartAnimationController;
class Stickman;
class StickmanMaintainHeight;
class StickmanPart;
class Weapon;

class StickmanMovement : public engine::Component {
public:
    engine::Ref<Stickman> stickman;
    engine::Ref<PartAnimationController> anima;
    engine::Ref<AimTarget> aimer;
    float moveForce = 2000;
    float jumpForce = 10;
    float attackForce = 1000;
    float legTurnDegreesPerSecond = 360;  // how fast the legs' limits mirror on a turn
    StrikeTiming strike;  // from the fighter template
    engine::Ref<engine::Rigidbody> stickmanHip, stickmanNeck, stickmanHead;
    std::vector<engine::Ref<engine::Rigidbody>> listRigs;
    bool standing = false;
    bool jumping = false;
    bool running = false;
    bool blocking = false;
    bool nonWeaponAttack = false;
    bool weaponAttack = false;
    engine::Ref<StickmanMaintainHeight> maintainHeight;
    bool onOutControl = false;
    engine::Ref<engine::HingeJoint> RightLeg, RightKnee, Leftleg, LeftKnee, RightElbow, LeftElbow;
    float jumpTime = 0;
    float jumpDelay = 0.25f;
    engine::Ref<AimTarget> leftElbowAim, rightElbowAim, leftKneeAim, rightKneeAim;
    engine::Ref<StickmanPart> LeftHandPart, RightHandPart, LeftKneePart, RightKneePart;
    int attackIndex = 0;
    int notGroundedCount = 0;
    engine::Vector3 lastAttackDir;
    float pushBackForce = 0;
    bool freeze = false;

    // Facing side: 1 right, -1 left. Turning re-limits the legs and mirrors the outfit.
    int lookSide() const { return lookSide_; }
    void SetLookSide(int v);
    bool attacking() const { return nonWeaponAttack || weaponAttack; }
    bool goingDown() const;

    // Commands.
    void Move(float side);
    void MoveLeft();
    void MoveRight();
    void Standing();
    void Jump();
    void Down();
    void LookAtTarget(float side);
    void aim(engine::Vector2 target);
    void Attack(engine::Vector3 direction);
    void TouchAttack(engine::Vector3 position);
    void StopAttack();
    void Block();
    void EndBlock();

    // Effects from outside.
    void stickHitPushBack(engine::Vector3 position, engine::Vector3 direction, engine::Rigidbody* rb);
    void Stun(float duration);
    void Freeze();
    void DeFreeze();
    void RemoveRagdollControl();
    void RestoreRagdollControl();
    void AttackSame();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Push();
    void RecoverFromJump();
    Weapon* HeldWeapon() const;
    bool Grounded() const;
    void StartStrike(AimTarget* a, engine::Vector3 v, float duration, bool withWeapon, int index);
    void ReleaseGrab();
    void Shake(engine::Vector3 direction, float amount) const;
    engine::Routine JumpRoutine(float offset);
    engine::Routine StrikeRoutine(engine::Ref<AimTarget> a, engine::Vector3 v, float duration, bool withWeapon,
                                  int index);
    engine::Routine WeaponRoutine(engine::Ref<Weapon> w);
    engine::Routine PushBackRoutine(engine::Vector3 position, engine::Vector3 direction,
                                    engine::Ref<engine::Rigidbody> rb);
    engine::Routine StunRoutine(float duration);

    int lookSide_ = 1;
    StickmanMovementLegTurn legTurn_;
    engine::RoutineHandle jumpRoutine_, strikeRoutine_, stunRoutine_;
    bool stunRunning_ = false;
    float savedHeight_ = 0;
};

}  // namespace fighters
