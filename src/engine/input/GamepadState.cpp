/*
 * Looks up controller buttons and axes by SDL name: the name becomes an SDL index, which picks a
 * slot in the state arrays, and an unknown name (-1) reads as released or 0 instead of failing.
 */
#include "engine/input/GamepadState.h"

#include <SDL2/SDL_gamecontroller.h>

#include <string>

namespace engine {

// SDL's indices subscript the arrays with no upper check, so an SDL with more buttons than slots
// must stop the build here.
static_assert(SDL_CONTROLLER_BUTTON_MAX <= GamepadState::kButtons);
static_assert(SDL_CONTROLLER_AXIS_MAX <= GamepadState::kAxes);

int GamepadState::ButtonIndex(std::string_view name) {
    return SDL_GameControllerGetButtonFromString(std::string(name).c_str());
}

std::string GamepadState::ButtonName(int index) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(index));
    return name ? name : "";
}

int GamepadState::AxisIndex(std::string_view name) {
    return SDL_GameControllerGetAxisFromString(std::string(name).c_str());
}

bool GamepadState::GetButton(std::string_view name) const {
    int i = ButtonIndex(name);
    return i >= 0 && held[i];
}

bool GamepadState::GetButtonDown(std::string_view name) const {
    int i = ButtonIndex(name);
    return i >= 0 && down[i];
}

bool GamepadState::GetButtonUp(std::string_view name) const {
    int i = ButtonIndex(name);
    return i >= 0 && up[i];
}

float GamepadState::GetAxis(std::string_view name) const {
    int i = AxisIndex(name);
    return i >= 0 ? axes[i] : 0.0f;
}

}  // namespace engine
