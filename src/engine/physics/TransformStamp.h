#pragma once
// What a transform looked like: its own fields and its parent's world matrix. Equal stamps
// mean an equal world pose, without computing the pose.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/ParentPoseCache.h"

namespace engine {

struct TransformStamp {
    const Transform* parent = nullptr;
    Vector3 localPosition;
    float localRotation = 0;
    Vector3 localScale;
    Affine2D parentWorld;

    void Take(const Transform* t, ParentPoseCache& cache) {
        parent = t->parent();
        localPosition = t->localPosition;
        localRotation = t->localRotation;
        localScale = t->localScale;
        if (parent) parentWorld = cache.Of(parent).world;
    }
    bool Matches(const Transform* t, ParentPoseCache& cache) const {
        if (t->parent() != parent || t->localPosition != localPosition || t->localRotation != localRotation ||
            t->localScale != localScale)
            return false;
        if (!parent) return true;
        const Affine2D& m = cache.Of(parent).world;
        return m.a == parentWorld.a && m.b == parentWorld.b && m.c == parentWorld.c && m.d == parentWorld.d &&
               m.tx == parentWorld.tx && m.ty == parentWorld.ty;
    }
};

}  // namespace engine
