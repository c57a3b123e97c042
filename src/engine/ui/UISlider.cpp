/*
 * Shows a value as a foreground size or sprite fill plus a thumb position, and turns pointer
 * positions back into a value. Presses and drags pass through ValueAt to SetValue, which stores
 * the value and updates the widgets before it raises onChange, so listeners see the new state.
 */
#include "engine/ui/UISlider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine {

namespace {
bool Horizontal(UISliderDirection d) {
    return d == UISliderDirection::LeftToRight || d == UISliderDirection::RightToLeft;
}
bool Inverted(UISliderDirection d) {
    return d == UISliderDirection::RightToLeft || d == UISliderDirection::TopToBottom;
}
}  // namespace

void UISlider::Awake() { UICollider::Ensure(gameObject()); }

void UISlider::Start() { ForceUpdate(); }

UIWidget* UISlider::background() const {
    return backgroundWidget ? backgroundWidget.get() : gameObject()->GetComponent<UIWidget>();
}

void UISlider::SetValue(float v) {
    v = Mathf::Clamp01(v);
    // Snaps to evenly spaced values with both ends included: with 5 steps, 0.6 becomes round(2.4)
    // / 4 = 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    bool changed = std::fabs(v - value_) > 1e-6f;
    value_ = v;
    ForceUpdate();
    if (changed) onChange.Invoke(value_);
}

void UISlider::ForceUpdate() {
    if (UIWidget* fg = foregroundWidget.get()) {
        auto* sprite = dynamic_cast<UISprite*>(fg);
        if (sprite && sprite->type == UISpriteType::Filled) {
            sprite->fillDirection = Horizontal(fillDirection) ? UIFillDirection::Horizontal : UIFillDirection::Vertical;
            sprite->invert = Inverted(fillDirection);
            sprite->fillAmount = value_;
        } else {
            // The full size is taken once, before the first resize; reading it again later would
            // shrink the foreground from its already reduced size. A negative x means not taken
            // yet.
            if (fullSize_.x < 0) fullSize_ = fg->size();
            if (Horizontal(fillDirection)) fg->width = fullSize_.x * value_;
            else fg->height = fullSize_.y * value_;
        }
    }
    UIWidget* bg = background();
    Transform* th = thumb.get();
    if (bg && th) {
        engine::Rect r = bg->LocalRect();
        float f = Inverted(fillDirection) ? 1 - value_ : value_;
        Vector2 local = Horizontal(fillDirection) ? Vector2{r.x + r.w * f, r.y + r.h * 0.5f}
                                                  : Vector2{r.x + r.w * 0.5f, r.y + r.h * f};
        // The thumb may sit under a different parent than the background, so the point goes
        // through widget space into the thumb parent's space.
        Vector2 ui = UIRoot::ToUi(bg->transform()).Apply(local);
        Affine2D parent = th->parent() ? UIRoot::ToUi(th->parent()) : Affine2D{};
        Vector2 p = parent.Inverse().Apply(ui);
        th->localPosition.x = p.x;
        th->localPosition.y = p.y;
    }
}

bool UISlider::ValueAt(Vector2 ui, float* value) const {
    UIWidget* bg = background();
    if (!bg) return false;
    Vector2 local;
    if (!bg->UiToLocal(ui, &local)) return false;
    engine::Rect r = bg->LocalRect();
    // On a bar starting at x = -100 and 200 wide, a press at 50 gives 0.75, or 0.25 when inverted.
    // A bar without length gives 0 instead of dividing by zero.
    float f = Horizontal(fillDirection) ? (r.w > 0 ? (local.x - r.x) / r.w : 0) : (r.h > 0 ? (local.y - r.y) / r.h : 0);
    f = Mathf::Clamp01(f);
    *value = Inverted(fillDirection) ? 1 - f : f;
    return true;
}

void UISlider::OnPointerDown(const PointerEvent& e) {
    float v;
    if (ValueAt(e.position, &v)) SetValue(v);
}

void UISlider::OnDrag(const PointerEvent& e) {
    float v;
    if (ValueAt(e.position, &v)) SetValue(v);
}

}  // namespace engine
