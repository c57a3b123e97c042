#pragma once
// A hero's shop row joined with the player's saved upgrade levels. The saved part is the text
// id:healthLevel:damageLevel; the rest comes from the shop table (GameData::GetHeroData).
#include <string>

namespace data {

class HeroData {
public:
    int id = 0;
    int healthLevel = 0;
    int damageLevel = 0;
    int coinPrice = 0;
    int videoPrice = 0;  // 0: not to be had by videos
    int healthUpgrade = 0;
    int healthUpgradeInc = 0;
    int damageUpgrade = 0;
    int damageUpgradeInc = 0;
    int baseHealth = 0;  // tens of points
    int maxHealth = 0;   // tens of points
    int baseDamage = 0;
    int maxDamage = 0;

    HeroData() = default;
    explicit HeroData(int heroId) : id(heroId) {}
    HeroData(int heroId, int health, int damage) : id(heroId), healthLevel(health), damageLevel(damage) {}
    // Fields 0, 1 and 2 of id:healthLevel:damageLevel; a field that is missing or not a whole
    // number stays 0, so empty text gives a record of zeros.
    static HeroData FromText(const std::string& text);
    std::string ToString() const;

    // The store key of the videos watched toward this hero: VideoBuyHero3 for hero 3.
    std::string key() const { return "VideoBuyHero" + std::to_string(id); }
    int videoWatched() const;
    void SetVideoWatched(int count) const;
    // The videos still to watch, as the shop shows them: 0 to videoPrice.
    int VideosLeft() const;

    int HealthUpgradeCost() const { return healthUpgrade + healthLevel * healthUpgradeInc; }
    int DamageUpgradeCost() const { return damageUpgrade + damageLevel * damageUpgradeInc; }
    // The shop offers an upgrade only while the bar is below its ceiling.
    bool CanUpgradeHealth() const { return baseHealth + healthLevel < maxHealth; }
    bool CanUpgradeDamage() const { return baseDamage + damageLevel < maxDamage; }

    // The language key of a hero's display name; "defaultchar" for -1, empty for an unknown id.
    static std::string NameKey(int heroId);
};

}  // namespace data
