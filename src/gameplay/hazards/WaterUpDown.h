#pragma once
// Water that scrolls sideways and slowly rises and sinks: its surface goes from where it was
// put up by `rise` and back over `period` seconds. Fighters whose limbs are under it lose
// `damage` every `tickRate` seconds (it is cold, or worse) until they climb out.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/hazards/Hazard.h"
#include "gameplay/hazards/PartsInside.h"

namespace gameplay::hazards {

class WaterUpDown : public Hazard {
public:
    float scrollSpeed = 0.5f;
    engine::Ref<engine::SpriteRenderer> rend;
    float rise = 0;
    float period = 12;
    int damage = 5;
    float tickRate = 1;
    PartsInside inside;

    // How far the surface is above its lowest point now.
    float level() const { return level_; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override { inside.Exit(other); }

protected:
    void DumpState(nlohmann::json& j) const override;

private:
    void Tick();
    float startTime_ = 0;
    float baseY_ = 0;
    float level_ = 0;
};

}  // namespace gameplay::hazards
