#pragma once
// A sound source on a scene object: one clip with volume and loop, plus one-shots over it.
#include <memory>
#include <string_view>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    // A clip or music track of the sound library by name; null (and one warning) for an
    // unknown name or when no sound device is open.
    static ClipPtr FindClip(std::string_view name);
    static ClipPtr FindMusic(std::string_view name);

    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool music = false;  // plays on the music bus

    // Changes the volume of what is playing now too.
    void SetVolume(float v);
    void Play();
    void PlayOneShot(const ClipPtr& shot, float volumeScale = 1);
    void Stop();
    bool isPlaying() const { return player_.IsPlaying(); }
    // Seconds into the clip's current run.
    double time() const { return player_.Time(); }

    void OnDisable() override { player_.Stop(); }

private:
    void Apply();
    AudioPlayer player_;
};

}  // namespace engine
