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
    // Outlines lie inside their rectangle: from the outside in, the glow, a dark rim, the gold
    // (with a light line on it) and a dark inner rim, so it reads on light cards and dark panels.
    const Color rim(0.04f, 0.05f, 0.12f, 0.9f);
    list.RectOutline(Grow(frame, 9), glow, 7, radius + 9);
    list.RectOutline(Grow(frame, 2), rim, 2, radius + 2);
    list.RectOutline(frame, gold, 4, radius);
    list.RectOutline(Grow(frame, -1), Color(1, 1, 1, 0.55f), 1, std::max(0.0f, radius - 1));
    list.RectOutline(Grow(frame, -4), Color(rim.r, rim.g, rim.b, 0.6f), 1.5f, std::max(0.0f, radius - 4));
}

}  // namespace engine::UIFocusFrame
