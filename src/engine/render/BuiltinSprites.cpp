/*
 * Fills the given registry with the built-in sprites by running each group of recipes in turn.
 */
#include "engine/render/SpriteRecipes.h"

namespace engine {

void RegisterBuiltinSprites(SpriteRegistry& r) {
    SpriteRecipes::RegisterInterfaceSprites(r);
    SpriteRecipes::RegisterIconSprites(r);
    SpriteRecipes::RegisterHeroSprites(r);
    SpriteRecipes::RegisterWeaponSprites(r);
    SpriteRecipes::RegisterWorldSprites(r);
}

}  // namespace engine
