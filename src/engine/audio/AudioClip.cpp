#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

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
    std::call_once(deferral->once, [d = deferral.get()] {
        if (d->fetch) d->clip = d->fetch();
        d->fetch = nullptr;
    });
    return deferral->clip ? *deferral->clip : *this;
}

std::size_t AudioClip::Frames() const {
    if (deferral) {
        const AudioClip& c = Resolved();
        return &c == this ? 0 : c.Frames();
    }
    if (measure) {
        std::call_once(measure->once, [m = measure.get()] {
            if (m->run) m->frames = m->run();
            m->run = nullptr;
        });
        return measure->frames;
    }
    return silent ? silentFrames : samples.size() / channels;
}

AudioClip AudioClip::FromS16(std::string name, int channels, const std::vector<short>& s16, int sampleRate) {
    std::vector<float> out(s16.size());
    std::transform(s16.begin(), s16.end(), out.begin(), [](short v) { return float(v) / 32768.0f; });
    return AudioClip(std::move(name), channels, std::move(out), sampleRate);
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float v : Samples()) peak = std::max(peak, std::fabs(v));
    return peak;
}

float AudioClip::Rms() const {
    const std::vector<float>& s = Samples();
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return float(std::sqrt(sum / double(s.size())));
}

}  // namespace engine
