/*
 * Registers console commands that script keys, pointers and controllers, and a dump section that
 * reports the input state as JSON. A command handler finds the live InputSystem, checks its
 * arguments and then passes the event on through the system's Inject, Connect or Disconnect calls.
 * The dump goes the other way and only reads. The handlers rely on Fail not returning, since the
 * code after a failed check uses the value that was checked.
 */
#include "engine/input/InputCommands.h"

#include "engine/console/Console.h"
#include "engine/console/LiveEngine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"

namespace engine {

namespace {
// The switch has no default, so a compiler can warn when a phase is added; the empty string covers
// a value outside the enum.
const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
    }
    return "";
}
}  // namespace

void RegisterInputCommands(InputSystem& input) {
    Console& c = Console::instance();
    c.Register("key", "key NAME down|up|tap", "press or release a key (SDL key names); tap releases it a frame later",
               [](const CommandArgs& a) {
                   // Looked up on each call rather than captured, so the command keeps no
                   // reference to the system it was registered with.
                   InputSystem& input = LiveSystem<InputSystem>(a, "input");
                   a.Expect(2, 2, "key NAME down|up|tap");
                   const std::string& name = a.Str(0, "NAME");
                   // FromName gives 0 for an unknown name. The name is checked before the action,
                   // so with both wrong the key is what gets reported.
                   if (KeyNames::FromName(name) == 0) a.Fail("unknown key \"" + name + "\"");
                   const std::string& how = a.Str(1, "down|up|tap");
                   if (how == "down") input.InjectKey(name, true);
                   else if (how == "up") input.InjectKey(name, false);
                   else if (how == "tap") input.InjectKeyTap(name);
                   else a.Fail("expected down, up or tap, got \"" + how + "\"");
                   return CommandResult::Ok();
               });
    c.Register("pointer", "pointer X Y down|move|up [ID]",
               "a pointer event at design coordinates (1280x720, origin top-left, y down); ID defaults to the "
               "mouse (-1), fingers are 0, 1, ...",
               [](const CommandArgs& a) {
                   InputSystem& input = LiveSystem<InputSystem>(a, "input");
                   a.Expect(3, 4, "pointer X Y down|move|up [ID]");
                   Vector2 p{a.Float(0, "X"), a.Float(1, "Y")};
                   const std::string& how = a.Str(2, "down|move|up");
                   // "pointer 640 360 down" presses the mouse at the middle of the design space;
                   // "pointer 640 360 down 0" puts finger 0 there.
                   int id = a.has(3) ? a.Int(3, "ID") : kMousePointerId;
                   // Has no initial value: each accepted word sets it, and the last branch must
                   // leave the handler.
                   InputEventType t;
                   if (how == "down") t = InputEventType::PointerDown;
                   else if (how == "move") t = InputEventType::PointerMove;
                   else if (how == "up") t = InputEventType::PointerUp;
                   else a.Fail("expected down, move or up, got \"" + how + "\"");
                   input.InjectPointer(t, id, p);
                   return CommandResult::Ok();
               });
    c.Register("pad", "pad N button NAME down|up|tap | pad N axis NAME VALUE | pad N connect|disconnect",
               "drive game controller N as a real one would (SDL names: a, b, x, y, start, dpup, ...; axes "
               "leftx, lefty, rightx, righty, lefttrigger, righttrigger); a pad is connected on first use",
               [](const CommandArgs& a) {
                   InputSystem& input = LiveSystem<InputSystem>(a, "input");
                   // A loose bound shared by all forms; each branch then narrows it. "pad 0 axis
                   // leftx" passes here with three arguments and is refused by the axis branch,
                   // which wants four.
                   a.Expect(2, 4, "pad N button NAME down|up|tap | pad N axis NAME VALUE | pad N connect|disconnect");
                   int id = a.Int(0, "N");
                   if (id < 0) a.Fail("N must be 0 or more");
                   const std::string& what = a.Str(1, "button, axis, connect or disconnect");
                   // Handled before the connect on first use below; otherwise an absent pad would
                   // be connected just to be dropped, and the error could not be reported.
                   if (what == "disconnect") {
                       a.Expect(2, 2, "pad N disconnect");
                       if (!input.FindGamepad(id)) a.Fail("pad " + std::to_string(id) + " is not connected");
                       input.DisconnectGamepad(id);
                       return CommandResult::Ok();
                   }
                   // Runs before the action is examined, so a command refused further down still
                   // leaves the pad connected.
                   if (!input.FindGamepad(id)) input.ConnectGamepad(id, "scripted pad " + std::to_string(id));
                   if (what == "connect") {
                       // The pad is connected by now, so only the argument count is left to check;
                       // repeating the command succeeds and changes nothing.
                       a.Expect(2, 2, "pad N connect");
                   } else if (what == "button") {
                       a.Expect(4, 4, "pad N button NAME down|up|tap");
                       const std::string& name = a.Str(2, "NAME");
                       int button = GamepadState::ButtonIndex(name);
                       if (button < 0) a.Fail("unknown pad button \"" + name + "\"");
                       const std::string& how = a.Str(3, "down|up|tap");
                       // A tap matches both this line and the next, so it sends the press and then
                       // the release within one call. The order matters: reversed, the button
                       // would end up pressed.
                       if (how == "down" || how == "tap") input.InjectGamepadButton(id, button, true);
                       if (how == "up" || how == "tap") input.InjectGamepadButton(id, button, false);
                       // Can come last because a word that is none of the three has injected
                       // nothing above.
                       if (how != "down" && how != "up" && how != "tap")
                           a.Fail("expected down, up or tap, got \"" + how + "\"");
                   } else if (what == "axis") {
                       a.Expect(4, 4, "pad N axis NAME VALUE");
                       const std::string& name = a.Str(2, "NAME");
                       int axis = GamepadState::AxisIndex(name);
                       if (axis < 0) a.Fail("unknown pad axis \"" + name + "\"");
                       float value = a.Float(3, "VALUE");
                       // Written as a negated range so that NaN, which fails both comparisons, is
                       // refused too.
                       if (!(value >= -1 && value <= 1)) a.Fail("VALUE must be from -1 to 1");
                       input.InjectGamepadAxis(id, axis, value);
                   } else {
                       a.Fail("unknown pad action \"" + what + "\" (button, axis, connect or disconnect)");
                   }
                   return CommandResult::Ok();
               });
    c.AddDumpSection("input", [] {
        InputSystem* live = InputSystem::instance();
        // With no system running the section is a JSON null, not an object with empty lists.
        if (!live) return nlohmann::json();
        InputSystem& input = *live;
        nlohmann::json keys = nlohmann::json::array();
        for (int32_t k : input.heldKeys()) keys.push_back(KeyNames::NameOf(k));
        nlohmann::json pointers = nlohmann::json::array();
        for (const Touch& t : input.touches())
            pointers.push_back({{"id", t.fingerId},
                                {"x", t.position.x},
                                {"y", t.position.y},
                                {"phase", PhaseName(t.phase)}});
        nlohmann::json pads = nlohmann::json::array();
        for (const GamepadState& p : input.gamepads()) {
            nlohmann::json held = nlohmann::json::array();
            // Covers every slot of the array, which may be more than SDL has buttons; a held slot
            // without an SDL name is listed as "".
            for (int b = 0; b < GamepadState::kButtons; ++b)
                if (p.held[b]) held.push_back(GamepadState::ButtonName(b));
            // Axes 0 and 1 are SDL's indices for leftx and lefty; the other axes are not reported.
            pads.push_back({{"id", p.instanceId}, {"name", p.name}, {"held", held},
                            {"leftx", p.axes[0]}, {"lefty", p.axes[1]}});
        }
        return nlohmann::json{{"keys", keys}, {"pointers", pointers}, {"gamepads", pads}};
    });
}

}  // namespace engine
