#pragma once
// Fighters ask for a named short effect of assets/templates/effects.json (a muzzle flash, a
// blast's ring and smoke) without knowing who shows it; the particles manager listens.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace fighters {

struct EffectCue {
    // effect name, world position, rotation in degrees (the effect's up axis turned by it)
    static inline engine::Event<const std::string&, engine::Vector3, float> OnShow;
    static void Show(const std::string& effect, engine::Vector3 position, float rotation) {
        if (!effect.empty()) OnShow.Invoke(effect, position, rotation);
    }
};

}  // namespace fighters
