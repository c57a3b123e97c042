/*
 * Holds the drum still by disabling its SpikeRoll, then enables it after `timeStart` seconds.
 */
#include "gameplay/hazards/SpikeRoller.h"

namespace gameplay::hazards {

void SpikeRoller::Start() {
    if (!roll) return;
    roll->SetEnabled(false);
    engine::Ref<SpikeRoll> r = roll;
    // The reference is tested again when the call fires, as the drum may be gone by then.
    Invoke("StartRoll", timeStart, [r] {
        if (r) r->SetEnabled(true);
    });
}

void SpikeRoller::DumpState(nlohmann::json& j) const {
    j["rolling"] = rolling();
    j["offset"] = roll ? roll->offset() : 0.0f;
}

}  // namespace gameplay::hazards
