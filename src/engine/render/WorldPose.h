#pragma once
// A world matrix read as position, rotation and signed scale: what renderer components need
// to place a picture. A mirrored matrix shows as a negative y scale.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct WorldPose {
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 scale{1, 1};

    static WorldPose From(const Affine2D& m) {
        WorldPose p;
        p.position = {m.tx, m.ty};
        float sx = std::sqrt(m.a * m.a + m.b * m.b);
        p.rotation = sx > 1e-9f ? std::atan2(m.b, m.a) * kRad2Deg : 0.0f;
        p.scale = {sx, sx > 1e-9f ? m.Determinant() / sx : 0.0f};
        return p;
    }
};

}  // namespace engine
