#pragma once
// The tiling pictures of the scenery, painted procedurally from a world's surface style and
// registered as named sprites: "scenery WORLD ROLE" for the body and "... top" for the strip
// along the walking edge. Every tile repeats seamlessly left-right and up-down.
#include <string>

#include "gameplay/SceneryStyles.h"

namespace gameplay {

class ScenerySprites {
public:
    // Registers the pair once and returns the body sprite's name; the strip is name + " top".
    static std::string Ensure(const std::string& key, const SurfaceStyle& style);
};

}  // namespace gameplay
