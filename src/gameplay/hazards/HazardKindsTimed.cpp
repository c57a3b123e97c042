/*
 * Assembles three hazards from a bare root object and a definition: a fire totem, a laser and a
 * body of water. Each builder puts the behaviour on the root, copies the definition's numbers into
 * it, then makes child objects for art, colliders and effects, and hands the behaviour pointers to
 * the ones it will drive. Nothing here runs over time; later changes go through those pointers.
 * The laser's damage sits on its hit box child, while totem and water carry theirs on the root.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/hazards/FireTotem.h"
#include "gameplay/hazards/HazardArt.h"
#include "gameplay/hazards/HazardKinds.h"
#include "gameplay/hazards/InstantKill.h"
#include "gameplay/hazards/Laser.h"
#include "gameplay/hazards/SpikeBall.h"
#include "gameplay/hazards/WaterUpDown.h"

namespace gameplay::hazards {
using namespace engine;

namespace {

// Both points are made here because Laser::FixedUpdate moves point 1 down to the measured length;
// the one unit set now is only a start value.
LineRenderer* Line(Transform* parent, const char* name, float width, Color c, int order) {
    auto* line = art::Piece(parent, name)->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {0, -1, 0}};
    line->width = width;
    line->color = c;
    line->sortingOrder = order;
    return line;
}

// A flame tongue from the bowl up to `height`, as a pointed polygon.
void Tongue(Transform* parent, float x, float width, float height, Color c, int order) {
    // The points run from the base up the right side to the tip and down the left. The shoulders
    // differ in height, so the tongue looks lopsided: width 2 and height 3 about x = 0 put the tip
    // at (0.16, 3) and the shoulders at (0.7, 1.35) and (-0.6, 1.65).
    art::Polygon(parent,
                 {{x - width * 0.5f, 0}, {x + width * 0.5f, 0}, {x + width * 0.35f, height * 0.45f},
                  {x + width * 0.08f, height}, {x - width * 0.3f, height * 0.55f}},
                 c, order);
}

}  // namespace

// The root's origin is the foot of the pillar: stone fills y from 0 to `height`, flame the
// `reach.y` above it. Three colliders share the work: a trigger on the root, a solid box on the
// pillar and a second trigger that can be switched on its own.
void BuildFireTotem(GameObject* root, const FireTotemDef& d) {
    root->layer = Layers::NameToLayer("Ignore Raycast");
    auto* zone = root->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    zone->size = {d.reach.x, d.reach.y, 1};
    // Raised by half the reach so that the zone's lower edge meets the pillar's top: height 2 and
    // reach 3 give a centre of 3.5, spanning 2 to 5.
    zone->center = {0, d.height + d.reach.y * 0.5f, 0};
    auto* totem = root->AddComponent<FireTotem>();
    totem->kind = "firetotem";
    totem->damage = d.damage;
    totem->checkRate = d.checkRate;
    totem->glowDim = art::Hex("#5a1a08");
    totem->glowLit = art::Hex("#ffd23f");

    // The stone pillar is solid; fighters can stand on it (inside the flame).
    GameObject* pillar = art::Piece(root->transform(), "pillar", {0, d.height * 0.5f});
    // This is also the layer BuildLaser puts in `lmask`, so a pillar in the way cuts a laser beam
    // short.
    pillar->layer = Layers::NameToLayer("Ground");
    pillar->tag = "Ground";
    pillar->AddComponent<BoxCollider>()->size = {1.2f, d.height, 1};
    Transform* p = pillar->transform();
    auto* stone = art::Rect(p, {0, 0}, {1.2f, d.height}, art::Hex("#6d5a4a"), art::kMid, 0.08f);
    art::Outline(stone, art::Hex("#2a2019"), 0.06f);
    art::Rect(p, {0, d.height * 0.5f - 0.15f}, {1.6f, 0.3f}, art::Hex("#4f4036"), art::kMid + 1, 0.06f);
    art::Rect(p, {0, -d.height * 0.5f + 0.12f}, {1.5f, 0.24f}, art::Hex("#4f4036"), art::kMid + 1, 0.06f);
    // Measured from the pillar's middle, since the art hangs on the pillar and not on the root: a
    // height of 3 gives 0.9, which is 2.4 above the ground.
    float eyeY = d.height * 0.5f - 0.6f;
    for (float side : {-0.25f, 0.25f}) {
        art::Rect(p, {side, eyeY}, {0.3f, 0.2f}, art::Hex("#21170f"), art::kMid + 1, 0.04f);
        // The piece takes `glowDim` at once, so the totem's colours have to be set before this
        // loop. Eyes and mouth go into the same list.
        totem->glow.emplace_back(art::Rect(p, {side, eyeY}, {0.2f, 0.12f}, totem->glowDim, art::kMid + 2, 0.03f));
    }
    art::Rect(p, {0, eyeY - 0.45f}, {0.5f, 0.14f}, art::Hex("#21170f"), art::kMid + 1);
    totem->glow.emplace_back(art::Rect(p, {0, eyeY - 0.45f}, {0.36f, 0.06f}, totem->glowDim, art::kMid + 2));

    // The flame grows out of the bowl (scale y from almost nothing to full) and sinks back.
    GameObject* flame = art::Piece(root->transform(), "flame", {0, d.height});
    Transform* f = flame->transform();
    // Each tongue is narrower and shorter than the last and drawn in front of it. Their base is at
    // y = 0 of the flame object, the pillar's top, so scaling that object in y keeps them rooted
    // in the bowl.
    Tongue(f, 0, d.reach.x * 0.9f, d.reach.y, art::Hex("#ff4d00d0"), art::kFront);
    Tongue(f, -d.reach.x * 0.18f, d.reach.x * 0.5f, d.reach.y * 0.75f, art::Hex("#ff9a1fe0"), art::kFront + 1);
    Tongue(f, d.reach.x * 0.12f, d.reach.x * 0.35f, d.reach.y * 0.5f, art::Hex("#ffe36ef0"), art::kFront + 2);
    // Bots keep away from a burning flame only; a cold totem is safe to pass.
    GameObject* danger = art::Piece(root->transform(), "danger", {0, d.height + d.reach.y * 0.5f});
    danger->tag = "Damage";
    // Covers the same box as the root's zone but on its own object, so that it can carry the tag
    // and be turned off while the zone stays active.
    auto* dangerZone = danger->AddComponent<BoxCollider>();
    dangerZone->isTrigger = true;
    dangerZone->size = {d.reach.x, d.reach.y, 1};
    dangerZone->SetEnabled(false);
    totem->danger = dangerZone;
    auto* tween = flame->AddComponent<TweenScale>();
    tween->from = {1, 0.04f, 1};
    tween->to = {1, 1, 1};
    tween->duration = d.tweenTime;
    tween->method = Ease::EaseOut;
    // Puts the flame at `from` now. The tween is disabled on the next line, so without this the
    // tongues would stand at full height until it first ran.
    tween->Sample(0);
    tween->SetEnabled(false);
    totem->tweener = tween;
    auto* embers = flame->AddComponent<ParticleSystem>();
    embers->startColor = art::Hex("#ffcf3f");
    embers->startColor2 = art::Hex("#ff5a1a");
    embers->randomBetweenColors = true;
    embers->startLifetime = 0.7f;
    embers->startSpeedMin = 1.5f;
    embers->startSpeedMax = 4;
    embers->spreadAngle = 40;
    embers->emitRadius = d.reach.x * 0.3f;
    embers->gravity = {0, 2};
    embers->startSize = 0.22f;
    embers->endSize = 0.02f;
    embers->sortingOrder = art::kFront + 3;
    // The system plays from the start but emits nothing until the rate is raised through the
    // pointer kept in `embers`.
    embers->SetRateOverTime(0);
    embers->playOnAwake = true;
    totem->embers = embers;
}

// Beam, aim line and hit box all hang on the start point, the same place the ray is cast from, so
// a measured distance can be written straight into their local y.
void BuildLaser(GameObject* root, const LaserDef& d) {
    auto* laser = root->AddComponent<Laser>();
    laser->kind = "laser";
    laser->maxLaserDistance = d.length;
    laser->runTime = d.runTime;
    laser->delayTime = d.delayTime;
    laser->warmTime = d.warmTime;
    laser->delaybeam = d.delaybeam;
    laser->beamWidth = d.width;
    laser->lmask = Layers::GetMask("Ground");
    laser->lensCold = art::Hex("#5b1016");
    laser->lensHot = art::Hex("#ff4a4a");

    Transform* t = root->transform();
    auto* housing = art::Rect(t, {0, 0.1f}, {1.3f, 0.8f}, art::Hex("#3c414c"), art::kMid, 0.12f);
    art::Outline(housing, art::Hex("#16181d"), 0.06f);
    art::Rect(t, {0, 0.32f}, {1.0f, 0.12f}, art::Hex("#f2c230"), art::kMid + 1);
    art::Rect(t, {0, -0.3f}, {0.6f, 0.25f}, art::Hex("#24272e"), art::kMid + 1, 0.05f);
    // Starts in `lensCold`, so the two lens colours must be assigned before the art is made.
    laser->lens = art::Circle(t, {0, -0.38f}, 0.16f, laser->lensCold, art::kMid + 2);

    GameObject* start = art::Piece(t, "startRaycastPoint", {0, -0.5f});
    laser->startRaycastPoint = start->transform();
    // A sibling of the beam object, not a child: HideLaser makes that object inactive, and the aim
    // line has to show in just that phase.
    laser->warnLine = Line(start->transform(), "warning", 0.06f, art::Hex("#ff8a6a"), art::kFront);
    laser->warnLine->SetEnabled(false);

    GameObject* beam = art::Piece(start->transform(), "objectLaser");
    laser->objectLaser = beam;
    // The halo is 3.2 times the beam's width, about 0.7 for a width of 0.22, and lies one order
    // behind the core. Laser pulses the core's width only.
    laser->glowBeam = Line(beam->transform(), "glow", d.width * 3.2f, art::Hex("#ff1e1e55"), art::kFront);
    laser->laserbeam = beam->AddComponent<LineRenderer>();
    laser->laserbeam->width = d.width;
    laser->laserbeam->color = art::Hex("#fff0f0");
    laser->laserbeam->sortingOrder = art::kFront + 1;
    GameObject* end = art::Piece(beam->transform(), "endLaser");
    laser->endLaser = end->transform();
    art::Circle(end->transform(), {0, 0}, d.width * 2.2f, art::Hex("#ff3b3b90"), art::kFront + 2);
    art::Circle(end->transform(), {0, 0}, d.width * 1.1f, art::Hex("#fff4f0"), art::kFront + 3);
    auto* sparks = end->AddComponent<ParticleSystem>();
    sparks->startColor = art::Hex("#ffd0c0");
    sparks->startColor2 = art::Hex("#ff3030");
    sparks->randomBetweenColors = true;
    sparks->SetRateOverTime(25);
    sparks->startLifetime = 0.3f;
    sparks->startSpeedMin = 2;
    sparks->startSpeedMax = 5;
    sparks->spreadAngle = 160;
    sparks->gravity = {0, -10};
    sparks->startSize = 0.14f;
    sparks->endSize = 0.02f;
    sparks->sortingOrder = art::kFront + 3;
    sparks->playOnAwake = true;

    GameObject* box = art::Piece(start->transform(), "hitBox");
    box->tag = "Damage";
    box->layer = Layers::NameToLayer("Ignore Raycast");
    auto* hit = box->AddComponent<BoxCollider>();
    hit->isTrigger = true;
    // One unit tall with its top at the start point, so that a y scale equal to the beam's length
    // stretches it downwards only: a length of 6 covers 0 to -6. It is twice as wide as the
    // visible core.
    hit->size = {d.width * 2, 1, 1};
    hit->center = {0, -0.5f, 0};
    laser->hitBox = hit;
    // A lethal box kills on entering and on staying, and `d.damage` plays no part. The other kind
    // acts on entry alone, so a limb that stays in the beam is not hurt by it again.
    if (d.lethal) box->AddComponent<InstantKill>();
    else box->AddComponent<SpikeBall>()->damage = d.damage;
}

// The root's origin is the surface, and everything else hangs below or on it, so moving the root
// moves the water level, volume and art together.
void BuildWater(GameObject* root, const WaterDef& d) {
    root->layer = Layers::NameToLayer("Water");
    auto* volume = root->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    volume->size = {d.width, d.depth, 1};
    volume->center = {0, -d.depth * 0.5f, 0};
    auto* water = root->AddComponent<WaterUpDown>();
    water->kind = "water";
    water->scrollSpeed = d.scrollSpeed;
    water->rise = d.rise;
    water->period = d.period;
    water->damage = d.damage;
    water->tickRate = d.tickRate;

    GameObject* body = art::Piece(root->transform(), "water", {0, -d.depth * 0.5f});
    auto* sprite = body->AddComponent<SpriteRenderer>();
    sprite->sprite = "water";
    sprite->size = {d.width, d.depth};
    // One repeat for every 6 units of width and 3 of depth, with at least one downwards so shallow
    // water is not cut: 24 by 2 gives 4 by 1.
    sprite->textureScale = {d.width / 6.0f, std::max(1.0f, d.depth / 3.0f)};
    sprite->color = art::Hex("#ffffffc8");
    sprite->sortingOrder = art::kFront + 2;
    water->rend = sprite;
    // Two bands mark the surface. The bright one runs from 0.03 above it to 0.19 below, the second
    // from 0.2 to 0.4 below.
    art::Rect(root->transform(), {0, -0.08f}, {d.width, 0.22f}, art::Hex("#c8f4ffd0"), art::kFront + 3);
    art::Rect(root->transform(), {0, -0.3f}, {d.width, 0.2f}, art::Hex("#5fc8f070"), art::kFront + 3);
}

}  // namespace gameplay::hazards
