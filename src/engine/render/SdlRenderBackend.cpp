/*
 * Turns a sorted draw list into SDL calls. Execute converts both coordinate spaces and the clips
 * to pixels, then passes each command to the routine for its kind. Output takes two paths,
 * geometry gathered in batch_ and direct SDL fills and copies; a direct call must flush batch_
 * first, or earlier commands would land on top of later ones. Attach must come before drawing, and
 * Detach before the SDL renderer is destroyed, because the glyph and sprite caches hold its
 * textures.
 */
#include "engine/render/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ShapePaths.h"
#include "engine/render/SpriteCanvas.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Clamped before scaling, so a colour outside 0..1 saturates instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A vector given in visual axes (x right, y up, in pixels) turned `deg` counter-clockwise as
// seen on screen, as a pixel offset (y down).
Vector2 VisualOffset(float x, float y, float deg) {
    // Y is negated because pixel rows run downwards: (1, 0) turned by 90 degrees gives (0, -1),
    // one pixel up.
    float r = deg * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    float vx = x, vy = -y;
    return {vx * cs + vy * sn, -vx * sn + vy * cs};
}

// An anti-aliased white disc exactly filling its picture, for circles and rounded corners.
constexpr const char* kDiscSprite = "\x01" "disc";
// Each pixel size of disc is a texture of its own; past this radius a disc is drawn as geometry,
// so a backdrop's big sun or halo rings do not hold megabytes of texture and take frames to paint.
constexpr float kLargestBlitDiscRadius = 48.0f;

// Cuts every span of `at` longer than `longest` into equal pieces, with texture coordinates
// `tex` interpolated to match.
void SplitLongCells(std::vector<float>& at, std::vector<float>& tex, float longest) {
    bool anyLong = false;
    for (size_t i = 0; i + 1 < at.size(); ++i) anyLong = anyLong || at[i + 1] - at[i] > longest;
    if (!anyLong) return;
    std::vector<float> a{at.front()}, t{tex.front()};
    for (size_t i = 0; i + 1 < at.size(); ++i) {
        // A span of 1.0 with longest = 0.4 gives ceil(2.5) = 3 pieces. An empty span still gives
        // one piece, so both arrays keep matching lengths.
        int pieces = std::max(1, int(std::ceil((at[i + 1] - at[i]) / longest)));
        for (int k = 1; k <= pieces; ++k) {
            float f = float(k) / float(pieces);
            a.push_back(at[i] + (at[i + 1] - at[i]) * f);
            t.push_back(tex[i] + (tex[i + 1] - tex[i]) * f);
        }
    }
    at.swap(a);
    tex.swap(t);
}

// A corner is a quarter turn, so it takes a quarter of the circle's segments, but at least two. A
// radius of up to half a pixel counts as a square corner and gets none.
int CornerSegments(float pixelRadius) {
    return pixelRadius <= 0.5f ? 0 : std::max(2, ShapePaths::CircleSegments(pixelRadius) / 4);
}

}  // namespace

SdlRenderBackend::~SdlRenderBackend() { Detach(); }

void SdlRenderBackend::Attach(SDL_Renderer* renderer) {
    SpriteRegistry& sprites = SpriteRegistry::instance();
    // The registry is shared by the process, so a later backend finds the disc already there.
    if (!sprites.Has(kDiscSprite))
        sprites.Register(kDiscSprite, {64, 64}, [](SpriteCanvas& c) {
            c.UsePixels();
            float w = float(c.width()), h = float(c.height());
            // The radius stops half a pixel short of the edge, which leaves the soft rim room
            // inside the picture: 64 pixels give a radius of 31.5.
            c.Fill(Shapes::Circle({w * 0.5f, h * 0.5f}, std::min(w, h) * 0.5f - 0.5f), Color::white());
        });
    renderer_ = renderer;
    // Plain fills use this mode, so without it Overlay and the upright rectangles would ignore
    // alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    glyphs_ = std::make_unique<GlyphAtlas>(renderer_);
    textures_ = std::make_unique<TextureCache>(renderer_);
}

// A derived destructor calls this while its renderer is still alive, as the offscreen one does,
// and the base destructor then calls it again with nothing left to release.
void SdlRenderBackend::Detach() {
    // Batched geometry may still refer to cached textures, so it is drawn before they are freed.
    batch_.Flush();
    glyphs_.reset();
    textures_.reset();
    renderer_ = nullptr;
}

