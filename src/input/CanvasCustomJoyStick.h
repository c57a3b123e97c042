#pragma once
// A two-axis on-screen stick. Pointer down and drag put the knob under the finger (no farther
// than radius from the centre); letting go, enabling and disabling put it back. The knob's local
// position is the stick's state. One finger holds it at a time, so a second thumb sliding over
// it does not steal it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UISprite.h"

namespace input {

class CanvasCustomJoyStick : public engine::Component, public engine::UIEventHandler {
public:
    engine::Ref<engine::UISprite> joyBackground;
    engine::Ref<engine::UISprite> joyButton;
    float radius = 70;  // in joyBackground's local units

    engine::Vector2 RawValue() const;
    // Clamps to radius and moves the knob.
    void SetRawValue(engine::Vector2 v);
    // RawValue / radius: length at most 1.
    engine::Vector2 Value() const;
    // The pointer holding the knob (PointerEvent ids), or none.
    bool held() const { return holder_ != kFree; }
    int holder() const { return holder_; }

    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    void Start() override;
    void OnEnable() override { SetRawValue({}); }
    void OnDisable() override;

private:
    int holder_ = kFree;
    static constexpr int kFree = -1000;
};

}  // namespace input
