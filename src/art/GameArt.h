#pragma once
// The game's procedural art and sound: sprite recipes (interface, icons, heroes, weapons, worlds)
// and clip recipes (fighters, weapons, arena, interface), handed to the engine at start.
#include <vector>

#include "engine/audio/SoundSynth.h"

namespace art {

// Every clip the game plays, with its loudness and whether it loops.
const std::vector<engine::SoundSynth::ClipRecipe>& GameClipRecipes();

// Registers the sprites with the sprite registry and the clips with the sound book. Safe to call
// more than once; only the first call does the work.
void RegisterGameArt();

}  // namespace art
