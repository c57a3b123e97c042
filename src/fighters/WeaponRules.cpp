/*
 * Stateless arithmetic on plain numbers: angles, shot layouts and damage come back as results,
 * while the beam's two counters are updated in place in the caller's variables.
 */
#include "fighters/WeaponRules.h"

#include <cmath>

namespace fighters::weaponrules {

float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    return a;
}

float ScaleSideX(float zRotation, float currentX, float zScale) {
    float b = NormalizeAngle(zRotation);
    if (b > zScale && b < 180 - zScale) return std::fabs(currentX);
    if (b > -(180 - zScale) && b < -zScale) return -std::fabs(currentX);
    return currentX;
}

std::vector<ShotSpawn> ShotPattern(GUN_TYPE type, int flameK) {
    switch (type) {
        case GUN_TYPE::NORMAL:
            return {ShotSpawn{}};
        case GUN_TYPE::SHOTGUN: {
            std::vector<ShotSpawn> out;
            // k runs from -2 to 1: offsets -1, -0.5, 0 and 0.5 with turns of -20, -10, 0 and 10
            // degrees.
            for (int k = -2; k <= 1; ++k) out.push_back({k * 0.5f, k * 10.0f});
            return out;
        }
        case GUN_TYPE::FLAME:
            return {ShotSpawn{flameK * 0.5f, flameK * 15.0f}};
        case GUN_TYPE::LASER:
            return {};
    }
    return {};
}

int BuffedDamage(float hitMultiplier, int damage) { return static_cast<int>(hitMultiplier * damage); }

bool LaserUpkeep(float& timeDelayZ, int& currentNumRounds, float deltaTime, float attackDelay) {
    timeDelayZ -= deltaTime;
    if (timeDelayZ > 0) return false;
    currentNumRounds -= 1;
    // The timer restarts from the full delay, so one call uses up at most one round however long
    // the frame was.
    timeDelayZ = attackDelay;
    return currentNumRounds <= 0;
}

}  // namespace fighters::weaponrules
