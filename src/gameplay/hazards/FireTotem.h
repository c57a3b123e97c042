#pragma once
// A stone totem that breathes fire at whoever comes close. Every half second it looks at the
// limbs inside its reach: with someone there the flame rises (the totem's eyes glow first),
// with nobody it sinks back. A flame that is fully up at a check burns each fighter in reach.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/hazards/Hazard.h"
#include "gameplay/hazards/PartsInside.h"

namespace gameplay::hazards {

class FireTotem : public Hazard {
public:
    engine::Ref<engine::Tweener> tweener;
    PartsInside colliding;
    float checkRate = 0.5f;
    int damage = 8;
    // Looks that follow the flame: eyes glow as it rises, embers fly while it is up.
    std::vector<engine::Ref<engine::ShapeRenderer>> glow;
    engine::Color glowDim, glowLit;
    engine::Ref<engine::ParticleSystem> embers;
    engine::Ref<engine::Collider> danger;  // tagged "Damage" while the flame is up
    float emberRate = 40;

    bool lit() const { return tweener && tweener->tweenFactor() >= 0.99f; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override { colliding.Enter(other); }
    void OnTriggerExit(engine::Collider* other) override { colliding.Exit(other); }

protected:
    void DumpState(nlohmann::json& j) const override;

private:
    void Check();
    bool rising_ = false;
};

}  // namespace gameplay::hazards
