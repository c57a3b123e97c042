#pragma once
// The physics step, freeze, slow motion and normal time. Its slow-motion length also sets how
// long a hit limb flashes.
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

    void FreezeTime();
    void NormalTime();
    void SlowTime();

    void Awake() override;

private:
    engine::Routine SlowMotion();
    engine::RoutineHandle slow_;
};

}  // namespace gameplay
