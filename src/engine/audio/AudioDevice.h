#pragma once
// The sound system: opens the output through SDL2_mixer when the machine has a device and
// otherwise runs silent, with the same voices and timing, so nothing above it has to care.
// A headless run calls OpenSilent() and never touches the audio driver.
//
// Per frame the engine calls Update() with its real time in seconds; a silent device moves its
// voices on by the time that passed (an audible one is moved on by the device itself).
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"

namespace engine {

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when sound will be heard. Without a usable device this logs one info line and runs
    // silent; that is never an error.
    bool Open();
    void OpenSilent();
    void Close();
    bool IsOpen() const { return mode != Mode::Closed; }
    bool IsSilent() const { return mode == Mode::Silent; }
    // The device opened last, for players that are not given one; null when none is open.
    static AudioDevice* Current();

    AudioMixer& Mixer() { return mixer; }
    AudioLibrary& Library() { return library; }

    void SetMasterVolume(float volume) { mixer.SetMasterVolume(volume); }
    float MasterVolume() const { return mixer.MasterVolume(); }

    // realSeconds: the engine's real (unscaled) time since start. Going backwards re-bases the
    // clock without moving anything.
    void Update(double realSeconds);

    // Fire and forget: plays a library clip once. Returns 0 when nothing started.
    AudioMixer::VoiceId PlaySound(std::string_view name, float volume = 1.0f, float pitch = 1.0f);

    // One music track at a time, on the music bus.
    bool PlayMusic(std::string_view name, bool loop = true);
    bool PlayMusic(std::shared_ptr<const AudioClip> track, bool loop = true);
    void StopMusic();
    bool IsMusicPlaying() const { return music.IsPlaying(); }
    // The track last started, empty if none.
    const std::string& MusicName() const { return musicName; }
    void SetMusicVolume(float volume) { mixer.SetBusVolume(AudioBus::Music, volume); }
    float MusicVolume() const { return mixer.BusVolume(AudioBus::Music); }

private:
    enum class Mode { Closed, Silent, Mixer };
    static void Feed(void* self, unsigned char* stream, int bytes);
    void BecomeCurrent();
    bool FallBackToSilent(const char* what, const char* why, bool quitSubsystem);

    Mode mode = Mode::Closed;
    AudioMixer mixer;
    AudioLibrary library;
    AudioPlayer music{this};
    std::string musicName;
    bool clockStarted = false;
    double clockBase = 0;
    long long framesAdvanced = 0;
};

}  // namespace engine
