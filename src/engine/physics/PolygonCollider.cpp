/*
 * Hands an outline to the shape sink in pieces of at most eight points, shifted by the offset, and
 * keeps a copy of both to notice later edits by comparison.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PolygonCollider::BuildShape(const Affine2D& toFrame, ShapeSink& sink) const {
    int n = static_cast<int>(points.size());
    if (n < 3) return;
    Vector2 piece[8];
    if (n <= 8) {
        for (int i = 0; i < n; ++i) piece[i] = offset + points[i];
        EmitPolygon(sink, toFrame, piece, n);
        return;
    }
    // A fan from the first point: each piece shares an edge with the next.
    for (int start = 1; start < n - 1; start += 6) {
        // With nine points the pieces are 0 to 7, then 0, 7 and 8: stepping by six repeats the
        // last point.
        int count = 1;
        piece[0] = offset + points[0];
        for (int i = start; i < n && count < 8; ++i) piece[count++] = offset + points[i];
        EmitPolygon(sink, toFrame, piece, count);
    }
}

float PolygonCollider::DepthExtent(Vector3 scale) const { return std::fabs(depth * scale.z) * 0.5f; }

bool PolygonCollider::ShapeChanged() const { return offset != builtOffset_ || points != builtPoints_; }

void PolygonCollider::RememberShape() {
    builtOffset_ = offset;
    builtPoints_ = points;
}

}  // namespace engine
