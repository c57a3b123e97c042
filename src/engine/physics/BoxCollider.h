#pragma once
// A box, centred on `center` in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};  // z only gives the bounds their depth

protected:
    void BuildShape(const Affine2D& toFrame, ShapeSink& sink) const override;
    float DepthExtent(Vector3 scale) const override;
    bool ShapeChanged() const override;
    void RememberShape() override;

private:
    Vector3 builtCenter_;
    Vector3 builtSize_;
};

}  // namespace engine
