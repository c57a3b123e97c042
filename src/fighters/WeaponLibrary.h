#pragma once
// Every weapon, projectile and effect definition of the game, read once from the text
// resources "templates/weapons" and "templates/bullets". The weapon pool holds the ids the
// levels and the random drops use (0 to 12); heroes' signature weapons are found by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fighters/BulletDef.h"
#include "fighters/WeaponDef.h"

namespace fighters {

class WeaponLibrary {
public:
    // The library of the game's own templates, loaded on first use.
    static WeaponLibrary& instance();

    // Replaces the content with the two JSON texts; returns the problems found (also logged).
    // Broken entries are skipped, the rest stays usable.
    std::vector<std::string> LoadFromJson(std::string_view weaponsJson, std::string_view bulletsJson);
    void Reload();

    // A pool weapon by id, then a signature weapon by id; null when none has it.
    const WeaponDef* Weapon(int id) const;
    // Any weapon by name ("pistol", "tuiqua").
    const WeaponDef* WeaponNamed(std::string_view name) const;
    const BulletDef* Bullet(std::string_view name) const;
    const EffectDef* Effect(std::string_view name) const;
    // The random pool in id order.
    const std::vector<WeaponDef>& pool() const { return pool_; }
    const std::vector<WeaponDef>& signatures() const { return signatures_; }
    size_t bulletCount() const { return bullets_.size(); }
    size_t effectCount() const { return effects_.size(); }

private:
    std::vector<WeaponDef> pool_;
    std::vector<WeaponDef> signatures_;
    std::map<std::string, BulletDef, std::less<>> bullets_;
    std::map<std::string, EffectDef, std::less<>> effects_;
};

}  // namespace fighters
