#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/UISpatialNavigation.h"

namespace engine::UISpatialNavigation {

namespace {
// The gap between [a0, a1] and [b0, b1]; 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }
}  // namespace

int Next(const engine::Rect& from, UIFocusDirection direction, std::span<const engine::Rect> candidates) {
    bool horizontal = direction == UIFocusDirection::Left || direction == UIFocusDirection::Right;
    float sign = direction == UIFocusDirection::Right || direction == UIFocusDirection::Up ? 1.0f : -1.0f;
    Vector2 c = from.center();
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const engine::Rect& r = candidates[i];
        Vector2 rc = r.center();
        float ahead = horizontal ? (rc.x - c.x) * sign : (rc.y - c.y) * sign;
        // Its near edge must be past the middle of the current one: a widget mostly beside
        // or below does not count as "to the right".
        float nearEdge = horizontal ? (sign > 0 ? r.x - c.x : c.x - (r.x + r.w))
                                    : (sign > 0 ? r.y - c.y : c.y - (r.y + r.h));
        if (ahead < 1.0f || nearEdge < 0) continue;
        float along = horizontal ? Gap(from.x, from.x + from.w, r.x, r.x + r.w)
                                 : Gap(from.y, from.y + from.h, r.y, r.y + r.h);
        float side = horizontal ? Gap(from.y, from.y + from.h, r.y, r.y + r.h)
                                : Gap(from.x, from.x + from.w, r.x, r.x + r.w);
        float centreOffset = horizontal ? std::fabs(rc.y - c.y) : std::fabs(rc.x - c.x);
        // The centre distance breaks ties between overlapping neighbours.
        float score = along + 4 * side + 0.25f * centreOffset + 0.01f * ahead;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace engine::UISpatialNavigation
