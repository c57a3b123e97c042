/*
 * Finds the assets by resolving the running program through /proc/self/exe and testing two folders
 * relative to it for templates/fighter.json.
 */
#include "app/AssetFolder.h"

namespace app {
namespace fs = std::filesystem;

bool AssetFolder::LooksLikeAssets(const fs::path& folder) {
    std::error_code ec;
    // With the error code, an unreadable folder gives false instead of throwing.
    return fs::is_regular_file(folder / "templates" / "fighter.json", ec);
}

fs::path AssetFolder::Find() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    fs::path bin = exe.parent_path();
    for (const fs::path& candidate : {bin / ".." / "share" / "ragbrawl" / "assets", bin / ".." / "assets"})
        if (LooksLikeAssets(candidate)) return fs::weakly_canonical(candidate, ec);
    return {};
}

}  // namespace app
