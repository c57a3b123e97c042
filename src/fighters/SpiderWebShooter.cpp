/*
 * Fires one projectile for the owning Stickman when its special attack has recharged. Start fills
 * in what was not set: owner, projectile template and sound source. Shoot then checks the owner's
 * charge, spends it, plays the sounds and launches the bullet; the owner's FixedUpdate refills the
 * charge.
 */
#include "fighters/SpiderWebShooter.h"

#include "data/GameConfig.h"
#include "engine/core/GameObject.h"
#include "fighters/Bullet.h"
#include "fighters/BulletBuilder.h"
#include "fighters/Stickman.h"
#include "fighters/WeaponLibrary.h"

namespace fighters {
using namespace engine;

const BulletDef* SpiderWebShooter::DefaultShotFor(int heroID) {
    return WeaponLibrary::instance().Bullet(heroID == 3 ? "repulsor" : "web");
}

void SpiderWebShooter::Start() {
    if (!stickman) stickman = gameObject()->GetComponentInParent<Stickman>();
    // The hand blasters are the "ironman" shooters; the others shoot webs.
    bool blaster = gameObject()->name.find("ironman") != std::string::npos;
    if (!bulletPrefab) bulletPrefab = DefaultShotFor(blaster ? 3 : 1);
    if (!auS) auS = gameObject()->GetComponent<AudioSource>();
    if (!auS) {
        // Without an authored source the shooter gets one with its hero's sound.
        auS = gameObject()->AddComponent<AudioSource>();
        auS->clip = AudioSource::FindClip(blaster ? "repulsor" : "web");
    }
}

Bullet* SpiderWebShooter::Shoot() {
    Stickman* s = stickman.get();
    if (!s) return nullptr;
    // The delay counts up: with specialAttackTime 3, a call at 2.9 is refused and one at 3 fires.
    if (s->DelayShoot() < s->specialAttackTime) return nullptr;
    // Spending the charge also empties the skill bars, since SetDelayShoot redraws them.
    s->SetDelayShoot(0);
    if (!s->isAlive()) {
        // A dead owner also ends any pending or repeating Shoot call.
        CancelInvoke("Shoot");
        return nullptr;
    }
    auto* config = data::GameConfig::instance();
    if (auS && config && config->Sound() > 0) {
        auS->volume = config->Sound();
        auS->Play();
    }
    s->PlaySpiderAttackSound();
    // Covers a shot without a set template, choosing by the owner's heroID instead of the object's
    // name as Start does.
    const BulletDef* def = bulletPrefab ? bulletPrefab : DefaultShotFor(s->heroID);
    if (!def) return nullptr;
    Vector3 from = endPos ? endPos->position() : transform()->position();
    Bullet* b = BulletBuilder::Build(*def, from, transform()->rotation(), s);
    if (!b) return nullptr;
    b->shooter = s;
    b->SetVelocity();
    return b;
}

}  // namespace fighters
