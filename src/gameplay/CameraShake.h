#pragma once
// Nudges the camera rig in a direction on jumps and blows and lets it settle back. A shake is
// held for tweenTime seconds; requests meanwhile are ignored, except a harder hit. None while
// the player's screen-shake option is off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace gameplay {

class CameraShake : public engine::Component {
public:
    static inline engine::Ref<CameraShake> instance;

    float tweenTime = 0.15f;  // approach fraction per frame and hold time in seconds
    engine::Vector3 basePos;
    engine::Vector3 shakePos;
    bool canShake = true;

    // Hits and kills shake by their damage: hitShakeBase + hitShakePerDamage per point, at most
    // hitShakeMax, times killShakeFactor for a kill. A stronger hit overrides a held weaker shake.
    float hitShakeBase = 0.15f;
    float hitShakePerDamage = 0.025f;
    float hitShakeMax = 0.8f;
    float killShakeFactor = 1.8f;

    void AddShake(engine::Vector3 direction, float shakeAmount);
    float HitShakeAmount(int damage, bool kill) const;
    void AddHitShake(engine::Vector3 direction, int damage, bool kill);
    void RemoveShake();
    float heldAmount() const { return canShake ? 0 : heldAmount_; }

    void Awake() override;
    void Update() override;

private:
    float heldAmount_ = 0;
};

}  // namespace gameplay
