/*
 * Both delayed calls rewind the tween and play it from the start; after a tap the wait is a fixed
 * 1.1 seconds.
 */
#include "gameplay/TutorialPointer.h"

namespace gameplay {

void TutorialPointer::Replay() {
    if (!starter) return;
    starter->ResetToBeginning();
    starter->PlayForward();
}

void TutorialPointer::Start() {
    Invoke("Replay", delay, [this] { Replay(); });
}

void TutorialPointer::OnClickDone() {
    if (paticle) paticle->SetActive(true);
    Invoke("Replay", 1.1f, [this] { Replay(); });
}

}  // namespace gameplay
