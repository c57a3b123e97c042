#pragma once
// `stats`: frame work time, frame rate, bodies, objects and memory, also as the dump's "stats".
#include <nlohmann/json.hpp>

namespace engine {

class Engine;

nlohmann::json FrameStatsJson(Engine& engine);
void RegisterStatsCommands(Engine& engine);

}  // namespace engine
