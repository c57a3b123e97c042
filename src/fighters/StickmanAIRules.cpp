/*
 * Holds the bot's choices as arithmetic on plain values: the caller passes in what the bot sees as
 * well as any random roll, and gets back a choice to carry out. Decide picks the goal, the score
 * selects through RangeFor which distance to keep, and ChooseRangeMove turns that distance into a
 * move. What lasts between steps stays with the caller, as a cooldown passed by reference or as
 * the counters in Burst.
 */
#include "fighters/StickmanAIRules.h"

#include <cmath>

#include "fighters/LimbMath.h"

namespace fighters::airules {

int ClampDifficulty(int difficulty) { return difficulty < kMinDifficulty ? kMinDifficulty : difficulty > kMaxDifficulty ? kMaxDifficulty : difficulty; }

float DecideMoveRate(int difficulty, float current) {
    if (difficulty < 0) return current;
    if (difficulty == 0) return 0.3f;
    if (difficulty == 1) return 0.2f;
    return 0.1f;
}

// With r = 0.1, tier 0 waits 1.5 + 0.1 + 0.12 = 1.72 s and tier 4 waits 0.3 + 0.1 - 0.04 = 0.36 s.
float UnarmedAttackRate(int difficulty, float r) {
    difficulty = ClampDifficulty(difficulty);
    return (5 - difficulty) * 0.3f + r + (3 - difficulty) * 0.04f;
}

// Tier 3 moves at full force (0.7 + 0.3) and tier 4 at 1.1; for -1 the three additions turn
// negative.
DifficultyScaling ScalingFor(int d) {
    d = ClampDifficulty(d);
    return {0.7f + 0.1f * d, 0.8f + 0.05f * d, static_cast<float>(d), 0.1f * d, static_cast<float>(d)};
}

// The order is the priority: a near danger beats a free weapon, and a sleeping bot ignores both.
Decision Decide(bool sleeping, bool enemyAlive, bool dangerNear, bool armed, bool freeWeaponFound) {
    if (sleeping) return Decision::KEEP;
    if (!enemyAlive) return Decision::IDLE;
    if (dangerNear) return Decision::EVADE;
    if (!armed && freeWeaponFound) return Decision::TO_WEAPON;
    return Decision::TO_ENEMY;
}

int NearestWeapon(const std::vector<WeaponCandidate>& candidates) {
    int best = -1;
    // Starting from the search range makes it the limit too: a weapon exactly that far away is not
    // taken.
    float bestDistance = kWeaponSearchRange;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const WeaponCandidate& c = candidates[i];
        if (c.hasHolder || c.droppedByMe) continue;
        if (c.distance < bestDistance) {
            bestDistance = c.distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

float CalculateScore(const ScoreInput& in, const ScoreWeights& w) {
    float s = 0;
    s += in.enemyPointsAtMe ? -w.pointAtScore : w.pointAtScore;
    float margin = in.jumpOffset * 0.5f;
    if (in.enemyTorsoY > in.myTorsoY + margin) s -= w.yCordinateScore;
    else if (in.myTorsoY > in.enemyTorsoY + margin) s += w.yCordinateScore;
    if (in.enemyDamage < in.myDamage) s += w.weaponScore;
    else if (in.enemyDamage > in.myDamage) s -= w.weaponScore;
    if (in.enemyHealth < in.myHealth) s += w.healthScore;
    else if (in.enemyHealth > in.myHealth) s -= w.healthScore;
    s += in.enemyStriking ? w.enemyCooldownAttackScore : -w.enemyCooldownAttackScore;
    // A ready attack is worth only the enemy's weight, a cooling one costs the full own weight.
    s += in.myAttackCooling ? -w.myCooldownAttackScore : w.enemyCooldownAttackScore;
    return s;
}

bool PointsAt(engine::Vector3 handUp, engine::Vector3 gripToBot) {
    return AngleBetween(handUp * -1.0f, gripToBot) < 60;
}

float RangeFor(float score, float weaponAttackRange, float keepRange) {
    return score >= 0 ? weaponAttackRange : keepRange;
}

// A range of 4 means approach beyond 4.4 and hold down to 3.6. A cornered bot stands only when the
// range is long: with 12 it holds from 10.8 down to 7.5 and jumps from there.
RangeMove ChooseRangeMove(float distance, float range, bool cannotBackOff, bool enemyStriking) {
    if (distance > 1.1f * range) return RangeMove::APPROACH;
    if (distance >= 0.9f * range) return RangeMove::HOLD;
    if (cannotBackOff) return distance > 7.5f ? RangeMove::CORNERED_HOLD : RangeMove::CORNERED_JUMP;
    return enemyStriking ? RangeMove::BACK_OFF_JUMP : RangeMove::BACK_OFF;
}

// Height decides before holes do: with a jumpOffset of 7, a target 8 below returns false even at a
// deep hole, so the bot can drop down.
bool HoleJumpOrNot(float targetY, float botY, float jumpOffset, bool shallowHoleAhead, bool deepHoleAhead) {
    if (targetY > botY + jumpOffset) return true;
    if (botY > targetY + jumpOffset) return false;
    return shallowHoleAhead && deepHoleAhead;
}

Dodge ChooseDodge(float attackVectorX, float dx, float torsoDistance, bool farSideBlocked) {
    // Opposite signs mean the shot flies away from the bot: bot at x = 5, enemy at 0, vector x -1
    // gives -5.
    if (attackVectorX * dx < 0) return Dodge::NONE;
    if (torsoDistance < 4) return Dodge::JUMP;
    return farSideBlocked ? Dodge::FORCED_TOWARD : Dodge::STEP_AWAY;
}

PatrolMove ChoosePatrolMove(bool blocked, int roll) {
    if (!blocked) return PatrolMove::WALK;
    // Rolls 997 to 999 turn, so a blocked bot turns on about 3 calls in 1000.
    return roll <= 996 ? PatrolMove::PAUSE : PatrolMove::TURN;
}

// The step that uses up the cooldown still returns COOLING, so FIRE comes on the next call at the
// earliest. Nothing here starts a new cooldown; the caller must set it after firing.
AttackStep CheckToAttack(float& attackCooldownTime, float dt, float enemyDistance, float weaponAttackRange) {
    if (attackCooldownTime > 0) {
        attackCooldownTime -= dt;
        return AttackStep::COOLING;
    }
    return enemyDistance < weaponAttackRange * 1.4f ? AttackStep::FIRE : AttackStep::OUT_OF_RANGE;
}

void Burst::Step(float dt, float burstDelay, const std::function<int()>& drawCount,
                 const std::function<bool()>& tryShot) {
    if (burstCooldown > 0) {
        burstCooldown -= dt;
        return;
    }
    if (burstCount <= 0) burstCount = static_cast<float>(drawCount());
    // A failed try keeps the count, so a burst of 3 lasts until three shots have really gone off,
    // and only then does the pause begin.
    if (tryShot()) burstCount -= 1;
    if (burstCount <= 0) burstCooldown = burstDelay;
}

}  // namespace fighters::airules
