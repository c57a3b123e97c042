#pragma once
// Where analytics goes while the game has no analytics service: one JSON line per event or
// user property, appended to a file in the data folder.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

class AnalyticsSink {
public:
    // Appends to the file; false (and logged) when it cannot be opened.
    bool Open(const std::filesystem::path& file);
    bool isOpen() const { return out_.is_open(); }
    const std::filesystem::path& file() const { return file_; }

    // {"event": name, "params": {...}}
    void WriteEvent(const std::string& name, const nlohmann::json& params);
    // {"userProperty": name, "value": value}
    void WriteUserProperty(const std::string& name, const std::string& value);

private:
    void WriteLine(const nlohmann::json& line);
    std::filesystem::path file_;
    std::ofstream out_;
};

}  // namespace services
