#pragma once
// The physics step, freeze, slow motion and normal time. Its slow-motion length also sets how
// long a booster's slow motion lasts. On top: a hit-stop of a few frames on every landed hit
// and a slow motion for a finishing kill, both timed in unscaled seconds so they end whatever
// the time scale. The stops draw on a budget per window so a crowded fight never stutters.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "fighters/ImpactTuning.h"

namespace gameplay {

class GameTimeManager : public engine::Component {
public:
    static inline engine::Ref<GameTimeManager> instance;
    static constexpr float kDefaultFixedDeltaTime = 1.0f / 60.0f;
    static constexpr float kDefaultSlowTimeDuration = 0.1f;

    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float slowTimeFactor = 0.2f;
    float slowTimeDuration = kDefaultSlowTimeDuration;

    // Every landed hit holds time almost still for a moment growing with its damage (impact.json).
    fighters::ImpactTuning::HitStop hitStop = fighters::ImpactTuning::Shared().hitStop;
    // The last kill of a run or wave: killSlowFactor time for killSlowSeconds unscaled seconds.
    float killSlowFactor = 0.3f;
    float killSlowSeconds = 1.1f;

    void FreezeTime();
    void NormalTime();
    void SlowTime();
    // Starts the stop a hit of this damage earns, cut to what the budget has left; a kill is
    // never cut. Returns the seconds it stops for (0 when none starts).
    float HitStop(int damage, bool kill = false);
    // Unscaled seconds of stop spent inside the last budget window.
    float HitStopSpent() const;
    float lastHitStopSeconds() const { return lastStop_; }
    int hitStops() const { return stops_; }
    // For the level controller: the finishing blow of a run or wave plays in slow motion.
    void SlowMotionKill();
    bool InHitStop() const { return stopping_; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SlowMotion();
    engine::Routine Stop(float seconds);
    engine::Routine KillSlowMotion();
    // The time scale to return to when a hit-stop ends.
    float ResumeScale() const;
    void Forget(double now);
    engine::RoutineHandle slow_, stop_, kill_;
    struct Spent {
        double at;
        float seconds;
    };
    std::deque<Spent> spent_;
    float lastStop_ = 0;
    int stops_ = 0;
    bool slowing_ = false, killing_ = false, stopping_ = false;
};

}  // namespace gameplay
