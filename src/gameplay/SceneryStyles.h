#pragma once
// How each world's scenery looks, read once from the text resource "templates/scenery": per
// world and piece role a surface pattern, its colours and the strip along the walking edge;
// and the prop recipes (trees, lanterns, coral ...) as lists of plain shapes.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace gameplay {

struct SurfaceStyle {
    std::string pattern = "dirt";  // bricks, stones, planks, dirt, metal, tiles, sand, crystal, basalt
    engine::Color base{0.5f, 0.4f, 0.3f, 1}, dark{0.3f, 0.2f, 0.15f, 1}, light{0.7f, 0.6f, 0.5f, 1};
    std::string top = "none";      // grass, snow, moss, rim, crust, sand, none
    engine::Color topColor{0.4f, 0.7f, 0.3f, 1}, topDark{0.2f, 0.5f, 0.2f, 1};
    float tile = 4;                // world units of one repeat of the pattern
};

struct PropShape {
    enum class Kind { RECT, CIRCLE, CAPSULE, POLYGON };
    Kind kind = Kind::RECT;
    engine::Vector2 pos, size{1, 1}, from, to;
    float radius = 0.5f, rotation = 0, corner = 0;
    std::vector<engine::Vector2> points;
    engine::Color color = engine::Color::white();
    engine::Color outline = engine::Color::clear();
};

struct WorldStyle {
    std::string name;
    engine::Color outline{0.1f, 0.1f, 0.13f, 1};
    std::map<std::string, SurfaceStyle> roles;  // ground, platform, wall, deco
    const SurfaceStyle& Role(const std::string& role) const;
};

class SceneryStyles {
public:
    static const SceneryStyles& Shared();
    // Problems are kept and logged; a world or prop with a fault keeps the defaults.
    static SceneryStyles FromJson(const nlohmann::json& j, std::vector<std::string>& errors);

    const WorldStyle& World(int world) const;
    // Null for an unknown prop name.
    const std::vector<PropShape>* Prop(const std::string& name) const;
    std::vector<std::string> PropNames() const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<WorldStyle> worlds_;
    std::map<std::string, std::vector<PropShape>> props_;
    std::vector<std::string> errors_;
};

}  // namespace gameplay
