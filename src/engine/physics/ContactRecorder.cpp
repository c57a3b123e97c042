/*
 * Turns Box2D's contact callbacks into component calls in two stages. Begins and ends are copied
 * into recording_ as they come, CollectStays adds the pairs that were touching already, and
 * Dispatch swaps the buffers and hands each event to side A, then to side B. BeginStep has to run
 * before the step and CollectStays after it, since began_ is what keeps a pair from getting an
 * enter and a stay in the same step.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Calls the hook on every component of the object that may have it; stops when either collider
// is gone.
template <typename Alive, typename Call>
void CallAll(GameObject* go, Component::ContactHook hook, const Alive& alive, const Call& call) {
    // An object that an earlier handler switched off or marked for destruction gets no call, exits
    // included.
    if (go->destroyRequested() || !go->activeInHierarchy()) return;
    const auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->destroyRequested() || c->lacksContactHook(hook)) continue;
        // A throwing component is logged and passed over, so the remaining components still get
        // their call.
        try {
            call(c);
        } catch (const std::exception& e) {
            Log::Error("contact call of ", go->name, " failed: ", e.what());
        } catch (...) {
            Log::Error("contact call of ", go->name, " failed");
        }
        // The handler may have destroyed a collider, and the next call's arguments would still
        // point at it.
        if (!alive()) return;
    }
}
}  // namespace

ContactRecorder::ContactRecorder() {
    recording_.reserve(256);
    delivering_.reserve(256);
    began_.reserve(64);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    Record(contact, Phase::Enter);
    began_.push_back(contact);
}

void ContactRecorder::EndContact(b2Contact* contact) { Record(contact, Phase::Exit); }

void ContactRecorder::BeginStep() { began_.clear(); }

void ContactRecorder::Record(b2Contact* contact, Phase phase) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (!a || !b) return;
    Event& e = recording_.emplace_back();
    e.phase = phase;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.a = a;
    e.b = b;
    e.pointCount = 0;
    // Sensors have no contact points and an exit carries none, so pointCount stays 0 and Deliver
    // reads no points or separations.
    if (!e.trigger && phase != Phase::Exit) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.pointCount = contact->GetManifold()->pointCount;
        for (int i = 0; i < e.pointCount; ++i) {
            e.points[i] = {wm.points[i].x, wm.points[i].y};
            e.separations[i] = wm.separations[i];
        }
        e.normal = {wm.normal.x, wm.normal.y};
    }
    // Velocities are copied now because handlers run later, when the solver or another handler may
    // have changed them.
    b2Vec2 va = fa->GetBody()->GetLinearVelocity(), vb = fb->GetBody()->GetLinearVelocity();
    e.velocityA = {va.x, va.y};
    e.velocityB = {vb.x, vb.y};
}

void ContactRecorder::CollectStays(b2World& world) {
    touching_ = 0;
    // Sorting is kept for larger counts: 16 begins are searched one by one, 17 are sorted for
    // binary search.
    bool sorted = began_.size() > 16;
    if (sorted) std::sort(began_.begin(), began_.end());
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // The list also holds pairs whose bounding boxes merely overlap.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        // Counted before the sleep test, so touchingCount() includes resting pairs.
        ++touching_;
        // Resting pairs report nothing, like the engines this mirrors.
        if (!c->GetFixtureA()->GetBody()->IsAwake() && !c->GetFixtureB()->GetBody()->IsAwake()) continue;
        bool fresh = sorted ? std::binary_search(began_.begin(), began_.end(), c)
                            : std::find(began_.begin(), began_.end(), c) != began_.end();
        if (!fresh) Record(c, Phase::Stay);
    }
}

void ContactRecorder::Dispatch() {
    // A handler that disables a collider can make Record append to recording_; after the swap that
    // leaves delivering_ at its size, so the reference Deliver holds stays valid.
    std::swap(recording_, delivering_);
    // By index: Forget may write into the buffer while a handler runs.
    for (size_t i = 0; i < delivering_.size(); ++i) {
        if (!delivering_[i].a || !delivering_[i].b) continue;
        Deliver(delivering_[i], true);
        if (!delivering_[i].a || !delivering_[i].b) continue;
        Deliver(delivering_[i], false);
    }
    delivering_.clear();
}

void ContactRecorder::Forget(const Collider* collider) {
    // Nulling instead of erasing keeps Dispatch's index and Deliver's reference valid.
    for (auto* events : {&recording_, &delivering_})
        for (Event& e : *events)
            if (e.a == collider || e.b == collider) e.a = e.b = nullptr;
}

void ContactRecorder::Deliver(const Event& e, bool sideA) {
    Collider* self = sideA ? e.a : e.b;
    Collider* other = sideA ? e.b : e.a;
    GameObject* own = self->gameObject();
    Rigidbody* body = self->attachedRigidbody();
    // A body on another object gets the call too, after the collider's own object; null when both
    // are the same, which would otherwise be called twice.
    GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
    auto alive = [&e] { return e.a && e.b; };

    static constexpr Component::ContactHook kHooks[2][3] = {
        {Component::kCollisionEnter, Component::kCollisionStay, Component::kCollisionExit},
        {Component::kTriggerEnter, Component::kTriggerStay, Component::kTriggerExit}};
    // The order of Phase picks the column: a trigger's Stay gives kHooks[1][1], kTriggerStay.
    const Component::ContactHook hook = kHooks[e.trigger ? 1 : 0][static_cast<int>(e.phase)];
    if (e.trigger) {
        auto call = [&](Component* c) {
            switch (e.phase) {
                case Phase::Enter: c->OnTriggerEnter(other); break;
                case Phase::Stay: c->OnTriggerStay(other); break;
                case Phase::Exit: c->OnTriggerExit(other); break;
            }
        };
        CallAll(own, hook, alive, call);
        if (bodyObject && alive()) CallAll(bodyObject, hook, alive, call);
        return;
    }

    Collision col;
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.gameObject = other->gameObject();
    col.transform = col.rigidbody ? col.rigidbody->transform() : other->transform();
    // With a moving at (3, 0) and b at (1, 0), side A sees (-2, 0) and side B sees (2, 0).
    Vector2 rel = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    col.relativeVelocity = rel;
    col.contactCount = e.pointCount;
    Vector2 n = sideA ? -e.normal : e.normal;  // from the other side towards us
    for (int i = 0; i < e.pointCount; ++i) {
        ContactPoint& p = col.contacts[static_cast<size_t>(i)];
        p.point = e.points[i];
        p.normal = n;
        p.separation = e.separations[i];
        p.thisCollider = self;
        p.otherCollider = other;
    }
    auto call = [&](Component* c) {
        switch (e.phase) {
            case Phase::Enter: c->OnCollisionEnter(col); break;
            case Phase::Stay: c->OnCollisionStay(col); break;
            case Phase::Exit: c->OnCollisionExit(col); break;
        }
    };
    CallAll(own, hook, alive, call);
    if (bodyObject && alive()) CallAll(bodyObject, hook, alive, call);
}

}  // namespace engine
