/*
 * Keeps one Box2D joint in step with a component's fields. Each Sync breaks a joint whose recorded
 * made values no longer match the fields, makes one when the bodies are ready, then calls PreStep.
 * Make records those values last, for later Syncs to compare against. A null joint_ means there is
 * nothing left to destroy.
 */
#include "engine/physics/Joint.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() {
    Break();
    if (world_) world_->Unregister(this);
}

void Joint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) {
        world_ = w;
        w->Register(this);
    }
}

void Joint::OnDisable() {
    // Break needs world_ to reach Box2D, so world_ is cleared last.
    Break();
    if (world_) world_->Unregister(this);
    world_ = nullptr;
}

Rigidbody* Joint::ownBody() const { return joint_ ? madeOwn_ : gameObject()->GetComponent<Rigidbody>(); }

void Joint::Sync(float dt) {
    if (joint_ && StructureChanged()) Break();
    if (!joint_ && Wanted()) Make();
    if (joint_) PreStep(dt);
}

bool Joint::Wanted() const {
    Rigidbody* own = gameObject()->GetComponent<Rigidbody>();
    if (!own || !own->body_) return false;
    // A connected body that was destroyed leaves the joint broken, not pinned to the world.
    if (connectedBody.lifeHandle() && !connectedBody.get()) return false;
    Rigidbody* other = connectedBody.get();
    if (other == own) return false;
    return !other || other->body_;
}

bool Joint::StructureChanged() const {
    // While the joint lives both bodies do, so the raw pointer tells a new assignment.
    return connectedBody.getUnchecked() != madeConnected_ || anchor != madeAnchor_ ||
           autoConfigureConnectedAnchor != madeAuto_ ||
           (!autoConfigureConnectedAnchor && connectedAnchor != madeConnectedAnchor_) ||
           axisSign() != madeAxisSign_ || enableCollision != madeCollision_;
}

void Joint::Make() {
    Rigidbody* own = gameObject()->GetComponent<Rigidbody>();
    Rigidbody* other = connectedBody.get();
    b2Body* b = own->body_;
    b2Body* a = other ? other->body_ : world_->groundBody();

    Vector3 worldAnchor = transform()->TransformPoint(anchor);
    Vector3 worldConnected;
    if (autoConfigureConnectedAnchor) {
        worldConnected = worldAnchor;
        // This writes to a public field, but StructureChanged ignores connectedAnchor while
        // auto-configure is on, so it causes no remake.
        connectedAnchor = other ? other->transform()->InverseTransformPoint(worldAnchor) : worldAnchor;
    } else {
        worldConnected = other ? other->transform()->TransformPoint(connectedAnchor) : connectedAnchor;
    }
    b2Vec2 la = a->GetLocalPoint({worldConnected.x, worldConnected.y});
    b2Vec2 lb = b->GetLocalPoint({worldAnchor.x, worldAnchor.y});

    // The last value makes the present pose the zero angle: a at 0.2 rad and b at 0.5 rad give a
    // reference of 0.3.
    Bodies bodies{world_->box2d(), a, b, {la.x, la.y}, {lb.x, lb.y}, b->GetAngle() - a->GetAngle()};
    joint_ = Create(bodies);
    // The world's destruction listener reads this pointer back to call Goodbye.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    madeOwn_ = own;
    madeConnected_ = other;
    madeAnchor_ = anchor;
    madeConnectedAnchor_ = connectedAnchor;
    madeAuto_ = autoConfigureConnectedAnchor;
    madeAxisSign_ = axisSign();
    madeCollision_ = enableCollision;
}

void Joint::Break() {
    if (joint_ && world_) world_->box2d()->DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint::ForgetWorld() {
    joint_ = nullptr;
    world_ = nullptr;
}

// Box2D is already removing the joint here, so only the pointer is dropped; a later Break then
// does nothing.
void Joint::Goodbye() { joint_ = nullptr; }

}  // namespace engine
