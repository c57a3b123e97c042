/*
 * Gives a fighter a mind of its own: it picks a goal at intervals, steers towards it frame by
 * frame and strikes or shoots in the physics step. AddTo puts the brain on a bot, and Start hooks
 * it to the weapon events and scales it to its difficulty. Update wakes, decides, reads the
 * enemy's strikes and then moves; DecideNextMove leaves its choice in moveState and
 * targetMovement, which ApplyMovement turns into calls on the movement component. FixedUpdate
 * attacks with the range and rate that weapon pickups and drops keep current. Change the enemy
 * through SetTargetStickman, since the dodge reaction hangs on that enemy's attack event.
 */
#include "fighters/StickmanAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/BotTuning.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAIRules.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/Weapon.h"
#include "fighters/RangedAim.h"
#include "gameplay/GameplayController.h"

namespace fighters {
using namespace engine;
namespace ai = airules;

namespace {
// Most arenas hold nothing tagged so. The danger probe covers the whole arena and meets every
// limb on the way, so a glance over the colliders first spares it where it cannot find one.
bool AnyColliderTagged(std::string_view tag) {
    PhysicsWorld* world = PhysicsWorld::current();
    // With no physics world there is nothing to hit, so the caller skips its danger probe.
    if (!world) return false;
    for (const Collider* c : world->colliders())
        if (c->gameObject()->CompareTag(tag)) return true;
    return false;
}

// The markers are optional on a fighter; a missing one counts as hidden, and Show quietly ignores
// it.
bool Shown(const Ref<GameObject>& marker) { return marker && marker->activeSelf(); }
void Show(const Ref<GameObject>& marker, bool on) {
    if (marker) marker->SetActive(on);
}
}  // namespace

// --- set-up ---------------------------------------------------------------------------------

Stickman* StickmanAI::FindStickman() {
    // Fills in whichever references are still missing, so it may be called repeatedly and before
    // Start. The fighter's own movement reference wins; a component on the same object is the
    // fallback.
    if (!stickman) stickman = gameObject()->GetComponent<Stickman>();
    if (!movement && stickman) movement = stickman->movement;
    if (!movement) movement = gameObject()->GetComponent<StickmanMovement>();
    return stickman.get();
}

// The subscription is keyed by this brain and moves with the target. Without the removal, a former
// enemy's attacks would still make the bot dodge. Null is allowed and leaves the bot without an
// enemy.
void StickmanAI::SetTargetStickman(Stickman* s) {
    if (target_) target_->OnStickmaAttack.RemoveOwner(this);
    target_ = s;
    if (s) s->OnStickmaAttack.Add([this](Stickman* t, Vector3 v) { OnTargetAttack(t, v); }, this);
}

// Returns null when there is no bot; a null enemy is accepted and leaves listTarget empty. The
// fields are filled in straight after AddComponent, and Start later keeps the head given here.
StickmanAI* StickmanAI::AddTo(Stickman* bot, Stickman* enemy, int difficulty, bool ready, int money) {
    if (!bot) return nullptr;
    auto* brain = bot->gameObject()->AddComponent<StickmanAI>();
    bot->sAI = brain;
    bot->isBot = true;
    brain->head = bot->head;
    brain->SetTargetStickman(enemy);
    brain->listTarget.clear();
    if (enemy) brain->listTarget.push_back(enemy);
    brain->moneyKill = money;
    brain->diffculty = difficulty;
    brain->readyAttack = ready;
    // Replaces the raw difficulty stored above with the clamped one and derives the decision and
    // attack rates from it.
    brain->SetDifficulty(difficulty);
    return brain;
}

// Linear search by torso distance over living fighters with a different allyFlag. The list must
// hold no null entries. At equal distances the earlier one stays, because only a strictly smaller
// distance replaces it.
Stickman* StickmanAI::NearestEnemy(Stickman* of, const std::vector<Stickman*>& fighters) {
    if (!of || !of->torso) return nullptr;
    Stickman* best = nullptr;
    float bestDistance = 0;
    for (Stickman* f : fighters) {
        if (f == of || f->allyFlag == of->allyFlag || !f->isAlive() || !f->torso) continue;
        float d = Vector3::Distance(f->torso->position(), of->torso->position());
        // bestDistance means nothing until a first candidate is found, hence the test on best
        // before the comparison.
        if (!best || d < bestDistance) {
            best = f;
            bestDistance = d;
        }
    }
    return best;
}

// The handler captures this brain, so it has to leave the enemy's event before the brain is gone.
void StickmanAI::OnDestroy() {
    if (target_) target_->OnStickmaAttack.RemoveOwner(this);
}

Weapon* StickmanAI::HeldWeapon() const {
    if (!stickman || !stickman->Holder) return nullptr;
    return stickman->Holder->CurrentWeapon.get();
}

void StickmanAI::UseUnarmedValues() {
    // Bare hands use the bot's own reach, and the random part of the rate keeps bots of equal
    // difficulty from striking in step.
    weaponAttackRange = unarmedRange;
    attackRate = ai::UnarmedAttackRate(diffculty, Random::Range(0.1f, 0.2f));
}

void StickmanAI::SetDifficulty(int diff) {
    diff = ai::ClampDifficulty(diff);
    // Stored before the rates are worked out, because UseUnarmedValues reads the field and not the
    // parameter.
    diffculty = diff;
    FindStickman();
    // The current rate goes in as an input, so the result can depend on the value already set on
    // this bot.
    decideMoveRate = ai::DecideMoveRate(diff, decideMoveRate);
    // A bot that already holds a weapon gets that weapon's values; otherwise the unarmed ones
    // would replace them until the next pickup.
    if (Weapon* w = HeldWeapon()) OnPickupWeapon(w);
    else UseUnarmedValues();
}

void StickmanAI::OnPickupWeapon(Weapon* w) {
    if (!w) return;
    weaponAttackRange = w->preferedRange;
    attackRate = w->attackDelay;
}

void StickmanAI::OnDropWeapon() { UseUnarmedValues(); }

// Fighters known to the level controller come first; the scan over all fighters is used when that
// list yields nobody. Dead fighters can be in the result, so callers check health and torso
// themselves.
std::vector<Stickman*> StickmanAI::Roster() const {
    std::vector<Stickman*> out;
    if (auto* gc = gameplay::GameplayController::instance.get())
        for (auto& p : gc->players)
            if (p) out.push_back(p.get());
    // Scenes without a level controller (the sandbox, tests) count every fighter in them.
    if (out.empty())
        for (Stickman* f : Stickman::All())
            if (f->isActiveAndEnabled() && !f->destroyRequested()) out.push_back(f);
    return out;
}

void StickmanAI::Start() {
    Stickman* s = FindStickman();
    // Without a fighter there is nothing to steer, and Update and FixedUpdate return early for the
    // same reason.
    if (!s) return;
    if (!head) head = s->head;
    if (s->Holder) {
        s->Holder->OnPickupWeapon.Add([this](Weapon* w) { OnPickupWeapon(w); }, this);
        s->Holder->OnDropWeapon.Add([this] { OnDropWeapon(); }, this);
    }
    if (movement) movement->Standing();
    // Team mates walk through each other.
    for (Stickman* other : Roster()) {
        // Every pair of limbs is set one by one, so two team mates with 10 limbs each take 100
        // calls. Limbs without a collider are passed over.
        if (other == s || other->allyFlag != s->allyFlag) continue;
        for (auto& mine : s->listStickmanPart)
            for (auto& theirs : other->listStickmanPart)
                if (mine && theirs && mine->PartCollider() && theirs->PartCollider())
                    Physics::IgnoreCollision(mine->PartCollider(), theirs->PartCollider(), true);
    }
    if (!readyAttack) {
        // ApplyMovement stands still without a targetMovement, so even a sleeping bot needs one
        // here or it would not patrol.
        if (target_) targetMovement = target_->torso;
        if (Random::Range(0, 2) == 0) {
            moveState = AI_MOVEMENT_STATE::PATROL;
        } else {
            moveState = AI_MOVEMENT_STATE::IDLE;
            Show(s->stickngu, true);
        }
    }
    // These factors and additions are applied on top of the current values, so running this block
    // a second time would compound them: a factor of 1.2 would become 1.44.
    ai::DifficultyScaling k = ai::ScalingFor(diffculty);
    if (movement) {
        movement->moveForce *= k.moveForceFactor;
        movement->jumpForce *= k.jumpForceFactor;
    }
    keepRange += k.keepRangeAdd;
    burstDelay += k.burstDelayAdd;
    checkDangerRange += k.dangerRangeAdd;
}

// --- every frame ----------------------------------------------------------------------------

void StickmanAI::WakeUp() {
    // An awake bot returns here, so its current movement state is not reset to idle.
    if (readyAttack) return;
    readyAttack = true;
    // Ends a patrol at once; the next DecideNextMove, now with readyAttack set, picks the real
    // goal.
    moveState = AI_MOVEMENT_STATE::IDLE;
    if (stickman) {
        Show(stickman->stickthuoc, false);
        stickman->SetChamThan();
    }
}

void StickmanAI::CheckWake() {
    Stickman* s = stickman.get();
    if (readyAttack || !target_ || !s->torso) return;
    Vector3 me = s->torso->position();
    // The nearness of its own enemy is enough to wake it, whether or not anyone has been hurt.
    bool wake = target_->torso && Vector3::Distance(target_->torso->position(), me) < ai::kWakeRange;
    if (!wake) {
        // Otherwise it wakes to a fighter nearby that has lost health or shows the stickchamthan
        // marker. The bot itself is not filtered out of the roster, so a wound of its own wakes it
        // too.
        for (Stickman* f : Roster()) {
            if (!f->torso || Vector3::Distance(f->torso->position(), me) >= ai::kWakeRange) continue;
            if (f->currentHealth < f->maxHealth || Shown(f->stickchamthan)) {
                wake = true;
                break;
            }
        }
    }
    if (wake) WakeUp();
}

void StickmanAI::Update() {
    Stickman* s = stickman.get();
    if (!s || !movement) return;
    // A freeze stops everything below, including the countdown of the start delay and of the next
    // decision.
    if (movement->freeze) return;
    float dt = Time::deltaTime();
    // The start delay holds the bot in place, and no waking or deciding happens until it has run
    // out.
    if (delayStartMove > 0) {
        delayStartMove -= dt;
        movement->Standing();
        return;
    }
    if (!s->isAlive()) return;
    CheckWake();
    // Decisions are spaced by decideMoveRate, while the movement that follows from them runs every
    // frame. At a rate of 0.5 the goal is looked at again about twice a second.
    if (decideTimeRun > 0) {
        decideTimeRun -= dt;
    } else {
        decideTimeRun = decideMoveRate;
        DecideNextMove();
    }
    // Placed after the decision, so a bot that is out of control keeps its goal up to date but
    // issues no moves.
    if (movement->onOutControl) return;
    if (target_ && target_->isAlive()) {
        // Must run before ApplyMovement, which uses the guarding, unusualMove and commitTime set
        // by these two calls.
        ReadEnemyStrike();
        UpdatePatience(dt);
    }
    if (!s->demo && targetMovement) {
        Vector3 t = targetMovement->position();
        // A target outside the arena's sides or below its floor is dropped rather than followed
        // out. The bot stands until a later decision gives it a new one.
        if (std::fabs(t.x) > ai::kArenaHalfWidth || t.y < ai::kArenaFloor) {
            moveState = AI_MOVEMENT_STATE::IDLE;
            targetMovement = nullptr;
        }
    }
    if (target_ && target_->isAlive()) ApplyMovement();
    else movement->Standing();
    // Armed bots hop at random in roughly five frames out of a thousand, which makes them harder
    // to hit.
    if (HeldWeapon() && Random::Range(0, 1000) <= 4) movement->Jump();
}

void StickmanAI::DecideNextMove() {
    Stickman* s = FindStickman();
    if (!s || !s->torso) return;
    // An enemy that died or went away hands over to the nearest one left, so a fight between
    // teams goes on after the first loser.
    if (readyAttack && (!target_ || !target_->isAlive()))
        if (Stickman* next = NearestEnemy(s, Roster())) SetTargetStickman(next);
    bool enemyAlive = target_ && target_->isAlive();

    Collider* danger = nullptr;
    Weapon* weapon = nullptr;
    // Danger and weapon searches are skipped for a sleeping bot, and also when no living enemy is
    // left.
    bool sleeping = !readyAttack;
    if (!sleeping && enemyAlive) {
        if (AnyColliderTagged("Damage"))
            danger = Physics::OverlapSphereFirst(s->torso->position(), checkDangerRange,
                                                 [](Collider* c) { return c->CompareTag("Damage"); });
        // Weapons are looked at only with empty hands and no danger in reach, so a danger outranks
        // a pickup.
        if (!danger && !HeldWeapon()) {
            std::vector<Weapon*> weapons;
            for (Weapon* w : Weapon::All())
                if (w->isActiveAndEnabled() && !w->destroyRequested()) weapons.push_back(w);
            std::vector<ai::WeaponCandidate> candidates;
            // Measured from the head where there is one, otherwise from the torso.
            Vector3 from = head ? head->position() : s->torso->position();
            for (Weapon* w : weapons)
                candidates.push_back({Vector3::Distance(w->transform()->position(), from), w->HasOwner(),
                                      w->delayedPickStick.get() == s});
            // The candidates were built in the same order as weapons, so the index fits both
            // lists. A negative result means none was suitable.
            int best = ai::NearestWeapon(candidates);
            if (best >= 0) weapon = weapons[static_cast<size_t>(best)];
        }
    }
    switch (ai::Decide(sleeping, enemyAlive, danger != nullptr, HeldWeapon() != nullptr, weapon != nullptr)) {
        case ai::Decision::KEEP:
            break;
        case ai::Decision::IDLE:
            moveState = AI_MOVEMENT_STATE::IDLE;
            break;
        case ai::Decision::EVADE:
            targetMovement = danger->transform();
            // A copy taken at the time of the decision. Evade measures against it until the next
            // decision, even if the danger has moved since.
            dangerBounds_ = danger->bounds();
            moveState = AI_MOVEMENT_STATE::EVADE;
            break;
        case ai::Decision::TO_WEAPON:
            targetMovement = weapon->transform();
            moveState = AI_MOVEMENT_STATE::TO_TARGET;
            break;
        case ai::Decision::TO_ENEMY:
            targetMovement = target_->torso;
            moveState = AI_MOVEMENT_STATE::TO_TARGET;
            break;
    }
}

void StickmanAI::ApplyMovement() {
    Stickman* s = stickman.get();
    // An unarmed blow in progress is left to finish; a new move command here would cut across it.
    if (movement->nonWeaponAttack) return;
    if (!targetMovement || !s->torso) {
        movement->Standing();
        return;
    }
    // Worked out once per frame and handed down. It gates GoToTarget's jumps at a near target and
    // over holes or walls, but not the cornered jumps.
    bool headroom = s->CheckHoleAll(0, -1, 6);
    // Refreshed here for the choice of range. UpdatePatience ran earlier in the same Update, so it
    // works with the score of the frame before.
    stickScore = CalculateScore(target_.get());
    switch (moveState) {
        case AI_MOVEMENT_STATE::IDLE:
            movement->Standing();
            break;
        case AI_MOVEMENT_STATE::EVADE:
            Show(s->stickngu, false);
            Evade(headroom);
            break;
        case AI_MOVEMENT_STATE::PATROL: {
            Show(s->stickngu, false);
            bool blocked = s->CheckWallAhead(patrolMove, 2) || s->CheckHoleAll(patrolMove, 6, 2);
            // The random number is drawn only when a wall or hole is ahead; a clear path passes 0.
            switch (ai::ChoosePatrolMove(blocked, blocked ? Random::Range(0, 1000) : 0)) {
                case ai::PatrolMove::WALK:
                    movement->Move(patrolMove);
                    break;
                case ai::PatrolMove::PAUSE:
                    movement->Standing();
                    Show(s->stickthuoc, true);
                    break;
                case ai::PatrolMove::TURN:
                    // Turn first and then move, so the same frame already walks away from the
                    // obstacle.
                    patrolMove = -patrolMove;
                    Show(s->stickthuoc, false);
                    movement->Move(patrolMove);
                    break;
            }
            break;
        }
        case AI_MOVEMENT_STATE::TO_TARGET:
            Show(s->stickngu, false);
            GoToTarget(headroom);
            break;
    }
}

// A danger in sight does not stop the hunt: the bot keeps going for its enemy and only ducks
// under a danger overhead or leaps over one on its way, so a spike strip between two fighters
// is jumped instead of waited in front of for ever.
void StickmanAI::Evade(bool headroom) {
    Stickman* s = stickman.get();
    Vector3 b = s->torso->position();
    Vector3 lo = dangerBounds_.min(), hi = dangerBounds_.max();
    // Zero when the enemy has no torso or stands at exactly the same x; side is then 0 and the
    // leap below goes straight up.
    float toEnemy = target_ && target_->torso ? target_->torso->position().x - b.x : 0;
    float side = toEnemy > 0 ? 1.0f : toEnemy < 0 ? -1.0f : 0.0f;
    // With a danger from x 5 to 8, a bot at 3 gets 2, a bot at 10 also gets 2, and a bot at 6 gets
    // 0 because it is within the span.
    float edge = b.x < lo.x ? lo.x - b.x : b.x > hi.x ? b.x - hi.x : 0;  // how far its nearest edge is
    bool ahead = edge == 0 || (side > 0 && lo.x > b.x) || (side < 0 && hi.x < b.x);
    // Overhead means the underside is more than one unit above the torso and the nearest edge less
    // than two units away sideways.
    bool overhead = lo.y > b.y + 1 && edge < 2;
    if (overhead) {
        movement->Down();
        return;
    }
    if (ahead && edge < ai::kDangerLeapDistance) {
        if (side != 0) movement->Move(side);
        movement->Jump();
        return;
    }
    // GoToTarget reads targetMovement, so the enemy is lent to it for this call. The danger is put
    // back afterwards because the state stays EVADE until the next decision.
    Ref<Transform> danger = targetMovement;
    if (target_) targetMovement = target_->torso;
    if (targetMovement) GoToTarget(headroom);
    targetMovement = danger;
}

// Fighters are approached with a preferred range, while anything else, such as a weapon on the
// ground, is walked right up to.
bool StickmanAI::TargetIsFighter() const {
    if (!targetMovement) return false;
    if (targetMovement->gameObject()->CompareTag("Stickman")) return true;
    return target_ && targetMovement.get() == target_->torso.get();
}

void StickmanAI::GoToTarget(bool headroom) {
    Stickman* s = stickman.get();
    Vector3 t = targetMovement->position();
    Vector3 b = s->torso->position();
    // Stays 0 when a branch below sets skip, so the hole probe at the end then looks in no
    // direction.
    float side = 0;
    bool skip = false;
    // A timed walk in the direction uMove that overrides normal pursuit. Path finding, dodging and
    // cornered jumps start it.
    if (unusualMove > 0) {
        unusualMove -= Time::deltaTime();
        movement->Move(uMove);
        if (std::fabs(t.x - b.x) < 2 && std::fabs(t.y - b.y) < jumpOffset && headroom) movement->Jump();
        // Comes after Move so that standing has the last word in front of a wall or a hole.
        if (s->CheckWallAhead(uMove, 2) || s->CheckHoleAll(uMove, 6, 2)) movement->Standing();
        skip = true;
    }
    if (!skip && t.y != b.y) {
        // One platform between the bot and its target: go round it for a while.
        bool above = t.y > b.y;
        // The sign selects the side to probe: up for a target above the bot, down for one below.
        float c = above ? 6.0f : -6.0f;
        RaycastHit a, bb;
        // The two rays run towards each other's level. With the target at y 8, the bot at 2 and a
        // platform at 5, the target's ray goes down, the bot's goes up, and both meet the same
        // collider.
        bool hitA = Physics::Raycast(t, above ? Vector3::down() : Vector3::up(), a, 15, s->groundLayerMask);
        bool hitB = Physics::Raycast(b, above ? Vector3::up() : Vector3::down(), bb, 15, s->groundLayerMask);
        if (hitA && hitB) {
            pathFinding = a.collider == bb.collider;
            if (pathFinding) {
                bool g = s->CheckHoleAll(1, c, 2.5f);
                bool h = s->CheckHoleAll(-1, c, 2.5f);
                // Commits to one direction for 1.2 seconds so the bot does not dither under the
                // platform; the walk itself begins on the next frame.
                unusualMove = 1.2f;
                // The side -1 wins when both probes succeed, and with neither the bot goes the way
                // it is facing.
                uMove = h ? -1.0f : g ? 1.0f : static_cast<float>(movement->lookSide());
                skip = true;
            }
        } else {
            pathFinding = false;
        }
    } else if (!skip) {
        pathFinding = false;
    }
    bool fighter = TargetIsFighter();
    if (!skip && fighter && target_ && target_->movement && target_->CheckHoleAll(0, 20, 0) &&
        target_->movement->goingDown()) {
        // The enemy is falling into a pit: wait for it.
        movement->Standing();
        skip = true;
    }
    if (!skip) {
        side = Mathf::Sign(t.x - b.x);
        if (fighter) {
            // A commitment uses the plain attack distance; otherwise the score decides between
            // closing in and keeping away.
            float range = commitTime > 0 ? weaponAttackRange : ai::RangeFor(stickScore, weaponAttackRange, keepRange);
            float d = Vector3::Distance(t, b);
            // The ten percent margin avoids jitter at the limit: at a range of 5 the bot counts as
            // too close below 4.5. The probes behind it are made only in that case.
            bool tooClose = d < 0.9f * range;
            bool cannotBackOff = tooClose && (s->CheckHoleAll(-side, 20, 2) || s->CheckWallAhead(-side, 2));
            bool striking = target_ && target_->movement && target_->movement->nonWeaponAttack;
            if (guarding) {
                // Guard up: stand square to the strike and let the own attacks come.
                movement->Standing();
                movement->LookAtTarget(side);
                return;
            }
            switch (ai::ChooseRangeMove(d, range, cannotBackOff, striking)) {
                case ai::RangeMove::APPROACH:
                    movement->Move(side);
                    break;
                case ai::RangeMove::HOLD:
                case ai::RangeMove::CORNERED_HOLD:
                    // Holding its ground it still turns to the enemy, or a gun held the
                    // other way never comes round to aim.
                    movement->Standing();
                    movement->LookAtTarget(side);
                    break;
                case ai::RangeMove::BACK_OFF:
                    movement->Move(-side);
                    break;
                case ai::RangeMove::BACK_OFF_JUMP:
                    movement->Move(-side);
                    movement->Jump();
                    break;
                case ai::RangeMove::CORNERED_JUMP:
                    movement->Jump();
                    // After the jump the bot is carried on towards the enemy for 1.5 seconds,
                    // which takes it out of the corner instead of back into it.
                    unusualMove = 1.5f;
                    uMove = side;
                    break;
            }
        } else {
            movement->Move(side);
        }
    }
    if (headroom && (HoleJumpOrNot(side) || CheckWallBetween())) movement->Jump();
}

bool StickmanAI::HoleJumpOrNot(float side) const {
    Stickman* s = stickman.get();
    float ty = targetMovement->position().y, by = s->torso->position().y;
    // True when the heights differ by no more than jumpOffset: with an offset of 3, a target at 7
    // and a bot at 5 qualify. The hole probes are skipped when it is false, and the deep one also
    // when the shallow one fails.
    bool middle = ty <= by + jumpOffset && by <= ty + jumpOffset;
    bool shallow = middle && s->CheckHoleAll(side, 6, 1);
    bool deep = shallow && s->CheckHoleAll(side, 20, 1);
    return ai::HoleJumpOrNot(ty, by, jumpOffset, shallow, deep);
}

bool StickmanAI::CheckWallBetween() const {
    Vector3 b = stickman->torso->position();
    Vector3 t = targetMovement->position();
    // The line runs at the lower of the two torsos, so a wall that the higher fighter overlooks
    // still counts as being between them.
    float y = std::min(b.y, t.y);
    return stickman->CheckGroundBetween({b.x, y, 0}, {t.x, y, 0});
}

float StickmanAI::CalculateScore(Stickman* enemy) const {
    Stickman* s = stickman.get();
    // Zero is neutral: UpdatePatience treats only a negative score as a reason for a stand-off.
    if (!enemy || !s || !s->torso || !enemy->torso) return 0;
    ai::ScoreInput in;
    // Compares the direction of the enemy's holder with the line from its grip to this bot.
    // Without a holder or grip the input keeps its default.
    if (StickmanHolder* h = enemy->Holder.get(); h && h->holdTransform)
        in.enemyPointsAtMe = ai::PointsAt(h->transform()->up(), s->torso->position() - h->holdTransform->position());
    in.enemyTorsoY = enemy->torso->position().y;
    in.myTorsoY = s->torso->position().y;
    in.jumpOffset = jumpOffset;
    // Bare hands count with the fighter's unarmed damage, so armed and unarmed fighters can be
    // weighed against each other.
    auto damageOf = [](Stickman* f) {
        Weapon* w = f->Holder ? f->Holder->CurrentWeapon.get() : nullptr;
        return w ? w->damage : f->unarmedAttackDamage;
    };
    in.enemyDamage = damageOf(enemy);
    in.myDamage = damageOf(s);
    in.enemyHealth = enemy->currentHealth;
    in.myHealth = s->currentHealth;
    in.enemyStriking = enemy->movement && enemy->movement->nonWeaponAttack;
    in.myAttackCooling = attackCooldownTime > 0;
    ai::ScoreWeights w{pointAtScore, yCordinateScore, weaponScore, healthScore, myCooldownAttackScore,
                       enemyCooldownAttackScore};
    return ai::CalculateScore(in, w);
}

// A strike of the enemy that starts within reach may be read: the guard goes up (unarmed; a
// guard facing the striker stops unarmed blows) or the bot steps back (armed); when the strike
// is over it strikes back after a short delay. Harder bots read more strikes and answer sooner.
void StickmanAI::ReadEnemyStrike() {
    Stickman* s = stickman.get();
    const BotTuning& tune = BotTuning::Shared();
    bool striking = target_->movement && target_->movement->nonWeaponAttack;
    // Reacts to the start of a strike only, so the chance below is rolled at most once per strike
    // and not again on each frame it lasts.
    if (striking && !enemyWasStriking_ && !readingStrike && s->torso && target_->torso) {
        Vector3 me = s->torso->position(), them = target_->torso->position();
        bool near = Vector3::Distance(me, them) < tune.strikeReach;
        if (near && Random::Range(0.0f, 1.0f) < BotTuning::ByDifficulty(tune.readStrike, diffculty)) {
            readingStrike = true;
            if (!HeldWeapon()) {
                movement->Block();
                // Taken from the movement component, so the guard counts as up only if the block
                // really took hold.
                guarding = movement->blocking;
            } else {
                unusualMove = tune.dodgeSeconds;
                uMove = Mathf::Sign(me.x - them.x);
                movement->Move(uMove);
                movement->Jump();
            }
        }
    }
    if (!striking && readingStrike) {
        readingStrike = false;
        // Shortens the wait but does not lengthen it: with a counter delay of 0.3, a cooldown of
        // 0.8 becomes 0.3 and one of 0.1 stays.
        attackCooldownTime = std::min(attackCooldownTime, BotTuning::ByDifficulty(tune.counterDelay, diffculty));
        // At least a second of commitment, so the bot closes to its attack distance for the
        // counter.
        commitTime = std::max(commitTime, 1.0f);
    }
    if (!readingStrike && guarding) {
        guarding = false;
        movement->EndBlock();
    }
    // Updated last, since the test for a new strike above needs the value of the previous frame.
    enemyWasStriking_ = striking;
}

// A stand-off where the score keeps the bot at its keep range and nobody gets hurt ends after
// the bot's patience: it commits to its attack distance for a while, whatever the score says.
void StickmanAI::UpdatePatience(float dt) {
    Stickman* s = stickman.get();
    const BotTuning& tune = BotTuning::Shared();
    // Both comparisons need the old readings, so they come before the two lines that store the new
    // ones.
    bool enemyHurt = target_->currentHealth < lastEnemyHealth_;
    // Any change counts, healing included, so a fight where health moves is not taken for a
    // stand-off.
    bool hurt = s->currentHealth != lastMyHealth_ || target_->currentHealth != lastEnemyHealth_;
    lastMyHealth_ = s->currentHealth;
    lastEnemyHealth_ = target_->currentHealth;
    if (commitTime > 0) {
        // A commitment that lands blows presses on.
        if (enemyHurt) commitTime = tune.commitSeconds;
        commitTime -= dt;
        holdOffTime = 0;
        return;
    }
    // The stand-off has to last without interruption; one change of health or a score of zero or
    // more starts the count again.
    if (hurt || stickScore >= 0) {
        holdOffTime = 0;
        return;
    }
    holdOffTime += dt;
    if (holdOffTime >= BotTuning::ByDifficulty(tune.patience, diffculty)) {
        holdOffTime = 0;
        commitTime = tune.commitSeconds;
    }
}

// --- every physics step -------------------------------------------------------------------

bool StickmanAI::CheckToAttack() {
    // Returns true only when an attack was really issued, which the burst logic in FixedUpdate
    // relies on. The caller must have checked that both torsos exist.
    Stickman* s = stickman.get();
    float d = Vector3::Distance(target_->torso->position(), s->torso->position());
    switch (ai::CheckToAttack(attackCooldownTime, Time::fixedDeltaTime(), d, weaponAttackRange)) {
        case ai::AttackStep::COOLING:
            return false;
        case ai::AttackStep::FIRE: {
            // Time spent ready and in range adds up towards the reaction time. With steps of 0.02
            // and a reaction of 0.1 that takes about five steps.
            inRangeTime += Time::fixedDeltaTime();
            if (inRangeTime < BotTuning::ByDifficulty(BotTuning::Shared().reaction, diffculty)) {
                attackCooldownTime = 0;  // still reacting: ready again next step
                return false;
            }
            if (!AimSettled()) {
                attackCooldownTime = 0;  // not fired: ready again next step
                return false;
            }
            // Aims from the grip, or the torso without one, at the enemy's hip, or its torso. The
            // random lift of up to 5 units either way varies the blows.
            Vector3 grip = s->Holder && s->Holder->holdTransform ? s->Holder->holdTransform->position()
                                                                 : s->torso->position();
            Vector3 aimAt = target_->hip ? target_->hip->position() : target_->torso->position();
            movement->Attack(aimAt - grip + Vector3::up() * Random::Range(-5.0f, 5.0f));
            attackCooldownTime = attackRate;
            // The hesitation comes on top of the weapon's own delay and applies to armed bots
            // only.
            if (HeldWeapon()) attackCooldownTime += BotTuning::ByDifficulty(BotTuning::Shared().armedHesitation, diffculty);
            return true;
        }
        case ai::AttackStep::OUT_OF_RANGE:
            // Leaving the range clears the reaction time, so an enemy who steps back in has to be
            // reacted to afresh.
            inRangeTime = 0;
            movement->StopAttack();
            return false;
    }
    return false;
}

// A ranged weapon points along its -y axis; harder bots fire only once it points near the enemy.
bool StickmanAI::AimSettled() const {
    Weapon* w = HeldWeapon();
    // Fists and melee weapons need no aim and count as settled, and so does a missing target.
    if (!w || w->type != WEAPON_TYPE::RANGED || !target_ || !target_->torso) return true;
    float tolerance = BotTuning::ByDifficulty(BotTuning::Shared().aimTolerance, diffculty);
    return rangedaim::PointsAlong(*w, target_->torso->position() - w->transform()->position(), tolerance);
}

void StickmanAI::FixedUpdate() {
    Stickman* s = stickman.get();
    if (!s || !movement || !target_ || !target_->torso || !s->torso || !s->isAlive()) return;
    // No blows or shots wasted on a corpse: the next decision finds another enemy.
    if (!target_->isAlive()) {
        // Ends an attack still running from before the enemy died.
        movement->StopAttack();
        return;
    }
    Weapon* w = HeldWeapon();
    if (!w || w->type == WEAPON_TYPE::MEELE) {
        // No burst here: bare hands and melee weapons try on every step, and the cooldown alone
        // spaces the blows.
        CheckToAttack();
        return;
    }
    // Holder needs no check here, because HeldWeapon found a weapon through it.
    Vector3 hand = s->Holder->transform()->position();
    Vector3 toEnemy = target_->torso->position() - hand;
    // Harder bots aim a flame stream low, at the legs, where it catches (flameAimLift).
    if (w->gType == GUN_TYPE::FLAME)
        toEnemy.y += toEnemy.magnitude() * BotTuning::ByDifficulty(BotTuning::Shared().flameAimLift, diffculty);
    // The spread shifts the aim point up or down and is drawn anew on each step: a factor of 0.3
    // gives at most 3 units either way.
    float u = Random::Range(-10.0f, 10.0f) * BotTuning::ByDifficulty(BotTuning::Shared().aimSpread, diffculty);
    movement->aim({toEnemy.x, toEnemy.y + u});
    // The burst works on a local object, so its two counters are loaded from the fields here and
    // written back after the step, or the burst would start over each time.
    ai::Burst burst{burstCooldown, burstCount};
    burst.Step(Time::fixedDeltaTime(), burstDelay, [] { return Random::Range(2, 5); }, [this] { return CheckToAttack(); });
    burstCooldown = burst.burstCooldown;
    burstCount = burst.burstCount;
}

// --- dodging --------------------------------------------------------------------------------

void StickmanAI::OnTargetAttack(Stickman* target, Vector3 attackVector) {
    Stickman* s = stickman.get();
    // The enemy's event can arrive while this brain is disabled or its fighter dead, so everything
    // is checked here and not left to Update.
    if (!isActiveAndEnabled() || !s || !movement || !s->isAlive() || !target || !target->torso || !s->torso) return;
    float dx = s->torso->position().x - target->torso->position().x;
    float distance = Vector3::Distance(s->torso->position(), target->torso->position());
    // The product is non-negative when the attack heads for the bot's side: an attack of -1
    // against a bot at dx -4 gives 4. A purely vertical attack gives 0 and counts as towards.
    bool toward = attackVector.x * dx >= 0;
    // The wall and hole probes run only for an attack coming towards the bot from at least 4 units
    // away.
    bool blocked = toward && distance >= 4 &&
                   (s->CheckWallAhead(Mathf::Sign(dx), 2.5f) || s->CheckHoleAll(Mathf::Sign(dx), 10, 2.5f));
    switch (ai::ChooseDodge(attackVector.x, dx, distance, blocked)) {
        case ai::Dodge::NONE:
            break;
        case ai::Dodge::JUMP:
            movement->Jump();
            break;
        case ai::Dodge::STEP_AWAY:
            movement->Move(Mathf::Sign(dx));
            break;
        case ai::Dodge::FORCED_TOWARD:
            unusualMove = 1;
            uMove = -dx;
            break;
    }
    // Harder bots also read the shot and hop over it.
    if (toward && Random::Range(0.0f, 1.0f) < BotTuning::ByDifficulty(BotTuning::Shared().readStrike, diffculty))
        movement->Jump();
}

}  // namespace fighters
