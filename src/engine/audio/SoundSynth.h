#pragma once
// Procedural sound effects: clips made by code (noise, envelopes, sweeps, FM, formants) instead of
// sample files. The game defines its recipes at start; the book normalises, de-clicks and names
// the samples they return. Same name, same samples, every time.
// Music tracks (stereo loops) come from MusicSynth.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary;

namespace SoundSynth {

struct ClipRecipe {
    std::string name;
    std::function<std::vector<float>()> make;  // raw mono samples at 44100 Hz
    float peak = 0.8f;                         // loudness relative to the other clips
    bool loop = false;                         // built seamless: never faded at its ends
};

// Adds a recipe, or replaces the one of the same name.
void Define(ClipRecipe recipe);
// The defined names, in the order they were first defined.
const std::vector<std::string>& ClipNames();
bool IsLoop(std::string_view name);
// An unknown name gives an empty clip.
AudioClip MakeClip(std::string_view name);
// Registers every defined clip and every music track as a recipe run on first use.
// With `silent` (a device that plays nothing) every entry is a stand-in of the right length:
// music is never rendered, a short clip only once it is first played (to learn its length).
void RegisterAll(AudioLibrary& library, bool silent = false);

}  // namespace SoundSynth
}  // namespace engine
