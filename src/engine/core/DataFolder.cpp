/*
 * Picks the per-user data folder, creates it and keeps its path for the whole process. Init must
 * succeed before path() is useful; until then the path is empty.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
fs::path& Current() {
    static fs::path p;
    return p;
}
}  // namespace

fs::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and would follow the working folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "ragbrawl";
    // An empty HOME is skipped, as it would give a path relative to the working folder.
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "ragbrawl";
    return fs::current_path() / "ragbrawl-data";
}

bool DataFolder::Init(const std::string& overrideDir) {
    fs::path p = overrideDir.empty() ? DefaultPath() : fs::path(overrideDir);
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec || !fs::is_directory(p)) {
        Log::Error("cannot use data folder ", p.string(), ": ", ec.message());
        return false;
    }
    // Stored as absolute, so a later change of working folder does not move it.
    Current() = fs::absolute(p, ec);
    return true;
}

const fs::path& DataFolder::path() { return Current(); }

}  // namespace engine
