/*
 * Holds sound as float or 16-bit samples, or stands in for it with just a length or a function
 * that fetches the real clip. Frames and Resolved do the delayed work, running the stored function
 * once and keeping its answer. Peak and Rms read through Samples and Samples16, which resolve a
 * deferred clip first.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine {

// Any channel count but 2 is stored as 1, so Frames never divides by zero.
AudioClip::AudioClip(std::string name_, int channels_, std::vector<float> samples_, int sampleRate_)
    : name(std::move(name_)), channels(channels_ == 2 ? 2 : 1), sampleRate(sampleRate_), samples(std::move(samples_)) {
    // A stray odd sample in a stereo buffer would shift every frame after it.
    if (channels == 2 && samples.size() % 2 != 0) samples.pop_back();
}

AudioClip AudioClip::Silent(std::string name, int channels, std::size_t frames, int sampleRate) {
    AudioClip clip(std::move(name), channels, {}, sampleRate);
    clip.silent = true;
    clip.silentFrames = frames;
    return clip;
}

AudioClip AudioClip::SilentMeasured(std::string name, int channels, std::function<std::size_t()> measure_,
                                    int sampleRate) {
    AudioClip clip(std::move(name), channels, {}, sampleRate);
    clip.silent = true;
    // A once_flag cannot be copied; behind a shared_ptr, copies of the clip share one measurement.
    clip.measure = std::make_shared<Measure>();
    clip.measure->run = std::move(measure_);
    return clip;
}

AudioClip AudioClip::Deferred(std::string name, std::function<std::shared_ptr<const AudioClip>()> fetch) {
    AudioClip clip(std::move(name), 1, {});
    clip.deferral = std::make_shared<Deferral>();
    clip.deferral->fetch = std::move(fetch);
    return clip;
}

const AudioClip& AudioClip::Resolved() const {
    // Threads arriving together wait here until the one fetch is finished.
    std::call_once(deferral->once, [d = deferral.get()] {
        if (d->fetch) d->clip = d->fetch();
        // Dropping the function releases whatever it captured.
        d->fetch = nullptr;
    });
    return deferral->clip ? *deferral->clip : *this;
}

std::size_t AudioClip::Frames() const {
    if (deferral) {
        const AudioClip& c = Resolved();
        // Resolved returns this same clip when the fetch gave nothing, and calling Frames on it
        // again would recurse forever.
        return &c == this ? 0 : c.Frames();
    }
    if (measure) {
        std::call_once(measure->once, [m = measure.get()] {
            if (m->run) m->frames = m->run();
            m->run = nullptr;
        });
        return measure->frames;
    }
    // One vector is empty, so the sum is the other's size: 88200 stereo samples make 44100 frames.
    return silent ? silentFrames : (samples.size() + samples16.size()) / std::size_t(channels);
}

AudioClip AudioClip::FromS16(std::string name, int channels, std::vector<std::int16_t> s16, int sampleRate) {
    AudioClip clip(std::move(name), channels, {}, sampleRate);
    // The constructor trimmed only the float samples, so an odd 16-bit one is dropped here.
    if (clip.channels == 2 && s16.size() % 2 != 0) s16.pop_back();
    clip.samples16 = std::move(s16);
    return clip;
}

std::int16_t AudioClip::ToS16(float v) {
    // 1.0 scales to 32768, one too many for 16 bits, and is clamped to 32767; -1.0 fits exactly.
    return std::int16_t(std::lround(std::clamp(v * 32768.0f, -32768.0f, 32767.0f)));
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float v : Samples()) peak = std::max(peak, std::fabs(v));
    // Kept as int because the magnitude of -32768 does not fit in 16 bits.
    int peak16 = 0;
    for (std::int16_t v : Samples16()) peak16 = std::max(peak16, std::abs(int(v)));
    return std::max(peak, float(peak16) * kS16Scale);
}

float AudioClip::Rms() const {
    const std::vector<float>& s = Samples();
    const std::vector<std::int16_t>& s16 = Samples16();
    // Clips without samples, silent ones included, would otherwise divide by zero below.
    if (s.empty() && s16.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    for (std::int16_t v : s16) {
        double x = double(v) * kS16Scale;
        sum += x * x;
    }
    return float(std::sqrt(sum / double(s.size() + s16.size())));
}

}  // namespace engine
