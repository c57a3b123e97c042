#pragma once
// The physics step, freeze, slow motion and normal time. Its slow-motion length also sets how
// long a hit limb flashes. On top: a hit-stop of a few frames on heavy hits and a slow motion
// for a finishing kill, both timed in unscaled seconds so they end whatever the time scale.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gameplay {

class GameTimeManager : public engine::Component {
public:
    static inline engine::Ref<GameTimeManager> instance;
    static constexpr float kDefaultFixedDeltaTime = 1.0f / 60.0f;
    static constexpr float kDefaultSlowTimeDuration = 0.1f;

    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float slowTimeFactor = 0.2f;
    float slowTimeDuration = kDefaultSlowTimeDuration;

    // Heavy hits (damage at least heavyHitDamage) hold time almost still for a moment that
    // grows with the damage, up to hitStopMax unscaled seconds.
    int heavyHitDamage = 12;
    float hitStopBase = 0.03f;
    float hitStopPerDamage = 0.002f;
    float hitStopMax = 0.1f;
    float hitStopTimeScale = 0.02f;
    // The last kill of a run or wave: killSlowFactor time for killSlowSeconds unscaled seconds.
    float killSlowFactor = 0.3f;
    float killSlowSeconds = 1.1f;

    void FreezeTime();
    void NormalTime();
    void SlowTime();
    // Seconds of hit-stop a hit of this damage gets (0 for light hits).
    float HitStopSeconds(int damage) const;
    void HitStop(int damage);
    // For the level controller: the finishing blow of a run or wave plays in slow motion.
    void SlowMotionKill();
    bool InHitStop() const { return stopping_; }

    void Awake() override;

private:
    engine::Routine SlowMotion();
    engine::Routine Stop(float seconds);
    engine::Routine KillSlowMotion();
    // The time scale to return to when a hit-stop ends.
    float ResumeScale() const;
    engine::RoutineHandle slow_, stop_, kill_;
    bool slowing_ = false, killing_ = false, stopping_ = false;
};

}  // namespace gameplay
