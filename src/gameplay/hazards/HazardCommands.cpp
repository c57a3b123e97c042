/*
 * Registers the hazard commands and the dump section with the console. `hazard` layers three
 * sources into one JSON entry (console defaults, then the typed JSON, then the kind and position
 * arguments) and sends it through HazardBuilder, so it meets the same checks as a layout entry.
 * `startswing` calls StartSwing on the CauGai objects the engine finds.
 */
#include "gameplay/hazards/HazardCommands.h"

#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "gameplay/hazards/CauGai.h"
#include "gameplay/hazards/Hazard.h"
#include "gameplay/hazards/HazardBuilder.h"
#include "gameplay/hazards/HazardDefs.h"

namespace gameplay::hazards {
using namespace engine;

namespace {

// Sizes the console fills in when a command leaves them out (layouts always give them).
nlohmann::json ConsoleDefaults(const std::string& kind) {
    // These are fields the kind's reader requires, so a bare `hazard spikes 4 0` would otherwise
    // be refused for its missing width. The other kinds have defaults throughout and get an empty
    // object.
    if (kind == "killzone") return {{"width", 30}};
    if (kind == "spikes") return {{"width", 3}};
    if (kind == "spikeroller") return {{"range", 4}};
    if (kind == "swing") return {{"length", 5}};
    if (kind == "water") return {{"width", 12}, {"depth", 3}};
    return nlohmann::json::object();
}

std::string KindList() {
    int count = 0;
    const char* const* kinds = HazardKinds(count);
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? "|" : "") + kinds[i];
    return list;
}

// Leaves out hazards with an empty kind and those already asked to go but still in Hazard::All().
nlohmann::json DumpHazards() {
    nlohmann::json list = nlohmann::json::array();
    for (Hazard* h : Hazard::All())
        if (!h->kind.empty() && !h->destroyRequested()) list.push_back(h->Dump());
    return list;
}

}  // namespace

void RegisterHazardCommands() {
    Console& c = Console::instance();
    c.Register("hazard", "hazard " + KindList() + " X Y [JSON]",
               "put a hazard at (X, Y); JSON, in single quotes, sets its fields: '{\"width\": 5, \"damage\": 20}'",
               [](const CommandArgs& a) {
                   a.Expect(3, 100, "hazard KIND X Y [JSON]");
                   std::string kind = a.Str(0, "KIND");
                   if (!IsHazardKind(kind)) a.Fail("unknown hazard kind \"" + kind + "\" (" + KindList() + ")");
                   nlohmann::json def = ConsoleDefaults(kind);
                   if (a.has(3)) {
                       // With exceptions turned off, bad text comes back as a discarded value,
                       // which the next test catches together with valid JSON that isn't an
                       // object, such as 5.
                       nlohmann::json extra = nlohmann::json::parse(a.Rest(3), nullptr, false);
                       if (extra.is_discarded() || !extra.is_object())
                           a.Fail("JSON must be an object of hazard fields, not " + a.Rest(3));
                       def.update(extra);
                   }
                   // Set after the merge so the typed arguments win: `hazard spikes 4 0 '{"width":
                   // 5, "x": 9}'` gives width 5 in place of 3, but x stays 4.
                   def["kind"] = kind;
                   def["x"] = a.Float(1, "X");
                   def["y"] = a.Float(2, "Y");
                   std::string error;
                   if (!HazardBuilder::Build(def, nullptr, error)) a.Fail(error);
                   Console::instance().Print("hazard " + kind + " at (" + a.Str(1, "X") + ", " + a.Str(2, "Y") + ")");
                   return CommandResult::Ok();
               });
    c.Register("startswing", "startswing", "let every swinging prop go, as the end of a fight's countdown does",
               [](const CommandArgs& a) {
                   a.Expect(0, 0, "startswing");
                   int n = 0;
                   for (CauGai* prop : Engine::current().FindObjectsOfType<CauGai>()) {
                       prop->StartSwing();
                       ++n;
                   }
                   Console::instance().Print(std::to_string(n) + " swinging props started");
                   return CommandResult::Ok();
               });
    c.AddDumpSection("hazards", DumpHazards);
}

}  // namespace gameplay::hazards
