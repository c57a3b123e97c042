#pragma once
// A playback object: one clip with its volume, pitch and loop setting, plus any number of
// overlapping one-shots. A scene's audio source component only needs to own one of these.
//
// IsPlaying is true while the clip or any one-shot of this player is still sounding. On a silent
// device that is decided by the time passed to AudioDevice::Update, so code that waits for a
// track to end (a music player picking the next one) behaves the same with and without sound.
// With no device open at all nothing plays and IsPlaying is false.
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioDevice;

class AudioPlayer {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    // Without a device the player uses whichever device is current at each call.
    explicit AudioPlayer(AudioDevice* owner = nullptr) : device(owner) {}
    ~AudioPlayer();  // its sounds stop with it
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    AudioPlayer(AudioPlayer&& other) noexcept;
    AudioPlayer& operator=(AudioPlayer&& other) noexcept;

    void SetClip(ClipPtr c) { clip = std::move(c); }
    const ClipPtr& Clip() const { return clip; }
    void SetVolume(float v);
    float Volume() const { return volume; }
    void SetPitch(float p);
    float Pitch() const { return pitch; }
    void SetLoop(bool l);
    bool Loop() const { return loop; }
    void SetBus(AudioBus b) { bus = b; }
    AudioBus Bus() const { return bus; }

    // Starts the clip from its beginning, replacing the clip's previous run.
    void Play();
    // Plays a clip over whatever is playing, at this player's volume times volumeScale.
    void PlayOneShot(ClipPtr shot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip's current run.
    double Time() const;

private:
    AudioMixer* Mixer() const;
    void Release();

    AudioDevice* device = nullptr;
    ClipPtr clip;
    float volume = 1.0f, pitch = 1.0f;
    bool loop = false;
    AudioBus bus = AudioBus::Sound;
    AudioMixer::VoiceId voice = 0;
    std::vector<std::pair<AudioMixer::VoiceId, float>> shots;  // id, volume scale
};

}  // namespace engine
