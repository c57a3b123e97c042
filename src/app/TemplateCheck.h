#pragma once
// The game's templates (fighter, weapons, bullets, effects, tutorial), the level table, the worlds' looks and
// the layouts checked whole before any scene starts: a number Box2D cannot take, a missing key or a wrong type is named with its file and
// key instead of surfacing later as an assertion, a hang or a fighter without a body.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace app {

class TemplateCheck {
public:
    // Reads the templates, the level table, worlds, scenery and layouts; returns every problem found.
    static std::vector<std::string> CheckAll();

    static std::vector<std::string> CheckFighter(const nlohmann::json& j, const std::string& file = "fighter.json");
    static std::vector<std::string> CheckWeapons(const nlohmann::json& j, const std::string& file = "weapons.json");
    static std::vector<std::string> CheckBullets(const nlohmann::json& j, const std::string& file = "bullets.json");
    // The effects.json effects that bullets cue at the muzzle and where they are made exist.
    static std::vector<std::string> CheckBulletCues(const nlohmann::json& bullets, const nlohmann::json& effects);
    static std::vector<std::string> CheckEffects(const nlohmann::json& j, const std::string& file = "effects.json");
    static std::vector<std::string> CheckLevels(const nlohmann::json& j, const std::string& file = "MapData.json");
    static std::vector<std::string> CheckTutorial(const nlohmann::json& j, const std::string& file = "tutorial.json");
    static std::vector<std::string> CheckSupplyBox(const nlohmann::json& j, const std::string& file = "supplybox.json");
    static std::vector<std::string> CheckBotBrain(const nlohmann::json& j, const std::string& file = "botbrain.json");
};

}  // namespace app
