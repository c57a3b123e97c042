#pragma once
// A value from 0 to 1 shown by a foreground widget and set by pressing or dragging along the
// background (the widget on the slider's own object unless set). A Filled sprite foreground
// takes the value as its fill; any other foreground is resized along the slider's direction
// from the size it had when the slider first ran. An optional thumb slides along.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class Transform;
class UIWidget;

enum class UISliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UISlider : public Component, public UIEventHandler {
public:
    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    Ref<Transform> thumb;
    UISliderDirection fillDirection = UISliderDirection::LeftToRight;
    int numberOfSteps = 0;      // 0 or 1: continuous; otherwise snaps to that many values
    Event<float> onChange;      // raised whenever the value changes, by code or by pointer

    float value() const { return value_; }
    void SetValue(float v);
    // Re-applies the value to the foreground and thumb.
    void ForceUpdate();
    // The value a widget-space point stands for; false when it cannot be converted.
    bool ValueAt(Vector2 ui, float* value) const;

    void Awake() override;
    void Start() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    UIWidget* background() const;
    float value_ = 1;
    Vector2 fullSize_{-1, -1};
};

}  // namespace engine
