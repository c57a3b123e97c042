/*
 * Calls DefreezeAndPlay on the level controller after a delay, looking the controller up only once
 * the delay ends.
 */
#include "gameplay/IngameUIController.h"

#include "gameplay/GameplayController.h"

namespace gameplay {

void IngameUIController::ShowSleepingEnemy(fighters::Stickman*) {
    Invoke("DefreezeAndPlay", 2, [] {
        if (auto* gc = GameplayController::instance.get()) gc->DefreezeAndPlay();
    });
}

}  // namespace gameplay
