#pragma once
// A capsule along the local x (direction 0) or y (direction 1) axis. Box2D has no capsule, so
// it is a thin box along the straight part, rounded by the rest of the radius; where a frame
// skews or stretches it unevenly, an eight-sided polygon whose ends reach the full radius. A
// height of at most two radii makes it a circle.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // 0: x, 1: y

    // Half the width of the rounded box's core, in the collider's units.
    static constexpr float kCoreHalfWidth = 0.005f;

protected:
    void BuildShape(const Affine2D& toFrame, ShapeSink& sink) const override;
    float DepthExtent(Vector3 scale) const override;
    bool ShapeChanged() const override;
    void RememberShape() override;

private:
    Vector3 builtCenter_;
    float builtRadius_ = 0;
    float builtHeight_ = 0;
    int builtDirection_ = 1;
};

}  // namespace engine
