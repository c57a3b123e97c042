/*
 * Turns a typed key name into SDL's keycode and back: a name is lowered, swapped for SDL's
 * spelling when it is an alias, then looked up by SDL.
 */
#include "engine/input/KeyNames.h"

#include <SDL2/SDL_keyboard.h>

#include <cctype>
#include <map>

namespace engine::KeyNames {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower needs an unsigned char value; a plain char can be negative for bytes beyond ASCII.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Script-friendly spellings of names SDL writes with a blank.
const std::map<std::string, std::string>& Aliases() {
    static const std::map<std::string, std::string> aliases = {
        {"esc", "escape"},       {"enter", "return"},     {"lshift", "left shift"},
        {"rshift", "right shift"}, {"lctrl", "left ctrl"}, {"rctrl", "right ctrl"},
        {"lalt", "left alt"},    {"ralt", "right alt"},   {"del", "delete"},
        {"pgup", "pageup"},      {"pgdown", "pagedown"},
    };
    return aliases;
}
}  // namespace

int32_t FromName(std::string_view name) {
    if (name.empty()) return SDLK_UNKNOWN;
    std::string key = Lower(name);
    // The alias table is lower case, so "LShift" is first lowered to "lshift", then becomes "left
    // shift".
    if (auto it = Aliases().find(key); it != Aliases().end()) key = it->second;
    return SDL_GetKeyFromName(key.c_str());
}

std::string NameOf(int32_t key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

}  // namespace engine::KeyNames
