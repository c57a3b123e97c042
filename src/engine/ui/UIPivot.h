#pragma once
// Which point of a widget its transform's position stands for.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class UIPivot : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the size: x from the left edge, y from the bottom edge.
inline Vector2 PivotOffset(UIPivot p) {
    int i = static_cast<int>(p);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace engine
