#pragma once
// A pointing hand that starts its tween a little after it appears, and again after a tap.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"

namespace gameplay {

class TutorialPointer : public engine::Component {
public:
    engine::Ref<engine::Tweener> starter;
    engine::Ref<engine::GameObject> paticle;
    float delay = 0.6f;

    void Start() override;
    void OnClickDone();

private:
    void Replay();
};

}  // namespace gameplay
