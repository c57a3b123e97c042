/*
 * Paints the scenery behind the fight from look_, view_ and time_ alone: sky, grid, stars, aurora
 * and sun, then the layers in list order, and weather last. Variety comes from Hash with fixed
 * seeds, so nothing is kept between frames and a given star, tree or window gets the same traits
 * again on the next call. Layer scenery is indexed by cells in the layer's own space and moved by
 * the camera shift just before drawing. Height gives both the ridge outline and the ground that
 * trees and palms stand on, so the two must stay in step.
 */
#include "gameplay/BackdropPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gameplay {
using namespace engine;

namespace {
// Segments across the view for a ridge; the aurora uses half as many. The vertex count therefore
// does not grow with the view's width.
constexpr int kColumns = 120;

// A repeatable pseudo-random number in [0, 1) for a seed and an index.
float Hash(int seed, int i) {
    // Unsigned arithmetic wraps by definition, so the negative indices of cells left of the origin
    // are valid input.
    uint32_t h = static_cast<uint32_t>(seed) * 0x9E3779B1u ^ static_cast<uint32_t>(i) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits fit a float exactly, so the largest result stays just below 1 instead of
    // rounding up to it.
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

// Smooth value noise of one variable, 0..1.
float Noise(int seed, float x) {
    // floor, not truncation, keeps the noise continuous below zero: x = -0.25 gives cell -1 and t
    // = 0.75.
    float f = std::floor(x);
    float t = x - f;
    // Eases t so the slope is zero at whole numbers and neighbouring cells join without a kink;
    // 0.25 becomes about 0.156.
    t = t * t * (3 - 2 * t);
    int i = static_cast<int>(f);
    return Hash(seed, i) + (Hash(seed, i + 1) - Hash(seed, i)) * t;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

void Quad(std::vector<DrawVertex>& v, Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color ca, Color cb, Color cc, Color cd) {
    // a-b bottom, c-d top (a below d, b below c)
    v.push_back({a, ca, {}});
    v.push_back({b, cb, {}});
    v.push_back({c, cc, {}});
    v.push_back({a, ca, {}});
    // The second triangle shares the a-c diagonal with the first, so corners must be passed in
    // order around the quad.
    v.push_back({c, cc, {}});
    v.push_back({d, cd, {}});
}

void Tri(std::vector<DrawVertex>& v, Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
    v.push_back({a, ca, {}});
    v.push_back({b, cb, {}});
    v.push_back({c, cc, {}});
}
}  // namespace

void BackdropPainter::Paint(DrawList& list) const {
    // The caller's order is put back at the end, so whatever it draws next is not moved into the
    // backdrop.
    int base = list.order();
    list.SetOrder(kSkyOrder);
    Sky(list);
    if (look_.hasGrid) Grid(list);
    Stars(list);
    if (look_.hasAurora) Aurora(list);
    if (look_.hasSun) Sun(list);
    for (size_t i = 0; i < look_.layers.size(); ++i) {
        // Layers are spaced four orders apart: the third one (i = 2) draws at kLayerOrder + 8.
        list.SetOrder(kLayerOrder + static_cast<int>(i) * 4);
        Layer(list, look_.layers[i]);
    }
    list.SetOrder(kWeatherOrder);
    if (!look_.weather.empty()) Weather(list);
    list.SetOrder(base);
}

void BackdropPainter::Sky(DrawList& list) const {
    Rect r{view_.x - 1, view_.y - 1, view_.w + 2, view_.h + 2};
    list.Gradient(r, look_.skyTop, look_.skyHorizon);
}

void BackdropPainter::Sun(DrawList& list) const {
    // sunAt is a fraction of the view, so the sun stays put on screen while the camera moves.
    // SeaGlints uses the same x to line up with it.
    Vector2 c{view_.x + view_.w * look_.sunAt.x, view_.y + view_.h * look_.sunAt.y};
    float r = look_.sunRadius;
    // A soft glow: many faint discs, so the steps between them do not show.
    for (int i = 0; i < 7; ++i) {
        // The factor shrinks from 3.4 to 1.48, so the discs pile up toward the centre and the glow
        // is strongest right around the sun.
        float k = 3.4f - 0.32f * static_cast<float>(i);
        list.Circle(c, r * k, look_.sunGlow.WithAlpha(look_.sunGlow.a * 0.45f));
    }
    list.Circle(c, r, look_.sunColor);
}

void BackdropPainter::Stars(DrawList& list) const {
    if (look_.stars <= 0) return;
    std::vector<ParticleQuad> quads;
    for (int i = 0; i < look_.stars; ++i) {
        float x = view_.x + Hash(101, i) * view_.w;
        // Stars are placed as fractions of the view, from 0.45 of its height up to the top, and so
        // travel with the camera.
        float y = view_.y + view_.h * (0.45f + 0.55f * Hash(202, i));
        // Ranges from 0.1 to 1. Speed and phase come from separate seeds, so the stars do not
        // blink in step.
        float twinkle = 0.55f + 0.45f * std::sin(time_ * (1.5f + 2 * Hash(303, i)) + 6.28f * Hash(404, i));
        quads.push_back({{x, y}, 0.08f + 0.12f * Hash(505, i), 45, Color(1, 1, 0.95f, 0.8f * twinkle)});
    }
    list.Particles(quads, {});
}

void BackdropPainter::Aurora(DrawList& list) const {
    std::vector<DrawVertex> v;
    for (int band = 0; band < 2; ++band) {
        Color c = band == 0 ? look_.auroraColor : look_.auroraColor2;
        float y0 = view_.y + view_.h * (look_.auroraY - 0.06f * band);
        float h = view_.h * look_.auroraHeight;
        Vector2 prevLow, prevHigh;
        Color prevMid;
        // Runs to the end value inclusive, because 60 segments need 61 edge points; the first
        // point has no predecessor and draws nothing.
        for (int i = 0; i <= kColumns / 2; ++i) {
            float x = view_.x + view_.w * static_cast<float>(i) / (kColumns / 2);
            // The waves take x in view coordinates, not a fraction of the view, so the curtain
            // does not slide along with the camera. Their sum stays within 0.8 either way.
            float wave = std::sin(x * 0.09f + time_ * 0.35f + band * 2.1f) * 0.5f + std::sin(x * 0.23f - time_ * 0.2f) * 0.3f;
            float glow = 0.25f + 0.25f * Noise(77 + band, x * 0.08f + time_ * 0.15f);
            Vector2 low{x, y0 + wave * h * 0.6f}, high{x, low.y + h * (0.7f + 0.5f * glow)};
            Color mid = c.WithAlpha(glow);
            // The top corners have zero alpha, so the band is brightest at its lower edge and
            // fades out upward.
            if (i > 0) Quad(v, prevLow, low, high, prevHigh, prevMid, mid, c.WithAlpha(0), c.WithAlpha(0));
            prevLow = low;
            prevHigh = high;
            prevMid = mid;
        }
    }
    list.Triangles(v);
}

void BackdropPainter::Grid(DrawList& list) const {
    float s = look_.gridSpacing;
    // The grid follows 97 percent of the camera's movement: after a move of 100 units the lines
    // have slid back by 3 on screen, which makes them look far away.
    float shiftX = view_.center().x * 0.97f, shiftY = view_.center().y * 0.97f;
    // Finds the grid line at or just left of the view's edge. With spacing 4 and an edge 10 units
    // past the shift, the first line lies at 8.
    float x0 = std::floor((view_.x - shiftX) / s) * s + shiftX;
    for (float x = x0; x < view_.x + view_.w; x += s) list.Line({x, view_.y}, {x, view_.y + view_.h}, 0.05f, look_.gridColor);
    float y0 = std::floor((view_.y - shiftY) / s) * s + shiftY;
    for (float y = y0; y < view_.y + view_.h; y += s) list.Line({view_.x, y}, {view_.x + view_.w, y}, 0.05f, look_.gridColor);
}

// Takes u in the layer's own space, without the camera shift, and returns the height above the
// layer's foot. Callers working from a drawn x must subtract CameraShiftX first; wavelength must
// not be zero.
float BackdropPainter::Height(const BackdropLayer& l, float u) const {
    float x = u / l.wavelength;
    if (l.kind == "peaks") {
        // Ridged noise: sharp summits, a second octave for crags.
        float n = 1 - std::fabs(2 * Noise(l.seed, x) - 1);
        float n2 = 1 - std::fabs(2 * Noise(l.seed + 1, x * 2.7f) - 1);
        // The weights add up to 1, so a summit reaches l.height at most and a valley never drops
        // below a quarter of it.
        return l.height * (0.25f + 0.6f * n * n + 0.15f * n2);
    }
    if (l.kind == "mesas") {
        float cell = std::floor(x);
        float f = x - cell;
        // About 62 percent of the cells carry a table 0.55 to 1 high; the others stay at the low
        // ground level of 0.12.
        float top = Hash(l.seed, static_cast<int>(cell)) < 0.62f ? 0.55f + 0.45f * Hash(l.seed + 9, static_cast<int>(cell)) : 0.12f;
        // Steep sides over the outer eighths of a cell, then the flat table.
        float edge = std::clamp(std::min(f, 1 - f) / 0.12f, 0.0f, 1.0f);
        // At a cell's border the height is 0.12 whatever the table, so neighbours of different
        // height meet without a jump. At f = 0.06 edge is 0.5 and half the rise is done.
        return l.height * (0.12f + (top - 0.12f) * edge * edge * (3 - 2 * edge));
    }
    if (l.kind == "volcano") {
        float f = x - std::floor(x);
        float d = std::fabs(f - 0.5f) * 2;  // 0 at the summit
        // The exponent hollows the flanks, making them steeper toward the top: halfway out (d =
        // 0.5) the cone is at about 0.33.
        float cone = std::pow(std::max(0.0f, 1 - d), 1.6f);
        // Cutting the cone at 0.9 leaves a flat crater. With the other terms the sum can reach
        // 1.02 of l.height, which the clamp in Ridge absorbs when mixing colours.
        float crater = std::min(cone, 0.9f);
        return l.height * (0.08f + crater + 0.04f * Noise(l.seed, u * 0.4f));
    }
    // One swell per wavelength, moving with time between 0.74 and 0.86 of the height; SeaGlints
    // relies on the middle value, 0.8.
    if (l.kind == "sea") return l.height * (0.8f + 0.06f * std::sin(u * 6.283f / l.wavelength + time_ * 1.2f));
    // Nearly level ground, at most 0.22 of the height, since l.height here mainly sizes what grows
    // on it.
    if (l.kind == "pines" || l.kind == "palms" || l.kind == "trunks") return l.height * 0.22f * Noise(l.seed, x * 0.3f);
    // hills and the ground under buildings
    return l.height * (0.3f + 0.7f * Noise(l.seed, x));
}

void BackdropPainter::Ridge(DrawList& list, const BackdropLayer& l) const {
    float foot = l.base + CameraShiftY(l);
    // Taking the lower of foot and view edge fills the ground past the bottom of the view when the
    // foot is above it, and keeps the strip upright when the foot is below.
    float bottom = std::min(foot, view_.y) - 1;
    float sx = CameraShiftX(l);
    std::vector<DrawVertex> v;
    std::vector<DrawVertex> caps;
    float step = (view_.w + 4) / kColumns;
    Vector2 prevTop, prevBottom;
    Color prevColor;
    float prevH = 0;
    for (int i = 0; i <= kColumns; ++i) {
        float x = view_.x - 2 + step * static_cast<float>(i);
        // x is where the point is drawn; subtracting the shift turns it back into the layer's
        // space, so the outline moves with the layer.
        float h = Height(l, x - sx);
        Vector2 top{x, foot + h}, low{x, bottom};
        Color c = Mix(l.color, l.top, std::clamp(h / l.height, 0.0f, 1.0f));
        if (i > 0) {
            Quad(v, prevBottom, low, top, prevTop, l.color, l.color, c, prevColor);
            // Snow caps on high summits.
            if (l.kind == "peaks" && (h > 0.62f * l.height || prevH > 0.62f * l.height)) {
                // Depth is zero at an end below the snow line, so the cap tapers off there. With
                // height 10 the line is at 6.2, and a summit of 8 gets snow about 1.08 deep.
                float depthA = std::max(0.0f, prevH - 0.62f * l.height) * 0.6f, depthB = std::max(0.0f, h - 0.62f * l.height) * 0.6f;
                Quad(caps, {prevTop.x, prevTop.y - depthA}, {top.x, top.y - depthB}, top, prevTop, l.accent.WithAlpha(0.2f),
                     l.accent.WithAlpha(0.2f), l.accent, l.accent);
            }
        }
        prevTop = top;
        prevBottom = low;
        prevColor = c;
        prevH = h;
    }
    list.Triangles(v);
    if (!caps.empty()) list.Triangles(caps);
    if (l.kind == "mesas") {
        // Strata across the rock faces.
        std::vector<DrawVertex> strata;
        for (float band : {0.3f, 0.52f, 0.74f}) {
            float y0 = foot + l.height * band, y1 = y0 + l.height * 0.035f;
            Vector2 pa, pb;
            for (int i = 0; i <= kColumns; ++i) {
                float x = view_.x - 2 + step * static_cast<float>(i);
                float top = foot + Height(l, x - sx);
                // Both edges are held down to the outline, so a band does not hang in the air.
                // With height 10 the middle band spans 5.2 to 5.55; over ground at 1.2 both edges
                // fall to 1.2 and the quad vanishes.
                Vector2 a{x, std::min(y0, top)}, b{x, std::min(y1, top)};
                if (i > 0) Quad(strata, pa, a, b, pb, l.accent, l.accent, l.accent, l.accent);
                pa = a;
                pb = b;
            }
        }
        list.Triangles(strata);
    }
}

void BackdropPainter::Layer(DrawList& list, const BackdropLayer& l) const {
    if (l.kind == "city" || l.kind == "towers") {
        Buildings(list, l, l.kind == "towers");
        return;
    }
    // The ground goes down before what stands on it. Cities and towers have returned by now, as
    // Buildings lays its own ground strip.
    Ridge(list, l);
    if (l.kind == "pines") Trees(list, l);
    else if (l.kind == "palms") Palms(list, l);
    else if (l.kind == "trunks") Trunks(list, l);
    else if (l.kind == "volcano") Volcano(list, l);
    else if (l.kind == "sea") SeaGlints(list, l);
}

void BackdropPainter::Buildings(DrawList& list, const BackdropLayer& l, bool towers) const {
    float foot = l.base + CameraShiftY(l);
    float bottom = std::min(foot, view_.y) - 1;
    float sx = CameraShiftX(l);
    float cellW = l.wavelength;
    // Cells are numbered from the layer's origin, not from the view's edge, so a building keeps
    // its index, and with it its shape, while it scrolls. The margin of 2 brings in cells before
    // they are visible.
    int first = static_cast<int>(std::floor((view_.x - 2 - sx) / cellW));
    int last = static_cast<int>(std::ceil((view_.x + view_.w + 2 - sx) / cellW));
    list.Rect({view_.x - 2, bottom, view_.w + 4, foot + l.height * 0.08f - bottom}, l.color);
    std::vector<ParticleQuad> windows;
    for (int i = first; i <= last; ++i) {
        float width = cellW * (towers ? 0.35f + 0.3f * Hash(l.seed, i) : 0.62f + 0.34f * Hash(l.seed, i));
        float h = l.height * (towers ? 0.45f + 0.55f * Hash(l.seed + 3, i) : 0.3f + 0.7f * Hash(l.seed + 3, i));
        // The width is always less than the cell, and the random offset uses just the room left
        // over, so neighbours cannot overlap.
        float x = sx + i * cellW + (cellW - width) * Hash(l.seed + 5, i);
        Rect r{x, bottom, width, foot + h - bottom};
        list.Gradient(r, l.top, l.color);
        if (towers) {
            // Neon: a bright seam up the tower, rings, and a beacon that pulses.
            list.Rect({x + width * 0.45f, foot, width * 0.1f, h}, l.accent.WithAlpha(0.55f));
            for (float k = 0.25f; k < 1; k += 0.25f)
                list.Rect({x, foot + h * k, width, 0.12f}, l.accent.WithAlpha(0.35f));
            // Adding i to the phase keeps neighbouring beacons from pulsing together.
            float pulse = 0.5f + 0.5f * std::sin(time_ * 2.5f + i);
            list.Circle({x + width * 0.5f, foot + h + 0.3f}, 0.22f, l.accent.WithAlpha(0.4f + 0.6f * pulse));
            continue;
        }
        if (Hash(l.seed + 7, i) < 0.3f) list.Line({x + width * 0.7f, foot + h}, {x + width * 0.7f, foot + h + 1.6f}, 0.08f, l.top);
        // Lit windows in a grid, some dark.
        int cols = std::max(1, static_cast<int>(width / 0.9f));
        int rows = std::max(1, static_cast<int>(h / 1.2f));
        for (int cx = 0; cx < cols; ++cx)
            for (int cy = 0; cy < rows; ++cy) {
                // The key depends on building, column and row alone, so a window stays lit or dark
                // from frame to frame; about a third are lit.
                int k = i * 997 + cx * 31 + cy;
                if (Hash(l.seed + 11, k) > 0.34f) continue;
                // The extra 0.3 in the divisor keeps the top row below the roof: with four rows it
                // sits at 3.6 / 4.3, about 0.84 of the height.
                float wx = x + (cx + 0.5f) * width / cols, wy = foot + (cy + 0.6f) * h / (rows + 0.3f);
                windows.push_back({{wx, wy}, 0.34f, 0, l.accent.WithAlpha(0.55f + 0.45f * Hash(l.seed + 13, k))});
            }
    }
    if (!windows.empty()) list.Particles(windows, {});
}

void BackdropPainter::Trees(DrawList& list, const BackdropLayer& l) const {
    float foot = l.base + CameraShiftY(l);
    float sx = CameraShiftX(l);
    float cellW = l.wavelength;
    int first = static_cast<int>(std::floor((view_.x - 4 - sx) / cellW));
    int last = static_cast<int>(std::ceil((view_.x + view_.w + 4 - sx) / cellW));
    std::vector<DrawVertex> v;
    for (int i = first; i <= last; ++i) {
        float u = i * cellW + cellW * Hash(l.seed, i);
        // u is passed unshifted, matching what Ridge samples at this spot, so the tree's foot
        // meets the drawn ground.
        float ground = foot + Height(l, u);
        float h = l.height * (0.55f + 0.45f * Hash(l.seed + 2, i));
        float w = h * 0.32f;
        float x = u + sx;
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers overlap so no sky shows between them: they span 0.12 to 0.62, 0.38 to 0.80
            // and 0.64 to 0.98 of the tree's height.
            float y0 = ground + h * (0.12f + 0.26f * tier), y1 = y0 + h * (0.5f - 0.08f * tier);
            float half = w * (1 - 0.22f * tier);
            Tri(v, {x - half, y0}, {x + half, y0}, {x, y1}, l.color, l.color, l.top);
        }
        // The trunk ends at 0.15, slightly inside the lowest tier that begins at 0.12.
        Quad(v, {x - w * 0.08f, ground}, {x + w * 0.08f, ground}, {x + w * 0.08f, ground + h * 0.15f},
             {x - w * 0.08f, ground + h * 0.15f}, l.color, l.color, l.color, l.color);
    }
    list.Triangles(v);
}

void BackdropPainter::Palms(DrawList& list, const BackdropLayer& l) const {
    float foot = l.base + CameraShiftY(l);
    float sx = CameraShiftX(l);
    float cellW = l.wavelength;
    // The margin is wider than for pines because a palm leans up to 1.5 sideways and its fronds
    // reach another 3.2.
    int first = static_cast<int>(std::floor((view_.x - 8 - sx) / cellW));
    int last = static_cast<int>(std::ceil((view_.x + view_.w + 8 - sx) / cellW));
    for (int i = first; i <= last; ++i) {
        // Leaves roughly three cells in ten empty, so the palms do not stand in a regular row.
        if (Hash(l.seed, i) > 0.7f) continue;
        float u = i * cellW + cellW * Hash(l.seed + 1, i);
        Vector2 p{u + sx, foot + Height(l, u)};
        float h = 7 + 4 * Hash(l.seed + 2, i);
        float lean = (Hash(l.seed + 3, i) - 0.5f) * 3;
        float sway = std::sin(time_ * 0.8f + i) * 0.15f;
        Vector2 prev = p;
        for (int k = 1; k <= 6; ++k) {
            float t = k / 6.0f;
            // Lean grows with the square of t and bends the trunk, while sway grows evenly. Both
            // are zero at t = 0, so the root stays fixed.
            Vector2 q{p.x + lean * t * t + sway * t, p.y + h * t};
            list.Capsule(prev, q, 0.28f - 0.1f * t, l.top);
            prev = q;
        }
        for (int f = 0; f < 6; ++f) {
            // Six fronds fan out from 0.3 to 2.8 radians around the trunk's last point. Sharing
            // the trunk's sway makes crown and stem move together.
            float a = 0.3f + f * 0.5f + sway;
            Vector2 mid{prev.x + std::cos(a) * 1.8f, prev.y + std::sin(a) * 0.8f + 0.4f};
            // The tip ends below the crown while the middle joint lies above it, which gives the
            // frond its droop.
            Vector2 tip{prev.x + std::cos(a) * 3.2f, prev.y + std::sin(a) * 0.6f - 0.9f};
            list.Capsule(prev, mid, 0.2f, l.top);
            list.Capsule(mid, tip, 0.13f, l.top);
        }
    }
}

void BackdropPainter::Trunks(DrawList& list, const BackdropLayer& l) const {
    float foot = l.base + CameraShiftY(l);
    float sx = CameraShiftX(l);
    float cellW = l.wavelength;
    int first = static_cast<int>(std::floor((view_.x - 4 - sx) / cellW));
    int last = static_cast<int>(std::ceil((view_.x + view_.w + 4 - sx) / cellW));
    for (int i = first; i <= last; ++i) {
        float u = i * cellW + cellW * Hash(l.seed, i);
        float w = 1.2f + 1.4f * Hash(l.seed + 1, i);
        float x = u + sx;
        // The trunk runs past the top of the view, so no crown has to be drawn.
        float top = view_.y + view_.h + 2;
        list.Gradient({x - w * 0.5f, foot - 2, w, top - foot + 2}, l.top, l.color);
        // Roots flaring out and a few bare branches.
        list.Polygon(std::vector<Vector2>{{x - w * 1.2f, foot - 0.5f}, {x + w * 1.2f, foot - 0.5f}, {x + w * 0.5f, foot + 2}, {x - w * 0.5f, foot + 2}}, l.color);
        for (int b = 0; b < 3; ++b) {
            // Branches start 6 apart with at most 3 of random lift, so they keep their order up
            // the trunk.
            float by = foot + 8 + b * 6 + 3 * Hash(l.seed + 4 + b, i);
            float side = Hash(l.seed + 8 + b, i) < 0.5f ? -1.0f : 1.0f;
            list.Line({x, by}, {x + side * (3 + 2 * Hash(l.seed + 12 + b, i)), by + 2.5f}, 0.35f, l.accent);
        }
    }
}

void BackdropPainter::Volcano(DrawList& list, const BackdropLayer& l) const {
    float foot = l.base + CameraShiftY(l);
    float sx = CameraShiftX(l);
    // A whole extra wavelength on both sides keeps the glow and drifting smoke of a cone whose
    // centre is out of view.
    int first = static_cast<int>(std::floor((view_.x - l.wavelength - sx) / l.wavelength));
    int last = static_cast<int>(std::ceil((view_.x + view_.w + l.wavelength - sx) / l.wavelength));
    std::vector<DrawVertex> lava;
    for (int i = first; i <= last; ++i) {
        // The middle of the cell is where Height puts the summit (f = 0.5), so glow, lava and
        // smoke start at the crater.
        float cu = (i + 0.5f) * l.wavelength;
        float summit = foot + Height(l, cu);
        float x = cu + sx;
        float glow = 0.65f + 0.35f * std::sin(time_ * 1.7f);
        list.Circle({x, summit + 0.4f}, 4.5f, l.accent.WithAlpha(0.18f * glow));
        list.Circle({x, summit + 0.2f}, 2.2f, l.accent.WithAlpha(0.45f * glow));
        // Lava runs down both flanks.
        for (int k = 0; k < 4; ++k) {
            float side = k % 2 == 0 ? -1.0f : 1.0f;
            float len = 6 + 5 * Hash(l.seed + k, i);
            float dx = side * (1.5f + 2.5f * Hash(l.seed + 10 + k, i));
            Vector2 a{x + side * 0.8f, summit}, b{x + dx, summit - len};
            Tri(lava, {a.x - 0.35f, a.y}, {a.x + 0.35f, a.y}, b, l.accent, l.accent, l.accent.WithAlpha(0.1f));
        }
        // A smoke plume drifting off.
        for (int k = 0; k < 6; ++k) {
            // Six puffs a sixth of a cycle apart, each taking about 8.3 seconds. Alpha reaches
            // zero as t nears 1, so a puff has faded when it starts over at the crater.
            float t = std::fmod(time_ * 0.12f + k / 6.0f, 1.0f);
            list.Circle({x + t * 9, summit + 2 + t * 14}, 2 + t * 5, Color(0.16f, 0.08f, 0.07f, 0.5f * (1 - t)));
        }
    }
    if (!lava.empty()) list.Triangles(lava);
}

void BackdropPainter::SeaGlints(DrawList& list, const BackdropLayer& l) const {
    float foot = l.base + CameraShiftY(l);
    // The mean water level from Height, without the swell, so the glints and the horizon line do
    // not bob.
    float surface = foot + l.height * 0.8f;
    // The sun's path on the water: short glints that widen toward the shore.
    float sunX = view_.x + view_.w * look_.sunAt.x;
    for (int i = 0; i < 60; ++i) {
        float depth = Hash(l.seed, i);
        // Near the horizon (depth 0) the glints spread over 2 units, at depth 1 over 12, which
        // widens the path toward the viewer.
        float x = sunX + (Hash(l.seed + 1, i) - 0.5f) * (2 + depth * 10);
        float y = surface - 0.3f - depth * (surface - view_.y);
        float a = 0.5f + 0.5f * std::sin(time_ * 3 + i * 1.7f);
        float half = 0.4f + 1.4f * depth;
        list.Line({x - half, y}, {x + half, y}, 0.1f + 0.08f * depth, l.accent.WithAlpha(0.12f + 0.4f * a));
    }
    list.Line({view_.x - 2, surface}, {view_.x + view_.w + 2, surface}, 0.12f, l.accent.WithAlpha(0.35f));
}

void BackdropPainter::Weather(DrawList& list) const {
    std::vector<ParticleQuad> motes;
    const std::string& k = look_.weather;
    float s = look_.weatherSpeed;
    for (int i = 0; i < look_.weatherCount; ++i) {
        // r sets speed and size together in snow, embers and dust, so bigger motes move faster and
        // seem nearer.
        float fx = Hash(901, i), fy = Hash(902, i), r = Hash(903, i);
        float x = fx, y = fy, alpha = 1;
        if (k == "snow") {
            y = fy - time_ * s * (0.04f + 0.03f * r);
            x = fx + 0.02f * std::sin(time_ * (0.8f + r) + i);
        } else if (k == "embers" || k == "sparks") {
            y = fy + time_ * s * (0.03f + 0.04f * r);
            x = fx + 0.015f * std::sin(time_ * 2 * (0.5f + r) + i);
            alpha = 0.5f + 0.5f * std::sin(time_ * (4 + 4 * r) + i);
        } else if (k == "fireflies") {
            x = fx + 0.03f * std::sin(time_ * s * (0.6f + r) + i);
            y = fy * 0.6f + 0.03f * std::cos(time_ * s * (0.5f + r) + i * 1.3f);
            // Negative sine values are cut to zero, so a firefly stays dark for half of its cycle.
            alpha = std::max(0.0f, std::sin(time_ * (1 + r) + i * 2.1f));
        } else {  // dust, spray: drifting sideways
            x = fx + time_ * s * (0.01f + 0.02f * r);
            y = fy * 0.7f + 0.01f * std::sin(time_ + i);
        }
        // Wraps the fractions back into the view: -0.25 becomes 0.75, so a mote leaving one side
        // returns on the opposite one and the count stays constant without spawning.
        x -= std::floor(x);
        y -= std::floor(y);
        float size = look_.weatherSize * (0.6f + 0.8f * r);
        motes.push_back({{view_.x + x * view_.w, view_.y + y * view_.h}, size, 45 * r,
                         look_.weatherColor.WithAlpha(look_.weatherColor.a * alpha)});
    }
    list.Particles(motes, {});
}

}  // namespace gameplay
