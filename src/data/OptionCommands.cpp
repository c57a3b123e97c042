#include "data/OptionCommands.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "engine/console/Console.h"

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

const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"touchcontrols", "auto|always|never",
         [](GameConfig& c) { return json(GameConfig::TouchControlsName(c.TouchControls())); },
         [](GameConfig& c, const std::string& v) {
             int mode = GameConfig::TouchControlsOf(v);
             if (mode < 0) return false;
             c.SetTouchControls(mode);
             return true;
         }},
    };
    return options;
}

json DumpOptions() {
    GameConfig* cfg = GameConfig::instance();
    if (!cfg) return nullptr;
    json j = json::object();
    for (const Option& o : Options()) j[o.name] = o.get(*cfg);
    return j;
}
}  // namespace

void RegisterOptionCommands() {
    Console& c = Console::instance();
    c.AddDumpSection("options", DumpOptions);
    std::string usage = "option [NAME VALUE]";
    std::string help = "list the player's options, or set one:";
    for (const Option& o : Options()) help += std::string(" ") + o.name + " " + o.values + ";";
    help.pop_back();
    c.Register("option", usage, help, [](const CommandArgs& a) {
        a.Expect(0, 2, "option [NAME VALUE]");
        GameConfig* cfg = GameConfig::instance();
        if (!cfg) a.Fail("no configuration in this run");
        if (a.size() == 0) {
            for (const Option& o : Options()) Console::instance().Print(std::string(o.name) + " " + o.get(*cfg).dump());
            return CommandResult::Ok();
        }
        a.Expect(2, 2, "option NAME VALUE");
        const std::string& name = a.Str(0, "NAME");
        for (const Option& o : Options()) {
            if (name != o.name) continue;
            if (!o.set(*cfg, a.Str(1, "VALUE"))) a.Fail(name + " takes " + o.values);
            Console::instance().Print("option " + name + " " + o.get(*cfg).dump());
            return CommandResult::Ok();
        }
        std::string names;
        for (const Option& o : Options()) names += (names.empty() ? "" : ", ") + std::string(o.name);
        a.Fail("unknown option \"" + name + "\" (" + names + ")");
    });
}

}  // namespace data
