#pragma once
// The names of the analytics events and user properties the game sends, in one place, so
// screens and the level controller cannot drift apart in spelling. Send them through
// BridgeController::TrackingDataGame / UserPropertyData.
#include <string>

namespace services::events {

inline constexpr const char* kLevelStart = "level_start";        // "level" = LevelName(world, level)
inline constexpr const char* kLevelComplete = "level_complete";  // "level"
inline constexpr const char* kLevelFail = "level_fail";          // "level"
// "item_name" = the hero's shown name, "unlockmap", "spin", "buybooster", "update_health" or
// "update_damage"; "value" = price; "name_hero" for upgrades.
inline constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kTutorialStart = "tutorial_start";  // "tutorial" = 1
inline constexpr const char* kTutorialEnd = "tutorial_end";      // "tutorial" = 1

inline constexpr const char* kPropertyLevel = "level";            // "1" at the very first start
inline constexpr const char* kPropertyRetention = "retent_type";  // days since the first start

// "0-3": world and level, zero-based, as the level events carry them.
inline std::string LevelName(int world, int level) { return std::to_string(world) + "-" + std::to_string(level); }

}  // namespace services::events
