/*
 * Draws a scenery piece either as a box of repeated sprites or, when points are given, as a
 * polygon filled with one flat colour. Both end with an outline and, if topStrip is set, a strip
 * along the top that must come last to cover the body and outline.
 */
#include "gameplay/SceneryLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldPose.h"

namespace gameplay {
using namespace engine;

namespace {
constexpr float kOutline = 0.16f;
constexpr float kStripHeight = 1.1f;  // world units; its surface line sits at 40 % from the top
}  // namespace

void SceneryLook::AddRequests(DrawList& list) {
    Affine2D m = transform()->LocalToWorld();
    if (points.empty()) Box(list, m);
    else Polygon(list, m);
}

void SceneryLook::Box(DrawList& list, const Affine2D& m) {
    WorldPose pose = WorldPose::From(m);
    // Whole tiles, stretched a little to fit, so that every piece shows complete bricks.
    int nx = std::max(1, static_cast<int>(std::lround(size.x / tile)));
    int ny = std::max(1, static_cast<int>(std::lround(size.y / tile)));
    // A width of 10 with tile 4 rounds to 3 columns of 3.33 each; a width of 1 rounds to 0 and is
    // raised to one column.
    Vector2 cell{size.x / nx, size.y / ny};
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            Vector2 local{-size.x * 0.5f + cell.x * (i + 0.5f), size.y * 0.5f - cell.y * (j + 0.5f)};
            // The extra 0.08 makes neighbouring tiles overlap, which hides hairline gaps between
            // them.
            list.Sprite(sprite, m.Apply(local), {cell.x * pose.scale.x + 0.08f, cell.y * pose.scale.y + 0.08f}, Color::white(), pose.rotation);
        }
    Rect r = Rect::FromCenter(pose.position, {size.x * pose.scale.x, size.y * pose.scale.y});
    list.Rect(r, Color::clear(), outline, kOutline, 0, pose.rotation);
    if (!topStrip) return;
    int n = std::max(1, static_cast<int>(std::lround(size.x / tile)));
    // The strip's surface line lies 10 % of its height above its centre, so the centre goes 0.11
    // below the box's top edge.
    float stripW = size.x / n, stripY = size.y * 0.5f - kStripHeight * 0.1f;
    for (int i = 0; i < n; ++i)
        list.Sprite(sprite + " top", m.Apply({-size.x * 0.5f + stripW * (i + 0.5f), stripY}),
                    {stripW * pose.scale.x + 0.08f, kStripHeight * pose.scale.y}, Color::white(), pose.rotation);
}

void SceneryLook::Polygon(DrawList& list, const Affine2D& m) {
    std::vector<Vector2> world;
    for (Vector2 p : points) world.push_back(m.Apply(p));
    list.Polygon(world, base, outline, kOutline);
    if (!topStrip) return;
    // The strip follows every edge that faces up.
    float area = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        Vector2 a = world[i], b = world[(i + 1) % world.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the area tells which way the points run, so the normals below point outward for
    // either order, and for mirrored objects too.
    float wind = area >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < world.size(); ++i) {
        Vector2 a = world[i], b = world[(i + 1) % world.size()];
        Vector2 d = b - a;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Skips near-zero edges, which also avoids dividing by a zero length.
        if (len < 0.1f) continue;
        Vector2 normal{d.y / len * wind, -d.x / len * wind};
        // Keeps edges tilted up to 60 degrees from level, as the cosine of 60 is 0.5.
        if (normal.y < 0.5f) continue;
        Vector2 in{-normal.x * 0.3f, -normal.y * 0.3f};
        list.Line(a + in, b + in, 0.55f, topColor);
    }
}

}  // namespace gameplay
