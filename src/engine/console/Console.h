#pragma once
// The command registry. Subsystems register their commands beside the code they drive; scripts
// (--run, --script) and the in-game overlay execute them. `dump` gathers one JSON object to
// which every subsystem adds its own fields.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console/CommandArgs.h"

namespace engine {

// What a command asks of the script that runs it.
struct CommandResult {
    bool ok = true;
    std::string error;
    double waitSeconds = 0;  // game time to let pass before the next command
    int waitFrames = 0;      // frames to run before the next command
    static CommandResult Ok() { return {}; }
    static CommandResult Fail(std::string message) { return {false, std::move(message), 0, 0}; }
    static CommandResult WaitSeconds(double s) { return {true, {}, s, 0}; }
    static CommandResult WaitFrames(int n) { return {true, {}, 0, n}; }
};

class Console {
public:
    using Handler = std::function<CommandResult(const CommandArgs&)>;
    using DumpSection = std::function<nlohmann::json()>;

    static Console& instance();

    void Register(const std::string& name, const std::string& usage, const std::string& help, Handler handler);
    bool Has(const std::string& name) const { return commands_.count(name) > 0; }
    CommandResult Execute(const std::vector<std::string>& words);
    CommandResult ExecuteLine(const std::string& line);

    // Output of commands: printed on stdout and kept for the overlay and tests.
    void Print(const std::string& line);
    const std::vector<std::string>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }
    void SetEcho(bool echo) { echo_ = echo; }

    // A field of the dump object; a later registration under the same key replaces it.
    void AddDumpSection(const std::string& key, DumpSection section);
    void RemoveDumpSection(const std::string& key);
    nlohmann::json Dump() const;

    std::string HelpText() const;
    // For tests: drop every command and section.
    void Reset();

private:
    struct Command {
        std::string usage;
        std::string help;
        Handler handler;
    };
    std::map<std::string, Command> commands_;
    std::vector<std::pair<std::string, DumpSection>> sections_;
    std::vector<std::string> history_;
    bool echo_ = true;
};

}  // namespace engine
