/*
 * Couples a component's transform, mass settings and queued forces to one Box2D body. The body
 * exists while the component is enabled in a world; without it, setters keep their values in
 * fields that CreateBody reads later. In a step, PullTransform takes over moves made by code,
 * ApplyAccumulated turns queued forces into velocity, and PushTransform writes the simulated pose
 * back. The stamp seen_ ties the two directions together: each write of our own renews it, so only
 * foreign changes cause a teleport. Mass comes from mass_, while the attached colliders supply
 * only its distribution.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float kTwoPi = 2.0f * kPi;

// Box2D angles grow without limit as a body spins; this brings them within half a turn, so 370
// becomes 10.
float WrapDegrees(float deg) { return Mathf::WrapTurn(deg, 360.0f); }
b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
Vector2 V2(b2Vec2 v) { return {v.x, v.y}; }
// The z part of the 3D cross product, positive when b lies counterclockwise of a.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

// Harmless after OnDisable: DestroyBody returns at once when there is no body.
Rigidbody::~Rigidbody() { DestroyBody(); }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) CreateBody(w);
}

void Rigidbody::OnDisable() { DestroyBody(); }

// Builds the body from the transform and the stored settings, then gathers the colliders that
// belong to it. A second call does nothing while a body exists.
void Rigidbody::CreateBody(PhysicsWorld* world) {
    if (body_) return;
    world_ = world;
    const Transform* t = transform();
    Vector3 p = t->position();
    float r = t->rotation();
    b2BodyDef d;
    d.type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    d.position.Set(p.x, p.y);
    d.angle = r * kDeg2Rad;
    if (!kinematic_) {
        d.linearVelocity = B2(pendingVelocity_);
        d.angularVelocity = std::clamp(pendingAngularVelocity_, -maxAngularVelocity_, maxAngularVelocity_);
    }
    d.linearDamping = drag_;
    d.angularDamping = angularDrag_;
    d.gravityScale = useGravity_ ? 1.0f : 0.0f;
    d.fixedRotation = freezeRotation_;
    d.bullet = detection_ == CollisionDetectionMode::ContinuousDynamic;
    d.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world->box2d()->CreateBody(&d);
    ParentPoseCache poses;
    // Stamped from the same pose the body starts with, so the first PullTransform finds no move to
    // follow.
    seen_.Take(t, poses);
    seenZ_ = p.z;
    lossyScale_ = poses.ScaleOf(t);
    // Used up here, so that disabling and enabling again does not bring an old start velocity
    // back.
    pendingVelocity_ = {};
    pendingAngularVelocity_ = 0;
    world->Register(this);

    // Colliders below that had no body, or a body further up, now move with this one.
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>())
        if (c->world_ == world && c->owner_ != this && c->FindOwner() == this) c->Reattach();
    // Must follow the loop above: the centre and inertia are summed over the colliders attached by
    // then.
    RefreshMass();
}

void Rigidbody::DestroyBody() {
    if (!body_) return;
    PhysicsWorld* world = world_;
    // A copy, because colliders_ is emptied below while the last loop still has to go through the
    // same colliders.
    std::vector<Collider*> cols = colliders_;
    for (Collider* c : cols) c->Detach(false);
    colliders_.clear();
    world->box2d()->DestroyBody(body_);  // its joints say goodbye here
    body_ = nullptr;
    world->Unregister(this);
    world_ = nullptr;
    // Colliders that stay enabled fall back to a body further up, or become static.
    for (Collider* c : cols)
        if (c->StaysInWorld()) c->Attach();
}

// Drops the pointers without calling Box2D or unregistering. A later DestroyBody, the destructor's
// included, then finds no body and returns.
void Rigidbody::ForgetWorld() {
    body_ = nullptr;
    world_ = nullptr;
    colliders_.clear();
}

// Recomputes everything derived from mass_ and the colliders' fixtures. It has to run again
// whenever Box2D has reset the body's mass data, since that would put fixture densities in place
// of mass_.
void Rigidbody::RefreshMass() {
    float m = std::max(mass_, 1e-6f);
    invMass_ = 1.0f / m;
    // Box2D gives mass only to dynamic bodies. The others still get their sweep measures, and no
    // torque can turn them with an inverse inertia of 0.
    if (!body_ || body_->GetType() != b2_dynamicBody) {
        invInertia_ = 0;
        if (body_) MeasureForSweep(V2(body_->GetLocalCenter()));
        return;
    }
    // Colliders give the centre and the shape of the inertia; the mass is ours.
    b2MassData md{};
    for (const Collider* col : colliders_)
        for (const Collider::FixtureMass& f : col->fixtureMass_) {
            md.mass += f.mass;
            // A mass-weighted sum for now; it becomes the centre once divided by the total mass.
            md.center += f.mass * b2Vec2(f.center.x, f.center.y);
            md.I += f.inertia;
        }
    if (md.mass > 0) md.center *= 1.0f / md.mass;
    b2Vec2 c = md.mass > 0 ? md.center : b2Vec2_zero;
    // Moves the summed inertia from the body's origin to the centre of mass, then scales it from
    // the fixtures' mass to ours. Two unit squares of mass 1 at x = 0 and x = 2 sum to 4.33 about
    // the origin; less 2 * 1 that is 2.33 about x = 1, and with mass_ 4 it doubles to 4.67.
    float ic = md.mass > 0 ? (md.I - md.mass * b2Dot(md.center, md.center)) * (m / md.mass) : 0.0f;
    if (!(ic > 0)) ic = m / 6.0f;  // a unit square's, for bodies without solid shapes
    b2MassData out;
    out.mass = m;
    out.center = c;
    // Box2D takes the inertia about the body's origin and subtracts m|c|^2 again; far from the
    // origin that loses ic to rounding (and Box2D asserts on what is left). Keep enough of it.
    const float shift = m * b2Dot(c, c);
    // The test repeats Box2D's subtraction in floats. With m = 1 and the centre 10000 units out,
    // shift is 1e8 and an ic of 1 vanishes; the first pass raises ic to 100, which survives. The
    // count bounds the loop should the values never become usable.
    for (int i = 0; i < 64 && !((ic + shift) - shift > 0); ++i) ic = std::max(ic * 2, shift * 1e-6f);
    out.I = ic + shift;
    body_->SetMassData(&out);
    // Taken from ic, about the centre of mass, as ApplyAccumulated needs it, not from the
    // origin-based out.I.
    invInertia_ = freezeRotation_ ? 0.0f : 1.0f / ic;
    MeasureForSweep(V2(c));
}

// Finds the two lengths NeedsSweep compares with: the smallest half-thickness of any solid
// fixture, and the distance from the centre of mass to the farthest point, which sets how fast
// spin moves the rim.
void Rigidbody::MeasureForSweep(Vector2 centerOfMass) {
    float thinnest = 0, reach = 0;
    bool any = false;
    const b2Vec2 c(centerOfMass.x, centerOfMass.y);
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        const b2Shape* shape = f->GetShape();
        float half = shape->m_radius, far = 0;
        // Colliders build circles and polygons only.
        if (shape->GetType() == b2Shape::e_circle) {
            far = (static_cast<const b2CircleShape*>(shape)->m_p - c).Length();
        } else {
            // The distance from the centroid to the nearest side is as thin as the shape gets.
            const auto* poly = static_cast<const b2PolygonShape*>(shape);
            float inner = FLT_MAX;
            for (int i = 0; i < poly->m_count; ++i) {
                // Each normal points outward, so the dot product is the centroid's distance to
                // that side. A box of 2 by 0.2 gives 0.1, to which the shape's own radius is
                // already added through half.
                inner = std::min(inner, b2Dot(poly->m_normals[i], poly->m_vertices[i] - poly->m_centroid));
                far = std::max(far, (poly->m_vertices[i] - c).Length());
            }
            half += std::max(0.0f, inner);
        }
        thinnest = any ? std::min(thinnest, half) : half;
        reach = std::max(reach, far + shape->m_radius);
        any = true;
    }
    // Triggers pass through things anyway: a body of triggers alone never asks for a sweep.
    halfThickness_ = any ? thinnest : FLT_MAX;
    reach_ = reach;
}

// Uses an upper bound for the speed of any point: linear speed plus spin times reach_. At 6 units
// per second, spin 4 and reach 0.5 that is 8; a step of 0.02 moves 0.16, so a half-thickness of
// 0.1 asks for a sweep and 0.2 does not.
bool Rigidbody::NeedsSweep(float dt) const {
    if (!body_ || !body_->IsAwake() || !body_->IsEnabled() || halfThickness_ == FLT_MAX) return false;
    float fastestPoint = body_->GetLinearVelocity().Length() + std::fabs(body_->GetAngularVelocity()) * reach_;
    return fastestPoint * dt > halfThickness_;
}

void Rigidbody::SetMass(float mass) {
    // Kept above zero so that the inverse mass stays finite.
    mass_ = std::max(mass, 1e-6f);
    RefreshMass();
}

Vector3 Rigidbody::velocity() const {
    if (kinematic_) return {};
    if (!body_) return pendingVelocity_;
    return V2(body_->GetLinearVelocity());
}

// Acts at once on a live body, unlike AddForce, which waits for the step. Without a body the value
// waits for CreateBody; a kinematic body ignores it.
void Rigidbody::SetVelocity(Vector3 v) {
    if (kinematic_) return;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
    else pendingVelocity_ = v;
}

Vector3 Rigidbody::angularVelocity() const {
    if (kinematic_) return {};
    return {0, 0, body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_};
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (kinematic_ || freezeRotation_) return;
    float z = std::clamp(w.z, -maxAngularVelocity_, maxAngularVelocity_);
    if (body_) body_->SetAngularVelocity(z);
    else pendingAngularVelocity_ = z;
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(0.0f, radiansPerSecond);
    ClampAngularVelocity();
}

// Forces queued under the old mode are thrown away, and a live body starts the new mode at rest.
void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    ClearAccumulators();
    if (!body_) return;
    body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0);
    // After SetType, because Box2D resets the mass data there and RefreshMass chooses its branch
    // by the new type.
    RefreshMass();
    body_->SetAwake(true);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (body_) {
        body_->SetGravityScale(use ? 1.0f : 0.0f);
        // A sleeping body is not integrated, so without waking it would go on hanging or resting
        // as before.
        body_->SetAwake(true);
    }
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (freezeRotation_ == freeze) return;
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);  // resets the mass data
    RefreshMass();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (detection_ == mode) return;
    bool wasSwept = detection_ != CollisionDetectionMode::Discrete;
    detection_ = mode;
    if (!body_) return;
    body_->SetBullet(mode == CollisionDetectionMode::ContinuousDynamic);
    // The world lists the bodies that are not discrete. Going between Continuous and
    // ContinuousDynamic changes only the bullet flag, not membership in that list.
    if (wasSwept != (mode != CollisionDetectionMode::Discrete)) world_->SweptBodiesChanged(this);
}

Vector3 Rigidbody::position() const {
    if (!body_) return transform()->position();
    b2Vec2 p = body_->GetPosition();
    // Box2D has no z, so the depth last noted from the transform is handed back.
    return {p.x, p.y, seenZ_};
}

float Rigidbody::rotation() const {
    return body_ ? WrapDegrees(body_->GetAngle() * kRad2Deg) : transform()->rotation();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (!body_) return transform()->position();
    b2Vec2 c = body_->GetWorldCenter();
    return {c.x, c.y, seenZ_};
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!body_ || kinematic_) return {};
    return V2(body_->GetLinearVelocityFromWorldPoint({worldPoint.x, worldPoint.y}));
}

// Only sums per mode; the velocity does not change until ApplyAccumulated. Calls on a kinematic
// body are dropped, not saved for when it turns dynamic.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (kinematic_) return;
    Vector2 f{force.x, force.y};
    switch (mode) {
        case ForceMode::Force: force_ += f; break;
        case ForceMode::Acceleration: acceleration_ += f; break;
        case ForceMode::Impulse: impulse_ += f; break;
        case ForceMode::VelocityChange: velocityChange_ += f; break;
    }
    accumulated_ = true;
}

// Splits the push into a force through the centre of mass and a torque about it. A force of (0,
// 10) applied 0.5 to the right of the centre adds a torque of 5. The lever arm is measured now,
// not at the step.
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (kinematic_) return;
    AddForce(force, mode);
    Vector2 c = worldCenterOfMass();
    // The turning part goes in the same mode, as the engines this mirrors do.
    AddTorque(Cross(Vector2{worldPoint.x, worldPoint.y} - c, Vector2{force.x, force.y}), mode);
}

void Rigidbody::AddTorque(float torqueZ, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force: torque_ += torqueZ; break;
        case ForceMode::Acceleration: angularAcceleration_ += torqueZ; break;
        case ForceMode::Impulse: angularImpulse_ += torqueZ; break;
        case ForceMode::VelocityChange: angularVelocityChange_ += torqueZ; break;
    }
    accumulated_ = true;
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->IsAwake(); }
void Rigidbody::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody::ClearAccumulators() {
    force_ = acceleration_ = impulse_ = velocityChange_ = {};
    torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = 0;
    accumulated_ = false;
}

// Teleports the body only if the transform differs from the stamp, so poses written by
// PushTransform are not fed back and do not wake anything.
void Rigidbody::PullTransform(ParentPoseCache& poses) {
    if (!body_) return;
    const Transform* t = tf();
    if (seen_.Matches(t, poses)) return;
    lossyScale_ = poses.ScaleOf(t);
    Vector3 p = t->position();
    Teleport(p, t->rotation());
    seen_.Take(t, poses);
    seenZ_ = p.z;
}

void Rigidbody::Teleport(Vector2 position, float degrees) {
    // Keep the Box2D angle continuous so joint angles do not jump by whole turns.
    float a = body_->GetAngle();
    // Adds the shortest turn to the present angle. A body at 725 degrees sent to 10 goes to 730,
    // the same heading, instead of jumping back two turns.
    body_->SetTransform({position.x, position.y}, a + Mathf::WrapTurn(degrees * kDeg2Rad - a, kTwoPi));
    if (!kinematic_) body_->SetAwake(true);
}

// Moves transform and body together and renews the stamp last, so the next PullTransform does not
// teleport again. The local cache starts empty and thus cannot hold a parent pose from before the
// move.
void Rigidbody::SetPosition(Vector3 worldPosition) {
    Transform* t = tf();
    t->SetPosition({worldPosition.x, worldPosition.y, t->position().z});
    if (!body_) return;
    Teleport(worldPosition, body_->GetAngle() * kRad2Deg);
    ParentPoseCache poses;
    seen_.Take(t, poses);
}

void Rigidbody::SetRotation(float worldDegrees) {
    Transform* t = tf();
    t->SetRotation(worldDegrees);
    if (!body_) return;
    b2Vec2 p = body_->GetPosition();
    Teleport({p.x, p.y}, worldDegrees);
    ParentPoseCache poses;
    seen_.Take(t, poses);
}

// Must run before the Box2D step that is to use the velocities. Force and Acceleration scale with
// dt, the other two modes do not: with mass 2 and dt 0.02, a force of 10 adds 0.1 to the velocity,
// an impulse of 10 adds 5.
void Rigidbody::ApplyAccumulated(float dt) {
    if (!accumulated_) return;  // setters clamp, so the spin is within the cap already
    if (body_ && !kinematic_) {
        Vector2 v = V2(body_->GetLinearVelocity());
        v += (force_ * invMass_ + acceleration_) * dt + impulse_ * invMass_ + velocityChange_;
        body_->SetLinearVelocity(B2(v));
        if (!freezeRotation_) {
            float w = body_->GetAngularVelocity();
            w += (torque_ * invInertia_ + angularAcceleration_) * dt + angularImpulse_ * invInertia_ +
                 angularVelocityChange_;
            body_->SetAngularVelocity(std::clamp(w, -maxAngularVelocity_, maxAngularVelocity_));
        }
        body_->SetAwake(true);
    }
    // Also reached without a body or when kinematic, so nothing queued carries over into a later
    // step.
    ClearAccumulators();
}

// Writes only when over the cap, since setting a nonzero spin wakes a sleeping body in Box2D.
void Rigidbody::ClampAngularVelocity() {
    if (!body_) return;
    float w = body_->GetAngularVelocity();
    if (w > maxAngularVelocity_) body_->SetAngularVelocity(maxAngularVelocity_);
    else if (w < -maxAngularVelocity_) body_->SetAngularVelocity(-maxAngularVelocity_);
}

// The number of ancestors, 0 for a root, or -1 when there is nothing to write back. Writing in
// rising depth gives children a final parent pose to convert against.
int Rigidbody::PushDepth() const {
    if (!body_ || kinematic_) return -1;
    const Transform* t = tf();
    // A sleeping root body has not moved; a sleeping child is rewritten in case its parent did.
    if (!body_->IsAwake() && !t->parent()) return -1;
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Needs a live body, which a PushDepth of 0 or more guarantees. The local z is left alone. The
// cache must not hold a parent pose from before that parent was written.
void Rigidbody::PushTransform(ParentPoseCache& poses) {
    // What Transform::SetPosition and SetRotation do, with the parent's pose worked out once.
    Transform* t = tf();
    b2Vec2 p = body_->GetPosition();
    float deg = WrapDegrees(body_->GetAngle() * kRad2Deg);
    if (const Transform* parent = t->parent()) {
        const ParentPoseCache::Pose& pose = poses.Of(parent);
        Vector2 local = pose.inverse.Apply({p.x, p.y});
        t->localPosition.x = local.x;
        t->localPosition.y = local.y;
        float r = deg - pose.rotation;
        // Under a mirrored parent a local turn runs backwards in the world. With the parent at 30
        // and the body at 50 degrees, the difference of 20 is stored as -20.
        t->localRotation = pose.mirrored ? -r : r;
    } else {
        t->localPosition.x = p.x;
        t->localPosition.y = p.y;
        t->localRotation = deg;
    }
    // Taken after the writes, so the next PullTransform recognises this pose as our own.
    seen_.Take(t, poses);
}

}  // namespace engine
