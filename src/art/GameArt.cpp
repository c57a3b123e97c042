/*
 * Hands the game's sprite and clip recipes to the engine's registries in one pass.
 */
#include "art/GameArt.h"

#include <mutex>

#include "art/SpriteRecipes.h"

namespace art {

void RegisterGameArt() {
    static std::once_flag once;
    // Callers on other threads wait until the first finishes; if a recipe throws, the flag stays
    // unset and the next call runs everything again.
    std::call_once(once, [] {
        engine::SpriteRegistry& r = engine::SpriteRegistry::instance();
        SpriteRecipes::RegisterInterfaceSprites(r);
        SpriteRecipes::RegisterIconSprites(r);
        SpriteRecipes::RegisterHeroSprites(r);
        SpriteRecipes::RegisterWeaponSprites(r);
        SpriteRecipes::RegisterWorldSprites(r);
        for (const engine::SoundSynth::ClipRecipe& recipe : GameClipRecipes()) engine::SoundSynth::Define(recipe);
    });
}

}  // namespace art
