#pragma once
// Draws a DrawList with an SDL_Renderer: shapes, lines and particles as batched geometry,
// sprites as textures painted from their recipes, text from a glyph atlas. The window and
// offscreen backends differ only in where the renderer draws.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

namespace engine {


class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;
    bool draws() const override { return renderer_ != nullptr; }

    void BeginFrame(Color clear) override;
    void Execute(const DrawList& list, const CameraView& view) override;
    void Overlay(Color color) override;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    uint64_t geometryCalls() const { return batch_.drawCalls(); }
    size_t textureCount() const override;
    size_t glyphPageCount() const override { return glyphs_ ? glyphs_->pageCount() : 0; }

protected:
    // Takes the renderer (owned by the subclass) once it exists.
    void Attach(SDL_Renderer* renderer);
    void Detach();
    // Reads the frame drawn so far into a new ARGB8888 surface.
    SDL_Surface* ReadFrame();

private:
    struct Space {
        Affine2D toPixels;
        float scale = 1;     // pixels per unit
        float rotation = 0;  // degrees added to a request's rotation (camera turn)
    };
    void DrawCommandNow(const DrawList& list, const DrawCommand& c, const Space& sp, const SDL_Rect* clip);
    void DrawRect(const DrawCommand& c, const Space& sp, const SDL_Rect* clip);
    SDL_Texture* DiscTexture(float radius, SDL_Rect& size);
    void BlitDisc(Vector2 center, float radius, Color color, const SDL_Rect* clip);
    bool FillUprightRect(Vector2 mn, Vector2 mx, float radius, Color color, const SDL_Rect* clip);
    void DrawGradient(const DrawCommand& c, const Space& sp, const SDL_Rect* clip);
    void DrawFilledPath(std::vector<Vector2>& outer, std::vector<Vector2>& inner, const DrawCommand& c, const SDL_Rect* clip);
    void DrawSprite(const SpriteDraw& s, const Space& sp, const SDL_Rect* clip);
    void DrawSpriteGeometry(const SpriteDraw& s, SDL_Texture* tex, Vector2 center, Vector2 pixelSize, float visualDeg,
                            const SDL_Rect* clip);
    void DrawText(const TextDraw& t, const Space& sp, const SDL_Rect* clip);
    void DrawParticles(const DrawList& list, const DrawCommand& c, const Space& sp, const SDL_Rect* clip);
    void DrawTriangles(const DrawList& list, const DrawCommand& c, const Space& sp, const SDL_Rect* clip);
    const TextBlock& LayoutCached(const TextDraw& t, float pixelScale);

    SDL_Renderer* renderer_ = nullptr;
    GeometryBatch batch_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<TextureCache> textures_;
    std::vector<Vector2> pathA_, pathB_;
    std::vector<Color> colors_;
    struct CachedLayout {
        TextBlock block;
        uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, CachedLayout> layouts_;
    uint64_t frame_ = 0;
    int frameWidth_ = 0, frameHeight_ = 0;
};

}  // namespace engine
