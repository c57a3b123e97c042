/*
 * Loads a scene in the background and copies its progress to the bar until it is allowed to become
 * active. LoadLevel stops this component's earlier coroutines first, so two loads never drive the
 * bar together.
 */
#include "screens/LoadingDemo.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "services/BridgeController.h"
#include "services/ServiceController.h"

namespace screens {
using namespace engine;

void LoadingDemo::Start() { LoadLevel(1); }

void LoadingDemo::LoadLevel(int buildIndex) {
    StopAllCoroutines();
    StartCoroutine(Load(buildIndex));
}

Routine LoadingDemo::Load(int buildIndex) {
    std::shared_ptr<AsyncOperation> op = Engine::current().sceneManager.LoadSceneAsync(buildIndex);
    if (!op) co_return;
    op->allowSceneActivation = false;
    while (!op->isDone) {
        if (_Loading) _Loading->fillAmount = op->progress;
        // The wait begins only at exactly 0.9f; with any other value the bar is redrawn and the
        // loop looks again next frame.
        if (op->progress != 0.9f) {
            co_await NextFrame{};
            continue;
        }
        holding = true;
        auto ready = [] {
            auto* s = services::ServiceController::instance();
            // Without a ServiceController only the time limit ends the wait. A load that reaches
            // this point 9 s after startup does not wait at all.
            return (s && s->ischeckS3) || Time::realtimeSinceStartup() >= kMaxWait;
        };
        while (!ready()) co_await NextFrame{};
        holding = false;
        if (_Loading) _Loading->fillAmount = 1;
        op->allowSceneActivation = true;
        co_await NextFrame{};
    }
}

}  // namespace screens
