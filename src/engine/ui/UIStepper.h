#pragma once
// A "< value >" row: one focus stop for the value between its two arrow buttons. Focused, left
// and right press the arrows; a click on the value presses the next arrow. The arrows keep
// their pointer clicks but are skipped by key navigation, so the row is one stop.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIButton;

class UIStepper : public Component, public UIEventHandler {
public:
    Ref<UIButton> previous, next;

    // Links the arrows and takes them out of key navigation.
    void SetArrows(UIButton* previousArrow, UIButton* nextArrow);
    // -1 presses the previous arrow, +1 the next one; false when that arrow is gone or disabled.
    bool Step(int direction);

    void Awake() override;
    void OnPointerClick(const PointerEvent& e) override { Step(1); }
};

}  // namespace engine
