#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::BuildShape(const Affine2D& toFrame, ShapeSink& sink) const {
    Vector2 c{center.x, center.y};
    float r = std::max(0.0f, radius);
    float half = std::max(height * 0.5f, r);
    float a = half - r;  // half the straight part
    if (a <= 1e-4f) {
        sink.Circle(toFrame.Apply(c), r * MaxScale(toFrame));
        return;
    }
    auto place = [&](Vector2 p) { return c + (direction == 0 ? Vector2{p.y, -p.x} : p); };
    // The outline: each cap is three edges whose outer corners sit on the tangent lines, so the
    // ends reach r.
    constexpr float k = 0.57735027f;  // tan 30 degrees
    const Vector2 up[8] = {{r, a}, {k * r, a + r}, {-k * r, a + r}, {-r, a}, {-r, -a}, {-k * r, -a - r}, {k * r, -a - r}, {r, -a}};
    Vector2 outline[8];
    for (int i = 0; i < 8; ++i) outline[i] = place(up[i]);
    // Box2D collides the straight part grown by a radius: four corners instead of eight, the
    // cheapest shape in a ragdoll's every contact, and round ends. The core reaches w past the
    // straight part so that the sides and the ends lie at r exactly.
    constexpr float w = kCoreHalfWidth;
    const Vector2 corners[4] = {place({w, a + w}), place({-w, a + w}), place({-w, -a - w}), place({w, -a - w})};
    EmitRounded(sink, toFrame, corners, 4, r - w, outline, 8);
}

float CapsuleCollider::DepthExtent(Vector3 scale) const {
    return radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

bool CapsuleCollider::ShapeChanged() const {
    return center != builtCenter_ || radius != builtRadius_ || height != builtHeight_ || direction != builtDirection_;
}

void CapsuleCollider::RememberShape() {
    builtCenter_ = center;
    builtRadius_ = radius;
    builtHeight_ = height;
    builtDirection_ = direction;
}

}  // namespace engine
