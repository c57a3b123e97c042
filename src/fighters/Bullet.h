#pragma once
// Every projectile and damaging volume a weapon makes: shots, pellets, rockets and their
// explosions, flame drops, a laser's beam and the heroes' special shots. Solid projectiles hurt
// the first enemy limb they hit, once, and are gone; volumes hurt every limb that enters them
// except the shooter's own.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/WeaponTypes.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace fighters {

class Stickman;
class StickmanPart;
struct BulletDef;
struct EffectDef;

class Bullet : public engine::Component {
public:
    BULLET_TYPE type = BULLET_TYPE::NORMAL;
    engine::Ref<engine::Rigidbody> rBody;
    engine::Ref<engine::Transform> direction;  // a point ahead: the flight direction
    float bulletSpeed = 50;
    engine::Ref<Stickman> shooter;
    int damage = 0;
    bool onlyOneDamage = false;  // armed
    float aliveTime = 0;
    float rotateSpeed = 0;
    const BulletDef* explode = nullptr;
    const EffectDef* noEffect = nullptr;
    bool freezeEffect = false;
    // A blast throws every limb it reaches outward at this speed (units per second).
    float blastSpeed = 0;
    const EffectDef* freezeObject = nullptr;

    float maxLife = 0;  // removes a projectile that never meets anything

    void SetVelocity();
    void DisableCollider();

    // The contact rules, callable on one touched object.
    void SolidHit(engine::GameObject* other, engine::Vector3 point);
    void VolumeHit(engine::Collider* other);

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    static constexpr float kFreezeTime = 3;

private:
    engine::Vector3 FlightDirection() const;
    void FreezeVictim(StickmanPart* part, engine::Vector3 point);
    bool spent_ = false;    // a solid projectile handles one collision
    bool stopped_ = false;  // a flame that landed
};

}  // namespace fighters
