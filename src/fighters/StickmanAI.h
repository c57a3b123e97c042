#pragma once
// The brain of a bot fighter. Asleep it stands or patrols until something wakes it; awake it
// keeps deciding what to go for (its enemy, a free weapon, or away from a danger), walks and
// jumps there, keeps a distance that depends on how the fight looks, strikes or fires in
// bursts when in range and dodges its enemy's shots. It steers only through the movement's
// commands, like the player's controls.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "fighters/StickmanAIRules.h"

namespace fighters {

class Stickman;
class StickmanMovement;
class Weapon;

enum class AI_MOVEMENT_STATE { IDLE = 0, TO_TARGET = 1, EVADE = 2, PATROL = 3 };

class StickmanAI : public engine::Component {
public:
    engine::Ref<Stickman> stickman;
    engine::Ref<engine::Transform> head;
    engine::Ref<StickmanMovement> movement;
    std::vector<engine::Ref<Stickman>> listTarget;
    bool readyAttack = false;
    int moneyKill = 0;
    int diffculty = 0;
    float decideTimeRun = 0;
    float decideMoveRate = 0.25f;
    float checkDangerRange = 20;
    float weaponAttackRange = 4;
    float attackRate = 1.5f;
    float jumpOffset = 7;
    float delayStartMove = 0.5f;
    engine::Ref<engine::Transform> targetMovement;
    AI_MOVEMENT_STATE moveState = AI_MOVEMENT_STATE::IDLE;
    float stickScore = 0;
    float attackCooldownTime = 0;
    bool pathFinding = false;
    float unusualMove = 0;
    float uMove = 0;
    float burstDelay = 0.5f;
    float burstCooldown = 0;
    float burstCount = 0;
    float patrolMove = 1;
    float keepRange = 12;
    float pointAtScore = 2.5f;
    float yCordinateScore = 2;
    float weaponScore = 1;
    float healthScore = 0.5f;
    float myCooldownAttackScore = 5;
    float enemyCooldownAttackScore = 0.5f;
    // The attack distance without a weapon (see airules::kUnarmedRange).
    float unarmedRange = airules::kUnarmedRange;
    // On top of the score's rule (BotTuning): seconds spent holding off with nobody hurt, and
    // the time left of a commitment to the attack distance that ends such a stand-off.
    float holdOffTime = 0;
    float commitTime = 0;
    // Seconds the enemy has been within attack range; the first blow or shot waits for the
    // bot's reaction time.
    float inRangeTime = 0;
    // An enemy strike the bot is reading: guard up (unarmed) or stepping back (armed).
    bool readingStrike = false;
    bool guarding = false;

    // The enemy it hunts; setting it listens to that fighter's shots.
    Stickman* TargetStickman() const { return target_.get(); }
    void SetTargetStickman(Stickman* s);

    void SetDifficulty(int diff);
    void OnPickupWeapon(Weapon* w);
    void OnDropWeapon();
    void OnTargetAttack(Stickman* target, engine::Vector3 attackVector);
    void DecideNextMove();
    float CalculateScore(Stickman* s) const;
    // Wakes a sleeping bot: it will decide and fight from now on.
    void WakeUp();

    // Gives a fighter a brain the way the fighter factory does: the enemy as its only target,
    // the difficulty, the kill reward, and a ready or sleeping start.
    // The nearest living fighter of another team than `of`, or null.
    static Stickman* NearestEnemy(Stickman* of, const std::vector<Stickman*>& fighters);

    static StickmanAI* AddTo(Stickman* bot, Stickman* enemy, int difficulty, bool ready, int money = 0);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Stickman* FindStickman();
    std::vector<Stickman*> Roster() const;
    Weapon* HeldWeapon() const;
    void UseUnarmedValues();
    void CheckWake();
    void ApplyMovement();
    void GoToTarget(bool headroom);
    bool HoleJumpOrNot(float side) const;
    bool CheckWallBetween() const;
    bool TargetIsFighter() const;
    void Evade(bool headroom);
    bool CheckToAttack();
    bool AimSettled() const;
    void ReadEnemyStrike();
    void UpdatePatience(float dt);

    bool enemyWasStriking_ = false;
    int lastMyHealth_ = -1, lastEnemyHealth_ = -1;

    engine::Ref<Stickman> target_;
    engine::Bounds dangerBounds_;
};

}  // namespace fighters
