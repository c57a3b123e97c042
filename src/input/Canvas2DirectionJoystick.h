#pragma once
// A one-axis on-screen stick: the knob slides along x only, at most length from the centre.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UISprite.h"

namespace input {

class Canvas2DirectionJoystick : public engine::Component, public engine::UIEventHandler {
public:
    engine::Ref<engine::UISprite> joyBackground;
    engine::Ref<engine::UISprite> joyButton;
    float length = 70;

    // Knob x / length, in -1..1.
    float Value() const;
    void SetKnob(float x);

    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerDown(const engine::PointerEvent& e) override { OnDrag(e); }
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnEnable() override { SetKnob(0); }
    void OnDisable() override { SetKnob(0); }
};

}  // namespace input
