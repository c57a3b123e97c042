#pragma once
// Alternates a hero figure between its idle loop and its action: idle for 4.2 to 6.69 s at
// first, then the action once, then idle for 3 to 5 whole seconds, and so on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace screens {

class HeroFigure;

class SkeletonIdleCycle : public engine::Component {
public:
    engine::Ref<HeroFigure> figure;  // on the same object
    float idleStart = 0;
    float idleDuration = 0;
    bool playingAction = false;

    void Start() override;
    void Update() override;
};

}  // namespace screens
