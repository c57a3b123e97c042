/*
 * Turns one shape component into a single draw list request in world space. Rectangles and circles
 * are rebuilt from the decomposed pose, while capsule ends and polygon points go through the full
 * matrix. An unknown shape value adds nothing.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/WorldPose.h"

namespace engine {

void ShapeRenderer::AddRequests(DrawList& list) {
    if (color.a <= 0 && outlineColor.a <= 0) return;
    Affine2D m = transform()->LocalToWorld();
    WorldPose pose = WorldPose::From(m);
    // Radii and outline widths have no direction, so the x scale alone sizes them: under a scale
    // of (-2, 3) a circle of radius 0.5 gets radius 1.
    float s = std::fabs(pose.scale.x);
    switch (shape) {
        case Shape::Rect: {
            Vector2 sz{size.x * std::fabs(pose.scale.x), size.y * std::fabs(pose.scale.y)};
            list.Rect(engine::Rect::FromCenter(pose.position, sz), color, outlineColor, outlineWidth * s, cornerRadius * s,
                      pose.rotation);
            break;
        }
        case Shape::Circle:
            list.Circle(pose.position, radius * s, color, outlineColor, outlineWidth * s);
            break;
        case Shape::Capsule:
            list.Capsule(m.Apply(from), m.Apply(to), radius * s, color, outlineColor, outlineWidth * s);
            break;
        case Shape::Polygon: {
            std::vector<Vector2> world;
            world.reserve(points.size());
            for (Vector2 p : points) world.push_back(m.Apply(p));
            list.Polygon(world, color, outlineColor, outlineWidth * s);
            break;
        }
    }
}

}  // namespace engine
