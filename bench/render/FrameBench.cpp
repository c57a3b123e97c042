// One UI-heavy frame offscreen at 1280x720: 500 shapes and 50 labels, drawn through the engine
// (draw list, sort, batching, glyph atlas) and with SDL called directly on the same geometry
// (precomputed triangles, rectangles, cached label textures) as the yardstick.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapePaths.h"

namespace {
using namespace engine;

constexpr int kW = 1280, kH = 720;

// One request for either variant. Box and Rounded use rect, Disc uses its centre with radius, and
// Pill runs from a to b with half of radius as its thickness.
struct Shape {
    enum Kind { Box, Rounded, Disc, Pill } kind;
    Rect rect;
    Vector2 a, b;
    float radius;
    Color color;
};

struct Label {
    std::string text;
    Vector2 at;
    float size;
};

// A fixed pseudo-random scene so both variants draw the same thing.
struct Scene {
    std::vector<Shape> shapes;
    std::vector<Label> labels;
    Scene() {
        uint32_t s = 12345;
        auto rnd = [&s](float lo, float hi) {
            // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The upper 24
            // bits become a fraction from 0 to just below 1: a fraction of 0.5 turns the range 6
            // to 22 into 14.
            s = s * 1664525u + 1013904223u;
            return lo + (hi - lo) * ((s >> 8) / float(1 << 24));
        };
        for (int i = 0; i < 500; ++i) {
            Shape sh;
            // Kinds alternate, 125 of each, so neighbouring requests never share a kind.
            sh.kind = Shape::Kind(i % 4);
            // Values inside braces are evaluated left to right, so x takes the first number and y
            // the second. Adding or moving a draw changes everything generated after it.
            Vector2 c{rnd(20, kW - 20), rnd(20, kH - 20)};
            Vector2 size{rnd(16, 90), rnd(12, 50)};
            sh.rect = Rect::FromCenter(c, size);
            // The ends lie on a slant: a size of 40 x 20 puts them 20 left and 6 up, and 20 right
            // and 6 down from the centre.
            sh.a = c - Vector2{size.x * 0.5f, size.y * 0.3f};
            sh.b = c + Vector2{size.x * 0.5f, size.y * 0.3f};
            sh.radius = rnd(6, 22);
            sh.color = Color(rnd(0.2f, 1), rnd(0.2f, 1), rnd(0.2f, 1), rnd(0.6f, 1));
            shapes.push_back(sh);
        }
        // Seven texts against four sizes (14, 18, 22, 26) give 28 different pairs before the
        // labels repeat. Some texts need glyphs outside ASCII.
        const char* words[] = {"Level 12", "[b]x3[/b]", "Coins 1520", "Бой начинается", "Chiến thắng!", "PAUSE", "Best: 42"};
        for (int i = 0; i < 50; ++i)
            labels.push_back({words[i % 7], {rnd(10, kW - 200), rnd(10, kH - 40)}, float(14 + (i % 4) * 4)});
    }
};

// Built on the first call, which each benchmark makes before its loop, and then shared.
const Scene& TheScene() {
    static Scene scene;
    return scene;
}

void EngineFrame(benchmark::State& state) {
    Renderer renderer(std::make_unique<OffscreenBackend>(kW, kH));
    const Scene& sc = TheScene();
    for (auto _ : state) {
        // The list is filled anew in each iteration, so the cost of making the requests is part of
        // the measured frame.
        DrawList& l = renderer.drawList();
        l.SetSpace(DrawSpace::Screen);
        for (const Shape& s : sc.shapes) {
            switch (s.kind) {
                case Shape::Box: l.Rect(s.rect, s.color); break;
                // The corner radius of 8 matches the one given to ShapePaths::RoundedRect in
                // DirectSdlFrame; change both together.
                case Shape::Rounded: l.Rect(s.rect, s.color, Color::clear(), 0, 8); break;
                case Shape::Disc: l.Circle(s.rect.center(), s.radius, s.color); break;
                case Shape::Pill: l.Capsule(s.a, s.b, s.radius * 0.5f, s.color); break;
            }
        }
        for (const Label& t : sc.labels) l.Text(t.text, t.at, t.size);
        renderer.RenderFrame();
    }
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

// What a hand-written SDL frame does: triangles computed once, labels rendered once.
void DirectSdlFrame(benchmark::State& state) {
    // The software renderer draws into this memory surface, so no window is needed and the
    // finished pixels can be handed to DoNotOptimize.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    // The shapes have alpha from 0.6 up, and without blending they would overwrite what lies below
    // them.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const Scene& sc = TheScene();
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    auto color = [](Color c) {
        // Channels go from 0..1 to 0..255 and are cut, not rounded: 0.5 becomes 127.
        return SDL_Color{Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)};
    };
    // A plain rectangle uses box; any other shape uses a range of the shared index array.
    struct Piece {
        bool rect;
        SDL_FRect box;
        SDL_Color color;
        int first, count;  // indices
    };
    std::vector<Piece> pieces;
    std::vector<Vector2> path;
    for (const Shape& s : sc.shapes) {
        // The range starts at the current end of the index array; its count is known only after
        // the triangles are added.
        Piece p{false, {}, color(s.color), int(indices.size()), 0};
        if (s.kind == Shape::Box) {
            p.rect = true;
            p.box = {s.rect.x, s.rect.y, s.rect.w, s.rect.h};
            pieces.push_back(p);
            continue;
        }
        if (s.kind == Shape::Rounded)
            ShapePaths::RoundedRect(s.rect.center(), s.rect.size() * 0.5f, 8, 0, 4, path);
        else if (s.kind == Shape::Disc)
            ShapePaths::Circle(s.rect.center(), s.radius, ShapePaths::CircleSegments(s.radius), path);
        else
            ShapePaths::Capsule(s.a, s.b, s.radius * 0.5f, ShapePaths::CircleSegments(s.radius * 0.5f) / 2, path);
        int base = int(verts.size());
        for (Vector2 q : path) verts.push_back({{q.x, q.y}, p.color, {0, 0}});
        // A fan around the first point, which suits these convex outlines: four points give
        // (0,1,2) and (0,2,3). Adding base makes the indices count from the start of the shared
        // vertex array. Fewer than three points give no triangle.
        for (size_t i = 1; i + 1 < path.size(); ++i) indices.insert(indices.end(), {base, base + int(i), base + int(i + 1)});
        p.count = int(indices.size()) - p.first;
        pieces.push_back(p);
    }
    struct Text {
        SDL_Texture* texture;
        SDL_FRect box;
    };
    std::vector<Text> texts;
    FontLibrary& fonts = FontLibrary::instance();
    for (const Label& t : sc.labels) {
        TTF_Font* font = fonts.Font(fonts.FontIndex(int(t.size), false));
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
        // Width and height must be read here, before the surface is freed. The texture holds its
        // own copy of the pixels.
        texts.push_back({tex, {t.at.x, t.at.y, float(s->w), float(s->h)}});
        SDL_FreeSurface(s);
    }
    for (auto _ : state) {
        // Set again in each frame, because the rectangles below change the same draw colour that
        // SDL_RenderClear uses.
        SDL_SetRenderDrawColor(r, 40, 44, 52, 255);
        SDL_RenderClear(r);
        for (const Piece& p : pieces) {
            if (p.rect) {
                SDL_SetRenderDrawColor(r, p.color.r, p.color.g, p.color.b, p.color.a);
                SDL_RenderFillRectF(r, &p.box);
            } else {
                // The whole vertex array is passed and only the indices are offset, since they
                // already count from its start.
                SDL_RenderGeometry(r, nullptr, verts.data(), int(verts.size()), indices.data() + p.first, p.count);
            }
        }
        for (const Text& t : texts) SDL_RenderCopyF(r, t.texture, nullptr, &t.box);
        SDL_RenderPresent(r);
        benchmark::DoNotOptimize(surface->pixels);
    }
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    for (Text& t : texts) SDL_DestroyTexture(t.texture);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(DirectSdlFrame)->Unit(benchmark::kMillisecond);

// Building the same requests with a null backend: what components pay when nothing draws.
void NullBackendFrame(benchmark::State& state) {
    Renderer renderer(std::make_unique<NullBackend>());
    const Scene& sc = TheScene();
    for (auto _ : state) {
        // Asked before any request is made: when it is false, the frame costs only this check and
        // the Draw call.
        if (Renderer::drawing()) {
            for (const Shape& s : sc.shapes) renderer.drawList().Rect(s.rect, s.color);
        }
        renderer.Draw();
    }
}
// No unit is given, so this one reports in nanoseconds, unlike the two above.
BENCHMARK(NullBackendFrame);

}  // namespace
