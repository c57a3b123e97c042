/*
 * Describes a box to the base class as four corners and remembers the fields last built, so that
 * an edit is noticed.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::BuildShape(const Affine2D& toFrame, ShapeSink& sink) const {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    Vector2 c{center.x, center.y};
    Vector2 corners[4] = {c + Vector2{-hx, -hy}, c + Vector2{hx, -hy}, c + Vector2{hx, hy}, c + Vector2{-hx, hy}};
    EmitPolygon(sink, toFrame, corners, 4);
}

float BoxCollider::DepthExtent(Vector3 scale) const { return std::fabs(size.z * scale.z) * 0.5f; }

// z counts too, so a change of depth alone also rebuilds.
bool BoxCollider::ShapeChanged() const { return center != builtCenter_ || size != builtSize_; }

void BoxCollider::RememberShape() {
    builtCenter_ = center;
    builtSize_ = size;
}

}  // namespace engine
