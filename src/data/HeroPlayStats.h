#pragma once
// What a hero is in a fight, from its saved upgrade levels: health, unarmed damage, the weapon
// it starts holding and its special traits. The fighter factory applies these at spawn.
#include <optional>
#include <string>

#include "data/HeroData.h"

namespace data {

struct HeroPlayStats {
    int health = 0;               // current and maximum
    int unarmedAttackDamage = 0;
    std::string startWeapon;      // template weapon name, empty for bare hands
    float specialAttackTime = 0;  // 0: no special attack
    float delayShoot = 0;
    bool showSkillButton = false;
    float jumpForceFactor = 1;
    float attackForceFactor = 1;
    bool headCanGetHit = true;
    bool showClaws = false;

    // Heroes 0 to 7 with the health and damage bases of the progress store's shop table; none for
    // the default fighter, an unknown id, or when no shop table is loaded.
    static std::optional<HeroPlayStats> For(int heroId, int healthLevel, int damageLevel);
    // The same from a hero's shop row, which holds the bases (health in tens of points).
    static std::optional<HeroPlayStats> For(const HeroData& shopRow, int healthLevel, int damageLevel);
};

}  // namespace data
