#include "engine/ui/UIFocusFrame.h"

#include <algorithm>
#include <cmath>

namespace engine::UIFocusFrame {

namespace {
engine::Rect Grow(const engine::Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
}  // namespace

void Draw(DrawList& list, const engine::Rect& design, float time) {
    const Color gold = Color::FromBytes(255, 214, 90);
    float small = std::min(design.w, design.h);
    engine::Rect frame = Grow(design, std::clamp(0.08f * small, 4.0f, 10.0f));
    float radius = std::min(18.0f, 0.3f * std::min(frame.w, frame.h));
    float breath = 0.5f + 0.5f * std::sin(time * 4.0f);
    Color glow = gold;
    glow.a = 0.22f + 0.18f * breath;
    list.RectOutline(Grow(frame, 5), glow, 9, radius + 5);
    list.RectOutline(frame, gold, 4, radius);
    list.RectOutline(Grow(frame, -3), Color(1, 1, 1, 0.75f), 1.5f, std::max(0.0f, radius - 3));
}

}  // namespace engine::UIFocusFrame
