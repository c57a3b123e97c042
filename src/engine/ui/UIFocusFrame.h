#pragma once
// The look of the key focus: a bright rounded frame between dark rims, with a soft, slowly
// breathing glow, drawn just outside a widget's rectangle and scaled to it, so it reads on
// small arrows and wide buttons, light cards and dark panels alike, and never hides the
// widget's own face.
#include "engine/render/DrawList.h"

namespace engine::UIFocusFrame {
// `design` is the widget's rectangle in design space; `time` in seconds drives the glow.
void Draw(DrawList& list, const engine::Rect& design, float time);
}  // namespace engine::UIFocusFrame
