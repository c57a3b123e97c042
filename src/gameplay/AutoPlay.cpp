#include "gameplay/AutoPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAI.h"
#include "gameplay/GameplayController.h"

namespace gameplay {
using namespace engine;
using fighters::Stickman;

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
        retargetIn_ = 0;
    }
    // A bot that feels outmatched keeps its distance; a human walks up to it, so the autoplay
    // brain never keeps one (two brains keeping their distance would wait for ever).
    brain_->keepRange = 0;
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
