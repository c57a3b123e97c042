#pragma once
// Runs a console script inside the frame loop: commands run at the start of a frame until one
// asks to wait (game seconds or frames). The first failing command stops the script.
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
    const std::string& error() const { return error_; }

    void BeginFrame() override;
    int order() const override { return -100; }  // before input, so injected keys count this frame

private:
    bool waiting() const;
    std::vector<std::vector<std::string>> commands_;
    size_t next_ = 0;
    double waitUntil_ = -1;
    long long waitUntilFrame_ = -1;
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
