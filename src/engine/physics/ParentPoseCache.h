#pragma once
// World poses of parent objects, worked out once per pass over the bodies: the limbs of a
// fighter share one parent, so its matrix is built once instead of once per limb. Clear it
// whenever a transform may have changed (between passes, and after a depth of bodies is written).
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class ParentPoseCache {
public:
    struct Pose {
        Affine2D world;
        Affine2D inverse;
        Vector3 lossyScale;
        float rotation = 0;     // world degrees
        bool mirrored = false;  // an odd number of negative scales above: turning is reversed
    };

    const Pose& Of(const Transform* parent) {
        if (parent != last_) {
            last_ = parent;
            pose_.world = parent->LocalToWorld();
            pose_.inverse = pose_.world.Inverse();
            pose_.rotation = parent->rotation();
            pose_.lossyScale = parent->lossyScale();
            pose_.mirrored = pose_.lossyScale.x * pose_.lossyScale.y < 0;
        }
        return pose_;
    }
    // A transform's lossy scale from its parent's.
    Vector3 ScaleOf(const Transform* t) {
        return t->parent() ? Vector3::Scale(t->localScale, Of(t->parent()).lossyScale) : t->localScale;
    }
    void Clear() { last_ = nullptr; }

private:
    const Transform* last_ = nullptr;
    Pose pose_;
};

}  // namespace engine
