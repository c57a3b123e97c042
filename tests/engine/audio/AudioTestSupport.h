#pragma once
// Shared bits of the audio tests: a log capture and hand-made clips with known samples.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::test {

// Sends the log to a fresh file for the lifetime of the object.
class LogCapture {
public:
    LogCapture() {
        path = std::filesystem::temp_directory_path() /
               ("ragbrawl_audio_log_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".txt");
        std::filesystem::remove(path);
        Log::SetQuiet(true);
        Log::OpenFile(path.string());
    }
    ~LogCapture() {
        Log::CloseFile();
        std::filesystem::remove(path);
    }
    std::vector<std::string> Lines() const {
        std::ifstream f(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(f, line);) lines.push_back(line);
        return lines;
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& l : Lines()) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    int Problems() const { return Count("warning: ") + Count("error: "); }

private:
    static inline int counter = 0;
    std::filesystem::path path;
};

// A mono clip of `frames` samples all equal to `value`.
inline std::shared_ptr<const AudioClip> Constant(float value, std::size_t frames, const std::string& name = "dc") {
    return std::make_shared<const AudioClip>(name, 1, std::vector<float>(frames, value));
}

// A mono clip lasting `seconds` at 44100 Hz.
inline std::shared_ptr<const AudioClip> Lasting(double seconds, const std::string& name = "tone") {
    return Constant(0.25f, std::size_t(seconds * AudioClip::kSampleRate), name);
}

}  // namespace engine::test
