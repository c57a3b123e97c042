#include "gameplay/ParticleEffectDef.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace gameplay {
using namespace engine;

GameObject* ParticleEffectDef::Build(Vector3 position, float rotation, Transform* parent) const {
    GameObject* root = GameObject::CreateInactive(name, parent);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    for (const ParticleLayerDef& l : layers) {
        GameObject* child = GameObject::Create(name + " layer", root->transform());
        child->transform()->localRotation = l.localRotation;
        auto* ps = child->AddComponent<ParticleSystem>();
        ps->startColor = l.startColor;
        ps->startColor2 = l.startColor2;
        ps->randomBetweenColors = l.randomBetweenColors;
        ps->startLifetime = l.startLifetime;
        ps->lifetimeSpread = l.lifetimeSpread;
        ps->startSpeedMin = l.startSpeedMin;
        ps->startSpeedMax = l.startSpeedMax;
        ps->spreadAngle = l.spreadAngle;
        ps->emitRadius = l.emitRadius;
        ps->gravity = l.gravity;
        ps->damping = l.damping;
        ps->startSize = l.startSize;
        ps->endSize = l.endSize;
        ps->angularSpeed = l.angularSpeed;
        ps->fade = l.fade;
        ps->sprite = l.sprite;
        ps->burstOnPlay = l.burst;
        ps->playOnAwake = true;
        ps->sortingOrder = l.sortingOrder;
    }
    return root;
}

ParticleEffectDef ParticleEffectDef::JumpDust() {
    ParticleLayerDef puff;
    puff.startColor = Color(0.85f, 0.82f, 0.75f, 0.8f);
    puff.startColor2 = Color(0.65f, 0.6f, 0.55f, 0.6f);
    puff.randomBetweenColors = true;
    puff.startLifetime = 0.45f;
    puff.startSpeedMin = 3;
    puff.startSpeedMax = 7;
    puff.spreadAngle = 150;
    puff.gravity = {0, 2};
    puff.damping = 4;
    puff.startSize = 0.9f;
    puff.endSize = 0.2f;
    puff.burst = 14;
    return {"jumpPar", {puff}};
}

ParticleEffectDef ParticleEffectDef::HitSparks() {
    // The cone points along the effect's +x, so the effect's rotation is the blow's direction.
    ParticleLayerDef sparks;
    sparks.startColor = Color::red();
    sparks.startLifetime = 0.5f;
    sparks.startSpeedMin = 8;
    sparks.startSpeedMax = 20;
    sparks.spreadAngle = 70;
    sparks.gravity = {0, -25};
    sparks.damping = 3;
    sparks.startSize = 0.45f;
    sparks.endSize = 0.05f;
    sparks.burst = 16;
    sparks.localRotation = -90;
    ParticleLayerDef flash;
    flash.startColor = Color(1, 1, 0.85f, 0.9f);
    flash.startLifetime = 0.12f;
    flash.lifetimeSpread = 0;
    flash.startSpeedMin = 0;
    flash.startSpeedMax = 0.5f;
    flash.gravity = {0, 0};
    flash.startSize = 2.2f;
    flash.endSize = 0.6f;
    flash.burst = 1;
    flash.sortingOrder = 31;
    return {"hitPar", {sparks, flash}};
}

ParticleEffectDef ParticleEffectDef::Explosion() {
    ParticleLayerDef fire;
    fire.startColor = Color(1, 0.85f, 0.2f, 1);
    fire.startColor2 = Color(1, 0.3f, 0.05f, 1);
    fire.randomBetweenColors = true;
    fire.startLifetime = 0.6f;
    fire.startSpeedMin = 4;
    fire.startSpeedMax = 14;
    fire.gravity = {0, 3};
    fire.damping = 3;
    fire.startSize = 1.6f;
    fire.endSize = 0.3f;
    fire.burst = 40;
    return {"exploPar", {fire}};
}

ParticleEffectDef ParticleEffectDef::RunDust() {
    ParticleLayerDef dust;
    dust.startColor = Color(0.8f, 0.77f, 0.7f, 0.6f);
    dust.startLifetime = 0.4f;
    dust.startSpeedMin = 1;
    dust.startSpeedMax = 3;
    dust.spreadAngle = 90;
    dust.gravity = {0, 1.5f};
    dust.damping = 3;
    dust.startSize = 0.6f;
    dust.endSize = 0.15f;
    dust.burst = 5;
    return {"runPar", {dust}};
}

ParticleEffectDef ParticleEffectDef::StrikeTrail() {
    ParticleLayerDef air;
    air.startColor = Color(1, 1, 1, 0.7f);
    air.startLifetime = 0.25f;
    air.startSpeedMin = 6;
    air.startSpeedMax = 12;
    air.spreadAngle = 25;
    air.gravity = {0, 0};
    air.damping = 6;
    air.startSize = 0.5f;
    air.endSize = 0.05f;
    air.burst = 7;
    air.localRotation = -90;
    return {"jumpPar2", {air}};
}

ParticleEffectDef ParticleEffectDef::HealGlow() {
    ParticleLayerDef glow;
    glow.startColor = Color(0.35f, 1, 0.45f, 0.9f);
    glow.startColor2 = Color(0.8f, 1, 0.6f, 0.9f);
    glow.randomBetweenColors = true;
    glow.startLifetime = 0.7f;
    glow.startSpeedMin = 2;
    glow.startSpeedMax = 5;
    glow.spreadAngle = 60;
    glow.emitRadius = 1.5f;
    glow.gravity = {0, 4};
    glow.startSize = 0.7f;
    glow.endSize = 0.1f;
    glow.burst = 24;
    return {"healthpar", {glow}};
}

ParticleEffectDef ParticleEffectDef::BuffGlow() {
    ParticleLayerDef glow;
    glow.startColor = Color(1, 0.75f, 0.1f, 0.95f);
    glow.startColor2 = Color(1, 0.35f, 0.05f, 0.9f);
    glow.randomBetweenColors = true;
    glow.startLifetime = 0.7f;
    glow.startSpeedMin = 3;
    glow.startSpeedMax = 7;
    glow.emitRadius = 1;
    glow.gravity = {0, 5};
    glow.damping = 2;
    glow.startSize = 0.8f;
    glow.endSize = 0.1f;
    glow.burst = 28;
    return {"buffpar", {glow}};
}

}  // namespace gameplay
