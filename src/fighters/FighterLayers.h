#pragma once
// The physics layers of the fighters' world: limbs, weapons and shots. They are the game's, so
// the game names them; every builder that puts something on them makes sure they exist.
namespace fighters {

inline constexpr int kStickmanLayer = 9;
inline constexpr int kWeaponLayer = 10;
inline constexpr int kBulletLayer = 11;

// Names layers 9-11 "Stickman", "Weapon" and "Bullet" (once; later calls do nothing).
void DefineFighterLayers();

}  // namespace fighters
