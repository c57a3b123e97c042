#pragma once
// How long frames take: the work of each of the last frames (the frame loop minus waiting for
// the display), their rate, the time from the start of the program to the first frame, and the
// process memory. Read by the `stats` command, the dump and a frame-time overlay.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kDefaultWindow = 600;  // ten seconds at 60 frames a second

    explicit FrameStats(std::size_t window = kDefaultWindow);

    // Called by the engine around each frame.
    void BeginFrame();
    void EndFrame();
    // Time inside the frame spent waiting (a present that waits for the display), not work.
    void AddWait(double seconds) { wait_ += seconds; }
    // One finished frame of `workMs` ending at `end` (EndFrame measures these itself).
    void Record(double workMs, Clock::time_point end);

    struct Summary {
        std::size_t frames = 0;  // in the window
        double p50Ms = 0, p99Ms = 0, maxMs = 0, lastMs = 0;
        double fps = 0;                // frames per wall-clock second over the window
        double firstFrameSeconds = -1;  // program start to the end of the first frame; -1 before
        uint64_t totalFrames = 0;
    };
    Summary Summarize() const;
    // Work of the frames in the window, oldest first, in milliseconds (for a graph).
    std::vector<double> WorkMs() const;

    // The moment the program started; main calls MarkProgramStart as early as it can, else
    // the first FrameStats made counts as the start.
    static void MarkProgramStart();
    static Clock::time_point ProgramStart();

    // Resident memory of this process now and at its peak, in bytes (0 where unknown).
    static std::size_t ResidentBytes();
    static std::size_t PeakResidentBytes();

private:
    std::size_t window_;
    std::vector<float> workMs_;   // ring buffer
    std::vector<Clock::time_point> ends_;  // ring buffer of frame ends, for the rate
    std::size_t next_ = 0, count_ = 0;
    uint64_t total_ = 0;
    Clock::time_point begin_{};
    double wait_ = 0;
    double firstFrame_ = -1;
};

}  // namespace engine
