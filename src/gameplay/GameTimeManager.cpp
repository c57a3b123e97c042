#include "gameplay/GameTimeManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "fighters/Stickman.h"

namespace gameplay {
using namespace engine;

void GameTimeManager::Awake() {
    if (!instance) instance = this;
    Time::SetFixedDeltaTime(fixedDeltaTime);
    fighters::Stickman::OnAnyHit.Add([this](fighters::Stickman*, fighters::Stickman*, int damage, bool kill) { HitStop(damage, kill); },
                                     this);
}

void GameTimeManager::OnDestroy() {
    fighters::Stickman::OnAnyHit.RemoveOwner(this);
    if (instance.get() == this) instance = nullptr;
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

void GameTimeManager::Forget(double now) {
    while (!spent_.empty() && spent_.front().at + spent_.front().seconds <= now - hitStop.budgetWindow) spent_.pop_front();
}

float GameTimeManager::HitStopSpent() const {
    // The part of each stop inside the last window: a new stop then fits whichever window it
    // falls in, not only the one it starts in.
    double now = Time::realtimeSinceStartup(), from = now - hitStop.budgetWindow;
    double sum = 0;
    for (const Spent& s : spent_) sum += std::max(0.0, std::min(s.at + s.seconds, now) - std::max(s.at, from));
    return static_cast<float>(sum);
}

float GameTimeManager::HitStop(int damage, bool kill) {
    float seconds = hitStop.Seconds(damage, kill);
    // A frozen game (panels, countdowns) stays frozen; a running stop is not stacked.
    if (seconds <= 0 || stopping_ || Time::timeScale() <= 0) return 0;
    double now = Time::realtimeSinceStartup();
    Forget(now);
    if (!kill) seconds = std::min(seconds, hitStop.budgetSeconds - HitStopSpent());
    if (seconds < hitStop.shortestSeconds) return 0;
    spent_.push_back({now, seconds});
    lastStop_ = seconds;
    ++stops_;
    stop_ = StartCoroutine(Stop(seconds));
    return seconds;
}

Routine GameTimeManager::Stop(float seconds) {
    stopping_ = true;
    Time::SetTimeScale(hitStop.timeScale);
    co_await WaitForSecondsRealtime(seconds);
    stopping_ = false;
    // Frames overshoot the asked length; the budget counts what the stop really held.
    if (!spent_.empty())
        spent_.back().seconds = static_cast<float>(Time::realtimeSinceStartup() - spent_.back().at);
    // Somebody else (a freeze, a pause) took the time scale meanwhile: leave it to them.
    if (Time::timeScale() == hitStop.timeScale) Time::SetTimeScale(ResumeScale());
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
