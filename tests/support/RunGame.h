#pragma once
// Runs the game program headless with a script and collects what it prints.
#include <string>
#include <vector>

namespace testsupport {

struct GameRun {
    int status = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Arguments after the program name; --headless is not added for you.
GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
// Lines of stdout.
std::vector<std::string> Lines(const std::string& text);

}  // namespace testsupport
