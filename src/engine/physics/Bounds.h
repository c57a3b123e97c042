#pragma once
// An axis-aligned box in world space, given by its centre and half-sizes.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size on each axis

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Overlap in the plane of play; z is ignored like everywhere in physics.
    bool Intersects(const Bounds& o) const {
        return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::fabs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
};

}  // namespace engine
