/*
 * Times frames and reads process memory. BeginFrame stamps the start, EndFrame takes the elapsed
 * time less the waiting, and Record stores it in two parallel rings that share next_ and count_.
 * WorkMs and Summarize read those rings oldest first. The program start is one mark shared by
 * every FrameStats.
 */
#include "engine/core/FrameStats.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {
std::optional<FrameStats::Clock::time_point>& StartMark() {
    static std::optional<FrameStats::Clock::time_point> start;
    return start;
}

double Percentile(std::vector<float> v, double q) {
    if (v.empty()) return 0;
    // Takes the sample at rank q: four samples at 0.5 give index 2, and at 1.0 the min pulls index
    // 4 back to 3. The vector is a copy because nth_element reorders it.
    std::size_t k = std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// A "Name:   1234 kB" line of /proc/self/status.
std::size_t StatusKb(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    std::size_t n = std::strlen(name);
    // The colon check keeps a name from matching a longer one that begins the same way.
    while (std::getline(in, line))
        if (line.compare(0, n, name) == 0 && line.size() > n && line[n] == ':')
            return static_cast<std::size_t>(std::strtoull(line.c_str() + n + 1, nullptr, 10));
    return 0;
}
}  // namespace

// At least one slot, since Record indexes the rings and divides by window_.
FrameStats::FrameStats(std::size_t window) : window_(std::max<std::size_t>(window, 1)) {
    workMs_.resize(window_);
    ends_.resize(window_);
    ProgramStart();
}

void FrameStats::MarkProgramStart() {
    // The first call wins; later ones leave the mark alone.
    if (!StartMark()) StartMark() = Clock::now();
}

FrameStats::Clock::time_point FrameStats::ProgramStart() {
    MarkProgramStart();
    return *StartMark();
}

void FrameStats::BeginFrame() {
    begin_ = Clock::now();
    wait_ = 0;
}

void FrameStats::EndFrame() {
    Clock::time_point end = Clock::now();
    // wait_ is in seconds: a 20 ms frame that waited 0.012 s records 8 ms.
    Record(std::chrono::duration<double, std::milli>(end - begin_).count() - wait_ * 1000.0, end);
}

void FrameStats::Record(double workMs, Clock::time_point end) {
    workMs_[next_] = static_cast<float>(std::max(0.0, workMs));
    ends_[next_] = end;
    next_ = (next_ + 1) % window_;
    count_ = std::min(count_ + 1, window_);
    if (total_++ == 0) firstFrame_ = std::chrono::duration<double>(end - ProgramStart()).count();
}

std::vector<double> FrameStats::WorkMs() const {
    std::vector<double> out;
    out.reserve(count_);
    // Adding window_ first keeps the unsigned subtraction from wrapping. With a window of 4 after
    // 6 frames, next_ is 2 and the oldest sample is at (2 + 4 - 4) % 4 = 2.
    for (std::size_t i = 0; i < count_; ++i) out.push_back(workMs_[(next_ + window_ - count_ + i) % window_]);
    return out;
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary s;
    s.frames = count_;
    s.totalFrames = total_;
    s.firstFrameSeconds = firstFrame_;
    if (count_ == 0) return s;
    std::vector<float> v;
    v.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) v.push_back(workMs_[(next_ + window_ - count_ + i) % window_]);
    s.lastMs = v.back();
    s.maxMs = *std::max_element(v.begin(), v.end());
    s.p50Ms = Percentile(v, 0.5);
    s.p99Ms = Percentile(v, 0.99);
    // Frame ends bound one interval fewer than their count: 61 ends across one second make 60 fps.
    if (count_ > 1) {
        Clock::time_point first = ends_[(next_ + window_ - count_) % window_];
        Clock::time_point last = ends_[(next_ + window_ - 1) % window_];
        double seconds = std::chrono::duration<double>(last - first).count();
        if (seconds > 0) s.fps = static_cast<double>(count_ - 1) / seconds;
    }
    return s;
}

std::size_t FrameStats::ResidentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    int got = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    // statm counts in pages, hence the page size.
    return got == 2 ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

std::size_t FrameStats::PeakResidentBytes() { return StatusKb("VmHWM") * 1024; }

}  // namespace engine
