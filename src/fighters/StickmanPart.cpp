/*
 * Handles unarmed blows between fighters limb by limb, with the colour flash and sparks they
 * leave. A contact counts only while this limb has onAttackState set; the striking limb then
 * applies the damage and has the struck limb push its fighter back through StickmanMovement.
 * Weapons come in by DirectHit instead, which does damage, sparks and push in one call. A limb
 * that stays pressed against a fighter or weapon stops colliding with it for a moment.
 */
#include "fighters/StickmanPart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "fighters/ImpactTuning.h"
#include "fighters/LimbMath.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanSprite.h"
#include "gameplay/GameParticlesManager.h"
#include "gameplay/SupplyBox.h"

namespace fighters {
using namespace engine;

namespace {
// Sparks sized by the damage, so heavy blows read as heavy.
void ShowHitParticle(Vector3 position, float rotate, Color color, int damage) {
    if (auto* pm = gameplay::GameParticlesManager::instance.get())
        pm->ShowHitParticle(position, rotate, color, gameplay::GameParticlesManager::HitStrength(damage));
}
}  // namespace

void StickmanPart::Awake() {
    if (!partCollider) partCollider = gameObject()->GetComponent<Collider>();
    if (!rBody) rBody = gameObject()->GetComponent<Rigidbody>();
}

void StickmanPart::PaintSprites(Color c) {
    for (auto& s : sprRend)
        if (s) s->SetTint(c);
}

void StickmanPart::SetColor(Color c) {
    // The first colour given becomes the resting colour that a hit flash fades back to; later
    // calls only repaint.
    if (isColorStart) {
        startColor = c;
        isColorStart = false;
    }
    PaintSprites(c);
}

void StickmanPart::ShowHit(int damage) {
    if (!stickman) return;
    // Harder hits flash longer and hotter, so a heavy blow reads on the limb it struck.
    const ImpactTuning::LimbFlash& flash = ImpactTuning::Shared().limbFlash;
    flashColor = Color::Lerp(stickman->hitColor, Color::white(), flash.Whiten(damage));
    // At least one frame, because Update divides by flashFrames.
    flashFrames = std::max(1.0f, flash.Frames(damage));
    tLerping = flashFrames;
    PaintSprites(flashColor);
}

void StickmanPart::Update() {
    if (tLerping <= 0 || !stickman) return;
    // Counted in frames rather than seconds, so a hit-stop holds the flash at its brightest.
    tLerping = std::max(0.0f, tLerping - 1);
    // With flashFrames at 4 the weights run 0.75, 0.5, 0.25, 0, so the last step lands exactly on
    // startColor.
    PaintSprites(Color::Lerp(startColor, flashColor, tLerping / flashFrames));
}

void StickmanPart::DirectHit(Vector3 position, Vector3 direction, int damage, Stickman* attacker) {
    // delayHit belongs to the fighter, not the limb, so while it is set a hit is dropped whichever
    // limb it lands on.
    if (!stickman || stickman->delayHit || !stickman->isAlive()) return;
    stickman->TakeDamage(attacker, damage, this);
    ShowHitParticle(position, SignedAngle(direction), stickman->startColor, damage);
    PushBack(position, direction);
}

void StickmanPart::PushBack(Vector3 position, Vector3 direction) {
    if (stickman && stickman->movement && rBody) stickman->movement->stickHitPushBack(position, direction, rBody.get());
}

void StickmanPart::DelayMoreHit() {
    if (!stickman) return;
    stickman->delayHit = true;
    // The timer keeps its own Ref and tests it, since the fighter may be gone when the 0.12
    // seconds are up.
    Ref<Stickman> victim = stickman;
    Invoke("allowGetHit", 0.12f, [victim] {
        if (victim) victim->delayHit = false;
    });
}

void StickmanPart::DestroyFixedJoint(FixedJoint* fj, float time) {
    if (fj) Destroy(fj, time);
}

void StickmanPart::OnCollisionEnter(const Collision& collision) {
    if (!onAttackState || !collision.gameObject) return;
    GameObject* other = collision.gameObject;
    if (!other->CompareTag("Stickman")) {
        if (auto* box = other->GetComponent<gameplay::SupplyBox>()) box->TakeDamage(stickman.get());
        return;
    }
    StickmanPart* victimPart = other->GetComponent<StickmanPart>();
    if (!victimPart || !stickman) return;
    Stickman* attacker = stickman.get();
    Stickman* victim = victimPart->stickman.get();
    if (!victim || !attacker->FightingStance()) return;
    if (!attacker->isAlive() || !victim->isAlive()) return;
    if (attacker->allyFlag == victim->allyFlag) return;
    StickmanMovement* vm = victim->movement.get();
    StickmanMovement* am = attacker->movement.get();
    // Sides 1 and -1 multiply to -1, so a block stops the blow, push included, only when the two
    // face opposite ways. Both facing right gives 1 and the blow goes through.
    if (vm && am && vm->blocking && vm->lookSide() * am->lookSide() < 0) return;

    Vector3 point = collision.contactCount > 0 ? collision.GetContact(0).point : victimPart->transform()->position();
    Vector3 direction = Vector3(victimPart->transform()->position().x - transform()->position().x, 0, 0).normalized();
    direction.y = -0.5f;

    if (canHit && victimPart->canGetHit) {
        // The cast drops the fraction: a multiplier of 1.5 on 15 damage gives 22. The multiplier
        // is spent on this one hit and goes back to 1 below.
        int damage = static_cast<int>(attacker->hitMultiplier * static_cast<float>(attacker->unarmedAttackDamage));
        victim->TakeDamage(attacker, damage, victimPart);
        attacker->hitMultiplier = 1;
        if (attacker->x2Effect) attacker->x2Effect->SetActive(false);
        if (attacker->x2Effect1) attacker->x2Effect1->SetActive(false);
        victimPart->DelayMoreHit();
        Vector3 dir = am ? am->lastAttackDir : Vector3::right();
        ShowHitParticle(point + dir.normalized() * 1.5f, SignedAngle(dir), victim->startColor, damage);
    }
    // Outside the damage test, so a limb that cannot be hurt is still shoved.
    victimPart->PushBack(point, direction);
}

void StickmanPart::OnCollisionStay(const Collision& collision) {
    Rigidbody* body = collision.rigidbody;
    Collider* own = partCollider.get();
    if (!body || !own || !collision.collider) return;
    GameObject* go = body->gameObject();
    if (!go->CompareTag("Stickman") && !go->CompareTag("Weapon")) return;
    // A pair already ignored is left alone: no second timer starts for it, and an ignore set
    // elsewhere is not ended after half a second.
    if (Physics::GetIgnoreCollision(own, collision.collider)) return;
    Physics::IgnoreCollision(own, collision.collider, true);
    StartCoroutine(PassThrough(Ref<Collider>(collision.collider)));
}

Routine StickmanPart::PassThrough(Ref<Collider> other) {
    co_await WaitForSeconds(0.5f);
    // Either collider may have been destroyed during the wait.
    if (other && partCollider) Physics::IgnoreCollision(partCollider.get(), other.get(), false);
}

}  // namespace fighters
