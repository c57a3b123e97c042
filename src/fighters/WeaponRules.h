#pragma once
// The arithmetic of weapons kept apart from the scene objects, so the rules can be checked
// without a physics world: picture mirroring, shot patterns, buffed damage, the beam's upkeep.
#include <vector>

#include "fighters/WeaponTypes.h"

namespace fighters::weaponrules {

// Seconds a melee victim is immune to the same weapon after a hit.
inline constexpr float kHitRegisterTime = 0.18f;
// Seconds the fighter that let go of a weapon cannot take it again.
inline constexpr float kRepickDelay = 2;
// Seconds until a weapon shows its glow: after it is made, and after it is let go.
inline constexpr float kGlowDelayCreated = 8;
inline constexpr float kGlowDelayDropped = 5;
inline constexpr float kHandSpring = 2500;
inline constexpr float kMaxAngularVelocity = 40;

// Degrees brought into (-180, 180].
float NormalizeAngle(float degrees);

// The picture's new x scale for a weapon turned `zRotation` degrees, so the picture shows its
// top side up whichever way it points; near the vertical it keeps `currentX` (no flicker).
float ScaleSideX(float zRotation, float currentX, float zScale);

// One projectile of a shot: sideways offset from the muzzle (along the weapon's right axis)
// and the turn added to the weapon's rotation, in degrees.
struct ShotSpawn {
    float offset = 0;
    float angle = 0;
};
// The projectiles of one shot. flameK is the spread step of a flame shot, -2..1; a laser fires
// no projectile (its beam is a child of the weapon).
std::vector<ShotSpawn> ShotPattern(GUN_TYPE type, int flameK = 0);

// Damage after the holder's buff factor, truncated toward zero.
int BuffedDamage(float hitMultiplier, int damage);

// One frame of a burning beam: counts down the time to the next shot it uses up. Returns true
// when the beam must switch off because the shots are gone.
bool LaserUpkeep(float& timeDelayZ, int& currentNumRounds, float deltaTime, float attackDelay);

}  // namespace fighters::weaponrules
