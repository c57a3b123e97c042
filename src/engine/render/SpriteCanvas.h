#pragma once
// A small software painter for sprite recipes: shapes given as signed distance functions are
// filled with a one-pixel anti-aliased edge, composited "over" in straight alpha.
//
// Coordinates: by default the icon box, (0,0)..(100,100) with y down, a square centred in the
// canvas and as large as fits; UsePixels() switches to plain pixels for stretchable sprites
// (buttons, panels) that lay themselves out for the size they are painted at.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What fills a shape: a colour or a gradient, evaluated in the canvas's current units.
struct Paint {
    enum class Kind : uint8_t { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color a = Color::white(), b = Color::white();
    Vector2 p0, p1;  // Linear: from p0 (colour a) to p1 (colour b); Radial: centre p0, radius p1.x

    Paint() = default;
    Paint(Color c) : a(c), b(c) {}
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b) {
        Paint p;
        p.kind = Kind::Linear;
        p.p0 = from;
        p.p1 = to;
        p.a = a;
        p.b = b;
        return p;
    }
    static Paint Radial(Vector2 center, float radius, Color inner, Color outer) {
        Paint p;
        p.kind = Kind::Radial;
        p.p0 = center;
        p.p1 = {radius, 0};
        p.a = inner;
        p.b = outer;
        return p;
    }
    Color At(Vector2 p) const;
};

// Signed distance in canvas units: negative inside.
using Sdf = std::function<float(Vector2)>;

namespace Shapes {
Sdf Circle(Vector2 c, float r);
Sdf Box(Vector2 min, Vector2 max, float radius = 0);
Sdf Capsule(Vector2 a, Vector2 b, float r);
Sdf Polygon(std::vector<Vector2> points);  // any simple polygon
Sdf Ring(Vector2 c, float r, float thickness);
Sdf Star(Vector2 c, float outer, float inner, int points = 5, float rotationDeg = 0);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Grow(Sdf a, float by);  // negative shrinks
Sdf Rotate(Sdf a, Vector2 pivot, float degrees);
}  // namespace Shapes

class SpriteCanvas {
public:
    SpriteCanvas(int width, int height);
    // Only rows [rowBegin, rowEnd) of a width x height picture: a recipe lays itself out for the
    // whole picture, and a big one is painted a band at a time with the same pixels.
    SpriteCanvas(int width, int height, int rowBegin, int rowEnd);

    int width() const { return width_; }
    int height() const { return height_; }
    // The canvas size in current units.
    Vector2 size() const { return {width_ / scale_, height_ / scale_}; }
    float pixelsPerUnit() const { return scale_; }

    void UseIconBox() { UseBox(100, 100); }
    // A w x h box of units, as large as fits and centred.
    void UseBox(float w, float h);
    void UsePixels();

    void Fill(const Sdf& shape, const Paint& paint);
    // The shape in `outline` colour with its inside (grown by -width) in `fill`.
    void FillOutlined(const Sdf& shape, const Paint& fill, Color outline, float width);
    // A soft drop shadow under a shape.
    void Shadow(const Sdf& shape, Vector2 offset, float blur, Color color);
    // Text centred on a point, DejaVu Sans; size is the font's pixel height in units.
    void Text(std::string_view text, Vector2 center, float size, Color color, bool bold = true,
              Color outline = Color::clear(), float outlineWidth = 0);
    void Clear(Color c = Color::clear());

    // Straight-alpha RGBA8, bytes R,G,B,A in memory.
    // The rows held (all of them unless made for a band).
    std::vector<uint32_t> ToRGBA8() const;
    Color PixelAt(int x, int y) const;  // straight alpha

private:
    void Blend(int x, int y, Color c, float coverage);
    Vector2 ToUnits(float px, float py) const { return {(px - origin_.x) / scale_, (py - origin_.y) / scale_}; }

    int width_, height_;
    int rowBegin_ = 0, rowEnd_ = 0;  // the rows held
    float scale_ = 1;
    Vector2 origin_;
    std::vector<float> rgba_;  // premultiplied, 4 floats a pixel
};

}  // namespace engine
