#pragma once
// A hint that nudges a widget (a joystick knob) toward eight directions in turn, so the player
// sees which way to push.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"

namespace gameplay {

class MoveRepeat : public engine::Component {
public:
    std::array<engine::Vector3, 8> v2list{};
    int v2Index = 0;
    engine::Ref<engine::TweenPosition> tp;
    int side = 1;  // +1 clockwise, -1 the other way

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void MoveJoy();
};

}  // namespace gameplay
