#pragma once
// The states of one level run, broadcast by the level controller whenever they change.

namespace gameplay {

enum class GAMEPLAY_STATE { NONE = 0, PREGAME = 1, PLAYING = 2, PAUSE = 3, POSTGAME = 4 };

inline const char* GameplayStateName(GAMEPLAY_STATE s) {
    switch (s) {
        case GAMEPLAY_STATE::NONE: return "NONE";
        case GAMEPLAY_STATE::PREGAME: return "PREGAME";
        case GAMEPLAY_STATE::PLAYING: return "PLAYING";
        case GAMEPLAY_STATE::PAUSE: return "PAUSE";
        case GAMEPLAY_STATE::POSTGAME: return "POSTGAME";
    }
    return "NONE";
}

}  // namespace gameplay
