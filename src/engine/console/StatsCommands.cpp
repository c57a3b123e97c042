/*
 * Gathers timing, scene, physics and memory figures into one JSON object, used by both the
 * console's stats line and the dump's section. The command formats its text from that JSON instead
 * of querying the engine again, so both outputs share the same rounding. Each looks up the engine
 * when it runs, not when it is registered.
 */
#include "engine/console/StatsCommands.h"

#include <cmath>
#include <cstdio>

#include "engine/console/Console.h"
#include "engine/console/LiveEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Converts bytes to MiB with one decimal: 160,000,000 bytes is 152.587..., which becomes 152.6.
double Mib(std::size_t bytes) { return std::round(static_cast<double>(bytes) / (1024.0 * 1024.0) * 10.0) / 10.0; }
// Three decimals keep microseconds for values in milliseconds, and milliseconds for values in
// seconds.
double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

nlohmann::json FrameStatsJson(Engine& engine) {
    FrameStats::Summary s = engine.frameStats.Summarize();
    Engine::PassSizes passes = engine.passSizes();
    size_t objects = 0;
    for (Scene* scene : engine.loadedScenes())
        if (scene) objects += scene->objectCount();
    size_t bodies = 0, awake = 0, joints = 0;
    // Without a physics system the three counts stay 0, so their keys are still present in the
    // result.
    if (auto* physics = engine.GetSystem<PhysicsWorld>()) {
        bodies = physics->bodyCount();
        awake = physics->awakeBodyCount();
        joints = physics->jointCount();
    }
    // The stats command reads these values back by key and number type. Renaming a key only here
    // would make its lookup yield null, and the conversion to a number would throw.
    return {{"frames", s.frames},
            {"totalFrames", s.totalFrames},
            {"workMs", {{"p50", Round3(s.p50Ms)}, {"p99", Round3(s.p99Ms)}, {"max", Round3(s.maxMs)}, {"last", Round3(s.lastMs)}}},
            {"fps", std::round(s.fps * 10.0) / 10.0},
            {"firstFrameSeconds", Round3(s.firstFrameSeconds)},
            {"bodies", bodies},
            {"awakeBodies", awake},
            {"joints", joints},
            {"objects", objects},
            {"components", engine.componentCount()},
            {"passes", {{"fixedUpdate", passes.fixedUpdate}, {"update", passes.update}, {"lateUpdate", passes.lateUpdate}}},
            {"rssMiB", Mib(FrameStats::ResidentBytes())},
            {"peakRssMiB", Mib(FrameStats::PeakResidentBytes())}};
}

void RegisterStatsCommands(Engine& engine) {
    Console& c = Console::instance();
    c.Register("stats", "stats",
               "frame work time (p50/p99/max ms over the last frames), frames per second, bodies, objects, the components each frame pass walks, memory",
               [](const CommandArgs& a) {
                   Engine& engine = LiveEngine(a);
                   a.Expect(0, 0, "stats");
                   nlohmann::json j = FrameStatsJson(engine);
                   char line[320];
                   // The buffer holds 319 characters and the terminator; snprintf cuts off
                   // anything longer. The total frame count and the last frame's work time appear
                   // only in the JSON.
                   std::snprintf(line, sizeof line,
                                 "frames %d: work p50 %.3f ms, p99 %.3f ms, max %.3f ms; %.1f fps; first frame %.3f s; "
                                 "bodies %d (%d awake), objects %d, components %d (passes walk %d/%d/%d); "
                                 "memory %.1f MiB (peak %.1f MiB)",
                                 j["frames"].get<int>(), j["workMs"]["p50"].get<double>(), j["workMs"]["p99"].get<double>(),
                                 j["workMs"]["max"].get<double>(), j["fps"].get<double>(),
                                 j["firstFrameSeconds"].get<double>(), j["bodies"].get<int>(), j["awakeBodies"].get<int>(),
                                 j["objects"].get<int>(), j["components"].get<int>(),
                                 j["passes"]["fixedUpdate"].get<int>(), j["passes"]["update"].get<int>(),
                                 j["passes"]["lateUpdate"].get<int>(), j["rssMiB"].get<double>(),
                                 j["peakRssMiB"].get<double>());
                   Console::instance().Print(line);
                   return CommandResult::Ok();
               });
    // With no engine the section is null, so a dump still works where the command itself would
    // fail.
    c.AddDumpSection("stats", [] {
        Engine* e = Engine::currentOrNull();
        return e ? FrameStatsJson(*e) : nlohmann::json();
    });
}

}  // namespace engine
