/*
 * Converts between enum values and their spelled names through one array per enum, where a name's
 * index is the enum's number in both directions.
 */
#include "fighters/WeaponTypes.h"

#include <array>

namespace fighters {
namespace {
template <typename E, size_t N>
std::optional<E> Parse(std::string_view name, const std::array<const char*, N>& names) {
    // The comparison is exact and case-sensitive, and a name outside the list gives an empty
    // optional.
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    return std::nullopt;
}
// The order in these arrays must follow the enum values: "LASER" sits at index 3 because
// GUN_TYPE::LASER is 3.
constexpr std::array<const char*, 2> kWeaponTypes{"MEELE", "RANGED"};
constexpr std::array<const char*, 4> kGunTypes{"NORMAL", "SHOTGUN", "FLAME", "LASER"};
constexpr std::array<const char*, 4> kBulletTypes{"NORMAL", "TRIGGER", "ROCKET", "FIRE"};
}  // namespace

std::optional<WEAPON_TYPE> ParseWeaponType(std::string_view n) { return Parse<WEAPON_TYPE>(n, kWeaponTypes); }
std::optional<GUN_TYPE> ParseGunType(std::string_view n) { return Parse<GUN_TYPE>(n, kGunTypes); }
std::optional<BULLET_TYPE> ParseBulletType(std::string_view n) { return Parse<BULLET_TYPE>(n, kBulletTypes); }
const char* ToString(WEAPON_TYPE t) { return kWeaponTypes[static_cast<size_t>(t)]; }
const char* ToString(GUN_TYPE t) { return kGunTypes[static_cast<size_t>(t)]; }
const char* ToString(BULLET_TYPE t) { return kBulletTypes[static_cast<size_t>(t)]; }

}  // namespace fighters
