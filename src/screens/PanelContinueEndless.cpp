/*
 * Holds an endless run at the moment of defeat and settles it in one of two ways. ShowPanel
 * freezes the roster, stops the game clock and notes the opening time, from which FixedUpdate
 * counts down. Running out goes through ForceHide, which thaws the roster and lands a finishing
 * hit; a continue bought with coins or a video goes through Respawn, which heals the fighter. Both
 * meet in HidePanel, and makesureshowing tells the countdown and the purchase paths whether the
 * offer is still open.
 */
#include "screens/PanelContinueEndless.h"

#include <cstdio>

#include "data/GameData.h"
#include "engine/core/Time.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "gameplay/GameplayController.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
using gameplay::GameplayController;

namespace {
constexpr int kFinishingDamage = 999;
}

void PanelContinueEndless::Start() {
    if (lbPrice) lbPrice->text = "[b]" + std::to_string(RespawnPrice);
    if (auto* gc = GameplayController::instance.get())
        gc->OnContinueOffer.Add([this](fighters::Stickman* fighter) { ShowPanel(fighter); }, this);
}

void PanelContinueEndless::FreezeRoster(bool freeze) {
    auto* gc = GameplayController::instance.get();
    if (!gc) return;
    for (auto& p : gc->players) {
        if (!p || !p->movement) continue;
        if (freeze) p->movement->Freeze();
        else p->movement->DeFreeze();
    }
}

void PanelContinueEndless::ShowPanel(fighters::Stickman* fighter) {
    watchingVideo = false;
    makesureshowing = true;
    if (panel) panel->SetActive(true);
    openTime = Time::time();
    s = fighter;
    FreezeRoster(true);
    if (auto* gc = GameplayController::instance.get()) {
        gc->CancelInvoke("CountGameTime");
        // A countdown under way stops with the clock, its number off the panel; the respawn
        // counts down afresh.
        gc->CancelInvoke("Count");
        if (gc->lbTimeCount) gc->lbTimeCount->gameObject()->SetActive(false);
    }
    if (lbTime) lbTime->text = "00:" + std::to_string(static_cast<int>(totalTime));
}

void PanelContinueEndless::FixedUpdate() {
    if (!makesureshowing || watchingVideo) return;
    // The cast drops the fraction: with totalTime 10, the label reads 00:06 at 3.5 s after
    // opening, and the offer closes as soon as less than one whole second is left.
    int remaining = static_cast<int>(totalTime - (Time::time() - openTime));
    if (remaining <= 0) {
        ForceHide();
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "00:%02d", remaining);
    if (lbTime) lbTime->text = text;
}

void PanelContinueEndless::ForceHide() {
    FreezeRoster(false);
    if (fighters::Stickman* fighter = s.get()) {
        // The hit is given the fighter's first part, or null when the list is empty.
        fighters::StickmanPart* first =
            fighter->listStickmanPart.empty() ? nullptr : fighter->listStickmanPart.front().get();
        fighter->TakeDamage(nullptr, kFinishingDamage, first);
    }
    HidePanel(false);
    if (lbTime) lbTime->text = "00:00";
}

// count is true on the respawn path and adds a StartCount; the game clock restarts either way,
// matching its cancel in ShowPanel.
void PanelContinueEndless::HidePanel(bool count) {
    makesureshowing = false;
    if (panel) panel->SetActive(false);
    if (auto* gc = GameplayController::instance.get()) {
        if (count) gc->StartCount();
        gc->StartGameTime();
    }
}

void PanelContinueEndless::Respawn() {
    if (fighters::Stickman* fighter = s.get()) fighter->Heal();
    HidePanel(true);
}

void PanelContinueEndless::RespawnWithCoin() {
    auto* gd = data::GameData::instance();
    // Closing the offer clears makesureshowing, so a second press cannot spend coins again.
    if (!makesureshowing || !gd || !gd->CanAfford(RespawnPrice)) return;
    if (gd->TrySpend(RespawnPrice, "a continue") != data::GameData::Spend::Done) return;
    Respawn();
}

void PanelContinueEndless::RespawnWithVideo() {
    auto* bridge = services::BridgeController::instance();
    if (!makesureshowing || !bridge) return;
    Ref<PanelContinueEndless> self = this;
    bridge->ShowRewardedAd([self] {
        // By the time the ad reports back the panel may be gone or the offer closed, so both are
        // tested again before healing.
        if (!self || !self->makesureshowing) return;
        self->watchingVideo = true;
        self->Respawn();
    });
}

}  // namespace screens
