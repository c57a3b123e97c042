#include "gameplay/GameParticlesManager.h"

#include "data/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace gameplay {
using namespace engine;

void GameParticlesManager::Awake() {
    if (!instance) instance = this;
}

GameObject* GameParticlesManager::Spawn(const ParticleEffectDef& def, Vector3 position, float rotate, float lifetime,
                                        const Color* tint) {
    auto* config = data::GameConfig::instance();
    if (!config || !config->Particles()) return nullptr;
    GameObject* fx = def.Build(position, rotate, transform());
    if (tint && fx->transform()->childCount() > 0)
        if (auto* ps = fx->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>()) {
            ps->startColor = *tint;
            ps->startColor2 = *tint;
        }
    fx->SetActive(true);
    Destroy(fx, lifetime);
    return fx;
}

GameObject* GameParticlesManager::ShowJumpParticle(Vector3 position) { return Spawn(jumpPar, position, 0, 3); }

GameObject* GameParticlesManager::ShowHitParticle(Vector3 position, float rotate, Color color) {
    return Spawn(hitPar, position, rotate, 3, &color);
}

GameObject* GameParticlesManager::ShowJumpParticle(Vector3 position, float rotate) {
    return Spawn(jumpPar2, position, rotate, 3);
}

GameObject* GameParticlesManager::ShowExplodeParticle(Vector3 position) { return Spawn(exploPar, position, 0, 3); }
GameObject* GameParticlesManager::ShowRunParticle(Vector3 position) { return Spawn(runPar, position, 0, 2); }
GameObject* GameParticlesManager::ShowHealParticle(Vector3 position) { return Spawn(healthpar, position, 0, 0.75f); }
GameObject* GameParticlesManager::ShowBuffParticle(Vector3 position) { return Spawn(buffpar, position, 0, 0.75f); }

}  // namespace gameplay
