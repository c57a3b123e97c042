#pragma once
// Music tracks made by a small step sequencer: drums, bass, arpeggio, lead and pads rendered into
// a stereo loop that wraps seamlessly, so a track set to loop has no seam.
//   "menu"    112 BPM, D minor, 16 bars (~34 s): laid back, half-time groove with pads
//   "fight1"  140 BPM, E minor, 16 bars (~27 s): four on the floor, driving octave bass
//   "fight2"  150 BPM, A minor, 20 bars (32 s): broken beat, galloping bass
//   "endless" 128 BPM, C phrygian, 16 bars (30 s): tense, with a breakdown
// A track takes 50-100 ms to render on one core; the library renders it on first use (or in the
// background, see AudioLibrary::PrepareInBackground). It is held as 16-bit samples, 4 bytes a
// frame; making it needs 8 bytes a frame more for the float mix, which is let go block by block.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::MusicSynth {

const std::vector<std::string>& TrackNames();
// An unknown name gives an empty clip.
AudioClip MakeTrack(std::string_view name);
// The length MakeTrack gives, without rendering (0 for an unknown name).
std::size_t TrackFrames(std::string_view name);

}  // namespace engine::MusicSynth
