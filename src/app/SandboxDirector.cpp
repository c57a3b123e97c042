/*
 * Each frame it passes the fighters' health, as a fraction of the maximum, to their own bars. Add
 * puts a new fighter on the camera's list and hooks up a death handler that takes it off again.
 * The follow field has to be set before Add is called, since without it Add does nothing.
 */
#include "app/SandboxDirector.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "gameplay/GameTimeManager.h"

namespace app {
using namespace engine;
using fighters::Stickman;

void SandboxDirector::LateUpdate() {
    // Integer health is cast before dividing: 25 of 100 gives 0.25 instead of 0.
    for (Stickman* s : Engine::current().FindObjectsOfType<Stickman>())
        if (s->maxHealth > 0)
            s->ShowPlayerHealth(static_cast<float>(s->currentHealth) / static_cast<float>(s->maxHealth));
}

void SandboxDirector::Add(Stickman* s) {
    if (!follow) return;
    follow->listPlayers.push_back(s);
    Ref<gameplay::CameraFollow> f = follow;
    s->OnStickmanDie.Add(
        [f](Stickman* victim, Stickman*) {
            // As the level will: the last enemy down dies in slow motion.
            bool enemiesLeft = false;
            // The victim is left out by pointer, so the result does not depend on whether it
            // already counts as dead.
            for (Stickman* other : Engine::current().FindObjectsOfType<Stickman>())
                if (other != victim && other->isBot && other->isAlive()) enemiesLeft = true;
            if (victim->isBot && !enemiesLeft)
                if (auto* time = gameplay::GameTimeManager::instance.get()) time->SlowMotionKill();
            if (!f) return;
            std::erase_if(f->listPlayers, [victim](const Ref<Stickman>& r) { return !r || r.get() == victim; });
        },
        this);
}

}  // namespace app
