/*
 * Converts each shape of a prop from local to world space and queues it for drawing, in list
 * order. Centres and corners go through the full transform, while radii and outline widths, being
 * single numbers, use one averaged scale.
 */
#include "gameplay/PropLook.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace gameplay {
using namespace engine;

void PropLook::AddRequests(DrawList& list) {
    Affine2D m = transform()->LocalToWorld();
    // The root of the area factor: scaling by 4 and 1 gives determinant 4 and s = 2, so circles
    // stay round. Taking the absolute value keeps a mirrored object, whose determinant is
    // negative, from yielding NaN.
    float s = std::sqrt(std::fabs(m.Determinant()));
    float outlineWidth = 0.12f * s;
    std::vector<Vector2> pts;
    for (const PropShape& p : shapes) {
        switch (p.kind) {
            case PropShape::Kind::CIRCLE:
                list.Circle(m.Apply(p.pos), p.radius * s, p.color, p.outline, outlineWidth);
                break;
            case PropShape::Kind::CAPSULE:
                list.Capsule(m.Apply(p.from), m.Apply(p.to), p.radius * s, p.color, p.outline, outlineWidth);
                break;
            case PropShape::Kind::RECT: {
                Affine2D r = m * Affine2D::TRS(p.pos, p.rotation, {1, 1});
                Vector2 h = p.size * 0.5f;
                pts = {r.Apply({-h.x, -h.y}), r.Apply({h.x, -h.y}), r.Apply({h.x, h.y}), r.Apply({-h.x, h.y})};
                list.Polygon(pts, p.color, p.outline, outlineWidth);
                break;
            }
            case PropShape::Kind::POLYGON:
                pts.clear();
                for (Vector2 q : p.points) pts.push_back(m.Apply(q + p.pos));
                list.Polygon(pts, p.color, p.outline, outlineWidth);
                break;
        }
    }
}

}  // namespace gameplay
