/*
 * Sends every knob write through SetRawValue, which limits its length, while the pointer handlers
 * act only for the finger recorded in holder_.
 */
#include "input/CanvasCustomJoyStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICollider.h"

namespace input {
using namespace engine;

Vector2 CanvasCustomJoyStick::RawValue() const {
    if (!joyButton) return {};
    Vector3 p = joyButton->transform()->localPosition;
    return {p.x, p.y};
}

void CanvasCustomJoyStick::SetRawValue(Vector2 v) {
    // Scaling the whole vector keeps its direction: with radius 75, {100, 0} becomes {75, 0}.
    // Clamping each axis alone would let diagonals past the circle.
    if (v.magnitude() > radius) v = v.normalized() * radius;
    if (joyButton) joyButton->transform()->localPosition = {v.x, v.y, 0};
}

Vector2 CanvasCustomJoyStick::Value() const { return radius > 0 ? RawValue() / radius : Vector2{}; }

void CanvasCustomJoyStick::Start() {
    // Presses land on the base, never on the knob.
    if (joyButton)
        if (auto* c = joyButton->gameObject()->GetComponent<UICollider>()) c->SetEnabled(false);
}

void CanvasCustomJoyStick::OnDisable() {
    // A holder left over from a drag cut short would make OnPointerDown refuse other fingers after
    // the stick is shown again.
    holder_ = kFree;
    SetRawValue({});
}

void CanvasCustomJoyStick::OnPointerDown(const PointerEvent& e) {
    if (holder_ != kFree && holder_ != e.pointerId) return;
    holder_ = e.pointerId;
    OnDrag(e);
}

void CanvasCustomJoyStick::OnDrag(const PointerEvent& e) {
    if (e.pointerId != holder_ || !joyBackground) return;
    Vector2 local;
    if (!joyBackground->UiToLocal(e.position, &local)) return;
    SetRawValue(local);
}

void CanvasCustomJoyStick::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId != holder_) return;
    holder_ = kFree;
    Vector2 local;
    if (joyBackground && joyBackground->UiToLocal(e.position, &local)) SetRawValue({});
}

}  // namespace input
