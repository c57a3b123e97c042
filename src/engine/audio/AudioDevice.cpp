#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
AudioDevice* gCurrent = nullptr;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // ~23 ms: short enough for hits to feel immediate
}  // namespace

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() { Close(); }

AudioDevice* AudioDevice::Current() { return gCurrent; }

void AudioDevice::BecomeCurrent() {
    gCurrent = this;
    clockStarted = false;
    framesAdvanced = 0;
}

bool AudioDevice::Open() {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return FallBackToSilent("no audio driver", SDL_GetError(), false);
    // ALSA without a sound card lists no devices and, if asked to open one anyway, fills stderr
    // with its own complaints; on other drivers an empty list may still open a default device.
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string driverName = driver ? driver : "?";
    if (driverName == "alsa" && SDL_GetNumAudioDevices(0) == 0)
        return FallBackToSilent("no output device", "alsa lists none", true);
    // Asking for float stereo and allowing no changes makes SDL convert for us, so the mixer
    // writes exactly the format it computes in.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) != 0)
        return FallBackToSilent("no output device", Mix_GetError(), true);
    Mix_Init(MIX_INIT_OGG);  // only for loading files; failure just means no OGG
    mode = Mode::Mixer;
    BecomeCurrent();
    Mix_HookMusic(&AudioDevice::Feed, this);
    Log::Info("audio: output open (", driverName, ", ", AudioClip::kSampleRate, " Hz stereo)");
    return true;
}

bool AudioDevice::FallBackToSilent(const char* what, const char* why, bool quitSubsystem) {
    Log::Info("audio: ", what, " (", why, "), running silent");
    if (quitSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mode = Mode::Silent;
    BecomeCurrent();
    return false;
}

void AudioDevice::OpenSilent() {
    if (mode == Mode::Mixer) Close();
    if (mode == Mode::Closed) Log::Info("audio: silent");
    mode = Mode::Silent;
    BecomeCurrent();
}

void AudioDevice::Close() {
    if (mode == Mode::Closed) return;
    if (mode == Mode::Mixer) {
        // Unhook first: after this returns the device thread no longer touches the mixer.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixer.StopAll();
    mixer.Advance(1);  // drops the stopped voices now that nothing mixes them
    mode = Mode::Closed;
    musicName.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

void AudioDevice::Feed(void* self, unsigned char* stream, int bytes) {
    // SDL_mixer clears the buffer before calling us and mixes its own channels on top after.
    auto* device = static_cast<AudioDevice*>(self);
    device->mixer.Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * kChannels));
}

void AudioDevice::Update(double realSeconds) {
    if (!clockStarted || realSeconds < clockBase + double(framesAdvanced) / AudioClip::kSampleRate) {
        clockStarted = true;
        clockBase = realSeconds;
        framesAdvanced = 0;
        return;
    }
    // Whole frames since the clock's base, so rounding never drifts over a long run.
    long long target = std::llround((realSeconds - clockBase) * AudioClip::kSampleRate);
    if (mode == Mode::Silent) mixer.Advance(target - framesAdvanced);
    framesAdvanced = target;
}

AudioMixer::VoiceId AudioDevice::PlaySound(std::string_view name, float volume, float pitch) {
    if (!IsOpen()) return 0;
    return mixer.Start(library.Clip(name), volume, pitch, false);
}

bool AudioDevice::PlayMusic(std::string_view name, bool loop) {
    if (!PlayMusic(library.Music(name), loop)) return false;
    musicName = std::string(name);
    return true;
}

bool AudioDevice::PlayMusic(std::shared_ptr<const AudioClip> track, bool loop) {
    music.Stop();
    if (!track || !IsOpen()) return false;
    musicName = track->Name();
    music.SetBus(AudioBus::Music);
    music.SetClip(std::move(track));
    music.SetLoop(loop);
    music.Play();
    return true;
}

void AudioDevice::StopMusic() {
    music.Stop();
    musicName.clear();
}

}  // namespace engine
