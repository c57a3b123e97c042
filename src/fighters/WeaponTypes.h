#pragma once
// The kinds of weapon and projectile, shared by the weapon, bullet and bot code and their
// definitions in assets/templates.
#include <optional>
#include <string_view>

namespace fighters {

enum class WEAPON_TYPE { MEELE = 0, RANGED = 1 };
enum class GUN_TYPE { NORMAL = 0, SHOTGUN = 1, FLAME = 2, LASER = 3 };
enum class BULLET_TYPE { NORMAL = 0, TRIGGER = 1, ROCKET = 2, FIRE = 3 };

// The enum member names as written in the template files ("MEELE", "LASER", ...).
std::optional<WEAPON_TYPE> ParseWeaponType(std::string_view name);
std::optional<GUN_TYPE> ParseGunType(std::string_view name);
std::optional<BULLET_TYPE> ParseBulletType(std::string_view name);
const char* ToString(WEAPON_TYPE t);
const char* ToString(GUN_TYPE t);
const char* ToString(BULLET_TYPE t);

}  // namespace fighters
