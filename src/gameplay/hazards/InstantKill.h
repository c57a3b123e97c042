#pragma once
// The kill zone under the arena (or any lethal volume): a living fighter that touches it dies
// at once, shield or not; a weapon that falls onto it is gone.
#include "gameplay/hazards/Hazard.h"

namespace gameplay::hazards {

class InstantKill : public Hazard {
public:
    void OnTriggerEnter(engine::Collider* other) override { Kill(other); }
    void OnTriggerStay(engine::Collider* other) override { Kill(other); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    int kills() const { return kills_; }

protected:
    void DumpState(nlohmann::json& j) const override { j["kills"] = kills_; }

private:
    void Kill(engine::Collider* other);
    int kills_ = 0;
};

}  // namespace gameplay::hazards
