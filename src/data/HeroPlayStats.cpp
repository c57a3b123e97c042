#include "data/HeroPlayStats.h"

namespace data {

std::optional<HeroPlayStats> HeroPlayStats::For(int heroId, int healthLevel, int damageLevel) {
    struct Base {
        int health;
        int damage;
        const char* weapon;
    };
    // Each health upgrade is one step of ten points on the shop's bar.
    static const Base bases[] = {
        {60, 3, "tuiqua"}, {80, 4, ""}, {120, 8, "cotdien"}, {110, 6, ""},
        {100, 5, "thanhgo"}, {70, 4, "khien"}, {80, 10, ""}, {80, 2, "cung"},
    };
    if (heroId < 0 || heroId > 7) return std::nullopt;
    const Base& b = bases[heroId];
    HeroPlayStats s;
    s.health = b.health + 10 * healthLevel;
    s.unarmedAttackDamage = b.damage + damageLevel;
    s.startWeapon = b.weapon;
    switch (heroId) {
        case 1: s.specialAttackTime = 3; s.delayShoot = 3; s.showSkillButton = true; break;
        case 3: s.specialAttackTime = 2; s.delayShoot = 2; s.showSkillButton = true; break;
        case 4: s.jumpForceFactor = 1.05f; break;
        case 6: s.headCanGetHit = false; s.showClaws = true; s.attackForceFactor = 1.25f; break;
        default: break;
    }
    return s;
}

}  // namespace data
