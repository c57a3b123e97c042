#pragma once
// How each hero is shown on the screens: the language key of its name, its icon and weapon
// sprites and the body colour of its figure. Ids 0..7; -1 is the default stickman.
#include <string>

#include "engine/core/Math.h"

namespace screens {

struct HeroLook {
    std::string nameKey;
    std::string icon;
    std::string weapon;
    engine::Color body;
};

class HeroDisplayTable {
public:
    static constexpr int kHeroCount = 8;
    // Null for an id without a look.
    static const HeroLook* Find(int heroId);
};

}  // namespace screens
