#pragma once
// Runs a console script inside the frame loop: commands run at the start of a frame until one
// asks to wait (game seconds or frames). The first failing command stops the script, and so
// does a seconds wait under which game time stands still too long (the game paused during it).
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class ScriptRunner : public EngineSystem {
public:
    void Load(const std::string& text);
    void Append(const std::string& text);
    bool finished() const { return next_ >= commands_.size() && !waiting(); }
    bool failed() const { return failed_; }
    // A command of the script asked the game to quit (what follows it never runs).
    bool quit() const { return quit_; }
    const std::string& error() const { return error_; }

    // Frames in a row a seconds wait may see no game time pass before it fails: ten seconds at
    // 60 frames a second, long enough for any pause a script lifts by itself.
    static constexpr int kStalledFramesAllowed = 600;

    void BeginFrame() override;
    int order() const override { return -100; }  // before input, so injected keys count this frame

private:
    bool waiting() const;
    void Fail(std::string error);
    void WatchForStall();
    std::vector<std::vector<std::string>> commands_;
    size_t next_ = 0;
    double waitUntil_ = -1;
    long long waitUntilFrame_ = -1;
    double waitTimeSeen_ = 0;  // game time at the last frame the seconds wait looked
    int stalledFrames_ = 0;
    bool failed_ = false;
    bool quit_ = false;
    std::string error_;
};

}  // namespace engine
