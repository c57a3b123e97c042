#pragma once
// The touch pad: a press on it attacks toward the world point under the finger (and taps the
// supply box there, if any). Each finger's press is its own attack.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace input {

class InputController;

class TouchToAttack : public engine::Component, public engine::UIEventHandler {
public:
    engine::Ref<InputController> c;  // looked up on first use

    void Attack(const engine::PointerEvent& e);
    void OnPointerDown(const engine::PointerEvent& e) override { Attack(e); }
};

}  // namespace input
