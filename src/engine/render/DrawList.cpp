/*
 * Records draw requests as commands of one fixed type, while points, sprites, texts and the like
 * are appended to shared pools that a command refers to by index. Each request passes through Add,
 * which stamps it with the current space, order and clip. SortedOrder then works out the drawing
 * order as indices and leaves the commands where they are. Until Clear the pools just grow, so
 * stored indices stay valid.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

// The reference points into commands_ and may dangle after the next Add, so callers fill it in
// right away.
DrawCommand& DrawList::Add(DrawKind kind) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = kind;
    c.space = space_;
    c.order = order_;
    // Counted after the append, so the first request gets 0 and sequence equals the command's own
    // index.
    c.sequence = static_cast<uint32_t>(commands_.size() - 1);
    c.clip = clipStack_.empty() ? -1 : clipStack_.back();
    // A clip of the other space does not apply here.
    if (c.clip >= 0 && clips_[c.clip].space != space_) c.clip = -1;
    return c;
}

// A clip stays in clips_ after PopClip, because recorded commands still refer to it by index; just
// the stack of open clips shrinks.
void DrawList::PushClip(const engine::Rect& r) {
    DrawClip clip{r, space_};
    if (!clipStack_.empty()) {
        // outer must not be used after the push_back below, which can move the storage of clips_.
        const DrawClip& outer = clips_[clipStack_.back()];
        // An outer x range of 0 to 100 and a new one of 50 to 200 leave 50 to 100.
        if (outer.space == space_) clip.rect = engine::Rect::Intersect(r, outer.rect);
    }
    clips_.push_back(clip);
    clipStack_.push_back(static_cast<int>(clips_.size() - 1));
}

void DrawList::PopClip() {
    // A pop with no open clip is ignored.
    if (!clipStack_.empty()) clipStack_.pop_back();
}

void DrawList::Rect(const engine::Rect& r, Color fill, Color outline, float outlineWidth, float cornerRadius,
                    float rotation) {
    DrawCommand& c = Add(DrawKind::Rect);
    c.rect = r;
    c.fill = fill;
    c.outline = outline;
    c.width = outlineWidth;
    // The corner radius is capped at half the shorter side: a 100x20 rectangle asked for 30 gets
    // 10. fabs allows for negative sizes, and a negative radius becomes 0.
    c.radius = std::max(0.0f, std::min(cornerRadius, std::min(std::fabs(r.w), std::fabs(r.h)) * 0.5f));
    c.rotation = rotation;
}

void DrawList::Capsule(Vector2 a, Vector2 b, float radius, Color fill, Color outline, float outlineWidth) {
    DrawCommand& c = Add(DrawKind::Capsule);
    c.a = a;
    c.b = b;
    c.radius = radius;
    c.fill = fill;
    c.outline = outline;
    c.width = outlineWidth;
}

void DrawList::Circle(Vector2 center, float radius, Color fill, Color outline, float outlineWidth) {
    DrawCommand& c = Add(DrawKind::Circle);
    c.rect = {center.x, center.y, 0, 0};
    c.radius = radius;
    c.fill = fill;
    c.outline = outline;
    c.width = outlineWidth;
}

void DrawList::Ring(Vector2 center, float radius, float thickness, Color color, float startAngle, float sweep) {
    DrawCommand& c = Add(DrawKind::Ring);
    c.rect = {center.x, center.y, 0, 0};
    c.radius = radius;
    // At thickness equal to the radius the ring is already a full disc; more would push its inner
    // edge below 0.
    c.width = std::min(thickness, radius);
    c.fill = color;
    c.startAngle = startAngle;
    // One full turn either way is the most an arc can cover; a negative sweep runs clockwise.
    c.sweep = std::clamp(sweep, -360.0f, 360.0f);
}

void DrawList::Polygon(std::span<const Vector2> points, Color fill, Color outline, float outlineWidth) {
    // Checked before Add, so a shape with too few points leaves no command behind.
    if (points.size() < 3) return;
    DrawCommand& c = Add(DrawKind::Polygon);
    // Read before the insert, while the pool's size is still the index where these points will
    // start.
    c.first = static_cast<uint32_t>(points_.size());
    c.count = static_cast<uint32_t>(points.size());
    points_.insert(points_.end(), points.begin(), points.end());
    c.fill = fill;
    c.outline = outline;
    c.width = outlineWidth;
}

void DrawList::Gradient(const engine::Rect& r, Color from, Color to, GradientDirection direction, float cornerRadius) {
    DrawCommand& c = Add(DrawKind::Gradient);
    c.rect = r;
    c.fill = from;
    c.outline = to;
    c.gradient = direction;
    c.radius = std::max(0.0f, std::min(cornerRadius, std::min(std::fabs(r.w), std::fabs(r.h)) * 0.5f));
}

void DrawList::Line(Vector2 a, Vector2 b, float width, Color color) {
    Vector2 pts[2] = {a, b};
    // Stored as an open polyline of two points, so backends need no separate kind for lines.
    Polyline(pts, width, color, false);
}

void DrawList::Polyline(std::span<const Vector2> points, float width, Color color, bool closed) {
    if (points.size() < 2) return;
    DrawCommand& c = Add(DrawKind::Polyline);
    c.first = static_cast<uint32_t>(points_.size());
    c.count = static_cast<uint32_t>(points.size());
    points_.insert(points_.end(), points.begin(), points.end());
    c.width = width;
    c.fill = color;
    c.closed = closed;
}

void DrawList::Sprite(const SpriteDraw& sprite) {
    DrawCommand& c = Add(DrawKind::Sprite);
    c.first = static_cast<uint32_t>(sprites_.size());
    c.count = 1;
    sprites_.push_back(sprite);
}

void DrawList::Sprite(std::string_view name, Vector2 center, Vector2 size, Color tint, float rotation, bool flipX) {
    DrawCommand& c = Add(DrawKind::Sprite);
    c.first = static_cast<uint32_t>(sprites_.size());
    c.count = 1;
    // Built in place; fields not set below, such as fill and uvScale, keep their defaults.
    SpriteDraw& s = sprites_.emplace_back();
    s.name.assign(name);
    s.center = center;
    s.size = size;
    s.tint = tint;
    s.rotation = rotation;
    s.flipX = flipX;
}

void DrawList::Text(const TextDraw& text) {
    if (text.text.empty()) return;
    DrawCommand& c = Add(DrawKind::Text);
    c.first = static_cast<uint32_t>(texts_.size());
    c.count = 1;
    texts_.push_back(text);
}

void DrawList::Text(std::string_view text, Vector2 position, float fontSize, Color color, TextAlign align,
                    TextVAlign valign) {
    if (text.empty()) return;
    DrawCommand& c = Add(DrawKind::Text);
    c.first = static_cast<uint32_t>(texts_.size());
    c.count = 1;
    TextDraw& t = texts_.emplace_back();
    t.text.assign(text);
    t.position = position;
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
    t.valign = valign;
}

void DrawList::Particles(std::span<const ParticleQuad> quads, std::string_view sprite) {
    if (quads.empty()) return;
    DrawCommand& c = Add(DrawKind::Particles);
    c.first = static_cast<uint32_t>(particles_.size());
    c.count = static_cast<uint32_t>(quads.size());
    particles_.insert(particles_.end(), quads.begin(), quads.end());
    // Without a sprite c.name stays -1, meaning plain colour. Names are not shared between
    // requests: each one with a sprite adds its own entry.
    if (!sprite.empty()) {
        c.name = static_cast<int32_t>(names_.size());
        names_.emplace_back(sprite);
    }
}

void DrawList::Triangles(std::span<const DrawVertex> vertices, std::string_view sprite) {
    if (vertices.size() < 3) return;
    DrawCommand& c = Add(DrawKind::Triangles);
    c.first = static_cast<uint32_t>(vertices_.size());
    // Integer division drops vertices that do not complete a triangle: 8 become 8 / 3 * 3 = 6.
    c.count = static_cast<uint32_t>(vertices.size() / 3 * 3);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + c.count);
    if (!sprite.empty()) {
        c.name = static_cast<int32_t>(names_.size());
        names_.emplace_back(sprite);
    }
}

std::vector<uint32_t> DrawList::SortedOrder() const {
    std::vector<uint32_t> idx(commands_.size());
    std::iota(idx.begin(), idx.end(), 0u);
    // Sequence numbers make the sort stable without stable_sort's extra buffer.
    std::sort(idx.begin(), idx.end(), [this](uint32_t x, uint32_t y) {
        const DrawCommand& a = commands_[x];
        const DrawCommand& b = commands_[y];
        // Space outranks order: a World request of order 100 still draws before a Screen request
        // of order 0.
        if (a.space != b.space) return a.space < b.space;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    return idx;
}

void DrawList::Clear() {
    commands_.clear();
    clips_.clear();
    // Emptied together with clips_, since an index left by an unbalanced push would point past its
    // end and Add would follow it.
    clipStack_.clear();
    points_.clear();
    particles_.clear();
    vertices_.clear();
    sprites_.clear();
    texts_.clear();
    names_.clear();
    space_ = DrawSpace::World;
    order_ = 0;
}

}  // namespace engine
