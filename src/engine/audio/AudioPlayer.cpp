/*
 * Remembers playback settings and the ids of the voices it started, and forwards changes to the
 * mixer of whichever device is open. The mixer is looked up afresh on each call; with none open,
 * settings are still stored and apply at the next Play.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace engine {

AudioPlayer::~AudioPlayer() { Release(); }

AudioPlayer::AudioPlayer(AudioPlayer&& o) noexcept
    : device(o.device), clip(std::move(o.clip)), volume(o.volume), pitch(o.pitch), loop(o.loop), bus(o.bus),
      voice(std::exchange(o.voice, 0)), shots(std::move(o.shots)) {
    o.shots.clear();
}

AudioPlayer& AudioPlayer::operator=(AudioPlayer&& o) noexcept {
    if (this != &o) {
        // Must come before device is overwritten, because the old voices are stopped through the
        // old device.
        Release();
        device = o.device;
        clip = std::move(o.clip);
        volume = o.volume;
        pitch = o.pitch;
        loop = o.loop;
        bus = o.bus;
        voice = std::exchange(o.voice, 0);
        shots = std::move(o.shots);
        o.shots.clear();
    }
    return *this;
}

AudioMixer* AudioPlayer::Mixer() const {
    AudioDevice* d = device ? device : AudioDevice::Current();
    return d && d->IsOpen() ? &d->Mixer() : nullptr;
}

void AudioPlayer::Release() {
    if (AudioMixer* m = Mixer()) {
        // Id 0 matches no voice, so a player that never started needs no check.
        m->Stop(voice);
        for (auto& [id, scale] : shots) m->Stop(id);
    }
    voice = 0;
    shots.clear();
}

void AudioPlayer::SetVolume(float v) {
    volume = std::max(v, 0.0f);
    if (AudioMixer* m = Mixer()) {
        m->SetVolume(voice, volume);
        // Each shot keeps its own scale: volume 0.5 with scale 0.4 plays at 0.2.
        for (auto& [id, scale] : shots) m->SetVolume(id, volume * scale);
    }
}

void AudioPlayer::SetPitch(float p) {
    pitch = p;
    // One-shots already sounding keep the pitch they started with.
    if (AudioMixer* m = Mixer()) m->SetPitch(voice, pitch);
}

void AudioPlayer::SetLoop(bool l) {
    loop = l;
    if (AudioMixer* m = Mixer()) m->SetLoop(voice, loop);
}

void AudioPlayer::Play() {
    AudioMixer* m = Mixer();
    if (!m) return;
    m->Stop(voice);
    // A null or empty clip gives 0, leaving the player without a voice.
    voice = m->Start(clip, volume, pitch, loop, bus);
}

void AudioPlayer::PlayOneShot(ClipPtr shot, float volumeScale) {
    AudioMixer* m = Mixer();
    if (!m) return;
    // Finished shots are dropped here, so the list doesn't grow with every shot played.
    shots.erase(std::remove_if(shots.begin(), shots.end(), [m](const auto& s) { return !m->IsPlaying(s.first); }),
                shots.end());
    volumeScale = std::max(volumeScale, 0.0f);
    if (AudioMixer::VoiceId id = m->Start(std::move(shot), volume * volumeScale, pitch, false, bus))
        shots.emplace_back(id, volumeScale);
}

void AudioPlayer::Stop() { Release(); }

bool AudioPlayer::IsPlaying() const {
    AudioMixer* m = Mixer();
    if (!m) return false;
    if (m->IsPlaying(voice)) return true;
    return std::any_of(shots.begin(), shots.end(), [m](const auto& s) { return m->IsPlaying(s.first); });
}

double AudioPlayer::Time() const {
    AudioMixer* m = Mixer();
    return m ? m->Position(voice) : 0.0;
}

}  // namespace engine
