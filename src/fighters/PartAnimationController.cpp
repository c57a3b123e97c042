/*
 * Switches a fighter between a fixed standing pose and a looping run by handing directions to six
 * PartAnimation limbs. IDLE sets its targets once and leaves the limbs to hold them, while RUN
 * starts a coroutine that keeps changing the leg targets. The standing and running flags exclude
 * each other here and make repeated calls cheap, so both may be called every frame.
 */
#include "fighters/PartAnimationController.h"

#include "engine/core/GameObject.h"
#include "fighters/StickmanMovement.h"

namespace fighters {
using namespace engine;

namespace {
void Drive(const Ref<PartAnimation>& a, Vector3 target, ANIMATION_TYPE type, float multiplier) {
    if (a) a->toVector(target, type, multiplier);
}
}  // namespace

void PartAnimationController::Awake() {
    if (!movement) movement = gameObject()->GetComponent<StickmanMovement>();
}

// The facing side is read only on entry, so a turn while standing does not swap the legs. Stopping
// the run cycle first keeps it from overwriting the pose.
void PartAnimationController::IDLE() {
    if (standing) return;
    standing = true;
    running = false;
    if (run_) StopCoroutine(run_);
    run_ = {};
    float l = movement ? static_cast<float>(movement->lookSide()) : 1.0f;
    Vector3 up = Vector3::up(), x = Vector3::right();
    Drive(hip, up, ANIMATION_TYPE::FORCE, 32);
    Drive(neck, up, ANIMATION_TYPE::FORCE, 32);
    // A sideways share of 0.1 against 1 down spreads each leg about 6 degrees from vertical.
    Drive(rightleg, -up + x * (0.1f * l), ANIMATION_TYPE::FORCE, 5);
    Drive(rightknee, -up + x * (0.1f * l), ANIMATION_TYPE::FORCE, 2);
    Drive(leftleg, -up - x * (0.1f * l), ANIMATION_TYPE::FORCE, 5);
    Drive(leftknee, -up - x * (0.1f * l), ANIMATION_TYPE::FORCE, 1);
}

void PartAnimationController::RUN() {
    if (running) return;
    // Set before the coroutine starts, because RunCycle gives up at its first check when running
    // is false.
    running = true;
    standing = false;
    if (run_) StopCoroutine(run_);
    run_ = StartCoroutine(RunCycle());
}

void PartAnimationController::StopAllAnims() {
    for (auto* a : {hip.get(), neck.get(), rightleg.get(), rightknee.get(), leftleg.get(), leftknee.get()})
        if (a) a->stopAnimation();
    StopAllCoroutines();
    run_ = {};
}

Vector3 PartAnimationController::Down() const {
    // Follows the hip's tilt rather than the world, so the strides lean with the body.
    return hip ? -hip->transform()->up() : Vector3::down();
}

Vector3 PartAnimationController::Side() const {
    return Vector3::right() * (movement ? static_cast<float>(movement->lookSide()) : 1.0f);
}

bool PartAnimationController::Jumping() const { return movement && movement->jumping; }

void PartAnimationController::StrideA(Vector3 d, Vector3 r) {
    // In the air the legs keep their last targets instead of striding.
    if (Jumping()) return;
    // Six parts sideways to one down points the leading leg about 80 degrees from down; two parts
    // put the trailing leg about 63 degrees the other way.
    Drive(rightleg, d + r * 6, ANIMATION_TYPE::ACCELERATION, 12);
    Drive(leftleg, d - r * 2, ANIMATION_TYPE::ACCELERATION, 6);
}

void PartAnimationController::StrideMiddle(Vector3 d, Vector3 r, bool jumping) {
    if (jumping) {
        Drive(rightleg, d + r * 6, ANIMATION_TYPE::ACCELERATION, 12);
        Drive(leftleg, d - r * 2, ANIMATION_TYPE::ACCELERATION, 6);
    } else {
        Drive(rightleg, d, ANIMATION_TYPE::ACCELERATION, 6);
        Drive(leftleg, d, ANIMATION_TYPE::ACCELERATION, 6);
    }
}

Routine PartAnimationController::RunCycle() {
    // With the defaults a phase is 0.32 / 3, about 0.107 s, and each round of the loop waits four
    // of them.
    const float phase = totalRunTime / static_cast<float>(phaseCount);
    // The knees swing free while running; the upper body keeps pointing up.
    Drive(rightknee, Vector3::zero(), ANIMATION_TYPE::ACCELERATION, 5);
    Drive(leftknee, Vector3::zero(), ANIMATION_TYPE::ACCELERATION, 5);
    Drive(hip, Vector3::up(), ANIMATION_TYPE::ACCELERATION, 5);
    Drive(neck, Vector3::up(), ANIMATION_TYPE::ACCELERATION, 5);
    if (!running) co_return;
    StrideA(Down(), Side());
    co_await WaitForSeconds(phase);
    for (;;) {
        // Direction, facing and jumping are read afresh in each phase, so a turn during the run
        // shows at the next phase.
        StrideMiddle(Down(), Side(), Jumping());
        co_await WaitForSeconds(phase);
        if (!Jumping()) {
            Drive(rightleg, Down() - Side() * 2, ANIMATION_TYPE::ACCELERATION, 6);
            Drive(leftleg, Down() + Side() * 6, ANIMATION_TYPE::ACCELERATION, 12);
        }
        co_await WaitForSeconds(phase);
        StrideMiddle(Down(), Side(), Jumping());
        co_await WaitForSeconds(phase);
        if (!running) co_return;
        StrideA(Down(), Side());
        co_await WaitForSeconds(phase);
    }
}

}  // namespace fighters
