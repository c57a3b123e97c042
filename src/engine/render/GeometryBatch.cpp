/*
 * Builds shapes as indexed triangles in verts_ and indices_ and submits them to SDL in one call
 * per run. Use names the renderer, texture and clip for what follows; the shape methods then
 * append, and Flush draws and empties both arrays. A caller must Flush after the last shape, or
 * that run is not drawn. Each shape notes the vertex count before adding, as the base for its own
 * indices. normals_, inner_ and outer_ are scratch space that keeps its capacity between shapes
 * and holds nothing of value from one to the next.
 */
#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    // Clamping first keeps out-of-range colours from wrapping in the byte; 0.5 becomes 127.5 and
    // rounds to 128.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Shoelace sum, with j trailing i by one and starting at the last point to close the polygon. The
// unit square (0,0), (1,0), (1,1), (0,1) gives 1; the reverse order gives -1.
float SignedArea(std::span<const Vector2> pts) {
    float a = 0;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) a += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    return a * 0.5f;
}

}  // namespace

void GeometryBatch::Use(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* clip) {
    bool sameClip = (clip == nullptr && !clipped_) ||
                    (clip && clipped_ && clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w && clip->h == clip_.h);
    if (renderer == renderer_ && texture == texture_ && sameClip) return;
    // Must come before the members change, because the pending triangles belong to the old
    // renderer, texture and clip.
    Flush();
    renderer_ = renderer;
    texture_ = texture;
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void GeometryBatch::Flush() {
    // Without a renderer the pending triangles are dropped. The clip set here stays on the
    // renderer after the draw.
    if (renderer_ && !indices_.empty()) {
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
        SDL_RenderGeometry(renderer_, texture_, verts_.data(), int(verts_.size()), indices_.data(), int(indices_.size()));
        ++drawCalls_;
    }
    verts_.clear();
    indices_.clear();
}

int GeometryBatch::Add(Vector2 p, Color c, Vector2 uv) {
    verts_.push_back({{p.x, p.y}, ToSdl(c), {uv.x, uv.y}});
    return int(verts_.size() - 1);
}

void GeometryBatch::Normals(std::span<const Vector2> pts, std::vector<Vector2>& out, bool closed) {
    size_t n = pts.size();
    // The output is sized even for fewer than two points, so callers can index it and find zero
    // vectors.
    out.assign(n, Vector2{});
    if (n < 2) return;
    float sign = (closed && n >= 3 && SignedArea(pts) < 0) ? -1.0f : 1.0f;
    auto edgeNormal = [&](size_t i, size_t j) {
        Vector2 d = (pts[j] - pts[i]).normalized();
        // In y-down pixels a positive area means clockwise on screen; (dy, -dx) points outward.
        return Vector2{d.y, -d.x} * sign;
    };
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        Vector2 nPrev = hasPrev ? edgeNormal((i + n - 1) % n, i) : Vector2{};
        Vector2 nNext = hasNext ? edgeNormal(i, (i + 1) % n) : Vector2{};
        // The ends of an open path have one edge, whose normal serves for both sides.
        if (!hasPrev) nPrev = nNext;
        if (!hasNext) nNext = nPrev;
        // An edge between two equal points has no direction, so the other edge's normal stands in.
        if (nPrev.sqrMagnitude() == 0) nPrev = nNext;
        if (nNext.sqrMagnitude() == 0) nNext = nPrev;
        Vector2 m = (nPrev + nNext) * 0.5f;
        float len2 = m.sqrMagnitude();
        // Dividing by the squared length makes the offset edges keep their distance at a corner.
        // For a right angle the average has squared length 0.5, so it is doubled and ends up 1.41
        // long. The cap of 4 holds sharp corners to a length of 2 at most, and a path that turns
        // straight back keeps a near-zero normal.
        if (len2 > 1e-6f) m = m * std::min(1.0f / len2, 4.0f);
        out[i] = m;
    }
}

