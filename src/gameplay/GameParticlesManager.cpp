/*
 * Turns effect requests into short-lived particle objects under this manager. Direct Show calls
 * use the templates held as fields, while cues from EffectCue arrive by name through the handler
 * that Awake adds. Both end in Spawn, which builds the object, adjusts its particle systems,
 * switches it on and books its removal.
 */
#include "gameplay/GameParticlesManager.h"

#include <algorithm>
#include <cmath>

#include "data/GameConfig.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "fighters/EffectCue.h"

namespace gameplay {
using namespace engine;

void GameParticlesManager::Awake() {
    if (!instance) instance = this;
    fighters::EffectCue::OnShow.Add(
        [this](const std::string& name, Vector3 position, float rotate) { ShowNamed(name, position, rotate); }, this);
}

// The handler added in Awake captures this, so it has to go before the manager does.
void GameParticlesManager::OnDestroy() { fighters::EffectCue::OnShow.RemoveOwner(this); }

GameObject* GameParticlesManager::ShowNamed(const std::string& name, Vector3 position, float rotate) {
    auto it = named_.find(name);
    // The definition is looked up on first use and kept in named_, so later cues of that name
    // reuse it.
    if (it == named_.end()) it = named_.emplace(name, ParticleEffectDef::Named(name)).first;
    return Spawn(it->second, position, rotate, 3);
}

GameObject* GameParticlesManager::Spawn(const ParticleEffectDef& def, Vector3 position, float rotate, float lifetime,
                                        const Color* tint, float strength) {
    auto* config = data::GameConfig::instance();
    if (!config || !config->Particles()) return nullptr;
    GameObject* fx = def.Build(position, rotate, transform());
    // The tint reaches only the first child's particle system; other layers keep their own
    // colours.
    if (tint && fx->transform()->childCount() > 0)
        if (auto* ps = fx->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>()) {
            ps->startColor = *tint;
            ps->startColor2 = *tint;
        }
    // Layers that settle on the floor (blood) need the ground under the effect; their rest fits
    // in the effect's lifetime (effects.json).
    float floorY = position.y - 1000;
    // Without ground within 40 units below, the floor stays 1000 units down, far out of the
    // particles' way.
    RaycastHit hit;
    if (Physics::Raycast(position, Vector3::down(), hit, 40, Layers::GetMask("Ground"))) floorY = hit.point.y;
    for (ParticleSystem* ps : fx->GetComponentsInChildren<ParticleSystem>(true)) {
        if (strength != 1) {
            // The burst grows with strength, but size and speed with its square root: strength
            // 2.25 turns 8 particles into 18 and scales their size by 1.5.
            float grow = std::sqrt(strength);
            ps->burstOnPlay = std::max(1, static_cast<int>(std::lround(static_cast<float>(ps->burstOnPlay) * strength)));
            ps->startSize *= grow;
            ps->endSize *= grow;
            ps->startSpeedMax *= grow;
        }
        if (ps->landOnFloor) ps->floorY = floorY;
    }
    fx->SetActive(true);
    Destroy(fx, lifetime);
    return fx;
}

float GameParticlesManager::HitStrength(int damage) {
    // 3 damage gives 0.3, raised to 0.5; 50 gives 5, cut to 3.
    return std::clamp(static_cast<float>(damage) / 10.0f, 0.5f, 3.0f);
}

GameObject* GameParticlesManager::ShowJumpParticle(Vector3 position) { return Spawn(jumpPar, position, 0, 3); }

GameObject* GameParticlesManager::ShowHitParticle(Vector3 position, float rotate, Color color, float strength) {
    return Spawn(hitPar, position, rotate, 3, &color, strength);
}

GameObject* GameParticlesManager::ShowJumpParticle(Vector3 position, float rotate) {
    return Spawn(jumpPar2, position, rotate, 3);
}

GameObject* GameParticlesManager::ShowExplodeParticle(Vector3 position) { return Spawn(exploPar, position, 0, 3); }
GameObject* GameParticlesManager::ShowRunParticle(Vector3 position) { return Spawn(runPar, position, 0, 2); }
GameObject* GameParticlesManager::ShowHealParticle(Vector3 position) { return Spawn(healthpar, position, 0, 0.75f); }
GameObject* GameParticlesManager::ShowBuffParticle(Vector3 position) { return Spawn(buffpar, position, 0, 0.75f); }

}  // namespace gameplay
