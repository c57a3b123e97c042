/*
 * Plays a tween from zero out to one of eight points on a circle of radius 50, repeating while
 * enabled, with a random starting point and delay, and moving on by side each time.
 */
#include "gameplay/MoveRepeat.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace gameplay {
using namespace engine;

void MoveRepeat::Awake() {
    const float d = 50 / std::sqrt(2.0f);
    v2list = {Vector3{0, 50, 0}, {d, d, 0}, {50, 0, 0}, {d, -d, 0}, {0, -50, 0}, {-d, -d, 0}, {-50, 0, 0}, {-d, d, 0}};
    if (!tp) tp = gameObject()->GetComponent<TweenPosition>();
}

void MoveRepeat::OnEnable() {
    v2Index = Random::Range(0, 8);
    InvokeRepeating("MoveJoy", Random::Range(0.0f, 1.2f), Random::Range(2.5f, 3.0f), [this] { MoveJoy(); });
}

void MoveRepeat::OnDisable() { CancelInvoke("MoveJoy"); }

void MoveRepeat::MoveJoy() {
    if (tp) {
        tp->from = Vector3::zero();
        tp->to = v2list[static_cast<size_t>(v2Index)];
        tp->ResetToBeginning();
        tp->PlayForward();
    }
    v2Index += side;
    // Wraps in both directions: stepping up from 7 gives 0, stepping down from 0 gives 7.
    if (v2Index > 7) v2Index = 0;
    if (v2Index < 0) v2Index = 7;
}

}  // namespace gameplay
