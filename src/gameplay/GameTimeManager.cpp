/*
 * Owns the time scale and the physics step, and runs three timed effects as coroutines: slow
 * motion, hit-stop and the finishing-kill slow motion. They can overlap, so each keeps a flag, and
 * ResumeScale uses the flags to pick the scale a finished effect returns to.
 */
#include "gameplay/GameTimeManager.h"

#include <algorithm>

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
    slowing_ = true;
    // The step shrinks with the time scale, from 1/60 to 1/300 at 0.2, so physics still advances
    // about 60 times per real second.
    Time::SetFixedDeltaTime(fixedDeltaTime * slowTimeFactor);
    Time::SetTimeScale(slowTimeFactor);
    co_await WaitForSeconds(slowTimeDuration);
    slowing_ = false;
    Time::SetFixedDeltaTime(fixedDeltaTime);
    Time::SetTimeScale(1);
}

float GameTimeManager::ResumeScale() const {
    // The kill slow motion outranks the ordinary one when both are running.
    if (killing_) return killSlowFactor;
    if (slowing_) return slowTimeFactor;
    return 1;
}

float GameTimeManager::HitStopSeconds(int damage) const {
    if (damage < heavyHitDamage) return 0;
    // With the default values 12 damage stops time for 0.03 s, 22 for 0.05 s, and 47 or more for
    // the full 0.1 s.
    return std::min(hitStopMax, hitStopBase + hitStopPerDamage * static_cast<float>(damage - heavyHitDamage));
}

void GameTimeManager::HitStop(int damage) {
    float seconds = HitStopSeconds(damage);
    // A frozen game (panels, countdowns) stays frozen; a running stop is not stacked.
    if (seconds <= 0 || stopping_ || Time::timeScale() <= 0) return;
    stop_ = StartCoroutine(Stop(seconds));
}

Routine GameTimeManager::Stop(float seconds) {
    stopping_ = true;
    Time::SetTimeScale(hitStopTimeScale);
    co_await WaitForSecondsRealtime(seconds);
    stopping_ = false;
    // Somebody else (a freeze, a pause) took the time scale meanwhile: leave it to them.
    if (Time::timeScale() == hitStopTimeScale) Time::SetTimeScale(ResumeScale());
}

void GameTimeManager::SlowMotionKill() {
    if (Time::timeScale() <= 0) return;
    if (kill_) StopCoroutine(kill_);
    kill_ = StartCoroutine(KillSlowMotion());
}

Routine GameTimeManager::KillSlowMotion() {
    killing_ = true;
    Time::SetFixedDeltaTime(fixedDeltaTime * killSlowFactor);
    // During a hit-stop the scale is left alone; when the stop ends, ResumeScale sees killing_ and
    // applies killSlowFactor.
    if (!stopping_) Time::SetTimeScale(killSlowFactor);
    co_await WaitForSecondsRealtime(killSlowSeconds);
    killing_ = false;
    // An ordinary slow motion that is still running gets its own smaller step back.
    Time::SetFixedDeltaTime(slowing_ ? fixedDeltaTime * slowTimeFactor : fixedDeltaTime);
    if (Time::timeScale() == killSlowFactor) Time::SetTimeScale(ResumeScale());
}

}  // namespace gameplay
