/*
 * Paints shapes and text on the CPU into a premultiplied float buffer. A shape is a closure that
 * returns a distance for a point, and the combinators wrap other closures. Fill and Shadow sample
 * the result at the centre of each held pixel, turn distance times scale_ into coverage and pass
 * it to Blend. Units map to pixels through scale_ and origin_, so switching the box affects only
 * later drawing. The buffer starts at picture row rowBegin_, which pixel lookups by x and y must
 * subtract.
 */
#include "engine/render/SpriteCanvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/FontLibrary.h"

namespace engine {

Color Paint::At(Vector2 p) const {
    switch (kind) {
        case Kind::Solid: return a;
        case Kind::Linear: {
            Vector2 d = p1 - p0;
            float len2 = d.sqrMagnitude();
            // Projects p on the gradient axis: from (0, 0) to (0, 100), a point at y 25 gives t =
            // 0.25 whatever its x. Coincident ends give 0, so colour a, instead of dividing by
            // zero.
            float t = len2 > 0 ? Vector2::Dot(p - p0, d) / len2 : 0;
            return Color::Lerp(a, b, t);
        }
        case Kind::Radial: {
            float t = p1.x > 0 ? Vector2::Distance(p, p0) / p1.x : 0;
            return Color::Lerp(a, b, t);
        }
    }
    return a;
}

namespace Shapes {

Sdf Circle(Vector2 c, float r) {
    return [=](Vector2 p) { return Vector2::Distance(p, c) - r; };
}

Sdf Box(Vector2 mn, Vector2 mx, float radius) {
    Vector2 c = (mn + mx) * 0.5f;
    Vector2 h = (mx - mn) * 0.5f;
    // Corners can't be rounder than half the shorter side: a 100 x 20 box caps the radius at 10
    // and becomes a pill.
    radius = std::min(radius, std::min(h.x, h.y));
    return [=](Vector2 p) {
        // Measures against the box shrunk by radius, then takes the radius off again, which rounds
        // the corners. With half width 10 and radius 2, a point 11 right of the centre has qx = 3
        // and so distance 3 - 2 = 1.
        float qx = std::fabs(p.x - c.x) - h.x + radius;
        float qy = std::fabs(p.y - c.y) - h.y + radius;
        float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf Capsule(Vector2 a, Vector2 b, float r) {
    return [=](Vector2 p) {
        Vector2 ab = b - a, ap = p - a;
        float len2 = ab.sqrMagnitude();
        float t = len2 > 0 ? std::clamp(Vector2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0;
        return Vector2::Distance(p, a + ab * t) - r;
    };
}

Sdf Polygon(std::vector<Vector2> pts) {
    return [pts = std::move(pts)](Vector2 p) {
        float best = 1e30f;
        bool inside = false;
        size_t n = pts.size();
        // j trails i and starts at the last point, so the closing edge is included. With no points
        // the loop never runs and the distance stays huge, so nothing is filled.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            Vector2 a = pts[j], b = pts[i];
            Vector2 ab = b - a, ap = p - a;
            float len2 = ab.sqrMagnitude();
            float t = len2 > 0 ? std::clamp(Vector2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0;
            best = std::min(best, (p - (a + ab * t)).sqrMagnitude());
            // Even-odd test: an edge crossing the horizontal line through p to the right of p
            // flips the state. A horizontal edge fails the first comparison, which also keeps the
            // division away from a zero b.y - a.y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        float d = std::sqrt(best);
        return inside ? -d : d;
    };
}

Sdf Ring(Vector2 c, float r, float thickness) {
    // r is the outer radius: r = 10 with thickness 2 measures from the middle circle at 9 and
    // covers 8 to 10.
    return [=](Vector2 p) { return std::fabs(Vector2::Distance(p, c) - (r - thickness * 0.5f)) - thickness * 0.5f; };
}

Sdf Star(Vector2 c, float outer, float inner, int points, float rotationDeg) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner vertices alternate; five points give ten vertices 36 degrees apart. The
        // -90 puts the first tip at the top, since y points down.
        float ang = (rotationDeg - 90 + i * 180.0f / points) * kDeg2Rad;
        float r = (i % 2 == 0) ? outer : inner;
        v.push_back({c.x + std::cos(ang) * r, c.y + std::sin(ang) * r});
    }
    return Polygon(std::move(v));
}

Sdf Union(Sdf a, Sdf b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    // Negating b swaps its inside and outside, so max is negative only inside a and outside b. The
    // edge is right, but farther away the value can be less than the true distance.
    return [=](Vector2 p) { return std::max(a(p), -b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}
Sdf Grow(Sdf a, float by) {
    return [=](Vector2 p) { return a(p) - by; };
}
Sdf Rotate(Sdf a, Vector2 pivot, float degrees) {
    // Turning the shape one way equals turning the sample point the other way, hence the minus.
    // Sine and cosine are computed once here, not per pixel.
    float r = -degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return [=](Vector2 p) {
        Vector2 d = p - pivot;
        return a({pivot.x + d.x * cs - d.y * sn, pivot.y + d.x * sn + d.y * cs});
    };
}

}  // namespace Shapes

SpriteCanvas::SpriteCanvas(int width, int height) : SpriteCanvas(width, height, 0, std::max(1, height)) {}

SpriteCanvas::SpriteCanvas(int width, int height, int rowBegin, int rowEnd)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    rowBegin_ = std::clamp(rowBegin, 0, height_);
    // Clamped against rowBegin_ so that a band outside the picture holds zero rows instead of a
    // negative count.
    rowEnd_ = std::clamp(rowEnd, rowBegin_, height_);
    rgba_.assign(size_t(width_) * size_t(rowEnd_ - rowBegin_) * 4, 0.0f);
    UseIconBox();
}

void SpriteCanvas::UseBox(float w, float h) {
    // The tighter side sets the scale and the other is centred: a 100 x 100 box on a 200 x 100
    // canvas gets scale 1 and origin (50, 0). Both w and h must be above zero.
    scale_ = std::min(width_ / w, height_ / h);
    origin_ = {(width_ - w * scale_) * 0.5f, (height_ - h * scale_) * 0.5f};
}

void SpriteCanvas::UsePixels() {
    scale_ = 1;
    origin_ = {};
}

void SpriteCanvas::Clear(Color c) {
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = c.r * c.a;
        rgba_[i + 1] = c.g * c.a;
        rgba_[i + 2] = c.b * c.a;
        rgba_[i + 3] = c.a;
    }
}

// Composites c over the stored pixel, premultiplying it on the way in. The caller must keep x
// within the width and y within the held rows, because the index is not checked here.
void SpriteCanvas::Blend(int x, int y, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    float* d = &rgba_[(size_t(y - rowBegin_) * width_ + x) * 4];
    float k = 1 - a;
    d[0] = c.r * a + d[0] * k;
    d[1] = c.g * a + d[1] * k;
    d[2] = c.b * a + d[2] * k;
    d[3] = a + d[3] * k;
}

void SpriteCanvas::Fill(const Sdf& shape, const Paint& paint) {
    for (int y = rowBegin_; y < rowEnd_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Vector2 p = ToUnits(x + 0.5f, y + 0.5f);
            // Scaling to pixels keeps the soft edge one pixel wide in any unit box. A centre
            // exactly on the edge gets coverage 0.5, and half a pixel further in or out gives 1 or
            // 0.
            float dPixels = shape(p) * scale_;
            if (dPixels >= 0.5f) continue;
            float coverage = std::clamp(0.5f - dPixels, 0.0f, 1.0f);
            Blend(x, y, paint.At(p), coverage);
        }
    }
}

void SpriteCanvas::FillOutlined(const Sdf& shape, const Paint& fill, Color outline, float width) {
    // The outline is painted as the whole shape and the shrunken fill goes on top, so a
    // translucent fill lets the outline colour show through. A clear outline with a positive width
    // still shrinks the fill.
    if (outline.a > 0 && width > 0) Fill(shape, Paint(outline));
    Fill(width > 0 ? Shapes::Grow(shape, -width) : shape, fill);
}

void SpriteCanvas::Shadow(const Sdf& shape, Vector2 offset, float blur, Color color) {
    float blurPx = std::max(0.5f, blur * scale_);
    for (int y = rowBegin_; y < rowEnd_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Sampling at p - offset moves the shape by +offset.
            Vector2 p = ToUnits(x + 0.5f, y + 0.5f) - offset;
            float d = shape(p) * scale_;
            if (d >= blurPx) continue;
            // The fade is centred on the edge: t is 1 at blurPx inside, 0.5 on the edge and 0 at
            // blurPx outside. The cubic below flattens both ends so that no band shows.
            float t = std::clamp(0.5f - d / (2 * blurPx), 0.0f, 1.0f);
            Blend(x, y, color, t * t * (3 - 2 * t));
        }
    }
}

void SpriteCanvas::Text(std::string_view text, Vector2 center, float size, Color color, bool bold, Color outline,
                        float outlineWidth) {
    FontLibrary& fonts = FontLibrary::instance();
    int px = std::max(4, int(std::lround(size * scale_)));
    std::string s(text);
    auto draw = [&](int outlinePx, Color c) {
        int index = fonts.FontIndex(px, bold, outlinePx);
        TTF_Font* font = fonts.Font(index);
        if (!font) return;
        // Rendered in white because only the alpha is read back; the colour comes from c in Blend.
        SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surf) return;
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surf);
        if (!conv) return;
        Vector2 c0 = center * scale_ + origin_;
        int ox = int(std::lround(c0.x - conv->w * 0.5f));
        int oy = int(std::lround(c0.y - conv->h * 0.5f));
        for (int y = 0; y < conv->h; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
            for (int x = 0; x < conv->w; ++x) {
                int tx = ox + x, ty = oy + y;
                // Clips glyph pixels to the canvas and the held rows, which Blend relies on. Bands
                // stay aligned because oy is computed in whole-picture coordinates.
                if (tx < 0 || ty < rowBegin_ || tx >= width_ || ty >= rowEnd_) continue;
                float a = (row[x] >> 24) / 255.0f;
                if (a > 0) Blend(tx, ty, c, a);
            }
        }
        SDL_FreeSurface(conv);
    };
    int outlinePx = int(std::lround(outlineWidth * scale_));
    // The outline goes first so the plain text covers its middle. A width that rounds to zero
    // pixels is skipped.
    if (outline.a > 0 && outlinePx > 0) draw(outlinePx, outline);
    draw(0, color);
}

Color SpriteCanvas::PixelAt(int x, int y) const {
    if (x < 0 || x >= width_ || y < rowBegin_ || y >= rowEnd_) return Color::clear();
    const float* d = &rgba_[(size_t(y - rowBegin_) * width_ + x) * 4];
    // Divides the premultiplied colour back out; an empty pixel has no colour to recover.
    if (d[3] <= 0) return Color::clear();
    return {d[0] / d[3], d[1] / d[3], d[2] / d[3], d[3]};
}

std::vector<uint32_t> SpriteCanvas::ToRGBA8() const {
    std::vector<uint32_t> out(rgba_.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) {
        const float* d = &rgba_[i * 4];
        float a = std::clamp(d[3], 0.0f, 1.0f);
        auto ch = [&](float v) { return uint32_t(std::lround(std::clamp(a > 0 ? v / a : 0.0f, 0.0f, 1.0f) * 255)); };
        uint32_t A = uint32_t(std::lround(a * 255));
        // Bytes R,G,B,A in memory on a little-endian machine.
        out[i] = ch(d[0]) | (ch(d[1]) << 8) | (ch(d[2]) << 16) | (A << 24);
    }
    return out;
}

}  // namespace engine
