/*
 * Draws a fighter piece by sending each shape, placed in a limb's frame, to the draw list. Points
 * go through the whole matrix, while radii, widths and arc angles are plain numbers and use a
 * scale and a rotation taken from it.
 */
#include "fighters/StickmanSprite.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "fighters/FighterContrast.h"

namespace fighters {
using namespace engine;

void StickmanSprite::AddRequests(DrawList& list) {
    Transform* frame = anchor ? anchor.get() : transform();
    Affine2D m = frame->LocalToWorld();
    // Multiplying on the right flips x before the limb's own placement, so a local point (2, 1)
    // becomes (-2, 1) and then turns with the limb.
    if (mirror && mirror->localScale.x < 0) m = m * Affine2D::TRS({0, 0}, 0, {-1, 1});
    // The area scale gives one factor for lengths: a 2 by 2 scale has determinant 4 and yields 2.
    // Mirroring makes the determinant negative, which the square root could not take without fabs.
    float s = std::sqrt(std::fabs(m.Determinant()));
    float rot = std::atan2(m.b, m.a) * kRad2Deg;
    int base = list.order();
    std::vector<Vector2> pts;
    for (const SpriteShape& sh : shapes) {
        Color c = sh.color;
        // Tinted shapes carry the colour the game gave the fighter: kept readable on the world.
        if (sh.tinted) c = FighterContrast::Readable(Color(color.r, color.g, color.b, color.a * sh.color.a));
        if (c.a <= 0 && sh.outline.a <= 0) continue;
        if (sh.points.empty()) continue;
        // Orders are relative to the sprite: base 10 and shape order 2 draw at 12. The base is put
        // back after the loop so the list leaves here unchanged.
        list.SetOrder(base + sh.order);
        switch (sh.kind) {
            case SpriteShape::Kind::Circle:
                list.Circle(m.Apply(sh.points[0]), sh.radius * s, c, sh.outline, sh.width * s);
                break;
            case SpriteShape::Kind::Ring:
                list.Ring(m.Apply(sh.points[0]), sh.radius * s, sh.width * s, c, sh.startAngle + rot, sh.sweep);
                break;
            case SpriteShape::Kind::Capsule:
                if (sh.points.size() >= 2)
                    list.Capsule(m.Apply(sh.points[0]), m.Apply(sh.points[1]), sh.radius * s, c, sh.outline, sh.width * s);
                break;
            case SpriteShape::Kind::Line:
                if (sh.points.size() >= 2) list.Line(m.Apply(sh.points[0]), m.Apply(sh.points[1]), sh.width * s, c);
                break;
            case SpriteShape::Kind::Rect: {
                Vector2 half = sh.size * 0.5f;
                Vector2 p = sh.points[0];
                // Corners are offset before the transform, so the box turns and mirrors with the
                // limb. A size of 2 by 1 gives offsets of 1 and 0.5.
                pts = {m.Apply(p + Vector2{-half.x, -half.y}), m.Apply(p + Vector2{half.x, -half.y}),
                       m.Apply(p + Vector2{half.x, half.y}), m.Apply(p + Vector2{-half.x, half.y})};
                list.Polygon(pts, c, sh.outline, sh.width * s);
                break;
            }
            case SpriteShape::Kind::Polygon:
                // The buffer is shared by all shapes of the loop and may still hold the corners of
                // an earlier one.
                pts.clear();
                for (Vector2 p : sh.points) pts.push_back(m.Apply(p));
                list.Polygon(pts, c, sh.outline, sh.width * s);
                break;
        }
    }
    list.SetOrder(base);
}

}  // namespace fighters
