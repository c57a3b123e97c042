// Endless runs: the once-per-run continue offer when a lethal hit would end the run.
#include "gameplay/GameplayController.h"

namespace gameplay {

bool GameplayController::ShowContinuEndlessPanel(fighters::Stickman* s) {
    if (alreadyShowContinue) return false;
    if (!s) return false;
    alreadyShowContinue = true;
    OnContinueOffer.Invoke(s);
    return true;
}

}  // namespace gameplay
