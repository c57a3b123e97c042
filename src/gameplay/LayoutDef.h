#pragma once
// One arena layout as its file describes it: the scenery pieces, the decorative props, the spawn
// points and the hazard entries. The layout builder turns it into scene objects.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"

namespace gameplay {

// A solid piece of scenery. Its role picks the world's look for it: "ground" pieces are the
// walking floor (and get the ground behaviour), "platform" and "wall" pieces stand behind the
// fighters, "deco" pieces are drawn but not solid unless the file says "solid": true.
struct LayoutPiece {
    enum class Shape { BOX, POLYGON };
    std::string name;
    std::string role;
    Shape shape = Shape::BOX;
    engine::Vector2 pos;
    engine::Vector2 size{1, 1};            // BOX
    std::vector<engine::Vector2> points;   // POLYGON, relative to pos
    float rotation = 0;                    // degrees
    bool solid = true;
};

// A decoration drawn from the world's prop recipes ("pine", "lantern" ...); never solid.
struct LayoutProp {
    std::string prop;
    engine::Vector2 pos;
    float scale = 1;
    bool flip = false;
    bool front = false;  // drawn in front of the fighters
};

struct LayoutSpawn {
    std::string name;  // "player 0", "bot 2", "weapon 1": the children's names
    engine::Vector2 pos;
};

struct LayoutDef {
    std::string file;  // for messages
    int prefabID = 0;
    int prefabWorld = 0;
    std::string title;
    engine::Ease curve = engine::Ease::EaseOut;
    float boundsMinX = -30, boundsMaxX = 30, boundsMinY = -5, boundsMaxY = 25;
    std::vector<LayoutPiece> pieces;
    std::vector<LayoutProp> props;
    std::vector<LayoutSpawn> players, bots, weapons;
    nlohmann::json hazards = nlohmann::json::array();

    static constexpr int kWorldCount = 7;
    // Maxima a layout file is held to (assets/layouts/README.md): Box2D asserts on numbers far
    // from the arena, and every entry is built as live objects.
    static constexpr float kMaxExtent = 200;  // |bounds|; pieces, props, spawns and hazards stay inside the bounds
    static constexpr float kMaxSize = 200;    // a box's width and height, a polygon point's distance from its pos
    static constexpr float kMaxRotation = 360;
    static constexpr float kMaxScale = 10;    // a prop's scale
    static constexpr size_t kMaxPieces = 64, kMaxProps = 64, kMaxHazards = 16;

    // Reads one layout file's JSON. Every problem is added to `errors` as "FILE: FIELD: what";
    // the result is usable only when no error was added.
    static LayoutDef FromJson(const nlohmann::json& j, const std::string& file, std::vector<std::string>& errors);
};

// "Linear", "EaseOut", "BackOut" ... as engine::Ease; false for an unknown name.
bool EaseFromName(const std::string& name, engine::Ease& out);

}  // namespace gameplay
