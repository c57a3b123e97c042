/*
 * Moves the water on a cosine, scrolls its texture and hurts the fighters inside on a repeating
 * tick. Trigger entries fill `inside`, which the tick reads.
 */
#include "gameplay/hazards/WaterUpDown.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/StickmanPart.h"
#include "gameplay/hazards/HazardTouch.h"

namespace gameplay::hazards {
using namespace engine;

void WaterUpDown::Start() {
    startTime_ = Time::time();
    baseY_ = transform()->localPosition.y;
    // The first tick comes one full `tickRate` after the start; at zero or less no damage is
    // dealt.
    if (tickRate > 0) InvokeRepeating("WaterTick", tickRate, tickRate, [this] { Tick(); });
}

void WaterUpDown::Update() {
    float t = Time::time() - startTime_;
    if (rend) rend->textureOffset = {t * scrollSpeed, 0};
    // Starts at 0 and peaks at `rise` half way: rise 2 and period 8 give 1 at 2 seconds, 2 at 4
    // and 0 at 8.
    level_ = period > 0 ? rise * 0.5f * (1 - std::cos(t * 6.2831853f / period)) : 0;
    transform()->localPosition.y = baseY_ + level_;
}

void WaterUpDown::OnTriggerEnter(Collider* other) {
    // Read before entering, so only the first living limb into empty water splashes.
    bool wasEmpty = inside.empty();
    inside.Enter(other);
    if (wasEmpty && !inside.empty()) PlayHazardSound(gameObject(), "splash", 0.7f);
}

void WaterUpDown::Tick() {
    for (fighters::StickmanPart* part : inside.OnePerFighter()) HurtPart(part, damage);
}

void WaterUpDown::DumpState(nlohmann::json& j) const {
    j["level"] = level_;
    j["inside"] = inside.size();
}

}  // namespace gameplay::hazards
