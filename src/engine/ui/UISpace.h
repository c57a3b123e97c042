#pragma once
// Widget space: the 1280x720 design space with its origin at the centre and y pointing up, so
// a widget at (0, 0) sits in the middle of the screen and (-640, 360) is the top-left corner.
// The design space of the renderer and of Input has its origin top-left and y down; these
// convert between the two. On a window of another aspect the visible area extends past
// +-640 or +-360 (VisibleArea).
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine::UISpace {

constexpr float kHalfWidth = 640;
constexpr float kHalfHeight = 360;

inline Vector2 FromDesign(Vector2 design) { return {design.x - kHalfWidth, kHalfHeight - design.y}; }
inline Vector2 ToDesign(Vector2 ui) { return {ui.x + kHalfWidth, kHalfHeight - ui.y}; }
// Widget-space rectangles have (x, y) at their bottom-left corner.
inline engine::Rect RectToDesign(const engine::Rect& ui) {
    return {ui.x + kHalfWidth, kHalfHeight - (ui.y + ui.h), ui.w, ui.h};
}
inline engine::Rect RectFromDesign(const engine::Rect& d) {
    return {d.x - kHalfWidth, kHalfHeight - (d.y + d.h), d.w, d.h};
}
// The whole window in widget space (the Renderer's frame; 1280x720 without one).
engine::Rect VisibleArea();

}  // namespace engine::UISpace
