#include "engine/audio/AudioSystem.h"

#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(bool silent) {
    if (silent) device_.OpenSilent();
    else device_.Open();
    SoundSynth::RegisterAll(device_.Library());
    // Tracks take tens of milliseconds each to render; do it off the game thread. Silent runs
    // (scripts, tests) render only what they play.
    if (!silent) device_.Library().PrepareInBackground();
}

void AudioSystem::EndFrame() {
    // Headless real time is frame-stepped, so silent runs stay repeatable.
    device_.Update(Engine::current().time.realtime);
}

}  // namespace engine
