#pragma once
// The one table that maps the player's actions to keyboard keys and gamepad buttons. The input
// controller reads it every frame; the options' controls page shows it and changes it. Key
// names are SDL's, lower case; gamepad names SDL's game controller names ("a", "leftshoulder",
// "dpup"); "lefttrigger" and "righttrigger" are axes and count as held past half travel.
// The player's changes live in the store as one text, the whole table as JSON, so a restart
// plays with the same keys; a missing or broken text reads as the defaults.
#include <string>
#include <string_view>
#include <vector>

namespace input {

enum class ControlAction {
    MoveLeft,
    MoveRight,
    Jump,
    Down,
    Attack,
    Block,
    DropWeapon,
    Heal,
    Shield,
    Buff,
    Weapon,
    BoosterPanel,
    Confirm,
    Pause,
};

struct ControlBinding {
    ControlAction action;
    std::string id;       // one word, for `bind`
    std::string name;     // for `controls`
    std::string caption;  // language key of the controls page
    std::vector<std::string> keys;  // the first is the one the player rebinds
    std::vector<std::string> pad;
};

class ControlBindings {
public:
    static constexpr const char* kStoreKey = "ControlBindings";
    static constexpr int kActionCount = static_cast<int>(ControlAction::Pause) + 1;

    static const std::vector<ControlBinding>& Defaults();
    // The table in force: the stored one, read again after each write to the store.
    static const std::vector<ControlBinding>& Table();
    static const ControlBinding& Of(ControlAction action);
    // By id ("jump"); null when no action has it.
    static const ControlBinding* Find(std::string_view id);

    // Makes `key` the action's first key. Where another action (or this one, further down its
    // list) held the key, that place takes the key it replaced: a swap, so no key ever does two
    // things and no action loses its only key. False for a name that is no key or a refused save.
    static bool BindKey(ControlAction action, std::string_view key);
    // The same for a gamepad button or trigger.
    static bool BindPad(ControlAction action, std::string_view button);
    // Back to the defaults; false when the store refused.
    static bool Reset();
    // A key or pad button as the player reads it, in the current language: arrows for the arrow
    // keys, "Space" translated, the pad's printed labels ("LB", "A", "D-pad ←").
    static std::string KeyCaption(const std::string& key);
    static std::string PadCaption(const std::string& button);
    // "W, Space, ↑" and "A" as the controls page shows them.
    static std::string KeysText(const ControlBinding& b);
    static std::string PadText(const ControlBinding& b);
    static bool IsPadName(std::string_view button);
    // Actions the controls page shows and `bind` changes; Confirm (the menus' Enter) is not one.
    static bool Rebindable(const ControlBinding& b) { return !b.caption.empty(); }

    // Held on the keyboard or on any connected gamepad this frame.
    static bool Held(ControlAction action);
    static bool HeldOnKeys(ControlAction action);
    static bool HeldOnPad(ControlAction action);
    // The left stick of the first gamepad that pushes it past the dead zone, y up; zero otherwise.
    static float StickX();
    static float StickY();
    static constexpr float kStickDeadZone = 0.25f;
};

}  // namespace input
