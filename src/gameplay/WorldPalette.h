#pragma once
// The look of each world's backdrop as data (assets/templates/worlds.json): sky, sun, stars,
// aurora, grid, silhouette layers far to near, and weather. See the file's "about".
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace gameplay {

struct BackdropLayer {
    std::string kind = "hills";  // peaks, hills, city, mesas, pines, towers, volcano, sea, palms, trunks
    engine::Color color, top, accent;
    float parallax = 0.1f;
    float base = 0, height = 8, wavelength = 10;
    int seed = 1;
};

struct WorldLook {
    int world = 0;
    std::string name;
    engine::Color skyTop, skyHorizon;
    bool hasSun = false;
    engine::Vector2 sunAt{0.5f, 0.5f};  // fraction of the view
    float sunRadius = 2;
    engine::Color sunColor, sunGlow;
    int stars = 0;
    bool hasAurora = false;
    engine::Color auroraColor, auroraColor2;
    float auroraY = 0.75f, auroraHeight = 0.15f;
    bool hasGrid = false;
    engine::Color gridColor;
    float gridSpacing = 4;
    std::vector<BackdropLayer> layers;
    std::string weather;  // empty: none
    engine::Color weatherColor;
    int weatherCount = 0;
    float weatherSpeed = 1, weatherSize = 0.2f;

    // The luminance band of the large areas (sky and layers) that fighters stand against.
    float bandMin = 0, bandMax = 0;
};

class WorldPalette {
public:
    static constexpr int kWorlds = 7;

    // Reads a worlds table; errors name the world and field.
    static WorldPalette FromJson(const nlohmann::json& j);
    static const WorldPalette& Shared();

    const WorldLook* Find(int world) const;
    const std::vector<WorldLook>& worlds() const { return worlds_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<WorldLook> worlds_;
    std::vector<std::string> errors_;
};

}  // namespace gameplay
