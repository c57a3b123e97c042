#pragma once
// The one table that maps the player's actions to keyboard keys and gamepad buttons. The input
// controller reads it every frame; the options screen shows it. Key names are SDL's, gamepad
// names SDL's game controller names ("a", "leftshoulder", "dpup"); "lefttrigger" and
// "righttrigger" are axes and count as held past half travel.
#include <string>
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
    std::string name;  // for the console and the options screen
    std::vector<std::string> keys;
    std::vector<std::string> pad;
};

class ControlBindings {
public:
    static const std::vector<ControlBinding>& Table();
    static const ControlBinding& Of(ControlAction action);
    static constexpr int kActionCount = static_cast<int>(ControlAction::Pause) + 1;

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
