#pragma once
// What every hazard asks of a contact: is the other side a limb of a living fighter, and how
// that fighter is hurt. Hurting opens the fighter's own short hit delay, so a ragdoll that
// lands with several limbs at once pays one hit, not one per limb.
#include <string>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace fighters {
class Stickman;
class StickmanPart;
}  // namespace fighters

namespace gameplay::hazards {

// The limb on the collider's object, when it belongs to a living fighter; else null.
fighters::StickmanPart* LivingPart(const engine::Collider* other);
fighters::StickmanPart* LivingPart(const engine::GameObject* other);

// TakeDamage with no attacker and that limb, then the fighter's hit delay. True when it hurt.
bool HurtPart(fighters::StickmanPart* part, int damage);

// A one-shot of a synthesised clip on the object, at the player's sound volume.
void PlayHazardSound(engine::GameObject* on, const std::string& clip, float volume = 1);

}  // namespace gameplay::hazards
