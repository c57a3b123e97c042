#pragma once
// The fighter template as a definition: limbs (pose, shape, mass, joint), the animators and aim
// controllers with their forces, the probes, the height keeper, the movement strengths, the
// sounds and the look (outline, belt, bars, markers, costumes and hero outfits). Loaded from
// the resource "fighter"; StickmanBuilder makes live fighters from it.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "fighters/StickmanSprite.h"

namespace fighters {

// How an unarmed (or weapon) strike plays out, in seconds of fixed steps and force factors.
struct StrikeTiming {
    float unarmedSeconds = 0.25f;     // a strike without a weapon (a weapon's own delay otherwise)
    float driveSeconds = 0.225f;      // the limb is driven toward the target this long
    float sparkSeconds = 0.2f;        // when the swing's dust shows
    int hipPushes = 10;               // fixed steps the hip is pushed along the strike
    float weaponForceFactor = 1.25f;  // the limb is driven harder with a weapon in hand
    float airFactor = 1.5f;           // a strike in the air reaches further
    float kneeFactor = 1.2f;          // a kick reaches further than a punch
    float followThrough = 0.12f;      // the share of the body's speed kept when the strike ends
    float repeatSeconds[2] = {0.35f, 0.7f};  // the hero who strikes three times: the repeats
};

// The attack key with a gun in hand (KeyAim). A shot waits for the gun to point within
// `toleranceDegrees` of its aim; after `maxWaitSeconds` within `nearDegrees` will do, after
// `giveUpSeconds` anything. The arm aims past the gun's error by `overAim` of it, at most
// `maxOverAimDegrees`.
struct KeyAimTiming {
    float toleranceDegrees = 6;
    float maxWaitSeconds = 0.4f;
    float nearDegrees = 25;
    float giveUpSeconds = 1.2f;
    float overAim = 2;
    float maxOverAimDegrees = 30;
};

struct JointDef {
    bool present = false;
    float min = 0, max = 0;  // degrees, this limb against its parent
    float spring = 0, damper = 0, target = 0;
};

struct LimbDef {
    std::string name;
    std::string parent;  // empty for the root limb (the hip)
    // Root and tip in the standing pose, facing right, feet at the origin. Limbs are upright
    // (from.x == to.x), which keeps colliders and joint angles simple.
    engine::Vector2 from, to;
    bool circle = false;  // the head; else a capsule
    float radius = 0.25f;
    float mass = 1;
    float friction = 0.3f;
    bool canHit = false;
    bool canGetHit = true;
    int order = 12;  // fill order; the outline draws just below
    JointDef joint;
    float length() const { return (to - from).magnitude(); }
};

struct DriveDef {
    std::string limb;
    float force = 0;
    float dampen = 0;
};

// A decoration drawn in the frame of a limb.
struct PieceDef {
    std::string anchor;  // limb name
    int order = 19;
    std::vector<SpriteShape> shapes;
};

struct OutfitDef {
    std::vector<PieceDef> pieces;
};

struct BarsDef {
    engine::Vector2 at{0, 4.3f};
    float width = 2.4f, height = 0.24f, skillGap = 0.34f;
    engine::Color back, skillColor;
    int order = 22;
};

struct MarkersDef {
    engine::Vector2 at{0, 5.2f};
    float size = 1.1f;
    std::string sleep = "zzz", idle = "...", alert = "!";
    engine::Color sleepColor, idleColor, alertColor;
    int order = 23;
};

struct FighterTemplate {
    std::string name = "Stickman";
    std::string limbTag = "Stickman";
    std::string limbLayer = "Stickman";
    std::vector<std::string> groundLayers{"Ground"};
    int maxHealth = 100;
    int unarmedAttackDamage = 10;
    engine::Color bodyColor = engine::Color::white();
    engine::Color hitColor = engine::Color::red();
    engine::Color startColor = engine::Color::red();
    float deathBurst = 0;  // outward impulse on every limb at death
    engine::Color outlineColor = engine::Color::black();
    float outlineWidth = 0.09f;

    std::vector<LimbDef> limbs;
    std::map<std::string, std::string> wiring;  // field name -> limb name
    std::vector<std::string> groundedParts;     // limbs whose tip is a ground probe
    std::map<std::string, DriveDef> animators;  // hip, neck, rightleg, rightknee, leftleg, leftknee
    std::map<std::string, DriveDef> aims;       // rightElbowAim, leftElbowAim, rightKneeAim, leftKneeAim
    std::string aimer = "rightElbowAim";
    std::map<std::string, float> guard;  // limb -> its joint's spring target facing right

    float moveForce = 2000, jumpForce = 10, attackForce = 1000, pushBackForce = 0;
    float legTurnDegreesPerSecond = 360;
    StrikeTiming strike;
    KeyAimTiming keyAim;
    float desiredHeight = 1, pullUpForce = 10, leadTime = 0.3f;
    std::map<std::string, std::string> clips;  // field name -> clip name

    PieceDef belt, healthTint;
    engine::Vector2 shieldAt;
    PieceDef shield, buff, claw, shower;
    engine::Vector2 buffLabelAt{0, 5.3f};
    std::string buffLabel = "x2";
    float buffLabelSize = 0.9f;
    engine::Color buffLabelColor = engine::Color::yellow();
    BarsDef bars;
    MarkersDef markers;
    engine::Vector2 showerAt, showerFrom;
    float showerTween = 0.6f, showerHideAfter = 3;

    std::vector<OutfitDef> costumes;  // slots 0 to 14
    std::vector<OutfitDef> heroes;    // hero looks 0 to 7

    const LimbDef* FindLimb(const std::string& limbName) const;
    // The limb a wiring field names, or empty.
    std::string Wired(const std::string& field) const;

    // Expects a template that passed app::TemplateCheck::CheckFighter; a value of a wrong type
    // throws nlohmann::json::exception.
    static FighterTemplate FromJson(const nlohmann::json& j);
    // The template from the resource "fighter"; parsed once and kept.
    static const FighterTemplate& Default();
};

}  // namespace fighters
