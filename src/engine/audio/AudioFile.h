#pragma once
// Clips to and from files. WAV loads with or without a device; OGG and the other compressed
// formats are decoded by SDL_mixer, which needs the output open, so a silent run gets null.
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// 16-bit PCM at the clip's rate and channel count. False (and a warning) when it can't write.
bool WriteWav(const std::string& path, const AudioClip& clip);

// The file converted to float at 44100 Hz, mono or stereo (more channels fold to stereo).
// Empty (and a warning) when it can't be read.
std::optional<AudioClip> LoadAudioFile(const std::string& path, const std::string& name);

}  // namespace engine
