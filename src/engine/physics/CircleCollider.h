#pragma once
// A circle (the plane's sphere). Under non-uniform scale the larger of x and y scales it.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

protected:
    void BuildShape(const Affine2D& toFrame, ShapeSink& sink) const override;
    float DepthExtent(Vector3 scale) const override;
    bool ShapeChanged() const override;
    void RememberShape() override;

private:
    Vector3 builtCenter_;
    float builtRadius_ = 0;
};

}  // namespace engine
