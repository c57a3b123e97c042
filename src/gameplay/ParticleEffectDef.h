#pragma once
// An effect template: the particle layers of a short-lived effect object. The first layer is
// the effect's first child, whose start colour a tinted effect (hit sparks) sets.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

struct ParticleLayerDef {
    engine::Color startColor = engine::Color::white();
    engine::Color startColor2 = engine::Color::white();
    bool randomBetweenColors = false;
    float startLifetime = 0.5f;
    float lifetimeSpread = 0.3f;
    float startSpeedMin = 2, startSpeedMax = 5;
    float spreadAngle = 360;
    float emitRadius = 0;
    engine::Vector2 gravity{0, -9.81f};
    float damping = 0;
    float startSize = 0.3f, endSize = 0.05f;
    float angularSpeed = 0;
    bool fade = true;
    std::string sprite = "particle";
    int burst = 10;
    bool landOnFloor = false;  // settles on the ground below the effect and fades there
    float restLifetime = 2;
    float localRotation = 0;  // degrees: turns the emission cone inside the effect
    int sortingOrder = 30;
};

struct ParticleEffectDef {
    std::string name;
    std::vector<ParticleLayerDef> layers;

    // Makes the effect object at a position and rotation (degrees about z) under a parent.
    engine::GameObject* Build(engine::Vector3 position, float rotation, engine::Transform* parent) const;

    // An effect of the "effects" table by its name ("jumpPar", "hitPar", ...); an unknown name
    // logs an error and gives an effect without layers.
    static ParticleEffectDef Named(const std::string& name);
    static ParticleEffectDef FromJson(const std::string& name, const nlohmann::json& layers);
};

}  // namespace gameplay
