/*
 * Draws the icon from vector shapes in one routine, PaintIcon, and gives it to two users. The
 * sprite registry gets it under the name AppIcon, and the icon console command runs it on a canvas
 * of the asked size and saves the pixels as a PNG. A change to the painting therefore shows in
 * both. RegisterAppIcon has to run before the sprite or the command can be used.
 */
#include "app/AppIcon.h"

#include <SDL2/SDL.h>

#include "engine/console/Console.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteCanvas.h"
#include "engine/render/SpriteRegistry.h"

#include <vector>

namespace app {
using namespace engine;
using namespace engine::Shapes;

namespace {
Color Rgb(int r, int g, int b) { return Color::FromBytes(r, g, b, 255); }

void PaintIcon(SpriteCanvas& c) {
    c.UseIconBox();
    Sdf tile = Box({4, 4}, {96, 96}, 18);
    c.Fill(tile, Paint::Linear({50, 4}, {50, 96}, Rgb(255, 122, 60), Rgb(196, 34, 52)));
    c.Fill(Intersect(tile, Box({0, 0}, {100, 40})), Color(1, 1, 1, 0.10f));
    // The fighter: head, bent torso, one arm forward, one leg kicking high.
    const float limb = 6.5f;
    Sdf body = Circle({40, 24}, 10);
    // The parts are merged into one shape before any drawing, so the shadow and the outline follow
    // the whole silhouette and no outline cuts across a joint. The kicking leg stays connected
    // because both its capsules share the knee at 70, 50.
    body = Union(body, Capsule({42, 35}, {48, 58}, limb));
    body = Union(body, Capsule({44, 40}, {62, 34}, limb * 0.8f));
    body = Union(body, Capsule({62, 34}, {74, 40}, limb * 0.8f));
    body = Union(body, Capsule({44, 42}, {30, 52}, limb * 0.8f));
    body = Union(body, Capsule({48, 58}, {70, 50}, limb));
    body = Union(body, Capsule({70, 50}, {86, 38}, limb));
    body = Union(body, Capsule({48, 58}, {38, 74}, limb));
    body = Union(body, Capsule({38, 74}, {40, 90}, limb));
    c.Shadow(body, {2, 3}, 3, Color(0, 0, 0, 0.35f));
    c.FillOutlined(body, Color::white(), Rgb(30, 20, 34), 3.5f);
    // The hit spark at the kicking foot.
    c.Fill(Star({88, 30}, 9, 4, 4, 45), Rgb(255, 236, 120));
}
}  // namespace

void RegisterAppIcon() {
    SpriteRegistry::instance().Register("AppIcon", {256, 256}, PaintIcon);
    Console::instance().Register("icon", "icon SIZE FILE", "write the game's icon, SIZE pixels square, as a PNG",
                                 [](const CommandArgs& a) {
                                     a.Expect(2, 2, "icon SIZE FILE");
                                     int size = a.Int(0, "SIZE");
                                     if (size < 16 || size > 1024) a.Fail("SIZE must be 16 to 1024");
                                     SpriteCanvas canvas(size, size);
                                     PaintIcon(canvas);
                                     std::vector<uint32_t> pixels = canvas.ToRGBA8();
                                     // SDL does not copy these pixels, so the vector must outlive
                                     // the surface. A row is size * 4 bytes, 1024 for a 256 pixel
                                     // icon.
                                     SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
                                         pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_ABGR8888);
                                     std::string error;
                                     bool ok = s && PngFile::Save(s, a.Str(1, "FILE"), error);
                                     // Released before the failure is reported, because the
                                     // handler relies on Fail to leave it.
                                     if (s) SDL_FreeSurface(s);
                                     if (!ok) a.Fail(error.empty() ? SDL_GetError() : error);
                                     Console::instance().Print("icon " + a.Str(1, "FILE") + " " +
                                                               std::to_string(size) + "x" + std::to_string(size));
                                     return CommandResult::Ok();
                                 });
}

}  // namespace app