void SdlRenderBackend::BeginFrame(Color clear) {
    if (!renderer_) return;
    frameWidth_ = width();
    frameHeight_ = height();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Alpha is forced to 255, so the frame starts opaque even if the clear colour is not.
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Overlay(Color color) {
    if (!renderer_ || color.a <= 0) return;
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRect(renderer_, nullptr);
}

void SdlRenderBackend::Execute(const DrawList& list, const CameraView& view) {
    if (!renderer_) return;
    ++frame_;
    Space spaces[2];
    // Indexed by int(c.space), so the order here must match the values of DrawSpace.
    spaces[0].toPixels = view.WorldToPixels();
    spaces[0].scale = view.pixelsPerUnit();
    // The world turns against the camera: with the camera at 30 degrees, an unrotated sprite
    // appears at -30.
    spaces[0].rotation = -view.rotation;
    DesignSpace d = DesignSpace::Fit(width(), height());
    // Design units are only scaled and shifted: scale 1.5 with offset (0, 60) puts (100, 100) at
    // (150, 210).
    spaces[1].toPixels = Affine2D{d.scale, 0, 0, d.scale, d.offset.x, d.offset.y};
    spaces[1].scale = d.scale;

    // Clips in pixels, once.
    std::vector<SDL_Rect> clips;
    clips.reserve(list.clips().size());
    for (const DrawClip& c : list.clips()) {
        const Space& sp = spaces[int(c.space)];
        Vector2 a = sp.toPixels.Apply(c.rect.min()), b = sp.toPixels.Apply(c.rect.max());
        // The transform may flip an axis, so the corners are sorted again. Edges round outwards,
        // so a clip from 10.3 to 20.6 spans 10 to 21 and does not cut off partly covered pixels.
        int x0 = int(std::floor(std::min(a.x, b.x))), y0 = int(std::floor(std::min(a.y, b.y)));
        int x1 = int(std::ceil(std::max(a.x, b.x))), y1 = int(std::ceil(std::max(a.y, b.y)));
        clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    }

    for (uint32_t i : list.SortedOrder()) {
        const DrawCommand& c = list.commands()[i];
        // A negative clip index means the command is not clipped.
        const SDL_Rect* clip = c.clip >= 0 ? &clips[c.clip] : nullptr;
        if (clip && (clip->w == 0 || clip->h == 0)) continue;
        DrawCommandNow(list, c, spaces[int(c.space)], clip);
    }
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_->EndFrame();
    // Text that keeps changing, such as a counter, adds a layout for each new string. A sweep
    // every 300 frames drops those idle for more than 300, so an unused layout is gone at most 600
    // frames after its last use.
    if (frame_ % 300 == 0) {
        for (auto it = layouts_.begin(); it != layouts_.end();)
            it = frame_ - it->second.lastUse > 300 ? layouts_.erase(it) : std::next(it);
    }
}

// Everything below works in pixels: points go through sp.toPixels and lengths are multiplied by
// sp.scale. pathA_ and pathB_ are scratch space shared by the cases, so each case must fill them
// before use.
void SdlRenderBackend::DrawCommandNow(const DrawList& list, const DrawCommand& c, const Space& sp, const SDL_Rect* clip) {
    switch (c.kind) {
        case DrawKind::Rect: DrawRect(c, sp, clip); break;
        case DrawKind::Gradient: DrawGradient(c, sp, clip); break;
        case DrawKind::Circle: {
            Vector2 center = sp.toPixels.Apply({c.rect.x, c.rect.y});
            float r = c.radius * sp.scale;
            // With an outline, the fill disc is laid over a larger outline disc. That is right
            // only for an opaque fill, since a translucent one would let the outline colour show
            // through, so that case goes to the geometry below.
            if (r <= kLargestBlitDiscRadius && (c.fill.a >= 1 || c.outline.a <= 0 || c.width <= 0)) {
                // A disc picture is one blit where geometry needs dozens of triangles.
                bool outlined = c.outline.a > 0 && c.width > 0;
                if (outlined) BlitDisc(center, r, c.outline, clip);
                // With r = 20 and an outline 3 pixels wide, the outline disc has radius 20 and the
                // fill disc 17.
                if (c.fill.a > 0) BlitDisc(center, outlined ? std::max(0.0f, r - c.width * sp.scale) : r, c.fill, clip);
                break;
            }
            int n = ShapePaths::CircleSegments(r);
            ShapePaths::Circle(center, r, n, pathA_);
            // An outline wider than the radius shrinks the inner circle to a point instead of
            // turning it inside out.
            ShapePaths::Circle(center, std::max(0.0f, r - c.width * sp.scale), n, pathB_);
            DrawFilledPath(pathA_, pathB_, c, clip);
            break;
        }
        case DrawKind::Capsule: {
            Vector2 a = sp.toPixels.Apply(c.a), b = sp.toPixels.Apply(c.b);
            float r = c.radius * sp.scale;
            // Each end is half a circle, hence half its segments, with a floor of four so that
            // small ends stay round.
            int n = std::max(4, ShapePaths::CircleSegments(r) / 2);
            ShapePaths::Capsule(a, b, r, n, pathA_);
            ShapePaths::Capsule(a, b, std::max(0.0f, r - c.width * sp.scale), n, pathB_);
            DrawFilledPath(pathA_, pathB_, c, clip);
            break;
        }
        case DrawKind::Ring: {
            Vector2 center = sp.toPixels.Apply({c.rect.x, c.rect.y});
            float r = c.radius * sp.scale, t = c.width * sp.scale;
            // Angles are negated because pixel y runs downwards; a counter-clockwise sweep of 90
            // becomes -90 and still looks counter-clockwise.
            float start = -(c.startAngle + sp.rotation), sweep = -c.sweep;
            bool full = std::fabs(c.sweep) >= 360;
            // A 90 degree arc takes a quarter of the circle's segments, but at least two.
            int n = std::max(2, int(ShapePaths::CircleSegments(r) * std::fabs(c.sweep) / 360.0f));
            ShapePaths::Arc(center, r, start, sweep, n, pathA_);
            ShapePaths::Arc(center, std::max(0.0f, r - t), start, sweep, n, pathB_);
            if (full) {
                // A full turn ends on its starting point. Band is told to close the loop itself,
                // so the repeated point is dropped.
                pathA_.pop_back();
                pathB_.pop_back();
            }
            batch_.Use(renderer_, nullptr, clip);
            batch_.Band(pathA_, pathB_, c.fill, full, true, true);
            break;
        }
        case DrawKind::Polygon: {
            pathA_.clear();
            for (uint32_t k = 0; k < c.count; ++k) pathA_.push_back(sp.toPixels.Apply(list.points()[c.first + k]));
            // The result is filled with FillConvex, so the points must go round a convex shape in
            // order.
            ShapePaths::Inset(pathA_, c.width * sp.scale, pathB_);
            DrawFilledPath(pathA_, pathB_, c, clip);
            break;
        }
        case DrawKind::Polyline: {
            batch_.Use(renderer_, nullptr, clip);
            float w = std::max(1.0f, c.width * sp.scale);
            // Thin lines below a pixel keep a pixel's width and fade instead.
            Color col = c.fill;
            if (c.width * sp.scale < 1.0f) col.a *= std::max(0.1f, c.width * sp.scale);
            uint32_t n = c.count;
            // Four points make three segments when open and four when closed, the last returning
            // to point 0 through the modulo. Writing k + 1 < n rather than k < n - 1 keeps an
            // empty line from underflowing the unsigned count.
            for (uint32_t k = 0; k + 1 < n + (c.closed ? 1 : 0); ++k) {
                Vector2 a = sp.toPixels.Apply(list.points()[c.first + k]);
                Vector2 b = sp.toPixels.Apply(list.points()[c.first + (k + 1) % n]);
                batch_.Segment(a, b, w, col);
                // Round joints hide the notches between thick segments.
                bool joint = c.closed || k + 1 < n - 1;
                // Up to 3 pixels wide the notches hardly show, so the discs are saved. An open
                // line gets none at its two ends, which would otherwise stick out past its points.
                if (joint && w > 3) {
                    ShapePaths::Circle(b, w * 0.5f, ShapePaths::CircleSegments(w * 0.5f), pathA_);
                    batch_.FillConvex(pathA_, col, true);
                }
            }
            break;
        }
        case DrawKind::Sprite: DrawSprite(list.sprites()[c.first], sp, clip); break;
        case DrawKind::Text: DrawText(list.texts()[c.first], sp, clip); break;
        case DrawKind::Particles: DrawParticles(list, c, sp, clip); break;
        case DrawKind::Triangles: DrawTriangles(list, c, sp, clip); break;
    }
}

void SdlRenderBackend::DrawFilledPath(std::vector<Vector2>& outer, std::vector<Vector2>& inner, const DrawCommand& c,
                                      const SDL_Rect* clip) {
    batch_.Use(renderer_, nullptr, clip);
    bool outlined = c.outline.a > 0 && c.width > 0;
    // Without an outline the fill takes the outer path, and inner is not used.
    if (!outlined) {
        batch_.FillConvex(outer, c.fill, true);
        return;
    }
    // The fill ends where the outline starts; the outline band carries the outer fringe.
    if (c.fill.a > 0) batch_.FillConvex(inner, c.fill, false);
    // With a visible fill, the band's inner edge stays hard because the fill touches it there.
    // Without one, that edge borders the background and gets a soft fringe as well.
    batch_.Band(outer, inner, c.outline, true, true, c.fill.a <= 0);
}

size_t SdlRenderBackend::textureCount() const { return textures_ ? textures_->size() : 0; }

SDL_Texture* SdlRenderBackend::DiscTexture(float radius, SDL_Rect& size) {
    // Radii share textures by whole-pixel diameter: 10.2 and 10.4 both ask for 21 pixels.
    int d = std::max(2, int(std::ceil(radius * 2)));
    const SpriteImage* img = nullptr;
    SDL_Texture* tex = textures_->Sprite(kDiscSprite, d, d, &img);
    // Reports the size of the picture the cache returned, which the rounded rectangle needs to cut
    // it into quarters.
    size = {0, 0, img->width, img->height};
    return tex;
}

void SdlRenderBackend::BlitDisc(Vector2 center, float r, Color color, const SDL_Rect* clip) {
    // A disc this small covers next to nothing, so it is not worth a texture.
    if (r < 0.25f || color.a <= 0) return;
    SDL_Rect size;
    SDL_Texture* tex = DiscTexture(r, size);
    if (!tex) return;
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_SetTextureColorMod(tex, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(tex, Byte(color.a));
    // The destination keeps the exact fractional radius although the picture has a whole size, so
    // a growing or moving disc does not jump from pixel to pixel.
    SDL_FRect dst{center.x - r, center.y - r, r * 2, r * 2};
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

bool SdlRenderBackend::FillUprightRect(Vector2 mn, Vector2 mx, float radius, Color color, const SDL_Rect* clip) {
    // Whole pixels, so the pieces of a rounded rectangle neither overlap nor leave gaps.
    int x0 = int(std::lround(mn.x)), y0 = int(std::lround(mn.y)), x1 = int(std::lround(mx.x)), y1 = int(std::lround(mx.y));
    // The radius is capped at half the shorter side: a 100 by 20 bar with radius 30 gets 10, so
    // its ends become half circles.
    int r = std::min(int(std::lround(radius)), std::min(x1 - x0, y1 - y0) / 2);
    if (x1 <= x0 || y1 <= y0) return true;
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    if (r <= 0) {
        SDL_Rect all{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRect(renderer_, &all);
        return true;
    }
    // The three strips leave out the corners. For 100 by 40 with r = 10 they are 80 by 10, 100 by
    // 20 and 80 by 10. As they do not overlap, a translucent colour is laid down only once
    // everywhere.
    SDL_Rect rects[3] = {{x0 + r, y0, x1 - x0 - 2 * r, r}, {x0, y0 + r, x1 - x0, y1 - y0 - 2 * r}, {x0 + r, y1 - r, x1 - x0 - 2 * r, r}};
    SDL_RenderFillRects(renderer_, rects, 3);
    SDL_Rect size;
    SDL_Texture* tex = DiscTexture(float(r), size);
    if (!tex) return true;
    SDL_SetTextureColorMod(tex, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(tex, Byte(color.a));
    int hw = size.w / 2, hh = size.h / 2;
    // Both arrays go top left, top right, bottom left, bottom right, because the loop pairs source
    // and destination by index.
    SDL_Rect src[4] = {{0, 0, hw, hh}, {size.w - hw, 0, hw, hh}, {0, size.h - hh, hw, hh}, {size.w - hw, size.h - hh, hw, hh}};
    SDL_Rect dst[4] = {{x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_, tex, &src[i], &dst[i]);
    return true;
}

void SdlRenderBackend::DrawRect(const DrawCommand& c, const Space& sp, const SDL_Rect* clip) {
    Vector2 center = sp.toPixels.Apply(c.rect.center());
    Vector2 half{std::fabs(c.rect.w) * sp.scale * 0.5f, std::fabs(c.rect.h) * sp.scale * 0.5f};
    float r = c.radius * sp.scale;
    // The remainder removes whole turns, so 360 or -720 degrees still counts as upright.
    bool upright = std::fabs(std::fmod(c.rotation + sp.rotation, 360.0f)) < 1e-3f;
    // The quick path needs a plain fill and corners within the disc limit. The radius is compared
    // after capping by the half size: radius 200 on a bar 60 pixels high counts as 30 and passes.
    if (upright && (c.outline.a <= 0 || c.width <= 0) && std::min(r, std::min(half.x, half.y)) <= kLargestBlitDiscRadius) {
        FillUprightRect(center - half, center + half, r, c.fill, clip);
        return;
    }
    float rot = -(c.rotation + sp.rotation);  // pixel axes are y-down
    int seg = CornerSegments(r);
    ShapePaths::RoundedRect(center, half, r, rot, seg, pathA_);
    float w = c.width * sp.scale;
    // The inner corner radius shrinks by the outline width, so both curves share a centre: 12 with
    // a width of 4 leaves 8. Both paths use the same seg, so their points pair up when Band joins
    // them.
    ShapePaths::RoundedRect(center, {std::max(0.0f, half.x - w), std::max(0.0f, half.y - w)}, std::max(0.0f, r - w), rot,
                            seg, pathB_);
    DrawFilledPath(pathA_, pathB_, c, clip);
}

void SdlRenderBackend::DrawGradient(const DrawCommand& c, const Space& sp, const SDL_Rect* clip) {
    Vector2 p0 = sp.toPixels.Apply(c.rect.min()), p1 = sp.toPixels.Apply(c.rect.max());
    Vector2 mn{std::min(p0.x, p1.x), std::min(p0.y, p1.y)}, mx{std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
    Vector2 half = (mx - mn) * 0.5f;
    float r = c.radius * sp.scale;
    ShapePaths::RoundedRect((mn + mx) * 0.5f, half, r, 0, CornerSegments(r), pathA_);
    colors_.clear();
    for (const Vector2& p : pathA_) {
        // A gradient keeps its second colour in outline. As t grows down or to the right in
        // pixels, fill is the colour at the top or left and outline the one at the bottom or
        // right. The floor on the divisor guards a rectangle with no height or width.
        float t = c.gradient == GradientDirection::Vertical ? (p.y - mn.y) / std::max(1e-3f, mx.y - mn.y)
                                                              : (p.x - mn.x) / std::max(1e-3f, mx.x - mn.x);
        colors_.push_back(Color::Lerp(c.fill, c.outline, t));
    }
    batch_.Use(renderer_, nullptr, clip);
    batch_.FillConvex(pathA_, colors_, true);
}

void SdlRenderBackend::DrawSprite(const SpriteDraw& s, const Space& sp, const SDL_Rect* clip) {
    if (s.tint.a <= 0) return;
    Vector2 pixelSize{std::fabs(s.size.x) * sp.scale, std::fabs(s.size.y) * sp.scale};
    if (pixelSize.x < 0.5f || pixelSize.y < 0.5f) return;
    const SpriteImage* img = nullptr;
    // The picture is requested at its size on screen, rounded up, rather than at one fixed size.
    SDL_Texture* tex = textures_->Sprite(s.name, int(std::ceil(pixelSize.x)), int(std::ceil(pixelSize.y)), &img);
    if (!tex) return;
    Vector2 center = sp.toPixels.Apply(s.center);
    float visual = s.rotation + sp.rotation;
    // A single copy cannot show a radial fill, nine-slice borders or a shifted or repeated
    // texture, so these are built from triangles; the rest stays one blit.
    bool general = s.fill == FillMethod::Radial360 || s.sliceBorder > 0 || s.uvOffset != Vector2{} ||
                   s.uvScale != Vector2{1, 1};
    if (general) {
        // The vertices carry the tint on this path, so a tint left on the shared texture by an
        // earlier blit is reset to white.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        DrawSpriteGeometry(s, tex, center, pixelSize, visual, clip);
        return;
    }
    float amount = s.fill == FillMethod::None ? 1.0f : std::clamp(s.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // A negative size mirrors the sprite too, so a flip and a negative size on the same axis
    // cancel out.
    bool fx = s.flipX != (s.size.x < 0), fy = s.flipY != (s.size.y < 0);
    // The visible part in visual fractions of the sprite: x from the left, y from the top.
    float vx0 = 0, vx1 = 1, vy0 = 0, vy1 = 1;
    // An amount of 0.25 shows the left quarter, or the right one when inverted (vx0 = 0.75).
    // Vertical fills rise from the bottom, or hang from the top when inverted.
    if (s.fill == FillMethod::Horizontal) {
        if (s.fillInvert) vx0 = 1 - amount;
        else vx1 = amount;
    } else if (s.fill == FillMethod::Vertical) {
        if (s.fillInvert) vy1 = amount;
        else vy0 = 1 - amount;
    }
    // A flipped sprite shows its picture mirrored, so the source is taken from the opposite side:
    // the left quarter on screen comes from 0.75 to 1 of a picture flipped in x.
    float sx0 = fx ? 1 - vx1 : vx0, sx1 = fx ? 1 - vx0 : vx1;
    float sy0 = fy ? 1 - vy1 : vy0, sy1 = fy ? 1 - vy0 : vy1;
    SDL_Rect src{int(std::lround(sx0 * img->width)), int(std::lround(sy0 * img->height)), 0, 0};
    // The size is the difference of two rounded edges, so it ends exactly on the rounded far edge.
    // A sliver of a fill still gets one pixel to sample.
    src.w = std::max(1, int(std::lround(sx1 * img->width)) - src.x);
    src.h = std::max(1, int(std::lround(sy1 * img->height)) - src.y);
    SDL_FRect dst{center.x - pixelSize.x * 0.5f + vx0 * pixelSize.x, center.y - pixelSize.y * 0.5f + vy0 * pixelSize.y,
                  (vx1 - vx0) * pixelSize.x, (vy1 - vy0) * pixelSize.y};
    // The pivot is relative to dst, so a partly filled sprite still turns about the centre of the
    // whole one. With the left quarter of a 100-pixel sprite shown, it lies at x = 50, outside the
    // 25 pixels drawn.
    SDL_FPoint pivot{center.x - dst.x, center.y - dst.y};
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_SetTextureColorMod(tex, Byte(s.tint.r), Byte(s.tint.g), Byte(s.tint.b));
    SDL_SetTextureAlphaMod(tex, Byte(s.tint.a));
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive angles, hence the minus.
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, -visual, &pivot, SDL_RendererFlip(flip));
}

// Works in one of three modes, tested in this order: radial fill, nine-slice, tiling. A radial
// sprite therefore ignores its slice border, and a sliced one its texture offset and scale.
void SdlRenderBackend::DrawSpriteGeometry(const SpriteDraw& s, SDL_Texture* tex, Vector2 center, Vector2 size,
                                          float visualDeg, const SDL_Rect* clip) {
    batch_.Use(renderer_, tex, clip);
    bool fx = s.flipX != (s.size.x < 0), fy = s.flipY != (s.size.y < 0);
    // Local visual coordinates: (0,0) bottom-left .. (1,1) top-right of the sprite.
    auto toPixel = [&](float lx, float ly) { return center + VisualOffset((lx - 0.5f) * size.x, (ly - 0.5f) * size.y, visualDeg); };
    // Texture coordinates of a local point (before tiling).
    auto baseUv = [&](float lx, float ly) {
        // Picture rows run downwards while local y runs upwards, so the bottom of an unflipped
        // sprite maps to v = 1.
        float u = fx ? 1 - lx : lx, v = fy ? ly : 1 - ly;
        return Vector2{u, v};
    };
    if (s.fill == FillMethod::Radial360) {
        float amount = std::clamp(s.fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        float sweep = amount * 360.0f;
        // A step covers at most 6 degrees: a quarter turn takes 15 triangles.
        int steps = std::max(2, int(std::ceil(sweep / 6.0f)));
        Vector2 c = toPixel(0.5f, 0.5f);
        Vector2 cuv = baseUv(0.5f, 0.5f);
        Vector2 prevP, prevUv;
        for (int i = 0; i <= steps; ++i) {
            float a = sweep * i / steps * kDeg2Rad * (s.fillInvert ? -1.0f : 1.0f);
            Vector2 d{std::sin(a), std::cos(a)};  // clockwise from 12 o'clock
            // Dividing by the larger component pushes the point from the circle out to the edge of
            // the square: at 45 degrees, (0.71, 0.71) becomes (1, 1), the top right corner.
            float m = std::max(std::fabs(d.x), std::fabs(d.y));
            float lx = 0.5f + d.x * 0.5f / m, ly = 0.5f + d.y * 0.5f / m;
            Vector2 p = toPixel(lx, ly), uv = baseUv(lx, ly);
            if (i > 0) batch_.Triangle(c, prevP, p, s.tint, s.tint, s.tint, cuv, prevUv, uv);
            prevP = p;
            prevUv = uv;
        }
        return;
    }
    // Cells of a grid: nine-slice borders, and texture repeats at integer texture coordinates.
    std::vector<float> xs{0, 1}, ys{0, 1};
    std::vector<float> us, vs;
    if (s.sliceBorder > 0) {
        // The border is in the same units as the sprite's size and becomes a share of it: 8 on a
        // width of 40 gives 0.2. The cap of one half keeps opposite borders from crossing on a
        // small sprite.
        float bx = std::min(0.5f, s.sliceBorder / std::max(1e-3f, std::fabs(s.size.x)));
        float by = std::min(0.5f, s.sliceBorder / std::max(1e-3f, std::fabs(s.size.y)));
        xs = {0, bx, 1 - bx, 1};
        ys = {0, by, 1 - by, 1};
        // Texture borders: the same share of the picture as the destination's corner, capped.
        float tu = std::min(0.5f, bx), tv = std::min(0.5f, by);
        us = {0, tu, 1 - tu, 1};
        vs = {0, tv, 1 - tv, 1};
        // SDL's software renderer stretches a very wide or tall cell with a seam; cells of at
        // most this many pixels draw the same everywhere.
        constexpr float kLongestCell = 512;
        // The limit is turned from pixels into a share of the side: at 2048 pixels it is 0.25, so
        // a middle span of 0.6 is cut into three pieces of 0.2.
        SplitLongCells(xs, us, kLongestCell / std::max(1.0f, size.x));
        SplitLongCells(ys, vs, kLongestCell / std::max(1.0f, size.y));
        for (size_t j = 0; j + 1 < ys.size(); ++j)
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                Vector2 p[4] = {toPixel(xs[i], ys[j]), toPixel(xs[i + 1], ys[j]), toPixel(xs[i + 1], ys[j + 1]), toPixel(xs[i], ys[j + 1])};
                auto uvAt = [&](float u, float v) {
                    return Vector2{fx ? 1 - u : u, fy ? v : 1 - v};
                };
                // Takes the corners in the same order as p, from the bottom left
                // counter-clockwise.
                Vector2 uv[4] = {uvAt(us[i], vs[j]), uvAt(us[i + 1], vs[j]), uvAt(us[i + 1], vs[j + 1]), uvAt(us[i], vs[j + 1])};
                batch_.Quad(p, uv, s.tint);
            }
        return;
    }
    // Tiling: texture coordinate t = base * scale + offset, repeating; split where t crosses an integer.
    auto cuts = [](float scale, float offset) {
        // Gives the cut positions as shares of the sprite. Scale 2.5 with offset 0.5 runs t from
        // 0.5 to 3, so the integers 1 and 2 cut at 0.2 and 0.6, and the result is 0, 0.2, 0.6, 1.
        std::vector<float> out{0};
        float t0 = offset, t1 = offset + scale;
        float lo = std::min(t0, t1), hi = std::max(t0, t1);
        int guard = 0;
        // A scale of zero leaves no integer between lo and hi, so the division is not reached. The
        // guard limits a huge scale to 256 cuts per axis.
        for (float k = std::floor(lo) + 1; k < hi && guard < 256; k += 1, ++guard) out.push_back((k - t0) / (t1 - t0));
        out.push_back(1);
        // A negative scale produces the cuts in falling order.
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<float> cx = cuts(s.uvScale.x, s.uvOffset.x), cy = cuts(s.uvScale.y, s.uvOffset.y);
    for (size_t j = 0; j + 1 < cy.size(); ++j)
        for (size_t i = 0; i + 1 < cx.size(); ++i) {
            float lx0 = cx[i], lx1 = cx[i + 1], ly0 = cy[j], ly1 = cy[j + 1];
            // Texture coordinates of this cell, folded into 0..1 by the cell's own integer part.
            auto tex1 = [&](float l, float scale, float off, float mid) {
                float t = l * scale + off;
                // The middle of the cell lies inside one repeat, so its floor serves both edges.
                // For the cell from 0.2 to 0.6 above, the middle has t = 1.5 and base 1, so the
                // edges become 0 and 1; folding the edge at t = 2 by its own floor would give 0
                // and squash the cell.
                float base = std::floor(mid * scale + off);
                return std::clamp(t - base, 0.0f, 1.0f);
            };
            float mx = (lx0 + lx1) * 0.5f, my = (ly0 + ly1) * 0.5f;
            float u0 = tex1(lx0, s.uvScale.x, s.uvOffset.x, mx), u1 = tex1(lx1, s.uvScale.x, s.uvOffset.x, mx);
            float v0 = tex1(ly0, s.uvScale.y, s.uvOffset.y, my), v1 = tex1(ly1, s.uvScale.y, s.uvOffset.y, my);
            auto uvOf = [&](float u, float v) { return Vector2{fx ? 1 - u : u, fy ? v : 1 - v}; };
            Vector2 p[4] = {toPixel(lx0, ly0), toPixel(lx1, ly0), toPixel(lx1, ly1), toPixel(lx0, ly1)};
            Vector2 uv[4] = {uvOf(u0, v0), uvOf(u1, v0), uvOf(u1, v1), uvOf(u0, v1)};
            batch_.Quad(p, uv, s.tint);
        }
}

// The reference points into layouts_, so it must not be kept past the sweep at the end of Execute.
const TextBlock& SdlRenderBackend::LayoutCached(const TextDraw& t, float pixelScale) {
    std::string key;
    key.reserve(t.text.size() + 40);
    key.append(t.text);
    char buf[96];
    // Each style value passed to the layout must be in the key, or texts that differ only in that
    // value would share one block. The pixel scale is part of it, so zooming lays the text out
    // again.
    std::snprintf(buf, sizeof buf, "\x1f%.3f|%d%d%d|%.1f|%.2f|%.4f|%08x", t.fontSize, int(t.bold), int(t.markup), int(t.align),
                  t.wrapWidth, t.lineSpacing, pixelScale, t.color.ToRGBA8());
    key.append(buf);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        TextStyle st;
        st.fontSize = t.fontSize;
        st.bold = t.bold;
        st.markup = t.markup;
        st.wrapWidth = t.wrapWidth;
        st.lineSpacing = t.lineSpacing;
        st.align = t.align;
        st.color = t.color;
        it = layouts_.emplace(std::move(key), CachedLayout{TextLayout::Layout(t.text, st, pixelScale), 0}).first;
    }
    // Set for new entries as well, which start at 0 and would otherwise look long unused to the
    // sweep.
    it->second.lastUse = frame_;
    return it->second.block;
}

void SdlRenderBackend::DrawText(const TextDraw& t, const Space& sp, const SDL_Rect* clip) {
    if (t.color.a <= 0 && t.outlineColor.a <= 0) return;
    float s = sp.scale;
    // Text less than 2 pixels high cannot be read, so it is dropped before any layout work.
    if (t.fontSize * s < 2) return;
    const TextBlock& block = LayoutCached(t, s);
    if (block.pixelSize == 0) return;
    FontLibrary& fonts = FontLibrary::instance();
    Vector2 anchor = sp.toPixels.Apply(t.position);
    float visual = t.rotation + sp.rotation;
    Vector2 sizePx = block.size * s;
    // Offsets of the block from its anchor in pixels: a centred block 200 pixels wide starts at
    // -100.
    float left = t.align == TextAlign::Left ? 0 : t.align == TextAlign::Center ? -sizePx.x * 0.5f : -sizePx.x;
    float top = t.valign == TextVAlign::Top ? 0 : t.valign == TextVAlign::Middle ? -sizePx.y * 0.5f : -sizePx.y;
    float k = block.unitsPerPixel * s;  // font pixels to frame pixels
    // When font pixels match frame pixels almost one to one and nothing is turned, whole-pixel
    // positions keep the glyphs sharp; otherwise rounding would make them jitter.
    bool snap = std::fabs(k - 1) < 0.02f && visual == 0;
    if (snap) {
        // Rounds the final position, then takes the anchor off again because place adds it: anchor
        // 10.3 with left -100 lands on -90, so left becomes -100.3.
        left = std::round(anchor.x + left) - anchor.x;
        top = std::round(anchor.y + top) - anchor.y;
    }
    // Block offsets (pixels, y down, unrotated) to frame pixels.
    auto place = [&](float bx, float by) {
        if (visual == 0) return Vector2{anchor.x + left + bx, anchor.y + top + by};
        // VisualOffset expects y up, while block offsets run down.
        return anchor + VisualOffset(left + bx, -(top + by), visual);
    };
    auto drawGlyphs = [&](int outlinePx, bool outlinePass) {
        for (const TextGlyph& g : block.glyphs) {
            // An outline width selects a font index of its own, so both passes share this loop and
            // differ only in index and colour.
            int font = fonts.FontIndex(block.pixelSize, g.bold, outlinePx);
            if (font < 0) continue;
            const GlyphImage& img = glyphs_->Get(font, g.codepoint);
            if (!img.texture) continue;
            // Layout positions are in text units and scale by s; the glyph picture's offsets and
            // size are in font pixels and scale by k.
            float gx = g.position.x * s + img.offsetX * k, gy = g.position.y * s + img.offsetY * k;
            if (snap) {
                gx = std::round(gx);
                gy = std::round(gy);
            }
            float w = img.source.w * k, h = img.source.h * k;
            Vector2 p[4] = {place(gx, gy), place(gx + w, gy), place(gx + w, gy + h), place(gx, gy + h)};
            Vector2 uv[4] = {{img.u0, img.v0}, {img.u1, img.v0}, {img.u1, img.v1}, {img.u0, img.v1}};
            // The outline fades with its glyph: one at half the text's alpha gets half the
            // outline's alpha. The floor avoids dividing by zero when the text colour is fully
            // transparent.
            Color col = outlinePass ? t.outlineColor.WithAlpha(t.outlineColor.a * g.color.a / std::max(1e-3f, t.color.a))
                                    : g.color;
            batch_.Use(renderer_, img.texture, clip);
            batch_.Quad(p, uv, col);
        }
    };
    int outlinePx = int(std::lround(t.outlineWidth * s));
    // All outlines go down before any glyph face, so an outline does not cover the letter next to
    // it. Their width is capped at 8 pixels.
    if (t.outlineColor.a > 0 && outlinePx > 0) drawGlyphs(std::min(outlinePx, 8), true);
    drawGlyphs(0, false);
    for (const TextDecoration& d : block.strikes) {
        batch_.Use(renderer_, nullptr, clip);
        float th = std::max(1.0f, d.thickness * s);
        Vector2 a = place(d.from.x * s, d.from.y * s), b = place(d.to.x * s, d.to.y * s);
        batch_.Segment(a, b, th, d.color);
    }
}

void SdlRenderBackend::DrawParticles(const DrawList& list, const DrawCommand& c, const Space& sp, const SDL_Rect* clip) {
    SDL_Texture* tex = nullptr;
    if (c.name >= 0) {
        // One picture for the whole burst, painted for its largest particle.
        float biggest = 0;
        for (uint32_t k = 0; k < c.count; ++k) biggest = std::max(biggest, list.particles()[c.first + k].size);
        // Kept between 8 and 128 pixels, so a particle 300 pixels wide stretches a 128-pixel
        // picture instead of having a larger one painted.
        int px = std::clamp(int(std::ceil(biggest * sp.scale)), 8, 128);
        tex = textures_->Sprite(list.names()[c.name], px, px);
        if (tex) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
    }
    batch_.Use(renderer_, tex, clip);
    static const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (uint32_t k = 0; k < c.count; ++k) {
        const ParticleQuad& q = list.particles()[c.first + k];
        if (q.color.a <= 0) continue;
        Vector2 center = sp.toPixels.Apply(q.center);
        float h = q.size * sp.scale * 0.5f;
        if (h < 0.25f) continue;
        float deg = q.rotation + sp.rotation;
        // The corners go clockwise from the top left, matching the order of uv.
        Vector2 p[4] = {center + VisualOffset(-h, h, deg), center + VisualOffset(h, h, deg), center + VisualOffset(h, -h, deg),
                        center + VisualOffset(-h, -h, deg)};
        // With no sprite name, or no texture for it, each particle is a plain square.
        if (tex) batch_.Quad(p, uv, q.color);
        else batch_.FillConvex(p, q.color, true);
    }
}

void SdlRenderBackend::DrawTriangles(const DrawList& list, const DrawCommand& c, const Space& sp, const SDL_Rect* clip) {
    SDL_Texture* tex = nullptr;
    if (c.name >= 0) {
        // The size on screen is not worked out for loose triangles, so the picture is requested at
        // a fixed size.
        tex = textures_->Sprite(list.names()[c.name], 128, 128);
        if (tex) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
    }
    batch_.Use(renderer_, tex, clip);
    // An incomplete last triple is left out: 7 vertices draw two triangles.
    for (uint32_t k = 0; k + 2 < c.count; k += 3) {
        const DrawVertex* v = &list.vertices()[c.first + k];
        batch_.Triangle(sp.toPixels.Apply(v[0].position), sp.toPixels.Apply(v[1].position), sp.toPixels.Apply(v[2].position),
                        v[0].color, v[1].color, v[2].color, v[0].uv, v[1].uv, v[2].uv);
    }
}

// Returns a new surface that the caller must free, or null on failure. On a window it has to run
// before Present, after which the back buffer's content is no longer defined.
SDL_Surface* SdlRenderBackend::ReadFrame() {
    if (!renderer_) return nullptr;
    // Geometry still in the batch is not yet in the pixels.
    batch_.Flush();
    int w = 0, h = 0;
    // Asks SDL for the size in real pixels, which on a high-density display can differ from the
    // window's size.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        Log::Error("render: cannot read the frame: ", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace engine
