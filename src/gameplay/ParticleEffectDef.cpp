/*
 * Turns effect templates from the "effects" resource into scene objects. Named looks a template up
 * in a table cached per assets folder, FromJson converts its layers one at a time, and Build makes
 * one child with a particle system for each layer. Bad data is logged and shrinks the effect
 * instead of stopping the game, so a caller can receive an effect with no layers.
 */
#include "gameplay/ParticleEffectDef.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"

namespace gameplay {
using namespace engine;

GameObject* ParticleEffectDef::Build(Vector3 position, float rotation, Transform* parent) const {
    // The root is created inactive and returned that way. Whoever calls Build has to activate it
    // after any last changes, such as a tint.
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
        ps->landOnFloor = l.landOnFloor;
        ps->restLifetime = l.restLifetime;
        ps->playOnAwake = true;
        ps->sortingOrder = l.sortingOrder;
    }
    return root;
}

namespace {
ParticleLayerDef LayerOf(const nlohmann::json& j) {
    // The struct's own defaults serve as fallbacks, so a layer lists just what differs from them.
    // A key of the wrong type makes value() throw, which FromJson catches.
    ParticleLayerDef l;
    l.startColor = ColorFromJson(j.value("startColor", nlohmann::json()), l.startColor);
    l.startColor2 = ColorFromJson(j.value("startColor2", nlohmann::json()), l.startColor2);
    l.randomBetweenColors = j.value("randomBetweenColors", l.randomBetweenColors);
    l.startLifetime = j.value("startLifetime", l.startLifetime);
    l.lifetimeSpread = j.value("lifetimeSpread", l.lifetimeSpread);
    l.startSpeedMin = j.value("startSpeedMin", l.startSpeedMin);
    l.startSpeedMax = j.value("startSpeedMax", l.startSpeedMax);
    l.spreadAngle = j.value("spreadAngle", l.spreadAngle);
    l.emitRadius = j.value("emitRadius", l.emitRadius);
    l.gravity = Vector2FromJson(j.value("gravity", nlohmann::json()), l.gravity);
    l.damping = j.value("damping", l.damping);
    l.startSize = j.value("startSize", l.startSize);
    l.endSize = j.value("endSize", l.endSize);
    l.angularSpeed = j.value("angularSpeed", l.angularSpeed);
    l.fade = j.value("fade", l.fade);
    l.sprite = j.value("sprite", l.sprite);
    l.burst = j.value("burst", l.burst);
    l.landOnFloor = j.value("landOnFloor", l.landOnFloor);
    l.restLifetime = j.value("restLifetime", l.restLifetime);
    l.localRotation = j.value("localRotation", l.localRotation);
    l.sortingOrder = j.value("sortingOrder", l.sortingOrder);
    return l;
}

// Read once per assets folder; every scene's particle manager asks for it.
const nlohmann::json& EffectTable() {
    // No assets path equals a lone newline, so the first call is sure to load.
    static std::string loadedFrom = "\n";
    static nlohmann::json table;
    if (loadedFrom != Resources::root().string()) {
        // Noted before parsing, so a failed load is reported once and not retried until the root
        // changes.
        loadedFrom = Resources::root().string();
        // With exceptions off, bad text gives a discarded value. The checks below run in this
        // order because value() throws on anything but an object.
        nlohmann::json j = nlohmann::json::parse(Resources::LoadText("effects"), nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.value("effects", nlohmann::json()).is_object()) {
            Log::Error("effect templates: resource \"effects\" is missing or has no \"effects\" object");
            table = nlohmann::json::object();
        } else {
            table = j["effects"];
        }
    }
    return table;
}
}  // namespace

ParticleEffectDef ParticleEffectDef::FromJson(const std::string& name, const nlohmann::json& layers) {
    ParticleEffectDef def{name, {}};
    if (!layers.is_array()) return def;
    for (const auto& l : layers) {
        // The try sits inside the loop so that one bad layer costs only itself: of three layers
        // with a malformed second, the first and third remain, in order.
        try {
            def.layers.push_back(LayerOf(l));
        } catch (const nlohmann::json::exception& e) {
            Log::Error("effect template \"", name, "\": a layer is malformed (", e.what(), ")");
        }
    }
    return def;
}

ParticleEffectDef ParticleEffectDef::Named(const std::string& name) {
    const nlohmann::json& table = EffectTable();
    auto it = table.find(name);
    if (it == table.end()) {
        // An empty table stays quiet here, since a failed load has already logged its own error
        // and each lookup would repeat it.
        if (!table.empty()) Log::Error("effect templates: no effect named \"", name, "\"");
        return ParticleEffectDef{name, {}};
    }
    return FromJson(name, *it);
}

}  // namespace gameplay
