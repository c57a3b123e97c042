#pragma once
// How a landed hit feels: the hit-stop it buys, the flash of the struck limb and the player's
// hurt flash. Loaded once from assets/templates/impact.json.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fighters {

struct ImpactTuning {
    struct HitStop {
        float base = 0.02f;
        float perDamage = 0.0025f;
        float max = 0.1f;
        float killSeconds = 0.09f;
        float timeScale = 0.02f;
        // A crowded fight must not stutter: all stops share this many seconds per window.
        float budgetSeconds = 0.25f;
        float budgetWindow = 1.0f;
        float shortestSeconds = 0.017f;
        // Seconds of stop a hit of this damage asks for, before the budget.
        float Seconds(int damage, bool kill) const;
    };
    struct LimbFlash {
        float base = 14, perDamage = 0.6f, max = 34;  // frames
        float whitenPerDamage = 0.025f, whitenMax = 0.6f;
        float Frames(int damage) const;
        float Whiten(int damage) const;
    };
    struct Hurt {
        float flashSeconds = 0.3f;
        float flashAlphaBase = 0.3f, flashAlphaPerDamage = 0.015f, flashAlphaMax = 0.7f;
        float lowHealth = 0.25f;
        float pulsePerSecond = 1.2f;
        float lowAlphaMin = 0.18f, lowAlphaMax = 0.4f;
        float FlashAlpha(int damage) const;
    };
    HitStop hitStop;
    LimbFlash limbFlash;
    Hurt hurt;

    // A missing or mistyped field keeps its default and adds an error naming it.
    static ImpactTuning FromJson(const nlohmann::json& j, std::vector<std::string>& errors);
    static const ImpactTuning& Shared();
};

}  // namespace fighters
