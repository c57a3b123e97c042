#include "data/HeroPlayStats.h"

#include "data/GameData.h"

namespace data {

std::optional<HeroPlayStats> HeroPlayStats::For(int heroId, int healthLevel, int damageLevel) {
    const GameData* gd = GameData::instance();
    std::optional<HeroData> row = gd ? gd->GetHeroData(heroId) : std::nullopt;
    if (!row) return std::nullopt;
    return For(*row, healthLevel, damageLevel);
}

std::optional<HeroPlayStats> HeroPlayStats::For(const HeroData& shopRow, int healthLevel, int damageLevel) {
    // The signature weapons are the heroes' own; the numbers live in the shop table.
    static const char* const weapons[] = {"tuiqua", "", "cotdien", "", "thanhgo", "khien", "", "cung"};
    int heroId = shopRow.id;
    if (heroId < 0 || heroId > 7) return std::nullopt;
    HeroPlayStats s;
    // Each health upgrade is one step of ten points on the shop's bar.
    s.health = 10 * shopRow.baseHealth + 10 * healthLevel;
    s.unarmedAttackDamage = shopRow.baseDamage + damageLevel;
    s.startWeapon = weapons[heroId];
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
