#pragma once
// A named piece of PCM, interleaved when stereo: floats in -1..1, or 16-bit samples at half the
// memory, which is how the synthesised sounds and music tracks are held. Both read the same
// through At(), Peak() and Rms(), and the mixer plays either.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    // A 16-bit sample v sounds as v * kS16Scale. A power of two: the float twin of a 16-bit clip
    // made with this scale holds exactly the same values.
    static constexpr float kS16Scale = 1.0f / 32768.0f;

    AudioClip() = default;
    // samples are interleaved when channels is 2; channels must be 1 or 2.
    AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate = kSampleRate);
    // Keeps the 16-bit samples as they are.
    static AudioClip FromS16(std::string name, int channels, std::vector<std::int16_t> samples,
                             int sampleRate = kSampleRate);
    // The 16-bit sample nearest to a float one, clamped to full scale.
    static std::int16_t ToS16(float v);
    // As long as the real clip but holding no samples: what a silent device plays, so timing
    // (IsPlaying, the end of a track) stays the same without rendering anything.
    static AudioClip Silent(std::string name, int channels, std::size_t frames, int sampleRate = kSampleRate);
    // A silent stand-in whose length is found by `measure` the first time anyone asks for it:
    // a sound fetched but never played costs nothing.
    static AudioClip SilentMeasured(std::string name, int channels, std::function<std::size_t()> measure,
                                    int sampleRate = kSampleRate);

    // A clip made elsewhere (a worker thread): `fetch` gives it the first time anything but the
    // name is asked for, so fetching a sound at build time never makes the game thread wait.
    static AudioClip Deferred(std::string name, std::function<std::shared_ptr<const AudioClip>()> fetch);

    const std::string& Name() const { return name; }
    int Channels() const { return deferral ? Resolved().channels : channels; }
    int SampleRate() const { return deferral ? Resolved().sampleRate : sampleRate; }
    // The float samples (none in a 16-bit clip).
    const std::vector<float>& Samples() const { return deferral ? Resolved().samples : samples; }
    // The 16-bit samples (none in a float clip).
    const std::vector<std::int16_t>& Samples16() const { return deferral ? Resolved().samples16 : samples16; }
    bool Is16Bit() const { return !Samples16().empty(); }
    std::size_t Frames() const;
    double Duration() const { return SampleRate() > 0 ? double(Frames()) / SampleRate() : 0.0; }
    bool Empty() const { return Frames() == 0; }
    // A stand-in made by Silent(): it has a length but no samples to read.
    bool IsSilent() const { return deferral ? Resolved().silent : silent; }

    // Measurements used by checks and by the synthesiser's normalisation.
    float Peak() const;
    float Rms() const;
    // Frame f, channel c (a mono clip answers the same for both channels).
    float At(std::size_t frame, int channel) const {
        const AudioClip& c = deferral ? Resolved() : *this;
        std::size_t i = frame * std::size_t(c.channels) + (c.channels == 2 ? std::size_t(channel) : 0);
        return c.samples16.empty() ? c.samples[i] : float(c.samples16[i]) * kS16Scale;
    }

private:
    std::string name;
    int channels = 1;
    int sampleRate = kSampleRate;
    // One of the two holds the samples, the other is empty.
    std::vector<float> samples;
    std::vector<std::int16_t> samples16;
    // Stand-ins: a length and no samples, or a way to find the length out once.
    struct Measure {
        std::once_flag once;
        std::function<std::size_t()> run;
        std::size_t frames = 0;
    };
    bool silent = false;
    std::size_t silentFrames = 0;
    std::shared_ptr<Measure> measure;
    struct Deferral {
        std::once_flag once;
        std::function<std::shared_ptr<const AudioClip>()> fetch;
        std::shared_ptr<const AudioClip> clip;
    };
    std::shared_ptr<Deferral> deferral;
    // The fetched clip (this one, empty, when the fetch gave nothing).
    const AudioClip& Resolved() const;
};

}  // namespace engine
