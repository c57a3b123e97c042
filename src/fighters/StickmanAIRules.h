#pragma once
// The bot brain's choices as plain functions of what it sees, so each rule can be checked on
// its own; StickmanAI gathers the inputs from the scene and carries out the result.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace fighters::airules {

inline constexpr float kWakeRange = 15;
inline constexpr float kWeaponSearchRange = 50.01052f;
// The attack distance without a weapon, torso to torso. A bot swings as soon as its enemy is
// within 1.4 times this distance, so the fighter template's punch (arm plus lunge) has to land
// from about 5.5.
inline constexpr float kUnarmedRange = 4;
inline constexpr float kArenaHalfWidth = 50;
inline constexpr float kArenaFloor = -25;
// How close ahead a danger's edge must be for the bot to leap over it.
inline constexpr float kDangerLeapDistance = 1.5f;

// Difficulty tiers run 0 to 4; -1 asks for the default decision pace. Every value from outside
// (console, level table, endless stage) is clamped into this range where it enters.
inline constexpr int kMinDifficulty = -1;
inline constexpr int kMaxDifficulty = 4;
int ClampDifficulty(int difficulty);

// Seconds between decisions: quicker for harder bots; a negative difficulty keeps the default.
float DecideMoveRate(int difficulty, float current = 0.25f);
// Seconds between unarmed attacks; r is drawn uniformly in [0.1, 0.2].
float UnarmedAttackRate(int difficulty, float r);

// What the difficulty does to a bot when it first runs.
struct DifficultyScaling {
    float moveForceFactor;
    float jumpForceFactor;
    float keepRangeAdd;
    float burstDelayAdd;
    float dangerRangeAdd;
};
DifficultyScaling ScalingFor(int difficulty);

// What a decision picks.
enum class Decision { KEEP, IDLE, EVADE, TO_WEAPON, TO_ENEMY };
Decision Decide(bool sleeping, bool enemyAlive, bool dangerNear, bool armed, bool freeWeaponFound);

// A weapon the bot may go for, as seen from its head.
struct WeaponCandidate {
    float distance = 0;
    bool hasHolder = false;
    bool droppedByMe = false;  // this bot let go of it within the repick delay
};
// Index of the nearest weapon worth taking, or -1. Equal distances keep the first found.
int NearestWeapon(const std::vector<WeaponCandidate>& candidates);

// The fight score's inputs, from the bot's side against its enemy.
struct ScoreInput {
    bool enemyPointsAtMe = false;
    float enemyTorsoY = 0, myTorsoY = 0;
    float jumpOffset = 7;
    int enemyDamage = 0, myDamage = 0;
    int enemyHealth = 0, myHealth = 0;
    bool enemyStriking = false;
    bool myAttackCooling = false;
};
struct ScoreWeights {
    float pointAtScore = 2.5f;
    float yCordinateScore = 2;
    float weaponScore = 1;
    float healthScore = 0.5f;
    float myCooldownAttackScore = 5;
    float enemyCooldownAttackScore = 0.5f;
};
float CalculateScore(const ScoreInput& in, const ScoreWeights& w = {});
// The enemy's weapon hand points at the bot: its hand's down axis is within 60 degrees of the
// direction from its grip to the bot's torso.
bool PointsAt(engine::Vector3 handUp, engine::Vector3 gripToBot);

// The distance a bot keeps: its attack distance when the score favours it, else keepRange.
float RangeFor(float score, float weaponAttackRange, float keepRange);

// What to do about the distance D to the enemy.
enum class RangeMove {
    APPROACH,        // too far: walk toward
    HOLD,            // within 10 % of the range: stand
    BACK_OFF,        // too close: walk away
    BACK_OFF_JUMP,   // too close and the enemy is mid-strike: walk away and jump
    CORNERED_HOLD,   // too close, cannot back off, enemy not that close: stand
    CORNERED_JUMP,   // too close, cannot back off, enemy within 7.5: jump and rush past
};
RangeMove ChooseRangeMove(float distance, float range, bool cannotBackOff, bool enemyStriking);

// Whether to jump on the way: the target is above, or a deep hole lies right ahead.
bool HoleJumpOrNot(float targetY, float botY, float jumpOffset, bool shallowHoleAhead, bool deepHoleAhead);

// Answer to the enemy firing with attackVector; dx = bot torso x - enemy torso x.
enum class Dodge { NONE, JUMP, STEP_AWAY, FORCED_TOWARD };
Dodge ChooseDodge(float attackVectorX, float dx, float torsoDistance, bool farSideBlocked);

// A patrolling bot at a wall or edge stands still most frames, and turns now and then.
enum class PatrolMove { WALK, PAUSE, TURN };
PatrolMove ChoosePatrolMove(bool blocked, int roll0to999);

// The cooldown of CheckToAttack, one physics step.
enum class AttackStep { COOLING, FIRE, OUT_OF_RANGE };
AttackStep CheckToAttack(float& attackCooldownTime, float dt, float enemyDistance, float weaponAttackRange);

// The burst rhythm of a bot with a ranged weapon, one physics step: a pause, then 2 to 4 shots.
struct Burst {
    float burstCooldown = 0;
    float burstCount = 0;
    // drawCount gives the next burst's size (2..4); tryShot runs CheckToAttack and tells
    // whether a shot went off.
    void Step(float dt, float burstDelay, const std::function<int()>& drawCount,
              const std::function<bool()>& tryShot);
};

}  // namespace fighters::airules
