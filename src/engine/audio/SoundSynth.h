#pragma once
// Procedural sound effects: every clip the game needs, made from noise, envelopes, sweeps, FM
// and formants instead of sample files. Same name, same samples, every time.
//
// Clips (mono, 44100 Hz):
//   fighters  "hit1" "hit2" "hit3" "hit4" (punch impacts), "heavyhit", "whoosh" "whoosh2"
//             "whoosh3" (swings), "jump", "land", "scream" (zombie roar), "death"
//   weapons   "gunshot", "shotgun", "laser", "rocket", "flame" (seamless loop), "explosion",
//             "freeze", "clang" (sword), "bow", "zap" (electric), "pickup"
//   heroes    "slash" (claws), "repulsor" (hand blaster), "web" (web shooter)
//   arena     "spikehit", "laserwarm" (charging), "fireburst", "sizzle", "splash", "step",
//             "creak" (a swinging prop let go)
//   interface "click", "button", "coin", "buy" (cash), "nomoney", "unlock", "reward",
//             "spintick", "win", "lose", "beep" (countdown tick), "go"
// Music tracks (stereo loops) come from MusicSynth: "menu", "fight1", "fight2", "endless".
//
// Suggested use by the music player's interface sounds: daily and spin prize "reward", button
// "button", not enough coins "nomoney", booster bought "buy", unlock "unlock", coin "coin",
// world carousel drag "spintick".
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary;

namespace SoundSynth {

const std::vector<std::string>& ClipNames();
bool IsLoop(std::string_view name);
// An unknown name gives an empty clip.
AudioClip MakeClip(std::string_view name);
// Registers every clip and music track as a recipe run on first use.
void RegisterAll(AudioLibrary& library);

}  // namespace SoundSynth
}  // namespace engine
