#pragma once
// A convex polygon in the object's local space. Concave outlines become their hull; outlines
// with more than eight points are split into a fan of convex pieces.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
public:
    Vector2 offset;
    std::vector<Vector2> points;
    float depth = 1;  // only for the bounds

protected:
    void BuildShape(const Affine2D& toFrame, ShapeSink& sink) const override;
    float DepthExtent(Vector3 scale) const override;
    bool ShapeChanged() const override;
    void RememberShape() override;

private:
    Vector2 builtOffset_;
    std::vector<Vector2> builtPoints_;
};

}  // namespace engine
