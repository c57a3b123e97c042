/*
 * Steps through a parsed command list once per frame, with next_ marking the next command to run.
 * Each BeginFrame either sits out a pending wait or executes commands until one waits, fails or
 * requests quit. Load must clear a failure before anything runs again.
 */
#include "engine/console/ScriptRunner.h"

#include "engine/console/CommandArgs.h"
#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void ScriptRunner::Load(const std::string& text) {
    commands_ = SplitScript(text);
    next_ = 0;
    failed_ = false;
    quit_ = false;
    error_.clear();
    waitUntil_ = -1;
    waitUntilFrame_ = -1;
}

// Position, wait and failure stay as they are, so commands appended after a failure do not run.
void ScriptRunner::Append(const std::string& text) {
    for (auto& c : SplitScript(text)) commands_.push_back(std::move(c));
}

bool ScriptRunner::waiting() const {
    Engine& e = Engine::current();
    // The tolerance keeps rounding in the summed clock from costing an extra frame.
    if (waitUntil_ >= 0 && e.time.time + 1e-9 < waitUntil_) return true;
    if (waitUntilFrame_ >= 0 && e.time.frameCount < waitUntilFrame_) return true;
    return false;
}

void ScriptRunner::Fail(std::string error) {
    failed_ = true;
    error_ = std::move(error);
    Log::Error(error_);  // stderr and the log file
}

void ScriptRunner::WatchForStall() {
    if (waitUntil_ < 0) return;  // a frames wait ends whatever the clock does
    double now = Engine::current().time.time;
    if (now > waitTimeSeen_) {
        waitTimeSeen_ = now;
        stalledFrames_ = 0;
        return;
    }
    // Only consecutive frames count, since any clock progress resets the counter; the 600th still
    // frame fails the script.
    if (++stalledFrames_ < kStalledFramesAllowed) return;
    Fail("wait: game time has stood still for " + std::to_string(stalledFrames_) +
         " frames (the game paused or time scale 0); this wait would never end");
}

void ScriptRunner::BeginFrame() {
    if (failed_) return;
    if (waiting()) {
        WatchForStall();
        return;
    }
    waitUntil_ = -1;
    waitUntilFrame_ = -1;
    Engine& e = Engine::current();
    while (next_ < commands_.size() && !failed_) {
        // Advancing before execution means a command that waits is not run again afterwards.
        const auto& words = commands_[next_++];
        CommandResult r = Console::instance().Execute(words);
        if (!r.ok) {
            Fail(r.error);
            return;
        }
        if (e.quitRequested()) {
            quit_ = true;
            return;
        }
        if (r.waitSeconds > 0 || r.waitFrames > 0) {
            // The frame that runs now counts as the first one waited.
            if (r.waitSeconds > 0) {
                // At game time 5, a wait of 2 sets the target to 7.
                waitUntil_ = e.time.time + r.waitSeconds;
                waitTimeSeen_ = e.time.time;
                stalledFrames_ = 0;
            }
            if (r.waitFrames > 0) waitUntilFrame_ = e.time.frameCount + r.waitFrames;
            return;
        }
    }
}

}  // namespace engine
