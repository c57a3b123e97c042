/*
 * Alternates the figure on the same object between two animations: Update starts the action once
 * the idle time is up, and the completion handler added in Start goes back to idling.
 */
#include "screens/SkeletonIdleCycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "screens/HeroFigure.h"

namespace screens {
using namespace engine;

void SkeletonIdleCycle::Start() {
    figure = gameObject()->GetComponent<HeroFigure>();
    if (!figure) return;
    figure->onComplete.Add(
        [this](int) {
            // Completions that arrive while idling are ignored, so the wait restarts at the end of
            // an action.
            if (!playingAction) return;
            playingAction = false;
            // The integer Range leaves out its upper bound: 3, 4 or 5.
            idleDuration = static_cast<float>(Random::Range(3, 6));
            figure->PlayAnimation(0, true);
            idleStart = Time::unscaledTime();
        },
        this);
    idleDuration = Random::Range(4.2f, 6.69f);
    figure->PlayAnimation(0, true);
    idleStart = Time::unscaledTime();
}

void SkeletonIdleCycle::Update() {
    if (!figure || playingAction) return;
    if (Time::unscaledTime() - idleStart > idleDuration) {
        playingAction = true;
        figure->PlayAnimation(1, true);
    }
}

}  // namespace screens
