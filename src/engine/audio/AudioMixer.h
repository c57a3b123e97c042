#pragma once
// The software mixer behind every sound: a list of voices, each one clip playing at its own
// volume, pitch and loop setting, summed into a stereo float stream. The output device pulls
// Mix() from its own thread; a silent device calls Advance() with the time that passed, so
// IsPlaying answers the same either way.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioBus { Sound, Music };

class AudioMixer {
public:
    using VoiceId = std::uint64_t;  // 0 is never a voice
    static constexpr int kMaxVoices = 48;

    explicit AudioMixer(int outputRate = AudioClip::kSampleRate);

    // Starts a clip from its beginning. When all voices are busy the oldest sound (never music)
    // makes room. Returns 0 for an empty clip.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                  AudioBus bus = AudioBus::Sound);
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    // Seconds into the clip; 0 for a voice that is not playing.
    double Position(VoiceId id) const;
    int VoiceCount() const;

    void SetMasterVolume(float volume);
    float MasterVolume() const;
    void SetBusVolume(AudioBus bus, float volume);
    float BusVolume(AudioBus bus) const;

    // Adds `frames` stereo frames (interleaved) to out and moves every voice on. The sum goes
    // through a peak limiter: no sample leaves louder than kLimiterCeiling.
    void Mix(float* out, int frames);
    static constexpr float kLimiterCeiling = 0.9f;
    static constexpr float kLimiterReleaseSeconds = 0.12f;
    // Moves every voice on by `frames` output frames without making sound.
    void Advance(std::int64_t frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double position;  // in clip frames
        float volume, pitch;
        bool loop;
        AudioBus bus;
        int fadeOut;  // > 0 while a stopped voice ramps down to avoid a click
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // Returns false once the voice has played out.
    bool Step(Voice& v, double frames);
    // Adds one voice's frames to out, reading floats or 16-bit samples; false once it has ended.
    template <typename Sample>
    bool MixVoice(Voice& v, const Sample* s, float* out, int frames);
    void Limit(float* out, int frames);

    mutable std::mutex mutex;  // the device thread mixes while the game thread starts and stops
    std::vector<Voice> voices;
    int outputRate;
    float master = 1.0f;
    float busVolume[2] = {1.0f, 1.0f};
    float limiterGain = 1.0f;
};

}  // namespace engine
