/*
 * Builds the spiked ball, the spike roller and the swinging log. The ball on a chain and the log
 * share one pendulum: Pivot makes a fixed body, Arm hinges a turning body to it, and the load
 * hangs down the arm's negative y, so turning the arm swings the load. The pivot has to come
 * first, since the hinge and KeepSwinging both point to it. The roller has no joint; its drum is a
 * kinematic body whose range and speed go to SpikeRoll.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/hazards/CauGai.h"
#include "gameplay/hazards/Gleam.h"
#include "gameplay/hazards/HazardArt.h"
#include "gameplay/hazards/HazardKinds.h"
#include "gameplay/hazards/KeepSwinging.h"
#include "gameplay/hazards/SpikeBall.h"
#include "gameplay/hazards/SpikeRoll.h"
#include "gameplay/hazards/SpikeRoller.h"

namespace gameplay::hazards {
using namespace engine;

namespace {

// A bolt in the ceiling that a chain hangs from, with a kinematic body for the hinge: the
// pendulum then travels with its layout when the arena slides in.
Rigidbody* Pivot(GameObject* root) {
    GameObject* pivot = art::Piece(root->transform(), "pivot");
    auto* body = pivot->AddComponent<Rigidbody>();
    // Kinematic and without gravity, so neither its own weight nor the pull of the load moves the
    // anchor.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* plate = art::Rect(pivot->transform(), {0, 0.25f}, {1.1f, 0.5f}, art::Hex("#4b505c"), art::kMid, 0.08f);
    art::Outline(plate, art::Hex("#1c1e24"), 0.05f);
    art::Circle(pivot->transform(), {0, 0}, 0.22f, art::Hex("#9aa1ad"), art::kMid + 1);
    return body;
}

// The swinging arm: turned to its start angle, hinged to the pivot at its own origin.
GameObject* Arm(GameObject* root, Rigidbody* pivot, float startAngle, float mass, bool kinematic, float amplitude) {
    GameObject* arm = art::Piece(root->transform(), "arm");
    arm->layer = Layers::NameToLayer("Default");
    // The arm's origin lies on the pivot, so the start angle alone places the load: with a chain
    // of 4 at 60 degrees, the ball begins about 3.46 to the side and 2 below the pivot.
    arm->transform()->localRotation = startAngle;
    auto* body = arm->AddComponent<Rigidbody>();
    body->SetMass(mass);
    // No drag, so the body's own damping doesn't eat away the swing.
    body->SetAngularDrag(0);
    body->SetMaxAngularVelocity(20);
    // A kinematic arm stays at its start angle, which is how the log is held up. The ball's arm is
    // not kinematic and can swing from the start.
    body->SetKinematic(kinematic);
    auto* hinge = arm->AddComponent<HingeJoint>();
    hinge->connectedBody = pivot;
    auto* keep = arm->AddComponent<KeepSwinging>();
    keep->body = body;
    keep->pivot = pivot->transform();
    // A start angle may be negative to begin on the other side, but the amplitude is a size: -70
    // keeps a swing of 70.
    keep->amplitude = std::fabs(amplitude);
    return arm;
}

void Chain(Transform* arm, Vector3 from, Vector3 to) {
    auto* line = art::Piece(arm, "chain")->AddComponent<LineRenderer>();
    // The ends are in the arm's own space. The line is just a picture: the load's distance comes
    // from where it is placed on the arm.
    line->positions = {from, to};
    line->width = 0.12f;
    line->color = art::Hex("#7d8490");
    line->sortingOrder = art::kBack;
}

}  // namespace

void BuildSpikedBall(GameObject* root, const SpikedBallDef& d) {
    GameObject* ball = nullptr;
    // A hanging ball gets no body of its own; the mass goes to the arm, and the ball's collider
    // sits beneath that body. With chain 0 the ball needs its own body, and swingAngle is not
    // used.
    if (d.chain > 0) {
        Rigidbody* pivot = Pivot(root);
        GameObject* arm = Arm(root, pivot, d.swingAngle, d.mass, false, d.swingAngle);
        Chain(arm->transform(), {0, 0, 0}, {0, -d.chain, 0});
        ball = art::Piece(arm->transform(), "ball", {0, -d.chain});
    } else {
        ball = art::Piece(root->transform(), "ball");
        ball->layer = Layers::NameToLayer("Default");
        auto* body = ball->AddComponent<Rigidbody>();
        body->SetMass(d.mass);
        body->SetAngularDrag(0.2f);
    }
    ball->tag = "Damage";
    auto* circle = ball->AddComponent<CircleCollider>();
    circle->radius = d.radius;
    auto* spikes = ball->AddComponent<SpikeBall>();
    spikes->kind = "spikedball";
    spikes->damage = d.damage;
    auto* core = art::Circle(ball->transform(), {0, 0}, d.radius * 0.95f, art::Hex("#3b3f47"), art::kMid + 1);
    art::Outline(core, art::Hex("#15171b"), 0.06f);
    art::Circle(ball->transform(), {-d.radius * 0.3f, d.radius * 0.3f}, d.radius * 0.28f, art::Hex("#ffffff38"),
                art::kMid + 2);
    // The spikes start just inside the core's rim and end at 1.5 times the radius. At the default
    // 0.7 the tips are at 1.05, past the collider's 0.7.
    art::SpikeRing(ball->transform(), d.radius * 0.95f, d.radius * 0.55f, 10, art::kMid);
}

void BuildSpikeRoller(GameObject* root, const SpikeRollerDef& d) {
    auto* roller = root->AddComponent<SpikeRoller>();
    roller->kind = "spikeroller";
    roller->timeStart = d.timeStart;
    // Distance from the axle to the spike tips. The drum's centre is put this high so that the
    // tips touch y = 0. The groove adds it at both ends: range 4 and radius 1 give 8 + 2.9 = 10.9.
    float reach = d.radius * 1.45f;
    // The worn groove it rolls in shows how far it goes.
    art::Rect(root->transform(), {0, 0.06f}, {d.range * 2 + reach * 2, 0.16f}, art::Hex("#1d1f25a0"), art::kBack, 0.06f);
    GameObject* drum = art::Piece(root->transform(), "drum", {0, reach});
    drum->tag = "Damage";
    drum->layer = Layers::NameToLayer("Default");
    auto* body = drum->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* circle = drum->AddComponent<CircleCollider>();
    // Between the drum's face and the spike tips: for radius 1 the collider is 1.2 and the tips
    // are at 1.45.
    circle->radius = d.radius * 1.2f;
    // No kind is set on this one, because the SpikeRoller on the root already carries it for the
    // whole hazard.
    drum->AddComponent<SpikeBall>()->damage = d.damage;
    auto* roll = drum->AddComponent<SpikeRoll>();
    roll->range = d.range;
    roll->speed = d.speed;
    // The tips are what meets the ground, so the rolling radius is the full reach and not the
    // drum's radius.
    roll->radius = reach;
    roller->roll = roll;
    auto* face = art::Circle(drum->transform(), {0, 0}, d.radius, art::Hex("#5a3d2b"), art::kMid + 1);
    art::Outline(face, art::Hex("#24170f"), 0.07f);
    art::Circle(drum->transform(), {0, 0}, d.radius * 0.65f, art::Hex("#6f4c36"), art::kMid + 1);
    art::Rect(drum->transform(), {0, 0}, {d.radius * 1.6f, d.radius * 0.18f}, art::Hex("#3e2a1d"), art::kMid + 2);
    art::Circle(drum->transform(), {0, 0}, d.radius * 0.22f, art::Hex("#b8bec8"), art::kMid + 3);
    art::SpikeRing(drum->transform(), d.radius, reach - d.radius, 12, art::kMid);
}

void BuildSwing(GameObject* root, const SwingDef& d) {
    Rigidbody* pivot = Pivot(root);
    // The prop owns only the arm: letting it go must not free the pivot's body too.
    GameObject* propObject = art::Piece(root->transform(), "prop");
    auto* prop = propObject->AddComponent<CauGai>();
    prop->kind = "swing";
    // Passed as kinematic, so the log hangs still at its start angle until it is let go.
    GameObject* arm = Arm(propObject, pivot, d.startAngle, d.mass, true, d.startAngle);
    float halfW = d.size.x * 0.5f;
    // The two chains leave the same point and spread to 0.8 of the half width, so a log 3 wide is
    // held at x = -1.2 and 1.2.
    Chain(arm->transform(), {0, 0, 0}, {-halfW * 0.8f, -d.length, 0});
    Chain(arm->transform(), {0, 0, 0}, {halfW * 0.8f, -d.length, 0});
    GameObject* log = art::Piece(arm->transform(), "log", {0, -d.length});
    // A spiked log gets 0.6 of extra height: the default 0.9 becomes 1.5, or 0.3 past each face.
    // The drawn tips stand 0.45 out, so they reach a little beyond the box.
    auto* box = log->AddComponent<BoxCollider>();
    // The spikes' tips belong to the log's reach.
    box->size = {d.size.x, d.size.y + (d.damage > 0 ? 0.6f : 0.0f), 1};
    // Held up high the log is harmless; it is tagged "Damage" when it is let go.
    if (d.damage > 0) log->AddComponent<SpikeBall>()->damage = d.damage;
    auto* wood = art::Rect(log->transform(), {0, 0}, d.size, art::Hex("#7a5230"), art::kMid + 1, d.size.y * 0.4f);
    art::Outline(wood, art::Hex("#2e1d10"), 0.07f);
    art::Rect(log->transform(), {0, d.size.y * 0.15f}, {d.size.x * 0.9f, d.size.y * 0.12f}, art::Hex("#94673f"),
              art::kMid + 2);
    for (float side : {-1.0f, 1.0f}) {
        // Set in from the ends so the rings stay inside the wood: at the default size the centre
        // is at 1.14 and the radius 0.315, which ends at 1.455 of 1.5.
        auto* ring = art::Circle(log->transform(), {side * (halfW - d.size.y * 0.4f), 0}, d.size.y * 0.35f,
                                 art::Hex("#a77848"), art::kMid + 2);
        art::Outline(ring, art::Hex("#4a2f18"), 0.05f);
    }
    // A log without damage is finished here: it has no SpikeBall either, so drawn spikes would
    // promise a hurt it doesn't give.
    if (d.damage <= 0) return;
    GameObject* top = art::Piece(log->transform(), "spikes top", {0, d.size.y * 0.5f});
    art::SpikeRow(top->transform(), d.size.x * 0.85f, 0, 0.45f, art::kMid);
    GameObject* bottom = art::Piece(log->transform(), "spikes bottom", {0, -d.size.y * 0.5f});
    // SpikeRow draws its tips upward, so the lower row is turned over to point down from the log's
    // underside.
    bottom->transform()->localRotation = 180;
    art::SpikeRow(bottom->transform(), d.size.x * 0.85f, 0, 0.45f, art::kMid);
}

}  // namespace gameplay::hazards
