#pragma once
// A bomb lying in the arena. It goes off when something strikes it harder than `triggerForce`
// (a relative speed: a shot, a hard landing, a blast that throws it): the explosion hurts the
// limbs within `blastRadius` like a rocket's blast, and everything within `blowRadius` is thrown outward with up
// to `blowForce`, less the farther it is. Other bombs thrown that way go off in turn.
#include "gameplay/hazards/Hazard.h"

namespace gameplay::hazards {

class Bomb : public Hazard {
public:
    float triggerForce = 20;
    float blowForce = 5000;
    float blowRadius = 15;
    float blastRadius = 2.5f;
    int damage = 8;

    bool exploded() const { return exploded_; }
    void Blow();

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void DumpState(nlohmann::json& j) const override;

private:
    bool exploded_ = false;
    float lastImpact_ = 0;
};

}  // namespace gameplay::hazards
