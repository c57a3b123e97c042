#pragma once
// Runs the game program headless with a script and collects what it prints.
#include <string>
#include <vector>

namespace testsupport {

struct GameRun {
    int status = -1;      // the exit status, or 128 + the signal that killed it
    int killedBy = 0;     // that signal; 0 when the program exited by itself
    std::string out;  // stdout
    std::string err;  // stderr
};

// A signal sent to the game once its stdout holds `after`.
struct Interrupt {
    std::string after;
    int signal = 0;
};

// Arguments after the program name; --headless is not added for you.
GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                const Interrupt& interrupt = {});
// Lines of stdout.
std::vector<std::string> Lines(const std::string& text);

}  // namespace testsupport
