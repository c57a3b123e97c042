/*
 * One table, Options(), pairs each option name with a getter and a setter, and the console
 * command, its help text and the dump are all driven from it. A new row there is therefore enough
 * to make an option listed, settable and dumped. Setters parse the typed text and return false
 * when it does not read, which the command turns into a failure naming the accepted values. All of
 * them work on the GameConfig instance, and both the command and the dump check that it exists
 * first.
 */
#include "data/OptionCommands.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "engine/console/Console.h"
#include "engine/core/AppFocus.h"
#include "engine/render/Window.h"

namespace data {
using namespace engine;
using nlohmann::json;

namespace {
struct Option {
    const char* name;
    const char* values;  // for the usage text
    std::function<json(GameConfig&)> get;
    // False when the value does not read.
    std::function<bool(GameConfig&, const std::string&)> set;
};

bool OnOff(const std::string& v, bool* on) {
    if (v == "on" || v == "1" || v == "true") *on = true;
    else if (v == "off" || v == "0" || v == "false") *on = false;
    else return false;
    return true;
}

// Wraps a pair of static functions, so the GameConfig passed to the lambdas goes unused, unlike in
// Volume, which calls members on it. The getter gives "on" or "off" whichever spelling was typed.
Option Flag(const char* name, bool (*get)(), void (*set)(bool)) {
    return {name, "on|off", [get](GameConfig&) { return json(get() ? "on" : "off"); },
            [set](GameConfig&, const std::string& v) {
                bool on = false;
                if (!OnOff(v, &on)) return false;
                set(on);
                return true;
            }};
}

Option Volume(const char* name, float (GameConfig::*get)() const, void (GameConfig::*set)(float)) {
    return {name, "0..1", [get](GameConfig& c) { return json((c.*get)()); },
            [set](GameConfig& c, const std::string& v) {
                try {
                    size_t used = 0;
                    float f = std::stof(v, &used);
                    // The length check refuses trailing text: "0.5x" converts three of its four
                    // characters. The range is tested in negated form so that "nan", which fails
                    // both comparisons, is refused too.
                    if (used != v.size() || !(f >= 0 && f <= 1)) return false;
                    (c.*set)(f);
                    return true;
                } catch (...) {
                    // std::stof throws for text without a number, such as an empty string, and for
                    // one too large for a float; both count as a value that does not read.
                    return false;
                }
            }};
}

// Built on the first call and kept for the rest of the run, so references to its rows stay valid.
// Names must be unique: the command stops at the first match, while in the dump a later row would
// replace an earlier one.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"touchcontrols", "auto|always|never",
         [](GameConfig& c) { return json(GameConfig::TouchControlsName(c.TouchControls())); },
         [](GameConfig& c, const std::string& v) {
             int mode = GameConfig::TouchControlsOf(v);
             // A negative mode marks a name that is not one of the three, and the stored setting
             // is left alone.
             if (mode < 0) return false;
             c.SetTouchControls(mode);
             return true;
         }},
        Flag("fullscreen", &GameConfig::Fullscreen, &GameConfig::SetFullscreen),
        Flag("vsync", &GameConfig::VSync, &GameConfig::SetVSync),
        Flag("shake", &GameConfig::ScreenShake, &GameConfig::SetScreenShake),
        Flag("focuspause", &GameConfig::PauseOnFocusLoss, &GameConfig::SetPauseOnFocusLoss),
        Flag("largetext", &GameConfig::LargeText, &GameConfig::SetLargeText),
        Volume("sound", &GameConfig::Sound, &GameConfig::SetSound),
        Volume("music", &GameConfig::Music, &GameConfig::SetMusic),
    };
    return options;
}

json DumpOptions() {
    GameConfig* cfg = GameConfig::instance();
    // Without a configuration the section is a JSON null, not an empty object.
    if (!cfg) return nullptr;
    json j = json::object();
    for (const Option& o : Options()) j[o.name] = o.get(*cfg);
    // What the window does may differ from the wish: a renderer that cannot turn vsync off.
    if (Window* w = Window::instance()) j["window"] = {{"fullscreen", w->fullscreen()}, {"vsync", w->vsync()}};
    j["windowFocused"] = AppFocus::focused();
    return j;
}
}  // namespace

void RegisterOptionCommands() {
    Console& c = Console::instance();
    c.Register("windowfocus", "windowfocus lost|gained", "act as if the game's window lost or got back the focus",
               [](const CommandArgs& a) {
                   a.Expect(1, 1, "windowfocus lost|gained");
                   const std::string& what = a.Str(0, "lost|gained");
                   if (what != "lost" && what != "gained") a.Fail("expected lost or gained, got \"" + what + "\"");
                   AppFocus::Set(what == "gained");
                   return CommandResult::Ok();
               });
    c.AddDumpSection("options", DumpOptions);
    std::string usage = "option [NAME VALUE]";
    std::string help = "list the player's options, or set one:";
    for (const Option& o : Options()) help += std::string(" ") + o.name + " " + o.values + ";";
    // Each option adds its own semicolon, so the last one is dropped here.
    help.pop_back();
    c.Register("option", usage, help, [](const CommandArgs& a) {
        a.Expect(0, 2, "option [NAME VALUE]");
        GameConfig* cfg = GameConfig::instance();
        // Fail has to leave the handler, since the lines below dereference cfg.
        if (!cfg) a.Fail("no configuration in this run");
        if (a.size() == 0) {
            for (const Option& o : Options()) Console::instance().Print(std::string(o.name) + " " + o.get(*cfg).dump());
            return CommandResult::Ok();
        }
        // The first check lets through zero to two arguments and the listing has taken zero, so
        // this one refuses a name without a value, as in "option sound".
        a.Expect(2, 2, "option NAME VALUE");
        const std::string& name = a.Str(0, "NAME");
        for (const Option& o : Options()) {
            if (name != o.name) continue;
            if (!o.set(*cfg, a.Str(1, "VALUE"))) a.Fail(name + " takes " + o.values);
            // The value is read back through the getter, so the line shows what the configuration
            // now holds: "option vsync 1" prints option vsync "on".
            Console::instance().Print("option " + name + " " + o.get(*cfg).dump());
            return CommandResult::Ok();
        }
        std::string names;
        for (const Option& o : Options()) names += (names.empty() ? "" : ", ") + std::string(o.name);
        a.Fail("unknown option \"" + name + "\" (" + names + ")");
    });
}

}  // namespace data
