/*
 * Narrows a contact down to a living fighter's limb and turns it into a hit or a sound. The result
 * of LivingPart can go straight into HurtPart, because null means "no hit" there.
 */
#include "gameplay/hazards/HazardTouch.h"

#include "data/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanPart.h"

namespace gameplay::hazards {
using namespace engine;

fighters::StickmanPart* LivingPart(const GameObject* other) {
    if (!other) return nullptr;
    auto* part = other->GetComponent<fighters::StickmanPart>();
    if (!part || !part->stickman || !part->stickman->isAlive()) return nullptr;
    return part;
}

fighters::StickmanPart* LivingPart(const Collider* other) { return other ? LivingPart(other->gameObject()) : nullptr; }

bool HurtPart(fighters::StickmanPart* part, int damage) {
    if (!part || !part->stickman) return false;
    fighters::Stickman* s = part->stickman.get();
    // A fighter still in its hit delay is passed over whichever limb is touched, and damage of
    // zero or less never reaches TakeDamage.
    if (!s->isAlive() || s->delayHit || damage <= 0) return false;
    int before = s->currentHealth;
    s->TakeDamage(nullptr, damage, part);
    if (s->isAlive()) part->DelayMoreHit();
    // Health is compared because TakeDamage may leave it as it was; callers count and sound only
    // hits that report true. Death counts by itself.
    return s->currentHealth != before || !s->isAlive();
}

void PlayHazardSound(GameObject* on, const std::string& clip, float volume) {
    auto* config = data::GameConfig::instance();
    if (!on || !config || config->Sound() <= 0) return;
    auto shot = AudioSource::FindClip(clip);
    if (!shot) return;
    auto* source = on->GetComponent<AudioSource>();
    // Added at the first sound and found again by later ones.
    if (!source) source = on->AddComponent<AudioSource>();
    source->PlayOneShot(shot, config->Sound() * volume);
}

}  // namespace gameplay::hazards