void GeometryBatch::FillConvex(std::span<const Vector2> pts, Color color, bool aa) {
    size_t n = pts.size();
    if (n < 3 || color.a <= 0) return;
    int base = int(verts_.size());
    if (!aa) {
        for (const Vector2& p : pts) Add(p, color);
        for (size_t i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {base, base + int(i), base + int(i + 1)});
        return;
    }
    Normals(pts, normals_);
    Color clear = color.WithAlpha(0);
    // Each point becomes a pair: an even vertex half a pixel inside in full colour and an odd one
    // half a pixel outside with no alpha, so coverage fades across the edge.
    for (size_t i = 0; i < n; ++i) {
        Add(pts[i] - normals_[i] * 0.5f, color);
        Add(pts[i] + normals_[i] * 0.5f, clear);
    }
    // The fan uses the even vertices; four points give (0,2,4) and (0,4,6) relative to base.
    for (size_t i = 1; i + 1 < n; ++i)
        indices_.insert(indices_.end(), {base, base + int(i * 2), base + int((i + 1) * 2)});
    // Two triangles per edge join the pairs, wrapping at the end: with four points the last edge
    // has a = 6 and b = 0, giving (6,0,1) and (6,1,7).
    for (size_t i = 0; i < n; ++i) {
        int a = base + int(i * 2), b = base + int(((i + 1) % n) * 2);
        indices_.insert(indices_.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
}

void GeometryBatch::FillConvex(std::span<const Vector2> pts, std::span<const Color> colors, bool aa) {
    size_t n = pts.size();
    if (n < 3 || colors.size() < n) return;
    int base = int(verts_.size());
    if (aa) Normals(pts, normals_);
    for (size_t i = 0; i < n; ++i) {
        if (aa) {
            Add(pts[i] - normals_[i] * 0.5f, colors[i]);
            Add(pts[i] + normals_[i] * 0.5f, colors[i].WithAlpha(0));
        } else {
            Add(pts[i], colors[i]);
        }
    }
    // With the fringe, each point owns two vertices, so the fan steps over the outer ones.
    int stride = aa ? 2 : 1;
    for (size_t i = 1; i + 1 < n; ++i)
        indices_.insert(indices_.end(), {base, base + int(i) * stride, base + int(i + 1) * stride});
    if (!aa) return;
    for (size_t i = 0; i < n; ++i) {
        int a = base + int(i * 2), b = base + int(((i + 1) % n) * 2);
        indices_.insert(indices_.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
}

void GeometryBatch::Band(std::span<const Vector2> outer, std::span<const Vector2> inner, Color color, bool closed,
                         bool aaOuter, bool aaInner) {
    size_t n = std::min(outer.size(), inner.size());
    if (n < 2 || color.a <= 0) return;
    Color clear = color.WithAlpha(0);
    // Fringe directions point away from the band on each side.
    std::vector<Vector2>& nOut = outer_;
    std::vector<Vector2>& nIn = inner_;
    nOut.assign(n, {});
    nIn.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
        Vector2 d = outer[i] - inner[i];
        float len = d.magnitude();
        // Points of a pair that nearly coincide get no direction, and so no fringe there, instead
        // of a division by almost zero.
        Vector2 u = len > 1e-4f ? d / len : Vector2{};
        nOut[i] = u;
        nIn[i] = -u;
    }
    // A closed outer path uses corner-lengthened normals, since a unit vector across the band
    // would thin the fringe at corners. The inner side keeps the direction between the paired
    // points.
    if (aaOuter && closed) {
        Normals(outer, normals_);
        nOut = normals_;
    }
    int base = int(verts_.size());
    // Per point: 0 outer, 1 inner, 2 outer fringe, 3 inner fringe.
    for (size_t i = 0; i < n; ++i) {
        Vector2 o = aaOuter ? outer[i] - nOut[i] * 0.5f : outer[i];
        Vector2 in = aaInner ? inner[i] - nIn[i] * 0.5f : inner[i];
        Add(o, color);
        Add(in, color);
        Add(outer[i] + nOut[i] * 0.5f, clear);
        Add(inner[i] + nIn[i] * 0.5f, clear);
    }
    // Fringe vertices are added even for a side without aa, which keeps the stride at 4; just
    // their triangles are left out. Three points give three segments when closed and two when
    // open.
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        int a = base + int(i * 4), b = base + int(((i + 1) % n) * 4);
        indices_.insert(indices_.end(), {a, b, b + 1, a, b + 1, a + 1});
        if (aaOuter) indices_.insert(indices_.end(), {a + 2, b + 2, b, a + 2, b, a});
        if (aaInner) indices_.insert(indices_.end(), {a + 1, b + 1, b + 3, a + 1, b + 3, a + 3});
    }
}

void GeometryBatch::Quad(const Vector2 (&p)[4], const Vector2 (&uv)[4], Color color) {
    int base = int(verts_.size());
    for (int i = 0; i < 4; ++i) Add(p[i], color, uv[i]);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GeometryBatch::Triangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc, Vector2 ua, Vector2 ub,
                             Vector2 uc) {
    int base = int(verts_.size());
    Add(a, ca, ua);
    Add(b, cb, ub);
    Add(c, cc, uc);
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void GeometryBatch::Segment(Vector2 a, Vector2 b, float width, Color color) {
    Vector2 d = (b - a).normalized();
    if (d.sqrMagnitude() == 0) return;
    // Half the width, turned a quarter from the direction: from (0,0) to (10,0) with width 4, n is
    // (0,2) and the corners lie at y 2 and -2. FillConvex fringes the short ends too.
    Vector2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    Vector2 quad[4] = {a + n, b + n, b - n, a - n};
    FillConvex(quad, color, true);
}

}  // namespace engine
