/*
 * Keeps the stick's whole state in the knob's local x: a drag writes it clamped to length and
 * Value() divides it back, so with length 70 a drag to 105 stores 70 and reads as 1.
 */
#include "input/Canvas2DirectionJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace input {
using namespace engine;

float Canvas2DirectionJoystick::Value() const {
    if (!joyButton || length <= 0) return 0;
    return joyButton->transform()->localPosition.x / length;
}

void Canvas2DirectionJoystick::SetKnob(float x) {
    if (joyButton) joyButton->transform()->localPosition = {std::clamp(x, -length, length), 0, 0};
}

void Canvas2DirectionJoystick::OnDrag(const PointerEvent& e) {
    Vector2 local;
    if (joyBackground && joyBackground->UiToLocal(e.position, &local)) SetKnob(local.x);
}

void Canvas2DirectionJoystick::OnPointerUp(const PointerEvent& e) {
    Vector2 local;
    if (joyBackground && joyBackground->UiToLocal(e.position, &local)) SetKnob(0);
}

}  // namespace input
