#pragma once
// A fighter: the root of a ragdoll of limbs. Health, shield, damage buff, team, colours,
// costumes and death live here, and every kind of damage enters through TakeDamage.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

namespace engine {
class Collider;
class ShapeRenderer;
}  // namespace engine

namespace fighters {

class SpiderWebShooter;
class StickmanAI;
class StickmanGrabber;
class StickmanHolder;
class StickmanMovement;
class StickmanPart;
class StickmanSprite;

class Stickman : public engine::Component {
public:
    using ClipPtr = engine::AudioSource::ClipPtr;

    std::vector<engine::Ref<StickmanPart>> listStickmanPart;
    engine::Ref<StickmanMovement> movement;
    engine::Ref<StickmanHolder> Holder;
    engine::Ref<StickmanGrabber> Grabber;
    int currentHealth = 0;
    int maxHealth = 100;
    int unarmedAttackDamage = 10;
    int allyFlag = 0;
    engine::Ref<engine::Transform> torso, head, hip;
    std::vector<engine::Ref<engine::Transform>> groundedParts;
    engine::Ref<StickmanSprite> dai;
    engine::Ref<StickmanSprite> mau;
    int killCount = 0;
    bool boosted = false;
    bool demo = false;
    engine::Ref<engine::TweenPosition> rootTween, upperBodyTween;
    engine::Ref<engine::AudioSource> HitSource, StepSource, AttackSource;
    ClipPtr hitClip, deathClip, jumpClip, zombieScreamClip;
    engine::Ref<engine::GameObject> x2Effect, x2Effect1;
    engine::Ref<engine::GameObject> stickngu, stickthuoc, stickchamthan;
    engine::Color startColor = engine::Color::red();
    // Death by any cause throws the limbs outward with this impulse and bursts blood (template).
    float deathBurst = 0;
    engine::Color hitColor = engine::Color::red();
    bool delayHit = false;
    bool isBot = false;
    engine::Ref<StickmanAI> sAI;
    engine::Ref<engine::GameObject> claw1, claw2;
    engine::Color handColor = engine::Color::white();
    engine::Ref<SpiderWebShooter> spiderR, spiderL, ironmanR, ironmanL;
    float specialAttackTime = 1;
    float specialAttackDelay = 0;
    int heroID = -1;
    float screamDelay = 5;
    uint32_t groundLayerMask = 0;
    engine::Ref<engine::Transform> costumepack, costumehero;
    engine::Ref<engine::GameObject> shower;
    engine::Ref<engine::TweenPosition> tweener;
    int shieldUp = 0;
    engine::Ref<StickmanSprite> shieldSpr;
    float hitMultiplier = 1;
    ClipPtr WolverineClip, IronmanClip, SpiderClip;
    engine::Ref<engine::ShapeRenderer> hpStick, sprCurrentSkill;
    engine::Ref<engine::GameObject> hpStickParent;
    engine::Event<Stickman*, Stickman*> OnStickmanDie;      // victim, attacker
    engine::Event<Stickman*, engine::Vector3> OnStickmaAttack;  // attacker, attack vector
    // Every hit that lands on any fighter, for the hit-stop and the HUD to react to:
    // victim, attacker (null for falls and hazards), damage, whether it killed.
    static inline engine::Event<Stickman*, Stickman*, int, bool> OnAnyHit;

    // Derived values.
    bool isAlive() const { return currentHealth > 0; }
    bool isGrounded() const { return CheckGrounded(); }
    bool HasWeapon() const;
    bool Grabbing() const;
    bool FightingStance() const;
    int weaponRank() const;
    float DelayShoot() const { return specialAttackDelay; }
    void SetDelayShoot(float value);

    // Damage.
    void TakeDamage(Stickman* attacker, int damage, StickmanPart* p);
    void TakeFallDamage();

    // Boosters.
    void Heal();
    void Shield();
    void ShieldDown();
    void BuffHit();
    void WeaponPickup();

    void DisJointAll();
    // The player's fighter draws in a band of its own above the bots, so two bodies in a clinch
    // never interleave their limbs; its held weapon follows it.
    static constexpr int kPlayerDrawLift = 10;
    void LiftDrawOrder(int by);
    int drawLift() const { return drawLift_; }

    // Looks.
    void SetColor(engine::Color c, engine::Color hit);
    void SetColorSpecial(engine::Color body, engine::Color upArm, engine::Color downArm, engine::Color upLeg,
                         engine::Color downLeg, engine::Color headColor, engine::Color hit);
    void SetCostume(int costumeID);
    void SetCostumeHero(int costumeID);
    void ShowFirstHP(bool isAI);
    void ShowFirstSkill(bool isActive);
    void ShowCurrentSkill(float percent);
    void ShowPlayerHealth(float percent);
    void setHealthColor();
    void ShowPlayer();
    void HidePlayer() {}
    void SetChamThan();
    void HideChamThan();

    // Probes against groundLayerMask.
    bool CheckGrounded() const;
    bool CheckHoleAll(float side, float depth, float distance) const;
    bool CheckGroundUp(float distance) const;
    bool CheckGroundBetween(engine::Vector3 start, engine::Vector3 end) const;
    bool CheckWallAhead(float side, float range) const;
    int NearWallOffset() const;

    void InitIgnoreColliders();
    void SetIngnoreColliders(const std::vector<engine::Collider*>& cols, bool flag);
    void OnAttack(engine::Vector3 attackVector);

    // Sounds.
    void PlayHitSound();
    void PlayDeathSound();
    void PlayJumpSound();
    void PlayWolverineAttackSound();
    void PlayIronManAttackSound();
    void PlaySpiderAttackSound();

    // Every fighter awake, in the order they woke (active or not; check before use).
    static std::span<Stickman* const> All();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The punctuation of a hit that cost health: hit-stop, camera shake, and the death burst.
    void ImpactFeedback(Stickman* attacker, int damage, bool kill);
    void DeathBurst();
    int drawLift_ = 0;

    static void PlayOnce(const engine::Ref<engine::AudioSource>& source, const ClipPtr& clip);
    void ShowOwnHealth(float percent);
};

}  // namespace fighters
