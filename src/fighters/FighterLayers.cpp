/*
 * Names each fighter layer only if its name is still unknown, so a layer defined earlier keeps its
 * number.
 */
#include "fighters/FighterLayers.h"

#include "engine/core/Layers.h"

namespace fighters {

void DefineFighterLayers() {
    using engine::Layers;
    if (Layers::NameToLayer("Stickman") < 0) Layers::Define(kStickmanLayer, "Stickman");
    if (Layers::NameToLayer("Weapon") < 0) Layers::Define(kWeaponLayer, "Weapon");
    if (Layers::NameToLayer("Bullet") < 0) Layers::Define(kBulletLayer, "Bullet");
}

}  // namespace fighters
