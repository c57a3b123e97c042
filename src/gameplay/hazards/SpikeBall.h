#pragma once
// Spikes on something that moves (a ball on a chain, a roller, a swinging log, a laser's beam):
// a living fighter's limb that meets it, by contact or by entering its volume, costs `damage`.
#include "gameplay/hazards/Hazard.h"

namespace gameplay::hazards {

class SpikeBall : public Hazard {
public:
    int damage = 15;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    int hits() const { return hits_; }

protected:
    void DumpState(nlohmann::json& j) const override {
        j["damage"] = damage;
        j["hits"] = hits_;
    }

private:
    void Hit(engine::Collider* other);
    int hits_ = 0;
};

}  // namespace gameplay::hazards
