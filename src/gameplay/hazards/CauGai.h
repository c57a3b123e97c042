#pragma once
// A swinging prop: a spiked log on a chain, held up at its start angle until the fight's
// countdown ends, then let go to swing under physics.
#include "gameplay/hazards/Hazard.h"

namespace gameplay::hazards {

class CauGai : public Hazard {
public:
    // Every rigid body under the prop stops being kinematic.
    void StartSwing();

    bool swinging() const { return swinging_; }

protected:
    void DumpState(nlohmann::json& j) const override;

private:
    bool swinging_ = false;
};

}  // namespace gameplay::hazards
