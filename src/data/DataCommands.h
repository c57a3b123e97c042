#pragma once
// Console commands of the progress data:
//   data dump        one line of JSON: every property of GameData and GameConfig
//   text KEY         the current language pack's text for KEY
//   clock            the calendar clock; "clock set dd/MM/yyyy HH:mm:ss" holds it, "clock device"
//                    goes back to the device's clock
#include <nlohmann/json.hpp>

namespace data {

class GameConfig;
class GameData;

void RegisterDataCommands();
// What `data dump` prints; GameConfig may be missing.
nlohmann::json DumpData(const GameData& gd, const GameConfig* config);

}  // namespace data
