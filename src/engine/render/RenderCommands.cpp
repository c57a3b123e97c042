/*
 * Adds two console commands and a dump section that save or report what the renderer drew. The
 * handlers fetch the renderer when they run, so registering needs only the console.
 */
#include "engine/render/RenderCommands.h"

#include "engine/console/Console.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRegistry.h"

namespace engine {

void RegisterRenderCommands() {
    Console& c = Console::instance();
    c.Register("screenshot", "screenshot FILE", "write the current frame as a PNG image", [](const CommandArgs& a) {
        a.Expect(1, 1, "screenshot FILE");
        Renderer* r = Renderer::instance();
        // The code below uses r without a test, so it relies on Fail not returning.
        if (!r) a.Fail("no renderer is running");
        std::string error;
        if (!r->SavePng(a.Str(0, "FILE"), error)) a.Fail(error);
        Console::instance().Print("screenshot " + a.Str(0, "FILE") + " " + std::to_string(r->width()) + "x" +
                                  std::to_string(r->height()));
        return CommandResult::Ok();
    });
    c.Register("sprites", "sprites", "list the named sprites", [](const CommandArgs& a) {
        a.Expect(0, 0, "sprites");
        for (const std::string& n : SpriteRegistry::instance().Names()) Console::instance().Print(n);
        return CommandResult::Ok();
    });
    c.AddDumpSection("render", [] {
        nlohmann::json j;
        Renderer* r = Renderer::instance();
        // Without a renderer the section is JSON null.
        if (!r) return j;
        CameraView v = r->view();
        j["backend"] = r->backend().name();
        j["width"] = r->width();
        j["height"] = r->height();
        // On a lazy renderer this call draws the skipped frame, so it comes before the texture and
        // page counts, which then include what that frame needed.
        j["requests"] = r->lastRequestCount();
        j["textures"] = r->backend().textureCount();
        j["glyphPages"] = r->backend().glyphPageCount();
        j["camera"] = {{"x", v.position.x}, {"y", v.position.y}, {"orthographicSize", v.orthographicSize}};
        return j;
    });
}

}  // namespace engine
