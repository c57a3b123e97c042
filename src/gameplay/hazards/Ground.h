#pragma once
// The arena's floor pieces: a fighter's limb that lands or steps on one kicks up a little dust
// and the fighter's footstep sounds. One puff per piece per `dustGap` seconds: a ragdoll's limbs
// touch down many times a second and every one would bury the floor in dust.
#include "engine/core/Component.h"

namespace gameplay::hazards {

class Ground : public engine::Component {
public:
    float dustGap = 0.1f;

    void OnCollisionEnter(const engine::Collision& collision) override;

    int dustShown() const { return dust_; }

private:
    int dust_ = 0;
    float lastDust_ = -1;
};

}  // namespace gameplay::hazards
