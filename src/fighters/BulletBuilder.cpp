/*
 * Turns projectile and effect definitions into live game objects. Each object is created inactive,
 * given its body, collider, look and particles, and switched on at the end, so its components
 * start with their fields already filled. Build adds a Bullet component and turns the names in the
 * definition into pointers from WeaponLibrary, while BuildEffect makes a plain object that nothing
 * here removes. The collision rules between layers are global state, set up again at the start of
 * each Build.
 */
#include "fighters/BulletBuilder.h"

#include "data/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "fighters/Bullet.h"
#include "fighters/BulletDef.h"
#include "fighters/EffectCue.h"
#include "fighters/FighterLayers.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanPart.h"
#include "fighters/WeaponLibrary.h"

namespace fighters {
using namespace engine;

namespace {
// Adds an AudioSource only once there is something to hear: an empty name, no config, a sound
// setting of 0 or an unknown clip leaves the object untouched.
void PlaySound(GameObject* obj, const std::string& name) {
    if (name.empty()) return;
    auto* config = data::GameConfig::instance();
    if (!config || config->Sound() <= 0) return;
    auto clip = AudioSource::FindClip(name);
    if (!clip) return;
    auto* source = obj->AddComponent<AudioSource>();
    source->PlayOneShot(clip, config->Sound());
}

// The look goes on a child that copies obj's layer, so the layer must be set before this call.
// Particles draw one order below the look.
void AddLookAndParticles(GameObject* obj, const std::vector<LookPiece>& look, const ParticleBurst& particles,
                         int order) {
    if (!look.empty()) {
        auto* picture = GameObject::Create("look", obj->transform());
        picture->layer = obj->layer;
        BuildLook(picture->transform(), look, order);
    }
    if (particles.count > 0 || particles.rate > 0) {
        // A rate makes a trail that starts with the object, its burst left to burstOnPlay. Without
        // one the burst is emitted here: count 12 and rate 0 gives 12 particles at once.
        ParticleSystem* ps = AddParticles(obj, particles, order - 1);
        if (particles.rate > 0) ps->playOnAwake = true;
        ps->burstOnPlay = particles.count;
        if (particles.rate <= 0) ps->Emit(particles.count);
    }
}
}  // namespace

// Names the layers before looking them up. Each pair is switched off only if it still collides, so
// repeated calls change nothing more.
void BulletBuilder::SetupLayers() {
    DefineFighterLayers();
    int bullet = Layers::NameToLayer("Bullet");
    int weapon = Layers::NameToLayer("Weapon");
    if (bullet < 0 || weapon < 0) return;
    if (!Physics::GetIgnoreLayerCollision(bullet, bullet)) Physics::IgnoreLayerCollision(bullet, bullet, true);
    if (!Physics::GetIgnoreLayerCollision(bullet, weapon)) Physics::IgnoreLayerCollision(bullet, weapon, true);
}

Bullet* BulletBuilder::Build(const BulletDef& def, Vector3 position, float rotation, Stickman* shooter,
                             Transform* parent, bool active) {
    SetupLayers();
    const WeaponLibrary& lib = WeaponLibrary::instance();
    GameObject* obj = GameObject::CreateInactive("Bullet " + def.name, parent);
    obj->layer = Layers::NameToLayer("Bullet");
    Transform* t = obj->transform();
    if (parent) {
        t->localPosition = position;
        t->localRotation = rotation;
    } else {
        t->SetPosition(position);
        t->SetRotation(rotation);
    }

    auto* body = obj->AddComponent<Rigidbody>();
    body->SetMass(def.mass);
    body->SetUseGravity(false);
    body->SetFreezeRotation(true);
    body->SetKinematic(def.kinematic);
    // Fast solid shots need continuous detection to avoid skipping thin limbs: at speed 50, a step
    // of 0.02 s would cover a whole unit.
    if (!def.trigger) body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    Collider* collider = AddCollider(obj, def.collider, def.trigger);

    if (def.hasDirection) {
        auto* ahead = GameObject::Create("direction", t);
        ahead->transform()->localPosition = {def.directionPoint.x, def.directionPoint.y, 0};
    }
    AddLookAndParticles(obj, def.look, def.particles, kBulletOrder);

    auto* b = obj->AddComponent<Bullet>();
    b->type = def.type;
    b->rBody = body;
    if (def.hasDirection) b->direction = t->Find("direction");
    b->bulletSpeed = def.bulletSpeed;
    b->shooter = shooter;
    b->damage = def.damage;
    b->aliveTime = def.aliveTime;
    b->rotateSpeed = def.rotateSpeed;
    b->maxLife = def.maxLife;
    // An empty name means none. The Bullet keeps plain pointers, so the definitions must outlive
    // it.
    b->explode = def.explode.empty() ? nullptr : lib.Bullet(def.explode);
    b->noEffect = def.noEffect.empty() ? nullptr : lib.Effect(def.noEffect);
    b->freezeEffect = def.freezeEffect;
    b->blastSpeed = def.blastSpeed;
    b->freezeObject = def.freezeObject.empty() ? nullptr : lib.Effect(def.freezeObject);

    // Done before activation, so a shot that starts inside the shooter's arm never collides with
    // it. Triggers are left out here.
    if (shooter && !def.trigger)
        for (auto& limb : shooter->listStickmanPart)
            if (limb && limb->PartCollider()) Physics::IgnoreCollision(collider, limb->PartCollider(), true);
    if (active) {
        obj->SetActive(true);
        PlaySound(obj, def.sound);
        // Uses the transform's world pose, since the position and rotation arguments are local
        // when there is a parent.
        EffectCue::Show(def.madeEffect, t->position(), t->rotation());
    }
    return b;
}

GameObject* BulletBuilder::BuildEffect(const EffectDef& def, Vector3 position, float rotation) {
    GameObject* obj = GameObject::CreateInactive("Effect " + def.name);
    obj->transform()->SetPosition(position);
    obj->transform()->SetRotation(rotation);
    // Only an effect with a body gets a layer, a mass and a solid collider; the others are purely
    // visual.
    if (def.hasBody) {
        obj->layer = Layers::NameToLayer("Default");
        auto* body = obj->AddComponent<Rigidbody>();
        body->SetMass(def.mass);
        AddCollider(obj, def.collider, false);
    }
    AddLookAndParticles(obj, def.look, def.particles, kEffectOrder);
    obj->SetActive(true);
    PlaySound(obj, def.sound);
    return obj;
}

}  // namespace fighters
