#pragma once
// The program's options.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct CommandLine {
    bool headless = false;
    bool realtime = false;
    bool offline = false;  // never ask the web for the date
    bool noAds = false;
    std::optional<bool> fullscreen;  // --fullscreen / --windowed: kept in the store for next time
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string run;
    std::string scriptFile;
    int width = 1280;
    int height = 720;
    std::string startScene;
};

// Parses argv. Returns an exit code to stop with (help shown, or a bad option), else nothing.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace app
