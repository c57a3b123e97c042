#include "gameplay/AutoPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAI.h"
#include "data/GameData.h"
#include "gameplay/GameplayController.h"
#include "input/InputController.h"
#include "screens/PanelContinueEndless.h"
#include "screens/ShopAllUI.h"

namespace gameplay {
using namespace engine;
using fighters::Stickman;

// Like a player, it heals when low and shields when an enemy is close and it is hurt.
void AutoPlay::UseBoosters(GameplayController& gc, Stickman& me) {
    if (!gc.c || gc.State() != GAMEPLAY_STATE::PLAYING || me.maxHealth <= 0) return;
    boosterIn_ -= Time::deltaTime();
    if (boosterIn_ > 0) return;
    auto* gd = data::GameData::instance();
    if (!gd) return;
    float health = static_cast<float>(me.currentHealth) / static_cast<float>(me.maxHealth);
    if (health < 0.3f && gd->HealBooster() > 0) {
        gc.c->Heal();
        boosterIn_ = 3;
    } else if (health < 0.6f && gd->ShieldBooster() > 0 && me.shieldUp == 0) {
        gc.c->Shield();
        boosterIn_ = 3;
    }
}

Stickman* AutoPlay::NearestEnemy(Stickman* me) const {
    auto* gc = GameplayController::instance.get();
    if (!gc || !me->torso) return nullptr;
    Stickman* best = nullptr;
    float bestDistance = 0;
    for (auto& p : gc->players) {
        if (!p || p.get() == me || !p->isAlive() || p->allyFlag == me->allyFlag || !p->torso) continue;
        float d = Vector3::Distance(p->torso->position(), me->torso->position());
        if (!best || d < bestDistance) {
            best = p.get();
            bestDistance = d;
        }
    }
    return best;
}

void AutoPlay::Update() {
    auto* gc = GameplayController::instance.get();
    Stickman* me = gc ? gc->controlStickman.get() : nullptr;
    // The brain steers alone: the controls would otherwise stand the fighter still every frame.
    if (gc && gc->c) gc->c->SetEnabled(!on);
    if (on && gc && gc->pcontinue && gc->pcontinue->makesureshowing && !gc->pcontinue->watchingVideo)
        gc->pcontinue->RespawnWithVideo();  // as a player would take the offered continue
    // A booster box opens the shop with the run held; a player closes it and fights on.
    if (on && gc && gc->State() == GAMEPLAY_STATE::PLAYING)
        if (screens::ShopAllUI* shop = screens::ShopAllUI::instance(); shop && shop->isOpen()) shop->HideShopAll();
    if (!on || !me || !me->isAlive()) {
        if (brain_ && !on) {
            Destroy(brain_.get());
            brain_ = nullptr;
        }
        return;
    }
    if (!brain_ || brain_->gameObject() != me->gameObject()) {
        // Not the fighter factory's way: the player stays the player (isBot clear, team 0).
        auto* brain = me->gameObject()->AddComponent<fighters::StickmanAI>();
        brain->head = me->head;
        brain->readyAttack = true;
        brain->diffculty = difficulty;
        brain->SetDifficulty(difficulty);
        brain_ = brain;
        keepRangeOwn_ = brain->keepRange;
        retargetIn_ = 0;
    }
    UseBoosters(*gc, *me);
    // A bot that feels outmatched keeps its distance; a human walks up to a lone enemy, so the
    // autoplay brain keeps none then (two brains keeping their distance would wait for ever).
    // Against several at once it keeps its own, as a player backs off from a crowd.
    int enemies = 0;
    for (auto& p : gc->players)
        if (p && p->isAlive() && p->allyFlag != me->allyFlag) ++enemies;
    brain_->keepRange = enemies > 1 ? keepRangeOwn_ : 0;
    retargetIn_ -= Time::deltaTime();
    Stickman* target = brain_->TargetStickman();
    if (retargetIn_ <= 0 || !target || !target->isAlive()) {
        retargetIn_ = 0.5f;
        Stickman* nearest = NearestEnemy(me);
        if (nearest && nearest != target) {
            brain_->SetTargetStickman(nearest);
            brain_->listTarget = {nearest};
        }
    }
}

}  // namespace gameplay
