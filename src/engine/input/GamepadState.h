#pragma once
// One connected game controller, through SDL's game controller mapping (buttons and axes have
// the standard names: "a", "b", "x", "y", "back", "start", "leftshoulder", "dpup", ...;
// axes "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger").
#include <array>
#include <string>
#include <string_view>

namespace engine {

class GamepadState {
public:
    static constexpr int kButtons = 32;
    static constexpr int kAxes = 8;

    int instanceId = -1;
    std::string name;
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> down{};  // went down this frame
    std::array<bool, kButtons> up{};    // went up this frame
    std::array<float, kAxes> axes{};    // -1..1 (triggers 0..1)

    // By SDL name; -1 for a name SDL does not know.
    static int ButtonIndex(std::string_view name);
    static int AxisIndex(std::string_view name);
    // The SDL name of a button index, or "" when it has none.
    static std::string ButtonName(int index);

    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxis(std::string_view name) const;
};

}  // namespace engine
