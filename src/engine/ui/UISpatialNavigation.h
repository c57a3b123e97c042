#pragma once
// The four ways the focus moves between widgets, and the pick of the next widget along one of
// them from widget-space rectangles (y up).
#include <span>

#include "engine/render/DrawList.h"

namespace engine {

enum class UIFocusDirection : uint8_t { Left, Right, Up, Down };

namespace UISpatialNavigation {
// The index of the rectangle the focus goes to from `from` along `direction`, or -1 when none
// lies that way. A rectangle counts when its near edge is past the current one's centre; nearness
// weighs the gap along the direction once and the sideways gap four times, so a row or column
// neighbour wins over a nearer one off to the side.
int Next(const engine::Rect& from, UIFocusDirection direction, std::span<const engine::Rect> candidates);
}  // namespace UISpatialNavigation

}  // namespace engine
