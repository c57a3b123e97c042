#pragma once
// What a layout's "hazards" entry says, per kind: the tuning a designer may set, with the
// defaults an entry gets when it leaves a field out. Units are game units, seconds, degrees.
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace gameplay::hazards {

class HazardFields;

struct KillZoneDef {
    float width = 0, height = 4;
    bool trigger = false;
    bool visible = true;
};
struct SpikesDef {
    float width = 0, height = 1.1f;
    int damage = 10;
};
struct SpikedBallDef {
    float radius = 0.7f;
    int damage = 15;
    float chain = 4;        // 0: a loose ball
    float swingAngle = 60;  // the chain's start angle and the swing it keeps
    float mass = 4;
};
struct SpikeRollerDef {
    float radius = 1;
    int damage = 15;
    float range = 0, speed = 3, timeStart = 2;
};
struct SwingDef {
    float length = 0;
    engine::Vector2 size{3, 0.9f};
    float startAngle = 70;
    int damage = 20;
    float mass = 6;
};
struct FireTotemDef {
    float height = 2.2f;
    engine::Vector2 reach{2.4f, 3.5f};  // the flame's zone above the totem
    int damage = 8;
    float checkRate = 0.5f, tweenTime = 0.35f;
};
struct LaserDef {
    float length = 20;
    float runTime = 10, delayTime = 5, warmTime = 1;
    bool delaybeam = true;
    int damage = 20;
    bool lethal = false;
    float width = 0.22f;
};
struct WaterDef {
    float width = 0, depth = 0;
    float rise = 0, period = 12, scrollSpeed = 0.5f;
    int damage = 5;
    float tickRate = 1;
};
struct BombDef {
    float radius = 0.6f;
    float triggerForce = 20, blowForce = 5000, blowRadius = 15;
    float blastRadius = 2.5f;  // where the blast hurts (it throws as far as blowRadius)
    int damage = 8;
    float mass = 1;
};

using KindDef = std::variant<KillZoneDef, SpikesDef, SpikedBallDef, SpikeRollerDef, SwingDef, FireTotemDef, LaserDef,
                             WaterDef, BombDef>;

struct HazardDef {
    std::string kind;
    engine::Vector2 position;
    float rotation = 0;
    KindDef fields;
};

// The kinds a layout may name, in a fixed order (for messages and listings).
const char* const* HazardKinds(int& count);
bool IsHazardKind(const std::string& kind);
// Reads the kind's fields (the common ones are read by the caller); problems go to `fields`.
KindDef ReadKind(const std::string& kind, HazardFields& fields);

}  // namespace gameplay::hazards
