#pragma once
// A tap target with a click callback and a look per state. The look never writes the scene:
// the pressed, hover and disabled tints multiply the colours of the target's widgets and the
// pressed scale shrinks it about its origin only while drawing, so scene code keeps full control
// of colours and scales. isEnabled switches the tap area (a disabled button lets pointers through).
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class GameObject;

enum class UIButtonState : uint8_t { Normal, Hover, Pressed, Disabled };

class UIButton : public Component, public UIEventHandler {
public:
    Event<> onClick;
    Color hover = Color::FromBytes(235, 235, 235);
    Color pressed = Color::FromBytes(190, 190, 190);
    Color disabledColor = Color::FromBytes(128, 128, 128);
    float pressedScale = 0.94f;
    float hoverScale = 1;
    // False keeps it out of key and pad navigation (a stepper's arrows: the stepper is the stop).
    bool keyFocus = true;
    // The object whose widgets take the look (this one when unset).
    Ref<GameObject> tweenTarget;

    bool isEnabled() const;
    void SetIsEnabled(bool on);
    UIButtonState state() const;
    // What drawing applies to the target's subtree in the current state.
    Color lookTint() const;
    float lookScale() const;
    GameObject* target() const;

    // Enabled buttons on active objects.
    static std::vector<UIButton*> active();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override { hovered_ = true; }
    void OnPointerExit(const PointerEvent& e) override { hovered_ = false; }

private:
    std::set<int> pressers_;
    bool hovered_ = false;
};

}  // namespace engine
