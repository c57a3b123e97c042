#include "engine/audio/AudioSystem.h"

#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(bool silent) {
    if (silent) device_.OpenSilent();
    else device_.Open();
    // A device that plays nothing (headless, or no sound card) never renders music.
    SoundSynth::RegisterAll(device_.Library(), device_.IsSilent());
    // Tracks take tens of milliseconds each to render; do it off the game thread.
    if (!device_.IsSilent()) device_.Library().PrepareInBackground();
}

void AudioSystem::EndFrame() {
    // Headless real time is frame-stepped, so silent runs stay repeatable.
    device_.Update(Engine::current().time.realtime);
}

}  // namespace engine
