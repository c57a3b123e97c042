#pragma once
// The frame's draw requests. Components and widgets add requests; the Renderer sorts them and
// hands them to a backend once per frame, then clears the list.
//
// Two spaces:
//   World  - game units through the Camera; y points up.
//   Screen - the 1280x720 design space of the UI; origin top-left, y points down. The design
//            rectangle is scaled uniformly to fit the window and centred (see DesignSpace.h);
//            the margins of a window with another aspect still show the world, and screen-space
//            requests may extend into them (DesignSpace::visible() gives the full extent).
// Every World request draws before every Screen request; within a space requests draw by
// `order` (lower first), and in submission order when orders are equal.
//
// Conventions for every request:
//   - Rect is {x, y, w, h} with (x, y) the minimum corner in the space's own axes: bottom-left in
//     world space, top-left in screen space.
//   - Rotations are degrees, counter-clockwise as seen on screen, in both spaces.
//   - Sizes and widths are in the space's units (world units, or design pixels).
//   - Outlines are drawn inside the shape's edge; an outline colour with alpha 0 means none.
//   - Strings and point arrays are copied: callers may pass temporaries.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class DrawSpace : uint8_t { World = 0, Screen = 1 };

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    static constexpr Rect FromCenter(Vector2 c, Vector2 size) {
        return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
    }
    constexpr Vector2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + w, y + h}; }
    constexpr Vector2 size() const { return {w, h}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool operator==(const Rect&) const = default;
    // The overlap of two rectangles; empty (w or h of 0) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

enum class GradientDirection : uint8_t {
    Vertical,    // `from` at the top edge, `to` at the bottom edge (as seen on screen)
    Horizontal,  // `from` at the left edge, `to` at the right edge
};

// How a "filled sprite" hides part of itself. fillAmount 1 shows it whole, 0 hides it.
enum class FillMethod : uint8_t {
    None,
    Horizontal,  // grows from the left edge (from the right when fillInvert)
    Vertical,    // grows from the bottom edge (from the top when fillInvert)
    Radial360,   // sweeps clockwise from 12 o'clock (counter-clockwise when fillInvert)
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

struct SpriteDraw {
    std::string name;            // a recipe of SpriteRegistry or a loaded image
    Vector2 center;              // where the sprite's centre goes
    Vector2 size{1, 1};          // destination size
    float rotation = 0;          // about the centre
    Color tint = Color::white(); // multiplies the sprite's colours, alpha included
    bool flipX = false;
    bool flipY = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool fillInvert = false;
    // Nine-slice: corners of this size (destination units) keep their shape while the middle
    // stretches. 0 stretches the whole sprite. Procedural sprites are drawn at the destination
    // size anyway, so this matters mostly for images.
    float sliceBorder = 0;
    // Texture scrolling and tiling (water): texture coordinates are uv * uvScale + uvOffset and
    // repeat outside 0..1.
    Vector2 uvOffset;
    Vector2 uvScale{1, 1};
};

struct TextDraw {
    std::string text;            // with markup when `markup` (see Markup.h)
    Vector2 position;            // the anchor point that align/valign refer to
    float fontSize = 24;         // line height basis: design pixels, or world units in world space
    Color color = Color::white();
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    float wrapWidth = 0;         // 0: no wrapping; lines break only at '\n'
    bool bold = false;           // the whole text bold ("[b]" makes runs bold)
    bool markup = true;
    float lineSpacing = 1.0f;    // multiplies the font's line height
    Color outlineColor = Color::clear();  // alpha 0: no outline
    float outlineWidth = 0;      // design pixels (or world units), drawn around the glyphs
    float rotation = 0;          // about `position`
};

// One particle: a square (or the sprite of the request) centred on `center`.
struct ParticleQuad {
    Vector2 center;
    float size = 0.1f;
    float rotation = 0;
    Color color = Color::white();
};

// A vertex of raw triangles; uv is used only with a sprite.
struct DrawVertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

enum class DrawKind : uint8_t {
    Rect,
    Capsule,
    Circle,
    Ring,
    Polygon,
    Gradient,
    Sprite,
    Polyline,
    Text,
    Particles,
    Triangles,
};

// One stored request. Backends read these; callers use the DrawList functions below.
struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    DrawSpace space = DrawSpace::World;
    bool closed = false;          // Polyline: joins the last point to the first
    int order = 0;
    uint32_t sequence = 0;        // submission index: keeps equal orders stable
    int clip = -1;                // index into DrawList::clips(), -1 for none
    Rect rect;                    // Rect, Gradient; Circle/Ring use x,y as centre
    Vector2 a, b;                 // Capsule ends
    float radius = 0;             // Capsule, Circle, Ring outer radius, Rect corner radius
    float width = 0;              // outline width, line width, ring thickness
    float rotation = 0;
    float startAngle = 0, sweep = 360;  // Ring arc, degrees counter-clockwise from +x
    Color fill = Color::white();  // fill colour; gradient `from`; line colour
    Color outline = Color::clear();     // outline colour; gradient `to`
    GradientDirection gradient = GradientDirection::Vertical;
    uint32_t first = 0, count = 0;      // range in points()/particles()/vertices()/sprites()/texts()
    int32_t name = -1;            // Particles/Triangles: index into names(), -1 for plain colour
};

struct DrawClip {
    engine::Rect rect;            // in `space` units, already intersected with its enclosing clip
    DrawSpace space = DrawSpace::Screen;
};

class DrawList {
public:
    // --- where requests go -------------------------------------------------------------
    // Later requests take the current space and order. The Renderer sets World and each
    // renderer component's sortingOrder before asking it for requests; the UI sets Screen.
    void SetSpace(DrawSpace space) { space_ = space; }
    void SetOrder(int order) { order_ = order; }
    DrawSpace space() const { return space_; }
    int order() const { return order_; }

    // Restores the previous space and order when it goes out of scope.
    class Layer {
    public:
        Layer(DrawList& list, DrawSpace space, int order)
            : list_(list), space_(list.space_), order_(list.order_) {
            list.space_ = space;
            list.order_ = order;
        }
        ~Layer() { list_.space_ = space_; list_.order_ = order_; }
        Layer(const Layer&) = delete;
        Layer& operator=(const Layer&) = delete;

    private:
        DrawList& list_;
        DrawSpace space_;
        int order_;
    };

    // --- clipping (scroll views) ---------------------------------------------------------
    // Requests added between Push and Pop draw only inside the rectangle (in the current
    // space, unrotated), intersected with an enclosing clip of the same space (a clip of the
    // other space is replaced). Clips follow the requests through sorting. Unbalanced pushes
    // are dropped at the end of the frame.
    void PushClip(const Rect& r);
    void PopClip();

    // --- shapes ------------------------------------------------------------------------
    // A rectangle, optionally rotated about its centre and with rounded corners.
    void Rect(const engine::Rect& r, Color fill, Color outline = Color::clear(), float outlineWidth = 0,
              float cornerRadius = 0, float rotation = 0);
    void RectOutline(const engine::Rect& r, Color outline, float outlineWidth, float cornerRadius = 0,
                     float rotation = 0) {
        Rect(r, Color::clear(), outline, outlineWidth, cornerRadius, rotation);
    }
    // A segment with round ends: every point within `radius` of a..b. Stickman limbs.
    void Capsule(Vector2 a, Vector2 b, float radius, Color fill, Color outline = Color::clear(),
                 float outlineWidth = 0);
    void Circle(Vector2 center, float radius, Color fill, Color outline = Color::clear(), float outlineWidth = 0);
    // A ring (or an arc of one: startAngle degrees from +x, sweep degrees counter-clockwise).
    void Ring(Vector2 center, float radius, float thickness, Color color, float startAngle = 0, float sweep = 360);
    // A convex polygon, points in either winding.
    void Polygon(std::span<const Vector2> points, Color fill, Color outline = Color::clear(), float outlineWidth = 0);
    void Gradient(const engine::Rect& r, Color from, Color to, GradientDirection direction = GradientDirection::Vertical,
                  float cornerRadius = 0);

    // --- lines ---------------------------------------------------------------------------
    void Line(Vector2 a, Vector2 b, float width, Color color);
    void Polyline(std::span<const Vector2> points, float width, Color color, bool closed = false);

    // --- sprites, text, particles --------------------------------------------------------
    void Sprite(const SpriteDraw& sprite);
    void Sprite(std::string_view name, Vector2 center, Vector2 size, Color tint = Color::white(),
                float rotation = 0, bool flipX = false);
    void Text(const TextDraw& text);
    void Text(std::string_view text, Vector2 position, float fontSize, Color color = Color::white(),
              TextAlign align = TextAlign::Left, TextVAlign valign = TextVAlign::Top);
    // Squares of the given colours; with a sprite name each particle is that sprite, tinted.
    void Particles(std::span<const ParticleQuad> quads, std::string_view sprite = {});
    // Raw triangles (3 vertices each), optionally textured with a sprite.
    void Triangles(std::span<const DrawVertex> vertices, std::string_view sprite = {});

    // --- for the Renderer and backends ---------------------------------------------------
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawClip>& clips() const { return clips_; }
    const std::vector<Vector2>& points() const { return points_; }
    const std::vector<ParticleQuad>& particles() const { return particles_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<SpriteDraw>& sprites() const { return sprites_; }
    const std::vector<TextDraw>& texts() const { return texts_; }
    const std::vector<std::string>& names() const { return names_; }  // Particles/Triangles sprite
    // Indices into commands() in drawing order (World then Screen, by order, stable).
    std::vector<uint32_t> SortedOrder() const;
    size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }
    // Forgets every request and resets space, order and clips; keeps the storage.
    void Clear();

private:
    DrawCommand& Add(DrawKind kind);

    DrawSpace space_ = DrawSpace::World;
    int order_ = 0;
    std::vector<DrawCommand> commands_;
    std::vector<DrawClip> clips_;
    std::vector<int> clipStack_;
    std::vector<Vector2> points_;
    std::vector<ParticleQuad> particles_;
    std::vector<DrawVertex> vertices_;
    std::vector<SpriteDraw> sprites_;
    std::vector<TextDraw> texts_;
    std::vector<std::string> names_;
};

}  // namespace engine
