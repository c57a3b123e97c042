/*
 * Pointer events only record who is pressing and whether the mouse is over the button; state()
 * derives one state from that and the collider, and the tint and scale follow from the state. A
 * registry shared by the buttons is filled in OnEnable and reduced in OnDisable, and active()
 * filters it.
 */
#include "engine/ui/UIButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UICollider.h"

namespace engine {

namespace {
std::vector<Ref<UIButton>>& Registry() {
    static std::vector<Ref<UIButton>> buttons;
    return buttons;
}
}  // namespace

std::vector<UIButton*> UIButton::active() {
    auto& reg = Registry();
    // Refs whose button is gone are dropped first, because the loop below dereferences each entry.
    std::erase_if(reg, [](const Ref<UIButton>& b) { return !b; });
    std::vector<UIButton*> out;
    for (auto& b : reg)
        if (b->isActiveAndEnabled()) out.push_back(b.get());
    return out;
}

void UIButton::Awake() { UICollider::Ensure(gameObject()); }

void UIButton::OnEnable() {
    auto& reg = Registry();
    if (std::none_of(reg.begin(), reg.end(), [this](const Ref<UIButton>& b) { return b.get() == this; }))
        reg.push_back(this);
}

void UIButton::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<UIButton>& b) { return !b || b.get() == this; });
    // Without this, a button disabled while held could still count as pressed once it is enabled
    // again.
    pressers_.clear();
    hovered_ = false;
}

bool UIButton::isEnabled() const {
    if (!enabled()) return false;
    auto* c = gameObject()->GetComponent<UICollider>();
    return c && c->enabled();
}

void UIButton::SetIsEnabled(bool on) {
    // The switch is the collider, not this component, which is why isEnabled() checks both.
    UICollider::Ensure(gameObject())->SetEnabled(on);
    if (!on) pressers_.clear();
}

// The order is the priority: a held button under the mouse gives Pressed, and a disabled one gives
// Disabled whatever the pointers do.
UIButtonState UIButton::state() const {
    if (!isEnabled()) return UIButtonState::Disabled;
    if (!pressers_.empty()) return UIButtonState::Pressed;
    if (hovered_) return UIButtonState::Hover;
    return UIButtonState::Normal;
}

Color UIButton::lookTint() const {
    switch (state()) {
        case UIButtonState::Hover: return hover;
        case UIButtonState::Pressed: return pressed;
        case UIButtonState::Disabled: return disabledColor;
        case UIButtonState::Normal: break;
    }
    return Color::white();
}

float UIButton::lookScale() const {
    switch (state()) {
        case UIButtonState::Hover: return hoverScale;
        case UIButtonState::Pressed: return pressedScale;
        default: return 1;
    }
}

GameObject* UIButton::target() const { return tweenTarget ? tweenTarget.get() : gameObject(); }

// Ids are kept as a set: with fingers 0 and 1 down, lifting 0 leaves the button pressed until 1
// lifts.
void UIButton::OnPointerDown(const PointerEvent& e) { pressers_.insert(e.pointerId); }

void UIButton::OnDrag(const PointerEvent& e) {
    // A scroll view took this drag: the press is over as far as the look goes.
    if (e.clickCancelled) pressers_.erase(e.pointerId);
}

void UIButton::OnPointerUp(const PointerEvent& e) { pressers_.erase(e.pointerId); }

void UIButton::OnPointerClick(const PointerEvent& e) {
    if (isEnabled()) onClick.Invoke();
}

}  // namespace engine
