#pragma once
// A weapon lying in the arena or held in a fighter's hand. Free, it is a loose body that a
// fighter picks up by touching it; held, it hangs from the hand on a springy hinge. A melee
// weapon hurts by contact while its holder strikes; a ranged one fires projectiles or a beam,
// uses up its shots and is destroyed by the holder's movement when they are gone.
//
// Children by convention: child 0 is the picture (mirrored to follow the aim), child 1 the
// glow that marks a free weapon.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "fighters/WeaponTypes.h"

namespace fighters {

class Bullet;
class Stickman;
class StickmanHolder;
struct BulletDef;

class Weapon : public engine::Component {
public:
    int id = 0;
    WEAPON_TYPE type = WEAPON_TYPE::MEELE;
    engine::Ref<engine::Rigidbody> rigidBody;
    std::vector<engine::Ref<engine::Collider>> cols;
    engine::Ref<engine::HingeJoint> connectingJoint;
    int maxRounds = 15;
    float attackDelay = 0.25f;
    float recoilForce = 0;
    engine::Ref<engine::Transform> muzzleTransform;
    int currentNumRounds = 15;
    engine::Ref<StickmanHolder> holder;
    const BulletDef* bulletPrefab = nullptr;
    int damage = 0;
    GUN_TYPE gType = GUN_TYPE::NORMAL;
    engine::Ref<engine::Transform> scler;
    float preferedRange = 4;
    engine::Ref<Bullet> bulletAttach;
    engine::Ref<engine::AudioSource> AttackSource;
    engine::AudioSource::ClipPtr AttackClip;
    engine::Ref<Stickman> hitRegisterStickman;
    // The aiming line: shown only while held.
    engine::Ref<engine::GameObject> laser;
    engine::Ref<engine::GameObject> sang;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<Stickman> delayedPickStick;
    bool laserAttacking = false;
    float timeDelayZ = 0;
    float zScale = 20;

    std::string weaponName;  // the template it was built from
    int flashCount = 0;      // particles of one muzzle flash

    int WeaponRank() const { return static_cast<int>(type); }
    bool HasOwner() const { return static_cast<bool>(holder); }
    // The fighter whose hand holds it, or null.
    Stickman* HolderStickman() const;

    void Joint(StickmanHolder* h);
    void DisJoint();
    void Attack();
    void StopAttack();
    void PlayAttackSound();
    void CheckScaleSide();
    void ShowSang();
    void HideSang();

    // The melee contact rule on one touched object; true when it dealt a hit.
    bool MeleeHit(engine::GameObject* other);
    // The pick-up rule on one touched object; true when it was picked up.
    bool TouchPickUp(engine::GameObject* other);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // Draws in its holder's band (see Stickman::LiftDrawOrder); 0 when free.
    void SetDrawLift(int lift);
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // A free weapon that came to rest balanced on its tip or grip tips over and lies down.
    void Topple();
    int drawLift_ = 0;

    std::vector<engine::Collider*> RawCols() const;
    void Fire(float offset, float angle, bool launch);
    engine::Routine RepickDelay(engine::Ref<StickmanHolder> oldHand, engine::Ref<Stickman> oldHolder);
};

}  // namespace fighters
