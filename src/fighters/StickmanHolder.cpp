/*
 * Moves a weapon in and out of the hand and tells the rest of the game: listeners through two
 * events and, when the owner is not a bot, the HUD. CurrentWeapon is the shared state: a different
 * weapon is refused until a throw or a destroy has emptied the hand, and both of those also reset
 * the aim.
 */
#include "fighters/StickmanHolder.h"

#include "data/DailyMission.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "fighters/AimTarget.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/Weapon.h"
#include "gameplay/GameplayController.h"
#include "screens/IngameUIController.h"

namespace fighters {
using namespace engine;

namespace {
Stickman* OwnerOf(const Ref<StickmanPart>& part) { return part ? part->stickman.get() : nullptr; }

screens::IngameUIController* Hud() {
    auto* gc = gameplay::GameplayController::instance.get();
    return gc ? gc->ingameUI.get() : nullptr;
}

void ClearAim(Stickman* s) {
    if (s && s->movement && s->movement->aimer) s->movement->aimer->reset();
}
}  // namespace

void StickmanHolder::PickUpWeapon(Weapon* w, bool /*forceFromBooster*/) {
    if (!w) return;
    if (CurrentWeapon && CurrentWeapon.get() != w) return;
    Stickman* s = OwnerOf(part);
    CurrentWeapon = w;
    w->Joint(this);
    OnPickupWeapon.Invoke(w);
    if (s && !s->isBot) {
        if (auto* hud = Hud()) hud->OnPickUpWeapon(w);
        if (auto* gd = data::GameData::instance()) gd->AddDailyMission(data::DAILY_MISSION::PICKUP_WEAPON, 1);
    }
    if (s) {
        if (s->claw1) s->claw1->SetActive(false);
        if (s->claw2) s->claw2->SetActive(false);
    }
}

void StickmanHolder::ThrowWeapon() {
    Stickman* s = OwnerOf(part);
    bool player = s && !s->isBot;
    // An empty hand still refreshes the HUD, but raises no event and leaves the aim alone.
    if (!CurrentWeapon) {
        if (player)
            if (auto* hud = Hud()) hud->OnDropWeapon();
        return;
    }
    Weapon* w = CurrentWeapon.get();
    // Let go first, so the kick and spin act on a loose weapon instead of dragging the hand along.
    w->DisJoint();
    if (w->rigidBody) {
        w->rigidBody->AddForce(Vector3::up() * 25, ForceMode::Impulse);
        float sign = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        w->rigidBody->AddTorque(1000 * sign, ForceMode::Acceleration);
    }
    CurrentWeapon = nullptr;
    if (player)
        if (auto* hud = Hud()) hud->OnDropWeapon();
    ClearAim(s);
    OnDropWeapon.Invoke();
    if (s && s->heroID == 6) {
        if (s->claw1) s->claw1->SetActive(true);
        if (s->claw2) s->claw2->SetActive(true);
    }
}

// Works with an empty hand too: the event is raised anyway, so listeners can get a drop without a
// pick-up before it.
void StickmanHolder::DestroyWeapon() {
    if (CurrentWeapon) Destroy(CurrentWeapon->gameObject());
    CurrentWeapon = nullptr;
    ClearAim(OwnerOf(part));
    OnDropWeapon.Invoke();
}

}  // namespace fighters
