/*
 * Keeps the named commands, the dump sections and the printed output of the one shared console. A
 * line passes from ExecuteLine through SplitScript to Execute, which looks up the first word,
 * wraps the rest in CommandArgs and calls the handler. Standard exceptions from handlers and dump
 * sections become error text here instead of reaching the caller.
 */
#include "engine/console/Console.h"

#include <exception>
#include <iostream>

namespace engine {

Console& Console::instance() {
    static Console console;
    return console;
}

void Console::Register(const std::string& name, const std::string& usage, const std::string& help, Handler handler) {
    // Registering a name again replaces the earlier command.
    commands_[name] = Command{usage, help, std::move(handler)};
}

CommandResult Console::Execute(const std::vector<std::string>& words) {
    if (words.empty()) return CommandResult::Ok();
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return CommandResult::Fail("unknown command \"" + words[0] + "\" (try help)");
    // The name is left out, so index 0 is the first argument for a handler.
    CommandArgs args(words[0], std::vector<std::string>(words.begin() + 1, words.end()));
    try {
        return it->second.handler(args);
    } catch (const CommandError& e) {
        return CommandResult::Fail(e.what());
    } catch (const std::exception& e) {
        return CommandResult::Fail(words[0] + ": " + e.what());
    }
}

CommandResult Console::ExecuteLine(const std::string& line) {
    CommandResult last;
    for (auto& words : SplitScript(line)) {
        last = Execute(words);
        // The first failure skips the rest of the line. Otherwise the caller gets the last
        // command's result, or a plain ok for an empty line.
        if (!last.ok) return last;
    }
    return last;
}

void Console::Print(const std::string& line) {
    if (echo_) std::cout << line << std::endl;
    history_.push_back(line);
    // Trimming in blocks avoids shifting the vector for every line: the 501st entry cuts it to
    // 401. Indexes into the history don't survive a Print.
    if (history_.size() > 500) history_.erase(history_.begin(), history_.begin() + 100);
}

void Console::AddDumpSection(const std::string& key, DumpSection section) {
    for (auto& [k, s] : sections_)
        if (k == key) { s = std::move(section); return; }
    sections_.emplace_back(key, std::move(section));
}

void Console::RemoveDumpSection(const std::string& key) {
    std::erase_if(sections_, [&](auto& p) { return p.first == key; });
}

nlohmann::json Console::Dump() const {
    // Starting from an object gives {} when there are no sections, where a default json value
    // would be null.
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, section] : sections_) {
        try {
            out[key] = section();
        } catch (const std::exception& e) {
            out[key] = std::string("error: ") + e.what();
        }
    }
    return out;
}

std::string Console::HelpText() const {
    std::string out;
    for (auto& [name, c] : commands_) {
        out += c.usage.empty() ? name : c.usage;
        if (!c.help.empty()) out += "  -  " + c.help;
        out += '\n';
    }
    return out;
}

void Console::Reset() {
    // The echo setting survives a reset, but subsystems must register their commands again.
    commands_.clear();
    sections_.clear();
    history_.clear();
}

}  // namespace engine
