#pragma once
// A spiked drum that rolls along the floor; it waits `timeStart` seconds after the arena opens
// before it starts, so the first moments of a fight are safe.
#include "engine/core/Ref.h"
#include "gameplay/hazards/Hazard.h"
#include "gameplay/hazards/SpikeRoll.h"

namespace gameplay::hazards {

class SpikeRoller : public Hazard {
public:
    engine::Ref<SpikeRoll> roll;
    float timeStart = 0;

    bool rolling() const { return roll && roll->enabled(); }

    void Start() override;

protected:
    void DumpState(nlohmann::json& j) const override;
};

}  // namespace gameplay::hazards
