/*
 * Looks sounds up in the current device's library and copies the source's public fields to its
 * player before each start, so direct edits wait for the next one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

AudioSource::ClipPtr AudioSource::FindClip(std::string_view name) {
    AudioDevice* device = AudioDevice::Current();
    return device ? device->Library().Clip(name) : nullptr;
}

AudioSource::ClipPtr AudioSource::FindMusic(std::string_view name) {
    AudioDevice* device = AudioDevice::Current();
    return device ? device->Library().Music(name) : nullptr;
}

void AudioSource::Apply() {
    player_.SetVolume(volume);
    player_.SetLoop(loop);
    player_.SetBus(music ? AudioBus::Music : AudioBus::Sound);
}

void AudioSource::SetVolume(float v) {
    // Stored as well as forwarded, or the next Apply would put the old volume back.
    volume = v;
    player_.SetVolume(v);
}

void AudioSource::Play() {
    // Leaves the player untouched, so a null clip does not stop an earlier sound.
    if (!clip) return;
    Apply();
    player_.SetClip(clip);
    player_.Play();
}

void AudioSource::PlayOneShot(const ClipPtr& shot, float volumeScale) {
    if (!shot) return;
    Apply();
    player_.PlayOneShot(shot, volumeScale);
}

void AudioSource::Stop() { player_.Stop(); }

}  // namespace engine
