#pragma once
// A row of spikes: every limb of a living fighter that comes down on them costs 10 health
// (display fighters of the menu are spared).
#include "gameplay/hazards/Hazard.h"

namespace gameplay::hazards {

class Spike : public Hazard {
public:
    int damage = 10;

    void OnCollisionEnter(const engine::Collision& collision) override;

    int hits() const { return hits_; }

protected:
    void DumpState(nlohmann::json& j) const override { j["hits"] = hits_; }

private:
    int hits_ = 0;
};

}  // namespace gameplay::hazards
