#include "gameplay/GameTimeManager.h"

#include "engine/core/Time.h"

namespace gameplay {
using namespace engine;

void GameTimeManager::Awake() {
    if (!instance) instance = this;
    Time::SetFixedDeltaTime(fixedDeltaTime);
}

void GameTimeManager::FreezeTime() { Time::SetTimeScale(0); }
void GameTimeManager::NormalTime() { Time::SetTimeScale(1); }

void GameTimeManager::SlowTime() {
    if (slow_) StopCoroutine(slow_);
    slow_ = StartCoroutine(SlowMotion());
}

Routine GameTimeManager::SlowMotion() {
    Time::SetFixedDeltaTime(fixedDeltaTime * slowTimeFactor);
    Time::SetTimeScale(slowTimeFactor);
    co_await WaitForSeconds(slowTimeDuration);
    Time::SetFixedDeltaTime(fixedDeltaTime);
    Time::SetTimeScale(1);
}

}  // namespace gameplay
