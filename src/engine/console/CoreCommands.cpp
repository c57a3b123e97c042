#include "engine/console/CoreCommands.h"

#include "engine/console/Console.h"
#include "engine/console/LiveEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/console/StatsCommands.h"

namespace engine {
namespace {
// A script step may take at most a day of game time, so no typo makes a run that never ends.
constexpr float kLongestWait = 86400;
constexpr int kMostFrames = 86400 * 60;
}  // namespace

void RegisterCoreCommands(Engine& engine) {
    Console& c = Console::instance();
    c.Register("wait", "wait SECONDS", "let game time pass", [](const CommandArgs& a) {
        a.Expect(1, 1, "wait SECONDS");
        float s = a.Float(0, "SECONDS");
        if (s < 0) a.Fail("SECONDS must not be negative");
        if (s > kLongestWait) a.Fail("SECONDS must be at most " + std::to_string(int(kLongestWait)) + " (a day)");
        // Game time stands still at scale 0: such a wait would never end.
        float scale = Time::timeScale();
        if (s > 0 && scale <= 0) a.Fail("time is stopped (timescale 0); this wait would never end");
        if (s > 0 && s / scale > kLongestWait)
            a.Fail("at timescale " + std::to_string(scale) + " this wait would take more than a day");
        return CommandResult::WaitSeconds(s);
    });
    c.Register("frames", "frames N", "run N frames", [](const CommandArgs& a) {
        a.Expect(1, 1, "frames N");
        int n = a.Int(0, "N");
        if (n < 0) a.Fail("N must not be negative");
        if (n > kMostFrames) a.Fail("N must be at most " + std::to_string(kMostFrames) + " (a day at 60 frames a second)");
        return CommandResult::WaitFrames(n);
    });
    c.Register("scene", "scene NAME", "load a scene at the end of this frame", [](const CommandArgs& a) {
        a.Expect(1, 1, "scene NAME");
        Engine& engine = LiveEngine(a);
        // Checked here so the one error is the command's, not a second log line from the loader.
        if (!engine.sceneManager.Has(a.Str(0, "NAME"))) a.Fail("unknown scene \"" + a.Str(0, "NAME") + "\"");
        engine.sceneManager.LoadScene(a.Str(0, "NAME"));
        // Let the switch happen before the next command looks at the scene.
        return CommandResult::WaitFrames(1);
    });
    c.Register("timescale", "timescale X", "set the time scale", [](const CommandArgs& a) {
        a.Expect(1, 1, "timescale X");
        float x = a.Float(0, "X");
        if (x < 0) a.Fail("X must not be negative");
        Time::SetTimeScale(x);
        return CommandResult::Ok();
    });
    c.Register("dump", "dump", "print the running scene as one line of JSON", [](const CommandArgs& a) {
        a.Expect(0, 0, "dump");
        Console::instance().Print(Console::instance().Dump().dump());
        return CommandResult::Ok();
    });
    c.Register("quit", "quit", "leave the game", [](const CommandArgs& a) {
        a.Expect(0, 0, "quit");
        LiveEngine(a).RequestQuit();
        return CommandResult::Ok();
    });
    c.Register("help", "help", "list the commands", [](const CommandArgs& a) {
        std::string text = Console::instance().HelpText();
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            Console::instance().Print(text.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return CommandResult::Ok();
    });
    RegisterStatsCommands(engine);
    // Sections read whichever engine runs now: a command outlives the engine it was registered with.
    c.AddDumpSection("scene", [] { Engine* e = Engine::currentOrNull(); return e && e->activeScene() ? nlohmann::json(e->activeScene()->name()) : nlohmann::json(); });
    c.AddDumpSection("assets", [] { return Resources::root().string(); });
    c.AddDumpSection("frame", [] { Engine* e = Engine::currentOrNull(); return e ? nlohmann::json(e->time.frameCount) : nlohmann::json(); });
    c.AddDumpSection("time", [] { Engine* e = Engine::currentOrNull(); return e ? nlohmann::json(e->time.time) : nlohmann::json(); });
    c.AddDumpSection("unscaledTime", [] { Engine* e = Engine::currentOrNull(); return e ? nlohmann::json(e->time.unscaledTime) : nlohmann::json(); });
    c.AddDumpSection("timeScale", [] { Engine* e = Engine::currentOrNull(); return e ? nlohmann::json(e->time.timeScale) : nlohmann::json(); });
}

}  // namespace engine
