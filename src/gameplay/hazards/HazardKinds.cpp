/*
 * Makes the root object for a read definition, places it and hands it to the builder that matches
 * its type, then switches it on. The builders for the kill zone, the spikes and the bomb are here
 * too. They put collider and behaviour on the root, and most of the art on child objects that
 * don't take part in collisions. A builder expects a root that is still inactive and already in
 * place.
 */
#include "gameplay/hazards/HazardKinds.h"

#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/hazards/Bomb.h"
#include "gameplay/hazards/Gleam.h"
#include "gameplay/hazards/HazardArt.h"
#include "gameplay/hazards/InstantKill.h"
#include "gameplay/hazards/Spike.h"

namespace gameplay::hazards {
using namespace engine;

GameObject* BuildHazard(const HazardDef& def, Transform* parent) {
    // Built inactive so every behaviour wakes with its fields already set.
    GameObject* root = GameObject::CreateInactive(def.kind, parent);
    // Placed before the builder runs, because BuildSpikes reads the root's world position to set
    // its glint's phase.
    root->transform()->localPosition = {def.position.x, def.position.y, 0};
    root->transform()->localRotation = def.rotation;
    std::visit(
        [root](const auto& d) {
            using T = std::decay_t<decltype(d)>;
            // Picks the builder at compile time from the variant's type. The last branch takes
            // whatever is left, so a new type in KindDef needs its own branch above it; BuildBomb
            // accepts a BombDef.
            if constexpr (std::is_same_v<T, KillZoneDef>) BuildKillZone(root, d);
            else if constexpr (std::is_same_v<T, SpikesDef>) BuildSpikes(root, d);
            else if constexpr (std::is_same_v<T, SpikedBallDef>) BuildSpikedBall(root, d);
            else if constexpr (std::is_same_v<T, SpikeRollerDef>) BuildSpikeRoller(root, d);
            else if constexpr (std::is_same_v<T, SwingDef>) BuildSwing(root, d);
            else if constexpr (std::is_same_v<T, FireTotemDef>) BuildFireTotem(root, d);
            else if constexpr (std::is_same_v<T, LaserDef>) BuildLaser(root, d);
            else if constexpr (std::is_same_v<T, WaterDef>) BuildWater(root, d);
            else BuildBomb(root, d);
        },
        def.fields);
    root->SetActive(true);
    return root;
}

void BuildKillZone(GameObject* root, const KillZoneDef& d) {
    auto* box = root->AddComponent<BoxCollider>();
    box->size = {d.width, d.height, 1};
    box->isTrigger = d.trigger;
    root->AddComponent<InstantKill>()->kind = "killzone";
    // Leaves out the art alone: an unseen zone keeps its collider and InstantKill.
    if (!d.visible) return;
    // A dark red haze with a brighter lip, for the rare camera that looks this far down.
    Transform* t = root->transform();
    art::Rect(t, {0, 0}, {d.width, d.height}, art::Hex("#4a0d12c0"), 1);
    // The lip is 0.3 thick and centred 0.15 below the top edge, so it ends flush with it: at
    // height 4 it covers y 1.7 to 2.
    art::Rect(t, {0, d.height * 0.5f - 0.15f}, {d.width, 0.3f}, art::Hex("#c0262dd0"), 1);
}

void BuildSpikes(GameObject* root, const SpikesDef& d) {
    // Solid and walkable, so fighters stand (and bleed) on them instead of sinking in.
    root->tag = "Damage";
    root->layer = Layers::NameToLayer("Ground");
    auto* box = root->AddComponent<BoxCollider>();
    // The solid part is three quarters of the height with its bottom at y = 0. At the default 1.1
    // it reaches 0.825 while the tips are drawn up to 1.1, so whoever stands on it appears sunk
    // into the points.
    box->size = {d.width, d.height * 0.75f, 1};
    box->center = {0, d.height * 0.375f, 0};
    box->friction = 0.8f;
    root->AddComponent<Spike>()->damage = d.damage;
    root->GetComponent<Spike>()->kind = "spikes";

    Transform* t = root->transform();
    auto* plate = art::Rect(t, {0, 0.11f}, {d.width + 0.2f, 0.22f}, art::Hex("#3a3f4a"), art::kMid + 1, 0.05f);
    art::Outline(plate, art::Hex("#1c1e24"), 0.05f);
    GameObject* row = art::Piece(t, "spikes");
    art::SpikeRow(row->transform(), d.width, 0.2f, d.height - 0.2f, art::kMid);
    // A glint runs along the tips now and then.
    GameObject* glint = art::Piece(t, "gleam", {-d.width * 0.5f, d.height - 0.15f});
    auto* star = glint->AddComponent<ShapeRenderer>();
    star->shape = ShapeRenderer::Shape::Polygon;
    // Eight corners that alternate between 0.28 out along an axis and 0.06 in on the diagonal,
    // which gives a thin four-pointed star.
    star->points = {{0, 0.28f}, {0.06f, 0.06f}, {0.28f, 0}, {0.06f, -0.06f}, {0, -0.28f}, {-0.06f, -0.06f},
                    {-0.28f, 0}, {-0.06f, 0.06f}};
    star->color = Color::white();
    star->sortingOrder = art::kMid + 2;
    auto* gleam = glint->AddComponent<Gleam>();
    gleam->from = {-d.width * 0.5f, d.height - 0.15f, 0};
    gleam->to = {d.width * 0.5f, d.height - 0.15f, 0};
    // A longer row gets a longer sweep, though not in proportion: width 3 gives 0.55 and width 6
    // gives 0.85.
    gleam->sweepTime = 0.25f + 0.1f * d.width;
    // Taken from the world x so that rows in different places don't glint in step: x = 4 gives
    // 1.48.
    gleam->phase = root->transform()->position().x * 0.37f;
    gleam->glint = star;
}

void BuildBomb(GameObject* root, const BombDef& d) {
    // Untagged: walking past or into a bomb is safe, only a hard knock sets it off.
    root->layer = Layers::NameToLayer("Default");
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(d.mass);
    body->SetAngularDrag(0.5f);
    auto* circle = root->AddComponent<CircleCollider>();
    circle->radius = d.radius;
    circle->friction = 0.7f;
    auto* bomb = root->AddComponent<Bomb>();
    bomb->kind = "bomb";
    bomb->triggerForce = d.triggerForce;
    bomb->blowForce = d.blowForce;
    bomb->blowRadius = d.blowRadius;
    bomb->damage = d.damage;
    bomb->blastRadius = d.blastRadius;

    Transform* t = root->transform();
    // The art below is sized in multiples of r, so it scales with the collider.
    float r = d.radius;
    auto* shell = art::Circle(t, {0, 0}, r, art::Hex("#23252b"), art::kMid);
    art::Outline(shell, art::Hex("#0d0e11"), 0.06f);
    art::Circle(t, {-r * 0.35f, r * 0.35f}, r * 0.25f, art::Hex("#ffffff40"), art::kMid + 1);
    art::Rect(t, {0, r * 1.0f}, {r * 0.55f, r * 0.35f}, art::Hex("#6b6f78"), art::kMid + 1, 0.04f);
    // The fuse spans 1.125r to 1.575r and the cap ends at 1.175r, so its foot is hidden behind the
    // cap, which draws one order higher. The spark at 1.6r sits on its tip.
    art::Rect(t, {r * 0.12f, r * 1.35f}, {r * 0.1f, r * 0.45f}, art::Hex("#c9a46a"), art::kMid);
    // The fuse's spark blinks: it reads "do not touch" from across the arena.
    GameObject* spark = art::Piece(t, "spark", {r * 0.12f, r * 1.6f});
    auto* light = spark->AddComponent<ShapeRenderer>();
    light->shape = ShapeRenderer::Shape::Circle;
    light->radius = r * 0.22f;
    light->color = art::Hex("#ff3b1f");
    light->sortingOrder = art::kMid + 2;
    auto* blink = spark->AddComponent<Gleam>();
    // Both ends are the spark's own position, so the sweep has no distance to cover and the spark
    // stays on the fuse.
    blink->from = blink->to = {r * 0.12f, r * 1.6f, 0};
    blink->sweepTime = 0.35f;
    blink->pause = 0.45f;
    blink->glint = light;
}

}  // namespace gameplay::hazards
