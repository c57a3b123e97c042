#pragma once
// Short-lived effects (jump dust, hit sparks, heal and buff glows) when the player has effects
// switched on. Each effect is built from its template under the manager and removed after its
// lifetime.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "gameplay/ParticleEffectDef.h"

namespace gameplay {

class GameParticlesManager : public engine::Component {
public:
    static inline engine::Ref<GameParticlesManager> instance;

    ParticleEffectDef jumpPar = ParticleEffectDef::Named("jumpPar");
    ParticleEffectDef hitPar = ParticleEffectDef::Named("hitPar");
    ParticleEffectDef exploPar = ParticleEffectDef::Named("exploPar");
    ParticleEffectDef runPar = ParticleEffectDef::Named("runPar");
    ParticleEffectDef jumpPar2 = ParticleEffectDef::Named("jumpPar2");
    ParticleEffectDef healthpar = ParticleEffectDef::Named("healthpar");
    ParticleEffectDef buffpar = ParticleEffectDef::Named("buffpar");

    engine::GameObject* ShowJumpParticle(engine::Vector3 position);
    // strength scales the burst: 1 for an ordinary hit, more for heavier ones (see HitStrength).
    engine::GameObject* ShowHitParticle(engine::Vector3 position, float rotate, engine::Color color, float strength = 1);
    // The hit-spark strength of a hit of this damage: 10 damage is 1, from 0.5 to 3.
    static float HitStrength(int damage);
    engine::GameObject* ShowJumpParticle(engine::Vector3 position, float rotate);
    engine::GameObject* ShowExplodeParticle(engine::Vector3 position);
    engine::GameObject* ShowRunParticle(engine::Vector3 position);
    engine::GameObject* ShowHealParticle(engine::Vector3 position);
    engine::GameObject* ShowBuffParticle(engine::Vector3 position);

    // Any effect of the effects table by name (what fighters cue through EffectCue).
    engine::GameObject* ShowNamed(const std::string& name, engine::Vector3 position, float rotate);

    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, ParticleEffectDef> named_;
    // Null when effects are switched off.
    engine::GameObject* Spawn(const ParticleEffectDef& def, engine::Vector3 position, float rotate, float lifetime,
                              const engine::Color* tint = nullptr, float strength = 1);
};

}  // namespace gameplay
