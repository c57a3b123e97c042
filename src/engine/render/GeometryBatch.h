#pragma once
// Collects coloured (and textured) triangles in frame pixels for SDL_RenderGeometry, with the
// helpers the backends build shapes from. Convex fills get a half-pixel alpha fringe on each
// side of the edge, so shapes look clean without multisampling.
#include <SDL2/SDL.h>

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GeometryBatch {
public:
    // Starts a run of triangles with this texture (null: plain colour) and clip (null: none);
    // flushes what was collected when either changes.
    void Use(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* clip);
    void Flush();

    // A convex polygon in either winding. aa adds the alpha fringe.
    void FillConvex(std::span<const Vector2> pts, Color color, bool aa = true);
    // The same with a colour per point (gradients).
    void FillConvex(std::span<const Vector2> pts, std::span<const Color> colors, bool aa = true);
    // The strip between two paths of equal point count (outlines, rings). closed joins the ends.
    void Band(std::span<const Vector2> outer, std::span<const Vector2> inner, Color color, bool closed,
              bool aaOuter, bool aaInner);
    // A textured quad, corners in order around it, with their texture coordinates.
    void Quad(const Vector2 (&p)[4], const Vector2 (&uv)[4], Color color);
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc, Vector2 ua = {}, Vector2 ub = {},
                  Vector2 uc = {});
    // A thick segment with square ends and fringed long sides.
    void Segment(Vector2 a, Vector2 b, float width, Color color);

    size_t pendingVertices() const { return verts_.size(); }
    uint64_t drawCalls() const { return drawCalls_; }

    // Outward normals (unit) per point of a convex polygon, averaged at corners and lengthened
    // for sharp ones; sign of the winding folded in.
    static void Normals(std::span<const Vector2> pts, std::vector<Vector2>& out, bool closed = true);

private:
    int Add(Vector2 p, Color c, Vector2 uv = {});

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect clip_{};
    bool clipped_ = false;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    std::vector<Vector2> normals_, inner_, outer_;
    uint64_t drawCalls_ = 0;
};

}  // namespace engine
