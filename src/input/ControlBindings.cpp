/*
 * Answers which actions are held and how their bindings read on screen, from one table of key and
 * pad names per action. The table is the built-in defaults overlaid with the lists stored as JSON,
 * and it is cached with its key codes until the store's generation changes. A rebinding is
 * checked, swapped into a copy of the table and saved; the cache is not edited, so the change
 * arrives through the next reload. Rows are indexed by the action's numeric value, so their order
 * must match ControlAction.
 */
#include "input/ControlBindings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/store/KeyValueStore.h"

namespace input {
using engine::Input;
using nlohmann::json;

namespace {
constexpr float kTriggerHeld = 0.5f;
using List = std::vector<std::string> ControlBinding::*;

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for a negative char, hence the cast through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsKeyName(std::string_view key) { return engine::KeyNames::FromName(key) != 0; }

// Triggers are axes, not buttons, so they need a threshold: 0.6 counts as held, exactly 0.5 does
// not.
bool PadHeld(const engine::GamepadState& pad, const std::string& name) {
    if (name == "lefttrigger" || name == "righttrigger") return pad.GetAxis(name) > kTriggerHeld;
    return pad.GetButton(name);
}

// The stick of the first pad pushed past the dead zone.
const engine::GamepadState* PushedPad() {
    for (int i = 0; i < Input::gamepadCount(); ++i) {
        const engine::GamepadState* pad = Input::GetGamepad(i);
        if (!pad) continue;
        float x = pad->GetAxis("leftx"), y = pad->GetAxis("lefty");
        // The length of the push is measured, not each axis alone: x 0.2 and y 0.2 make about
        // 0.28, so a diagonal can pass where neither axis would.
        if (std::sqrt(x * x + y * y) > ControlBindings::kStickDeadZone) return pad;
    }
    return nullptr;
}

// The table in force and the key codes of its names, both as of one store generation.
struct Current {
    // The largest value stands for "nothing loaded yet", so the first Table call sees a different
    // generation and loads.
    unsigned long long generation = ~0ull;
    std::vector<ControlBinding> table;
    std::vector<std::vector<int32_t>> keyCodes;
};

Current& Cache() {
    static Current current;
    return current;
}

// Keeps the stored order, since the first name is the one a rebinding replaces. Entries that are
// not strings, are unknown or repeat are dropped: ["A", "a", 5] read as keys gives just "a".
// Anything but an array gives an empty list.
std::vector<std::string> ReadNames(const json& j, bool keys) {
    std::vector<std::string> out;
    if (!j.is_array()) return out;
    for (const json& n : j) {
        if (!n.is_string()) continue;
        std::string name = Lower(n.get<std::string>());
        bool known = keys ? IsKeyName(name) : ControlBindings::IsPadName(name);
        if (known && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return out;
}

// The defaults with every action the stored text names replaced by its stored lists.
std::vector<ControlBinding> Load(const std::string& text) {
    std::vector<ControlBinding> table = ControlBindings::Defaults();
    if (text.empty()) return table;
    // With exceptions turned off, malformed text comes back as a discarded value, and the defaults
    // stay in force.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return table;
    for (ControlBinding& b : table) {
        if (!ControlBindings::Rebindable(b)) continue;
        auto it = j.find(b.id);
        if (it == j.end() || !it->is_object()) continue;
        // A missing list keeps its default, but a stored empty one clears it: {"left": {"keys":
        // []}} leaves that action without keys while its pad button stays.
        if (it->contains("keys")) b.keys = ReadNames((*it)["keys"], true);
        if (it->contains("pad")) b.pad = ReadNames((*it)["pad"], false);
    }
    return table;
}

// Writes all rows, not only the changed one. After a first rebinding, a later edit to the default
// lists of a rebindable action no longer shows for that player, because the stored lists win in
// Load.
bool Save(const std::vector<ControlBinding>& table) {
    json j = json::object();
    for (const ControlBinding& b : table) j[b.id] = {{"keys", b.keys}, {"pad", b.pad}};
    return engine::KeyValueStore::Shared().SetString(ControlBindings::kStoreKey, j.dump());
}

// Puts `name` first in the action's list; the place that held it takes the old first name.
bool Assign(ControlAction action, const std::string& name, List list) {
    // A copy, so that a failed save leaves the table in force as it was.
    std::vector<ControlBinding> table = ControlBindings::Table();
    if (!ControlBindings::Rebindable(table[static_cast<size_t>(action)])) return false;
    std::vector<std::string>& mine = table[static_cast<size_t>(action)].*list;
    // Copied before the lists change, as it is what the other place receives. Binding "l" to
    // Attack {"j", "k"} gives Attack {"l", "k"} and Block {"j"}. Binding "k" to Attack only swaps
    // its own two: {"k", "j"}. If the action had no names, the other place gets an empty entry,
    // which the tidying below removes, so that action may end with none.
    std::string old = mine.empty() ? "" : mine.front();
    if (old == name) return true;
    // Confirm keeps its keys whatever the fighting actions take: it shares them on purpose.
    for (ControlBinding& b : table)
        if (ControlBindings::Rebindable(b))
            for (std::string& entry : b.*list)
                if (entry == name) entry = old;
    if (mine.empty()) mine.push_back(name);
    else mine.front() = name;
    // A list that held both names, or lost its only one, is tidied: no empty, no twice.
    for (ControlBinding& b : table) {
        if (!ControlBindings::Rebindable(b)) continue;
        std::vector<std::string> tidy;
        for (const std::string& entry : b.*list)
            if (!entry.empty() && std::find(tidy.begin(), tidy.end(), entry) == tidy.end()) tidy.push_back(entry);
        b.*list = std::move(tidy);
    }
    return Save(table);
}

}  // namespace

// Row order is the index used by Of, Assign and HeldOnKeys, so a new action goes at the position
// of its enum value. The id is the key in the stored JSON; renaming it orphans saved bindings.
// Names must be lower case, because Assign compares them exactly with lowered input.
const std::vector<ControlBinding>& ControlBindings::Defaults() {
    static const std::vector<ControlBinding> table = {
        {ControlAction::MoveLeft, "left", "move left", "actionleft", {"a", "left"}, {"dpleft"}},
        {ControlAction::MoveRight, "right", "move right", "actionright", {"d", "right"}, {"dpright"}},
        {ControlAction::Jump, "jump", "jump", "actionjump", {"w", "space", "up"}, {"a"}},
        {ControlAction::Down, "down", "down", "actiondown", {"s", "down"}, {"dpdown"}},
        {ControlAction::Attack, "strike", "attack", "actionattack", {"j", "k"}, {"x"}},
        {ControlAction::Block, "block", "block", "actionblock", {"l"}, {"b"}},
        {ControlAction::DropWeapon, "drop", "drop weapon", "actiondrop", {"q"}, {"y"}},
        {ControlAction::Heal, "heal", "heal booster", "actionheal", {"1"}, {"leftshoulder"}},
        {ControlAction::Shield, "shield", "shield booster", "actionshield", {"2"}, {"rightshoulder"}},
        {ControlAction::Buff, "buff", "damage booster", "actionbuff", {"3"}, {"lefttrigger"}},
        {ControlAction::Weapon, "weapon", "weapon booster", "actionweapon", {"4"}, {"righttrigger"}},
        {ControlAction::BoosterPanel, "boosters", "booster panel", "actionboosters", {"tab"}, {"dpup"}},
        // Confirm presses what the menus and the tutorial offer; it is no fighting action and
        // shares its keys with them, so the controls page leaves it out.
        {ControlAction::Confirm, "confirm", "confirm", "", {"return", "keypad enter"}, {"a"}},
        {ControlAction::Pause, "pause", "pause", "actionpause", {"escape", "ac back"}, {"start"}},
    };
    return table;
}

// The reference points into the cache, and a reload replaces the rows, so don't keep it, or one
// from Of or Find, across a change to the store.
const std::vector<ControlBinding>& ControlBindings::Table() {
    Current& c = Cache();
    auto& store = engine::KeyValueStore::Shared();
    if (c.generation != store.generation()) {
        c.table = Load(store.isOpen() ? store.GetString(kStoreKey) : "");
        c.keyCodes.clear();
        // keyCodes gets one list per row, in the same order, so an action's value indexes both.
        for (const ControlBinding& b : c.table) {
            c.keyCodes.emplace_back();
            for (const std::string& key : b.keys) c.keyCodes.back().push_back(engine::KeyNames::FromName(key));
        }
        c.generation = store.generation();
    }
    return c.table;
}

const ControlBinding& ControlBindings::Of(ControlAction action) { return Table()[static_cast<size_t>(action)]; }

// The id is matched exactly, case included; null when no row has it.
const ControlBinding* ControlBindings::Find(std::string_view id) {
    for (const ControlBinding& b : Table())
        if (b.id == id) return &b;
    return nullptr;
}

bool ControlBindings::IsPadName(std::string_view button) {
    // The triggers are named separately because PadHeld reads them as axes rather than through a
    // button index.
    return button == "lefttrigger" || button == "righttrigger" || engine::GamepadState::ButtonIndex(button) >= 0;
}

// False for an unknown key name, an action that can't be rebound or a failed save; true when the
// key was already first, in which case nothing is written.
bool ControlBindings::BindKey(ControlAction action, std::string_view key) {
    std::string name = Lower(key);
    if (!IsKeyName(name)) return false;
    return Assign(action, name, &ControlBinding::keys);
}

bool ControlBindings::BindPad(ControlAction action, std::string_view button) {
    std::string name = Lower(button);
    if (!IsPadName(name)) return false;
    return Assign(action, name, &ControlBinding::pad);
}

// Only removes the stored text. The defaults return when Table next sees a new generation and Load
// gets an empty string.
bool ControlBindings::Reset() { return engine::KeyValueStore::Shared().DeleteKey(kStoreKey); }

std::string ControlBindings::KeyCaption(const std::string& key) {
    if (key == "up") return "\u2191";
    if (key == "down") return "\u2193";
    if (key == "left") return "\u2190";
    if (key == "right") return "\u2192";
    if (key == "space") {
        std::string word = data::GameData::GetText("keyspace");
        return word.empty() ? "Space" : word;
    }
    // Going to the code and back shows the key under KeyNames' own spelling, not the lower-case
    // one kept in the table.
    return engine::KeyNames::NameOf(engine::KeyNames::FromName(key));
}

std::string ControlBindings::PadCaption(const std::string& button) {
    // Printed on the pad itself, so not translated; only the cross's name is a word.
    static const std::map<std::string, std::string> printed = {
        {"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"lefttrigger", "LT"}, {"righttrigger", "RT"},
        {"leftstick", "LS"},    {"rightstick", "RS"},    {"start", "Start"},   {"back", "Back"},
    };
    static const std::map<std::string, std::string> cross = {
        {"dpup", "\u2191"}, {"dpdown", "\u2193"}, {"dpleft", "\u2190"}, {"dpright", "\u2192"}};
    if (auto it = printed.find(button); it != printed.end()) return it->second;
    if (auto it = cross.find(button); it != cross.end()) {
        std::string word = data::GameData::GetText("paddpad");
        return (word.empty() ? "D-pad" : word) + " " + it->second;
    }
    // What remains is shown as its own name in capitals: "x" becomes "X".
    std::string cap = button;
    for (char& c : cap) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return cap;
}

std::string ControlBindings::KeysText(const ControlBinding& b) {
    std::string out;
    for (const std::string& k : b.keys) out += (out.empty() ? "" : ", ") + KeyCaption(k);
    return out;
}

std::string ControlBindings::PadText(const ControlBinding& b) {
    std::string out;
    for (const std::string& p : b.pad) out += (out.empty() ? "" : ", ") + PadCaption(p);
    return out;
}

bool ControlBindings::Held(ControlAction action) { return HeldOnKeys(action) || HeldOnPad(action); }

// Table is called for its side effect: it refreshes keyCodes, so it must run before Cache is read.
bool ControlBindings::HeldOnKeys(ControlAction action) {
    // Asked for every action every frame: the names are looked up once per table, and not at
    // all while no key is down.
    Table();
    if (Input::anyKey())
        for (int32_t key : Cache().keyCodes[static_cast<size_t>(action)])
            if (key != 0 && Input::GetKey(key)) return true;
    return false;
}

// Any connected pad will do, and one held name out of the action's list is enough.
bool ControlBindings::HeldOnPad(ControlAction action) {
    const ControlBinding& b = Of(action);
    for (int i = 0; i < Input::gamepadCount(); ++i)
        if (const engine::GamepadState* pad = Input::GetGamepad(i))
            for (const std::string& name : b.pad)
                if (PadHeld(*pad, name)) return true;
    return false;
}

// Both axes choose their pad through PushedPad, so x and y come from the same stick when several
// pads are connected. The value is passed on unscaled, so it jumps from 0 to the raw reading once
// the dead zone is left.
float ControlBindings::StickX() {
    const engine::GamepadState* pad = PushedPad();
    return pad ? pad->GetAxis("leftx") : 0;
}

float ControlBindings::StickY() {
    const engine::GamepadState* pad = PushedPad();
    // A raw reading of 0.8, stick pulled down, is returned as -0.8, so up is positive for callers.
    return pad ? -pad->GetAxis("lefty") : 0;  // SDL's y points down
}

}  // namespace input
