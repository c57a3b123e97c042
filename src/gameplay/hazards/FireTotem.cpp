/*
 * The repeating Check turns presence into a flame direction and burns; Update derives all the
 * looks from the tween's factor every frame.
 */
#include "gameplay/hazards/FireTotem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "fighters/StickmanPart.h"
#include "gameplay/hazards/HazardTouch.h"

namespace gameplay::hazards {

void FireTotem::Start() {
    colliding = PartsInside();
    InvokeRepeating("CheckFire", checkRate, checkRate, [this] { Check(); });
}

void FireTotem::Check() {
    if (!tweener) return;
    bool someone = !colliding.empty();
    if (someone && lit()) {
        bool burnt = false;
        // HurtPart stands first in the `||` so it runs for each fighter; the other way round, the
        // first burn would spare the rest.
        for (fighters::StickmanPart* part : colliding.OnePerFighter()) burnt = HurtPart(part, damage) || burnt;
        if (burnt) PlayHazardSound(gameObject(), "sizzle", 0.7f);
    }
    if (someone != rising_) {
        rising_ = someone;
        if (someone) PlayHazardSound(gameObject(), "fireburst", 0.8f);
    }
    tweener->Play(someone);
}

void FireTotem::Update() {
    float f = tweener ? tweener->tweenFactor() : 0;
    // A slow idle smoulder so a cold totem still reads as one.
    float pulse = 0.18f + 0.12f * std::sin(engine::Time::time() * 3.1f);
    // The pulse moves between 0.06 and 0.30, so it shows only until the flame's own factor passes
    // it.
    engine::Color c = engine::Color::Lerp(glowDim, glowLit, std::max(f, pulse));
    for (auto& g : glow)
        if (g) g->color = c;
    if (embers) embers->SetRateOverTime(emberRate * f);
    // Switches at half flame, earlier than lit(), and only when the state changes.
    if (danger && danger->enabled() != (f > 0.5f)) danger->SetEnabled(f > 0.5f);
}

void FireTotem::DumpState(nlohmann::json& j) const {
    j["flame"] = tweener ? tweener->tweenFactor() : 0.0f;
    j["lit"] = lit();
    j["inside"] = colliding.size();
}

}  // namespace gameplay::hazards
