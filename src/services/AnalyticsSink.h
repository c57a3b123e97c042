#pragma once
// Where analytics goes while the game has no analytics service: one JSON line per event, user
// property or attribution event, appended to analytics.jsonl in the data folder. Each line holds
// "time" (ISO 8601, UTC), "session" (one random id per run of the app), "id" (the session, '-' and
// the line's number in the run, counting from 1: unique to the line), "event" and "params". When the
// file would pass its size limit it is renamed analytics.N.jsonl (N counting up) and a new one
// begun; only the newest rotated files are kept, so the folder stays bounded.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

class AnalyticsSink {
public:
    AnalyticsSink();

    // Appends to the file; false (and logged) when it cannot be opened.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool isOpen() const { return out_.is_open(); }
    const std::filesystem::path& file() const { return file_; }
    const std::string& session() const { return session_; }
    int64_t linesWritten() const { return linesWritten_; }

    long long rotateBytes = 5LL * 1024 * 1024;
    int keepRotated = 3;
    // Told the old and new name of every rotation (the uploader follows its place in the file).
    std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> onRotated;

    // {"event": name, "params": {...}}
    void WriteEvent(const std::string& name, const nlohmann::json& params);
    // {"event": "user_property", "params": {"name": name, "value": value}}
    void WriteUserProperty(const std::string& name, const std::string& value);
    // {"event": name, "attribution": true, "params": {...}}
    void WriteAttribution(const std::string& name, const nlohmann::json& params);

    // The rotated files, oldest first, then the current file: the order the lines were written.
    std::vector<std::filesystem::path> Files() const;
    // "2026-12-23T20:51:11.123Z"
    static std::string NowIso8601();

private:
    void WriteLine(nlohmann::json line);
    void Rotate();
    std::vector<std::pair<int, std::filesystem::path>> Rotated() const;

    std::filesystem::path file_;
    std::ofstream out_;
    long long size_ = 0;
    std::string session_;
    int64_t linesWritten_ = 0;
    int64_t lastSequence_ = 0;  // of the last line's id
};

}  // namespace services
