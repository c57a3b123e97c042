#pragma once
// Where the save, the log and other per-user files live: --data-dir, else
// $XDG_DATA_HOME/ragbrawl (when that is an absolute path), else ~/.local/share/ragbrawl.
#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
public:
    // Decides the folder and creates it. Returns false (and logs) when it cannot be made.
    static bool Init(const std::string& overrideDir);
    static const std::filesystem::path& path();
    static std::filesystem::path File(const std::string& name) { return path() / name; }
    static std::filesystem::path DefaultPath();
};

}  // namespace engine
