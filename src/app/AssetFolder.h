#pragma once
// Where the game's assets are, found from the program's own place so that an installed game
// and a build inside the checkout both start without --assets and no build path is baked in.
#include <filesystem>

namespace app {

class AssetFolder {
public:
    // The first of: <bin>/../share/ragbrawl/assets (installed), <bin>/../assets (a build folder
    // in the checkout) that holds the templates; empty when neither does.
    static std::filesystem::path Find();
    static bool LooksLikeAssets(const std::filesystem::path& folder);
};

}  // namespace app
