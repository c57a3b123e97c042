#include "gameplay/CameraShake.h"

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
    if (!canShake) return;
    canShake = false;
    shakePos = transform()->localPosition + direction.normalized() * shakeAmount;
    CancelInvoke("RemoveShake");
    Invoke("RemoveShake", tweenTime, [this] { RemoveShake(); });
}

void CameraShake::RemoveShake() {
    shakePos = basePos;
    canShake = true;
}

}  // namespace gameplay
