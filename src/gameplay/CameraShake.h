#pragma once
// Nudges the camera rig in a direction on jumps and blows and lets it settle back. A shake is
// held for tweenTime seconds; requests meanwhile are ignored.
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

    void AddShake(engine::Vector3 direction, float shakeAmount);
    void RemoveShake();

    void Awake() override;
    void Update() override;
};

}  // namespace gameplay
