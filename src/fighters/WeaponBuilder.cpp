/*
 * Turns a weapon definition into a live game object and can put one into a fighter's hand. Build
 * makes the root inactive, hangs the body, colliders and child objects on it, copies the
 * definition's values into the Weapon component and switches the object on as its last step. The
 * other entry points pick a definition from WeaponLibrary and pass it to Build. Child order
 * matters, because the picture and the glow are known by their index.
 */
#include "fighters/WeaponBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "fighters/Bullet.h"
#include "fighters/BulletBuilder.h"
#include "fighters/FighterLayers.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanHolder.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponLibrary.h"

namespace fighters {
using namespace engine;

// The plain values are copied out of def, but bulletPrefab points into the library's bullet map. A
// weapon built here therefore relies on the library not being reloaded while it is in use.
Weapon* WeaponBuilder::Build(const WeaponDef& def, Vector3 position, float rotation) {
    DefineFighterLayers();
    BulletBuilder::SetupLayers();
    const WeaponLibrary& lib = WeaponLibrary::instance();
    GameObject* obj = GameObject::CreateInactive(def.name);
    obj->tag = "Weapon";
    obj->layer = Layers::NameToLayer("Weapon");
    Transform* t = obj->transform();
    t->SetPosition(position);
    t->SetRotation(rotation);

    auto* body = obj->AddComponent<Rigidbody>();
    body->SetMass(def.mass);
    body->SetAngularDrag(0.5f);
    // The colliders are solid, not triggers, and sit on the root beside the body, so the weapon
    // can collide with the ground and with fighters.
    for (const ColliderShape& c : def.colliders) AddCollider(obj, c, false);

    // Child 0: the picture.
    auto* picture = GameObject::Create("picture", t);
    // The picture has to be created before the glow, and both before the muzzle, or the child
    // indices 0 and 1 would name the wrong objects. The layer is set before BuildLook, which
    // copies it to the pieces.
    picture->layer = obj->layer;
    BuildLook(picture->transform(), def.look, kWeaponOrder);

    // Child 1: the glow of a free weapon.
    auto* glow = GameObject::Create("sang", t);
    glow->layer = obj->layer;
    auto* halo = glow->AddComponent<ShapeRenderer>();
    halo->shape = ShapeRenderer::Shape::Circle;
    halo->radius = def.glowRadius;
    halo->color = def.glowColor;
    halo->sortingOrder = kWeaponOrder - 2;
    // The glow is placed from the first look piece: a piece at y = -1 puts it at y = -1.4. The
    // library refuses weapons without a look, so the empty case matters for definitions made
    // elsewhere.
    Vector2 middle = def.look.empty() ? Vector2{} : def.look.front().pos;
    glow->transform()->localPosition = {0, middle.y - 0.4f, 0};

    auto* muzzle = GameObject::Create("muzzle", t);
    muzzle->layer = obj->layer;
    muzzle->transform()->localPosition = {def.muzzle.x, def.muzzle.y, 0};

    auto* w = obj->AddComponent<Weapon>();
    w->id = def.id;
    w->weaponName = def.name;
    w->type = def.type;
    w->rigidBody = body;
    w->maxRounds = def.maxRounds;
    w->attackDelay = def.attackDelay;
    w->recoilForce = def.recoilForce;
    w->muzzleTransform = muzzle->transform();
    w->damage = def.damage;
    w->gType = def.gType;
    w->preferedRange = def.preferedRange;

    if (def.flash.count > 0) {
        // The flash's particles leave along the barrel.
        auto* flash = GameObject::Create("flash", muzzle->transform());
        flash->transform()->localRotation = 180;
        w->particle = AddParticles(flash, def.flash, kBulletOrder + 1);
        w->flashCount = def.flash.count;
    }
    // A laser's beam is built now and stays attached to the muzzle, while other guns keep just the
    // definition to fire from. If the name is unknown the field stays null.
    if (def.type == WEAPON_TYPE::RANGED) {
        if (def.gType == GUN_TYPE::LASER) {
            if (const BulletDef* beam = lib.Bullet(def.beam))
                w->bulletAttach = BulletBuilder::Build(*beam, Vector3::zero(), 0, nullptr, muzzle->transform(), false);
        } else {
            w->bulletPrefab = lib.Bullet(def.bullet);
        }
    }
    if (def.aimLaser) {
        auto* aim = GameObject::Create("laser", muzzle->transform());
        auto* line = aim->AddComponent<LineRenderer>();
        // The line reaches 24 units along -y, the direction in which a weapon points.
        line->positions = {Vector3{0, 0, 0}, Vector3{0, -24, 0}};
        line->width = 0.05f;
        line->color = def.aimLaserColor;
        line->sortingOrder = kWeaponOrder - 1;
        w->laser = aim;
    }
    if (!def.sound.empty()) {
        obj->AddComponent<AudioSource>();
        w->AttackClip = AudioSource::FindClip(def.sound);
    }
    obj->SetActive(true);
    return w;
}

Weapon* WeaponBuilder::BuildById(int id, Vector3 position) {
    const WeaponDef* def = WeaponLibrary::instance().Weapon(id);
    return def ? Build(*def, position) : nullptr;
}

Weapon* WeaponBuilder::BuildNamed(std::string_view name, Vector3 position) {
    const WeaponDef* def = WeaponLibrary::instance().WeaponNamed(name);
    return def ? Build(*def, position) : nullptr;
}

Weapon* WeaponBuilder::GiveRandomWeapon(Stickman* s) {
    if (!s || !s->isAlive() || !s->Holder) return nullptr;
    const auto& pool = WeaponLibrary::instance().pool();
    if (pool.empty()) return nullptr;
    // This is an index into the pool, not a weapon id; with 13 entries it must lie between 0 and
    // 12. Signature weapons are kept in another list and are not drawn here.
    const WeaponDef& def = pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))];
    Weapon* w = Build(def, Vector3::zero());
    s->Holder->PickUpWeapon(w, true);
    return w;
}

}  // namespace fighters
