/*
 * Describes a circle to the base class and remembers the fields last built, so that an edit is
 * noticed.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider::BuildShape(const Affine2D& toFrame, ShapeSink& sink) const {
    // With x scaled by 2 and y by 3, radius 0.5 becomes 1.5.
    sink.Circle(toFrame.Apply({center.x, center.y}), radius * MaxScale(toFrame));
}

float CircleCollider::DepthExtent(Vector3 scale) const {
    return radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

bool CircleCollider::ShapeChanged() const { return center != builtCenter_ || radius != builtRadius_; }

void CircleCollider::RememberShape() {
    builtCenter_ = center;
    builtRadius_ = radius;
}

}  // namespace engine
