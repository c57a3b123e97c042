#pragma once
// The arena's floor pieces: a fighter's limb that lands or steps on one kicks up a little dust
// and the fighter's footstep sounds.
#include "engine/core/Component.h"

namespace gameplay::hazards {

class Ground : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    int dustShown() const { return dust_; }

private:
    int dust_ = 0;
};

}  // namespace gameplay::hazards
