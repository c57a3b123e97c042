/*
 * Builds each analytics line and appends it to one open file, starting a new file when the size
 * limit would be passed. The three public Write methods only shape a JSON body; WriteLine adds
 * time, session and id, calls Rotate when needed and flushes. Open must succeed first, since lines
 * are dropped while the stream is closed. size_ mirrors the current file's length and is set by
 * Open and WriteLine, which spares a file system query per event.
 */
#include "services/AnalyticsSink.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace services {
namespace fs = std::filesystem;

AnalyticsSink::AnalyticsSink() {
    // Not the game's random stream: a session id must not change what a seeded run does.
    std::random_device rd;
    // The clock is mixed in so that runs still differ where random_device repeats its sequence.
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd() ^
                        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Sixteen hex digits and the closing zero; the padding gives every session id the same length.
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(gen()));
    session_ = id;
}

bool AnalyticsSink::Open(const fs::path& file) {
    Close();
    // Set before the checks, so file() and Files() know the name even when opening fails.
    file_ = file;
    std::string why;
    if (!engine::CheckAppendable(file, why)) {
        engine::Log::Error("analytics: ", file.string(), " ", why, "; events are dropped");
        return false;
    }
    out_.open(file, std::ios::app | std::ios::binary);
    if (!out_) {
        engine::Log::Error("analytics: cannot open ", file.string(), " for writing; events are dropped");
        return false;
    }
    std::error_code ec;
    // The file is appended to, so what earlier runs left in it counts towards the rotation limit.
    size_ = static_cast<long long>(fs::file_size(file, ec));
    if (ec) size_ = 0;
    return true;
}

void AnalyticsSink::Close() {
    if (out_.is_open()) out_.close();
}

std::string AnalyticsSink::NowIso8601() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    // Taken from the same now as the seconds, so both parts describe one instant.
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, ms);
    return text;
}

void AnalyticsSink::WriteEvent(const std::string& name, const nlohmann::json& params) {
    // Params that are not an object, such as null, are written as {}, so readers find an object in
    // each event.
    WriteLine({{"event", name}, {"params", params.is_object() ? params : nlohmann::json::object()}});
}

void AnalyticsSink::WriteUserProperty(const std::string& name, const std::string& value) {
    WriteLine({{"event", "user_property"}, {"params", {{"name", name}, {"value", value}}}});
}

void AnalyticsSink::WriteAttribution(const std::string& name, const nlohmann::json& params) {
    WriteLine({{"event", name},
               {"attribution", true},
               {"params", params.is_object() ? params : nlohmann::json::object()}});
}

void AnalyticsSink::WriteLine(nlohmann::json body) {
    if (!out_.is_open()) return;
    // Fixed member order, so the files read well: time, session, id, event, then the rest. The
    // upload is at least once (a batch may be sent again after a kill or a lost answer); the id,
    // unique across runs by the session's random part, lets a collector drop the repeats.
    nlohmann::ordered_json line = {
        {"time", NowIso8601()}, {"session", session_}, {"id", session_ + "-" + std::to_string(++lastSequence_)}};
    for (const char* key : {"event", "attribution", "params"})
        if (body.contains(key)) line[key] = body[key];
    // Invalid UTF-8 in a name must not throw inside a game call.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Checked before writing, so a line is never split between files. With a limit of 5242880 and
    // 5242800 bytes written, a line of 80 bytes still fits and one of 81 rotates first. An empty
    // file is not rotated, so a line longer than the limit is still written.
    if (size_ > 0 && size_ + static_cast<long long>(text.size()) > rotateBytes) Rotate();
    // Rotate reopens the file, which can fail; the line is then dropped and its number is missing
    // from the ids.
    if (!out_.is_open()) return;
    out_ << text;
    // The uploader reads the file through a stream of its own and would not see lines still held
    // in this buffer.
    out_.flush();
    size_ += static_cast<long long>(text.size());
    ++linesWritten_;
}

std::vector<std::pair<int, fs::path>> AnalyticsSink::Rotated() const {
    std::vector<std::pair<int, fs::path>> found;
    std::error_code ec;
    std::string stem = file_.stem().string() + ".";
    std::string ext = file_.extension().string();
    for (const auto& entry : fs::directory_iterator(file_.parent_path().empty() ? "." : file_.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        // A FIFO or device under a rotated name would hang or flood the uploader that reads it.
        if (!entry.is_regular_file(ec)) continue;
        // For analytics.jsonl the stem is "analytics." and the extension ".jsonl", so
        // analytics.12.jsonl yields "12". The current file's own name is too short to pass.
        if (name.size() <= stem.size() + ext.size() || name.rfind(stem, 0) != 0 ||
            name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
            continue;
        std::string number = name.substr(stem.size(), name.size() - stem.size() - ext.size());
        // Nine digits at most keep the value within int, where stoi could otherwise throw.
        if (number.empty() || number.size() > 9 || !std::all_of(number.begin(), number.end(), ::isdigit)) continue;
        found.emplace_back(std::stoi(number), entry.path());
    }
    // Ordered by number and not by name, so 10 comes after 9.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<fs::path> AnalyticsSink::Files() const {
    std::vector<fs::path> files;
    if (file_.empty()) return files;
    for (auto& [n, p] : Rotated()) files.push_back(p);
    std::error_code ec;
    if (fs::exists(file_, ec)) files.push_back(file_);
    return files;
}

void AnalyticsSink::Rotate() {
    auto rotated = Rotated();
    // One past the highest number present, so gaps are not refilled and number order stays writing
    // order. With 4, 5 and 6 on disk the next is 7, and at keepRotated 3 file 4 is then removed.
    int next = rotated.empty() ? 1 : rotated.back().first + 1;
    fs::path to = file_.parent_path() / (file_.stem().string() + "." + std::to_string(next) + file_.extension().string());
    out_.close();
    std::error_code ec;
    fs::rename(file_, to, ec);
    if (ec) {
        engine::Log::Error("analytics: cannot rotate ", file_.string(), " (", ec.message(), "); keeping one file");
    } else {
        if (onRotated) onRotated(file_, to);
        rotated.emplace_back(next, to);
        while (static_cast<int>(rotated.size()) > keepRotated) {
            engine::Log::Warning("analytics: dropping the oldest rotated file ", rotated.front().second.string());
            fs::remove(rotated.front().second, ec);
            rotated.erase(rotated.begin());
        }
    }
    // Reached after a failed rename too: the file is opened for appending, so writing goes on in
    // it.
    Open(file_);
}

}  // namespace services
