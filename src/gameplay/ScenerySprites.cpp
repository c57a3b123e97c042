/*
 * Paints the scenery pictures in code from a SurfaceStyle. Ensure registers a body and a strip
 * sprite under names built from the key, with Paint choosing the body's painter by pattern and
 * PaintTop the strip's by top. The painters take their irregularities from Hash rather than a
 * random generator, so repainting gives the same picture. Canvas y grows downward, and later fills
 * cover earlier ones, so the order of fills matters throughout.
 */
#include "gameplay/ScenerySprites.h"

#include <cmath>
#include <cstdint>

#include "engine/render/SpriteCanvas.h"
#include "engine/render/SpriteRegistry.h"

namespace gameplay {
namespace {
using namespace engine;
using namespace engine::Shapes;

// A repeatable 0..1 value per cell, so neighbouring bricks differ but the picture never changes.
float Hash(int a, int b) {
    // Unsigned arithmetic wraps on overflow by definition, where the same products in int would be
    // undefined. The low 16 bits divided by 65535 include both 0 and 1.
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

Color Vary(const SurfaceStyle& s, float k) {
    // The shift stays mild: k = 0 moves a quarter of the way to dark, 0.5 gives the base itself,
    // and 1 moves a fifth of the way to light.
    return k < 0.5f ? Color::Lerp(s.base, s.dark, (0.5f - k) * 0.5f) : Color::Lerp(s.base, s.light, (k - 0.5f) * 0.4f);
}

void Bricks(SpriteCanvas& c, const SurfaceStyle& s, int rows, int perRow, float round) {
    float w = c.width(), h = c.height(), rh = h / rows, bw = w / perRow, m = std::max(1.0f, w * 0.015f);
    // The dark fill is the mortar: each brick is inset by m on all sides, so it shows through as
    // joints 2m wide.
    c.Fill(Box({0, 0}, {w, h}), s.dark);
    for (int r = 0; r < rows; ++r) {
        float off = (r % 2) * bw * 0.5f;
        // Odd rows are shifted by half a brick, so one extra brick on the left fills the gap
        // there.
        for (int k = -1; k <= perRow; ++k) {
            float x0 = k * bw + off;
            // Wraps the column so both halves of a brick cut by the tile's edge share a shade.
            // With perRow = 2, k = -1 and k = 1 both give 1, and the halves match when tiles meet.
            int id = ((k % perRow) + perRow) % perRow;
            Sdf brick = Box({x0 + m, r * rh + m}, {x0 + bw - m, (r + 1) * rh - m}, round * rh);
            c.Fill(brick, Vary(s, Hash(r, id)));
            // A light top edge gives each block some depth.
            c.Fill(Intersect(brick, Box({x0, r * rh}, {x0 + bw, r * rh + rh * 0.18f})), Color::Lerp(Vary(s, Hash(r, id)), s.light, 0.45f));
        }
    }
}

void Planks(SpriteCanvas& c, const SurfaceStyle& s) {
    float w = c.width(), h = c.height(), ph = h / 4;
    for (int r = 0; r < 4; ++r) {
        Color face = Vary(s, Hash(r, 7));
        c.Fill(Box({0, r * ph}, {w, (r + 1) * ph}), face);
        c.Fill(Box({0, r * ph + ph * 0.45f}, {w, r * ph + ph * 0.52f}), Color::Lerp(face, s.dark, 0.35f));
        c.Fill(Box({0, (r + 1) * ph - std::max(1.5f, ph * 0.08f)}, {w, (r + 1) * ph}), s.dark);
        float joint = (r % 2) ? w * 0.5f : 0.0f;
        // The joint is drawn a full width apart as well, so a joint at 0 also gets its other half
        // and nails at the right edge. For a joint in the middle the second copy falls outside the
        // canvas.
        for (float x : {joint, joint + w}) {
            c.Fill(Box({x - 1.5f, r * ph}, {x + 1.5f, (r + 1) * ph}), s.dark);
            c.Fill(Circle({x + ph * 0.35f, r * ph + ph * 0.5f}, ph * 0.09f), s.light);
            c.Fill(Circle({x - ph * 0.35f, r * ph + ph * 0.5f}, ph * 0.09f), s.light);
        }
    }
}

void Speckle(SpriteCanvas& c, const SurfaceStyle& s, int count, float size) {
    float w = c.width(), h = c.height();
    for (int i = 0; i < count; ++i) {
        // Centres stay between 8 % and 92 % of the tile, and the largest dot drawn here has a
        // radius of 3 % of the width, so no dot is cut at an edge. The second Hash argument gives
        // position, radius and colour independent values.
        float x = w * (0.08f + 0.84f * Hash(i, 1)), y = h * (0.08f + 0.84f * Hash(i, 2));
        float r = w * size * (0.5f + Hash(i, 3));
        c.Fill(Circle({x, y}, r), Hash(i, 4) < 0.6f ? s.dark : s.light);
    }
}

void Metal(SpriteCanvas& c, const SurfaceStyle& s) {
    float w = c.width(), h = c.height(), b = w * 0.03f;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            float x0 = i * w / 2, y0 = j * h / 2, x1 = x0 + w / 2, y1 = y0 + h / 2;
            c.Fill(Box({x0, y0}, {x1, y1}), s.dark);
            // Three nested fills make the bevel: this one leaves a dark band at the right and
            // bottom, and the next leaves a light band at the left and top.
            c.Fill(Box({x0, y0}, {x1 - b, y1 - b}), s.light);
            c.Fill(Box({x0 + b, y0 + b}, {x1 - b, y1 - b}), Vary(s, Hash(i, j)));
            for (float rx : {x0 + b * 2.5f, x1 - b * 2.5f})
                for (float ry : {y0 + b * 2.5f, y1 - b * 2.5f}) c.Fill(Circle({rx, ry}, b * 0.8f), s.dark);
        }
    c.Fill(Capsule({w * 0.1f, h * 0.8f}, {w * 0.3f, h * 0.6f}, w * 0.01f), s.light.WithAlpha(0.5f));
}

void Crystal(SpriteCanvas& c, const SurfaceStyle& s) {
    float w = c.width(), h = c.height();
    c.Fill(Box({0, 0}, {w, h}), s.base);
    for (int i = -1; i <= 2; ++i) {
        // Bands repeat every half width and lean right by half a width towards the top, so the
        // loop starts left of the tile and runs past its right side.
        float x = i * w / 2;
        c.Fill(Polygon({{x, h}, {x + w * 0.18f, h}, {x + w * 0.68f, 0}, {x + w * 0.5f, 0}}), Vary(s, Hash(i + 1, 9)).WithAlpha(0.8f));
        c.Fill(Polygon({{x + w * 0.25f, h}, {x + w * 0.28f, h}, {x + w * 0.78f, 0}, {x + w * 0.75f, 0}}), s.light.WithAlpha(0.7f));
    }
    // Darkening the top and left edges is enough, because the neighbouring tiles' lines close the
    // other two sides.
    c.Fill(Box({0, 0}, {w, h * 0.03f}), s.dark.WithAlpha(0.5f));
    c.Fill(Box({0, 0}, {w * 0.02f, h}), s.dark.WithAlpha(0.5f));
}

void Sand(SpriteCanvas& c, const SurfaceStyle& s) {
    float w = c.width(), h = c.height();
    c.Fill(Box({0, 0}, {w, h}), s.base);
    for (int r = 0; r < 3; ++r) {
        std::vector<Vector2> pts;
        for (int i = 0; i <= 16; ++i) {
            float x = w * i / 16;
            // Two whole waves fit the width, so a ripple has the same height at both edges and
            // continues into the next tile.
            pts.push_back({x, h * (0.2f + r * 0.3f) + h * 0.04f * std::sin(x / w * 2 * kPi * 2)});
        }
        for (size_t i = 0; i + 1 < pts.size(); ++i) c.Fill(Capsule(pts[i], pts[i + 1], h * 0.012f), s.dark.WithAlpha(0.5f));
    }
    Speckle(c, s, 14, 0.012f);
}

void Paint(SpriteCanvas& c, const SurfaceStyle& s) {
    c.UsePixels();
    const std::string& p = s.pattern;
    if (p == "bricks") Bricks(c, s, 4, 2, 0.12f);
    else if (p == "stones") {
        Bricks(c, s, 3, 3, 0.35f);
        Speckle(c, s, 6, 0.01f);
    } else if (p == "basalt") {
        Bricks(c, s, 3, 2, 0.25f);
    } else if (p == "planks") Planks(c, s);
    else if (p == "metal") Metal(c, s);
    else if (p == "tiles") Bricks(c, s, 2, 2, 0.06f);
    else if (p == "crystal") Crystal(c, s);
    else if (p == "sand") Sand(c, s);
    else {  // dirt
        c.Fill(Box({0, 0}, {float(c.width()), float(c.height())}), s.base);
        Speckle(c, s, 12, 0.02f);
    }
}

// The strip picture: the surface line sits at 40 % of its height; what rises above it (blades,
// drifts) sticks up over the walking edge, what hangs below covers the body's top.
void PaintTop(SpriteCanvas& c, const SurfaceStyle& s) {
    c.UsePixels();
    float w = c.width(), h = c.height(), line = h * 0.4f;
    const std::string& t = s.top;
    if (t == "grass" || t == "moss") {
        // The lighter fill covers the dark one down to 70 %, leaving a dark band from there to 85
        // % as the lower shade.
        c.Fill(Box({0, line}, {w, h * 0.85f}), s.topDark);
        c.Fill(Box({0, line}, {w, h * 0.7f}), s.topColor);
        int blades = t == "grass" ? 24 : 10;
        for (int i = 0; i < blades; ++i) {
            float x = w * (i + 0.5f) / blades, tall = h * (0.22f + 0.25f * Hash(i, 5));
            if (t == "grass")
                c.Fill(Polygon({{x - w * 0.018f, line + 2}, {x + w * 0.01f * (Hash(i, 6) - 0.5f) * 4, line - tall}, {x + w * 0.018f, line + 2}}),
                       i % 2 ? s.topColor : s.topDark);
            else
                c.Fill(Circle({x, line + 1}, h * 0.12f + h * 0.1f * Hash(i, 6)), s.topColor);
        }
        for (int i = 0; i < 6; ++i) c.Fill(Circle({w * (i + 0.5f) / 6, h * 0.78f}, h * 0.08f), s.topDark);
    } else if (t == "snow") {
        c.Fill(Box({0, line}, {w, h * 0.72f}), s.topColor);
        for (int i = 0; i < 6; ++i) {
            float x = w * (i + 0.5f) / 6;
            c.Fill(Circle({x, line + h * 0.05f}, h * (0.14f + 0.06f * Hash(i, 8))), s.topColor);
            float dx = x + w * 0.07f;
            c.Fill(Polygon({{dx - w * 0.025f, h * 0.7f}, {dx, h * (0.82f + 0.14f * Hash(i, 9))}, {dx + w * 0.025f, h * 0.7f}}), s.topColor);
        }
        // Drawn after the icicles so that the shadow band covers their roots at 70 % and they seem
        // to hang from under the snow.
        c.Fill(Box({0, h * 0.66f}, {w, h * 0.72f}), s.topDark);
    } else if (t == "rim") {
        c.Fill(Box({0, line}, {w, h * 0.8f}), s.topDark);
        c.Fill(Box({0, line}, {w, h * 0.62f}), s.topColor);
        // 51 % is the middle of the light band, which runs from 40 % to 62 %.
        for (int i = 0; i < 4; ++i) c.Fill(Circle({w * (i + 0.5f) / 4, h * 0.51f}, h * 0.07f), s.light);
    } else if (t == "crust") {
        c.Fill(Box({0, line}, {w, h * 0.62f}), s.topColor);
        c.Fill(Box({0, h * 0.62f}, {w, h * 0.75f}), s.topDark);
        for (int i = 0; i < 5; ++i) {
            // The 0.3 offset keeps the last spike inside the tile, from 86 % to 96 % of the width.
            float x = w * (i + 0.3f) / 5;
            c.Fill(Polygon({{x, line}, {x + w * 0.05f, line - h * (0.06f + 0.1f * Hash(i, 3))}, {x + w * 0.1f, line}}), s.topColor);
        }
    } else if (t == "sand") {
        // The outline starts and ends one pixel outside the canvas so its slanted sides stay out
        // of view. Three whole waves bring the crest line to the same height at both edges.
        std::vector<Vector2> pts{{-1, h * 0.75f}};
        for (int i = 0; i <= 24; ++i) {
            float x = w * i / 24;
            pts.push_back({x, line - h * 0.06f * std::sin(x / w * 2 * kPi * 3)});
        }
        pts.push_back({w + 1, h * 0.75f});
        c.Fill(Polygon(pts), s.topColor);
        c.Fill(Box({0, h * 0.68f}, {w, h * 0.75f}), s.topDark);
    }
}

}  // namespace

std::string ScenerySprites::Ensure(const std::string& key, const SurfaceStyle& style) {
    std::string name = "scenery " + key;
    SpriteRegistry& r = SpriteRegistry::instance();
    // Checking the body name covers both, as the pair is registered together. The first style
    // given for a key stays: a later call with another style under that key changes nothing.
    if (!r.Has(name)) {
        // The style is captured by copy, so the painter doesn't depend on the caller's object
        // staying alive.
        r.Register(name, {128, 128}, [style](SpriteCanvas& c) { Paint(c, style); });
        r.Register(name + " top", {128, 32}, [style](SpriteCanvas& c) { PaintTop(c, style); });
    }
    return name;
}

}  // namespace gameplay
