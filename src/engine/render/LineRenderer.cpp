/*
 * Turns the positions into one polyline request, or none for fewer than two points or no opacity.
 * In local space the transform moves the points but leaves the width alone.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

void LineRenderer::AddRequests(DrawList& list) {
    if (positions.size() < 2 || color.a <= 0) return;
    std::vector<Vector2> pts;
    pts.reserve(positions.size());
    float w = width;
    if (useWorldSpace) {
        for (const Vector3& p : positions) pts.push_back(p);
    } else {
        Affine2D m = transform()->LocalToWorld();
        for (const Vector3& p : positions) pts.push_back(m.Apply(p));
    }
    list.Polyline(pts, w, color, loop);
}

}  // namespace engine
