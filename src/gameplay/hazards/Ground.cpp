/*
 * Answers a limb's touch with dust first and then, if the sound settings allow, a footstep.
 */
#include "gameplay/hazards/Ground.h"

#include "data/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanPart.h"
#include "gameplay/GameParticlesManager.h"

namespace gameplay::hazards {
using namespace engine;

void Ground::OnCollisionEnter(const Collision& collision) {
    auto* part = collision.gameObject ? collision.gameObject->GetComponent<fighters::StickmanPart>() : nullptr;
    if (!part || !part->stickman) return;
    // A negative lastDust_ means no puff yet, so the first touch passes. The gap is shared by all
    // fighters on this piece and holds back the step sound as well.
    if (lastDust_ >= 0 && Time::time() - lastDust_ < dustGap) return;
    lastDust_ = Time::time();
    Vector3 at = collision.contactCount > 0 ? collision.GetContact(0).point : part->transform()->position();
    ++dust_;
    if (auto* particles = GameParticlesManager::instance.get()) particles->ShowRunParticle(at);
    fighters::Stickman* s = part->stickman.get();
    auto* config = data::GameConfig::instance();
    // A source that is still playing is left alone, so steps don't pile up.
    if (!s->StepSource || !config || config->Sound() <= 0 || s->StepSource->isPlaying()) return;
    if (auto clip = AudioSource::FindClip("step")) s->StepSource->PlayOneShot(clip, config->Sound() * 0.5f);
}

}  // namespace gameplay::hazards
