/*
 * Adds two console commands and two dump sections for the player's controls. The commands print
 * the table or change it through ControlBindings; the dumps give the same table and the attack
 * key's aim as JSON. Nothing is kept here: each call reads ControlBindings or the scene's
 * InputController afresh, so output after a rebinding shows the new table.
 */
#include "input/ControlCommands.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "fighters/Stickman.h"
#include "input/ControlBindings.h"
#include "input/InputController.h"

namespace input {
using namespace engine;
using nlohmann::json;

namespace {
// Names the actions `bind` accepts, for its error text. Entries with an empty caption are left
// out, since `bind` would refuse them.
std::string Ids() {
    std::string out;
    for (const ControlBinding& b : ControlBindings::Table())
        if (ControlBindings::Rebindable(b)) out += (out.empty() ? "" : ", ") + b.id;
    return out;
}

// Keyed by action id, so ids have to be unique. The lists keep their order, and the first entry is
// the one a rebinding replaces.
json DumpBindings() {
    json j = json::object();
    for (const ControlBinding& b : ControlBindings::Table()) j[b.id] = {{"keys", b.keys}, {"pad", b.pad}};
    return j;
}

// The attack key's own aim with a gun: shots still queued, where it last aimed and at whom.
json DumpKeyAim() {
    // A scene without an InputController dumps null for the section. The target alone is null when
    // nobody is aimed at or the fighter has no torso to take a position from.
    auto* c = Engine::current().FindObjectOfType<InputController>();
    if (!c) return nullptr;
    const fighters::KeyAim& k = c->keyAim();
    json target = nullptr;
    if (const fighters::Stickman* s = k.target(); s && s->torso)
        target = json::array({s->torso->position().x, s->torso->position().y});
    return {{"queued", k.queuedShots()},
            {"target", target},
            {"direction", json::array({k.direction().x, k.direction().y})}};
}

// An empty list gives empty text, so an action without pad buttons prints nothing after "gamepad".
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}
}  // namespace

void RegisterControlCommands() {
    Console& c = Console::instance();
    c.AddDumpSection("bindings", DumpBindings);
    c.AddDumpSection("keyAim", DumpKeyAim);
    c.Register("controls", "controls", "list the keys and gamepad buttons of every player action",
               [](const CommandArgs& a) {
                   a.Expect(0, 0, "controls");
                   for (const ControlBinding& b : ControlBindings::Table())
                       Console::instance().Print(b.id + " (" + b.name + "): keys " + Joined(b.keys) + "; gamepad " +
                                                 Joined(b.pad));
                   return CommandResult::Ok();
               });
    c.Register("bind", "bind ACTION KEY|pad:BUTTON | bind reset",
               "make KEY (or gamepad BUTTON) the action's first; an action that had it takes the old one; "
               "reset restores the defaults. Saved",
               [](const CommandArgs& a) {
                   // The upper limit is loose because a key name may be several words: "bind jump
                   // left shift" has three arguments. Each form checks its own count further down.
                   a.Expect(1, 99, "bind ACTION KEY|pad:BUTTON | bind reset");
                   const std::string& id = a.Str(0, "ACTION");
                   // Tested before the lookup, so "reset" can't serve as an action id.
                   if (id == "reset") {
                       a.Expect(1, 1, "bind reset");
                       if (!ControlBindings::Reset()) a.Fail("the save refused the default controls");
                       Console::instance().Print("bind: defaults restored");
                       return CommandResult::Ok();
                   }
                   const ControlBinding* b = ControlBindings::Find(id);
                   // The lines below use `b` without another check, so they count on Fail not
                   // returning.
                   if (!b) a.Fail("unknown action \"" + id + "\" (" + Ids() + ")");
                   if (!ControlBindings::Rebindable(*b))
                       a.Fail("\"" + id + "\" keeps its keys: it is how the menus are answered");
                   a.Expect(2, 99, "bind ACTION KEY|pad:BUTTON");
                   std::string name = a.Rest(1);  // key names may have spaces: "left shift"
                   // Copied out because `b` points into the table, which is read again after a
                   // write to the store. Past the bind only the action is used, and Of() fetches
                   // the new entry.
                   ControlAction action = b->action;
                   // Searching from position 0 makes this a prefix test: "pad:a" becomes button
                   // "a", while a name with "pad:" further in stays a key.
                   bool pad = name.rfind("pad:", 0) == 0;
                   if (pad) name = name.substr(4);
                   bool ok = pad ? ControlBindings::BindPad(action, name) : ControlBindings::BindKey(action, name);
                   // A wrong name and a refused save both come back as false, so the message has
                   // to name both.
                   if (!ok) a.Fail("\"" + name + "\" is no " + (pad ? "gamepad button" : "key") + ", or the save refused it");
                   const ControlBinding& now = ControlBindings::Of(action);
                   Console::instance().Print("bind: " + now.id + ": keys " + Joined(now.keys) + "; gamepad " +
                                             Joined(now.pad));
                   return CommandResult::Ok();
               });
}

}  // namespace input
