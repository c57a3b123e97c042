/*
 * Each Update moves the rig a tweenTime fraction of the way to shakePos. AddShake sets that target
 * off to one side and books RemoveShake, which points it back at basePos and frees canShake for
 * the next request. Awake destroys a second instance's object and records basePos for the first.
 */
#include "gameplay/CameraShake.h"

#include <algorithm>

#include "data/GameConfig.h"
#include "engine/core/GameObject.h"

namespace gameplay {
using namespace engine;

void CameraShake::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    basePos = transform()->localPosition;
}

void CameraShake::Update() {
    transform()->localPosition = Vector3::LerpUnclamped(transform()->localPosition, shakePos, tweenTime);
}

void CameraShake::AddShake(Vector3 direction, float shakeAmount) {
    // A player who gets queasy turns it off in the options.
    if (!canShake || !data::GameConfig::ScreenShake()) return;
    canShake = false;
    heldAmount_ = shakeAmount;
    shakePos = transform()->localPosition + direction.normalized() * shakeAmount;
    CancelInvoke("RemoveShake");
    Invoke("RemoveShake", tweenTime, [this] { RemoveShake(); });
}

float CameraShake::HitShakeAmount(int damage, bool kill) const {
    // Negative damage counts as 0, and the kill factor comes after the cap: 40 damage gives 0.15 +
    // 1.0, capped to 0.8, and 1.44 for a kill.
    float amount = std::min(hitShakeMax, hitShakeBase + hitShakePerDamage * static_cast<float>(std::max(damage, 0)));
    return kill ? amount * killShakeFactor : amount;
}

void CameraShake::AddHitShake(Vector3 direction, int damage, bool kill) {
    float amount = HitShakeAmount(damage, kill);
    if (!canShake && amount <= heldAmount_) return;
    // Reopens the gate, as AddShake would refuse the harder hit while a shake is held.
    canShake = true;
    AddShake(direction, amount);
}

void CameraShake::RemoveShake() {
    shakePos = basePos;
    canShake = true;
}

}  // namespace gameplay
