#pragma once
// What a level's mission asks for (the "sid" of the level table).

namespace gameplay {

enum class MISSION_TYPE {
    KILL_ALL = 0,
    NOT_USE_BOOSTER = 1,
    HEALTH_LEFT = 2,
    COMPLETE_IN_SECONDS = 3,
    SURVIVE = 4,
    KILL_NUM = 5,
};

inline const char* MissionTypeName(int id) {
    switch (id) {
        case 0: return "KILL_ALL";
        case 1: return "NOT_USE_BOOSTER";
        case 2: return "HEALTH_LEFT";
        case 3: return "COMPLETE_IN_SECONDS";
        case 4: return "SURVIVE";
        case 5: return "KILL_NUM";
        default: return "UNKNOWN";
    }
}

}  // namespace gameplay
