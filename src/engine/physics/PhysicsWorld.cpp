/*
 * Owns the Box2D world and runs the fixed step that ties it to the game objects. Bodies, colliders
 * and joints are kept in lists here. A step pulls transforms in, syncs colliders and then joints,
 * runs the solver, writes poses back with parents first, and finally dispatches the recorded
 * contacts. Box2D calls back through Callbacks to filter pairs and to report joints it removes.
 * The newest live world of a thread is its current one, and a dying world makes its members forget
 * it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <climits>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Every live world of this thread, the newest last.
thread_local std::vector<PhysicsWorld*> gWorlds;

Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
}  // namespace

// Box2D's pair filter and its notice of joints removed together with a body.
class PhysicsWorld::Callbacks : public b2ContactFilter, public b2DestructionListener {
public:
    explicit Callbacks(PhysicsWorld& w) : world(w) {}

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        // A fixture without a collider has no layer or ignore list to consult, so it collides with
        // everything.
        if (!a || !b) return true;
        if (!world.LayersCollide(a->gameObject()->layer, b->gameObject()->layer)) return false;
        return !a->IsIgnoring(b);
    }
    void SayGoodbye(b2Joint* joint) override {
        // The pointer is the one Joint::Make stored. Goodbye clears the component's joint_, so it
        // will not destroy the same joint a second time.
        if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) j->Goodbye();
    }
    void SayGoodbye(b2Fixture* fixture) override {
        // Colliders take their fixtures off before a body goes; this only guards against leaks.
        if (Collider* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
    }

    PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(&engine),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      callbacks_(std::make_unique<Callbacks>(*this)),
      contacts_(std::make_unique<ContactRecorder>()) {
    // With every bit set, all pairs of layers collide until one is switched off.
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), 0xFFFFFFFFu);
    // Box2D keeps these three as raw pointers, so callbacks_ and contacts_ must stay alive while
    // the world can call them.
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    world_->SetContactListener(contacts_.get());
    // A default body definition makes a static body. Joints with no connected body are attached to
    // this one.
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    gWorlds.push_back(this);
    engine.AddSystem(this);

    // Objects built before the world existed join it now.
    for (Rigidbody* rb : engine.FindObjectsOfType<Rigidbody>())
        if (!rb->body_) rb->CreateBody(this);
    for (Collider* c : engine.FindObjectsOfType<Collider>())
        if (!c->world_) c->Join(this);
    for (Joint* j : engine.FindObjectsOfType<Joint>())
        if (!j->world_) {
            // This only lists the joint; its Box2D joint is made by Sync in the next step.
            j->world_ = this;
            Register(j);
        }

    Console::instance().AddDumpSection("physics", [this] {
        return nlohmann::json{{"bodies", bodies_.size()},
                              {"colliders", colliders_.size()},
                              {"joints", joints_.size()},
                              {"contacts", contacts_->touchingCount()},
                              {"contactPairs", world_->GetContactCount()},
                              {"broadphase", {{"proxies", world_->GetProxyCount()},
                                              {"treeHeight", world_->GetTreeHeight()},
                                              {"treeQuality", world_->GetTreeQuality()}}},
                              {"steps", steps_},
                              {"sweptBodies", swept_.size()},
                              {"sweptSteps", sweptSteps_},
                              {"solver", {{"velocity", velocityIterations}, {"position", positionIterations}}},
                              {"jointGap", JointGapJson()}};
    });
    // The handler captures nothing and looks up the current world on each call, so it does not
    // depend on this world's lifetime.
    Console::instance().Register(
        "solver", "solver [VELOCITY POSITION]", "show or set the physics solver's iterations a step",
        [](const CommandArgs& a) {
            a.Expect(0, 2, "solver [VELOCITY POSITION]");
            PhysicsWorld* w = current();
            // The code below uses w freely, so it relies on Fail not returning.
            if (!w) a.Fail("no physics world is running");
            if (a.size() == 1) a.Fail("give both VELOCITY and POSITION, or neither");
            if (a.size() == 2) {
                int v = a.Int(0, "VELOCITY"), p = a.Int(1, "POSITION");
                if (v < 1 || v > 50) a.Fail("VELOCITY must be 1 to 50");
                if (p < 0 || p > 50) a.Fail("POSITION must be 0 to 50");
                w->velocityIterations = v;
                w->positionIterations = p;
            }
            Console::instance().Print("solver " + std::to_string(w->velocityIterations) + " " +
                                      std::to_string(w->positionIterations));
            return CommandResult::Ok();
        });
}

nlohmann::json PhysicsWorld::JointGapJson() const {
    // How far the two anchors of each joint have drifted apart: what the solver failed to hold.
    float most = 0, sum = 0;
    int n = 0;
    const Joint* worst = nullptr;
    for (const Joint* j : joints_) {
        const b2Joint* b = j->joint();
        if (!b) continue;
        float gap = (b->GetAnchorA() - b->GetAnchorB()).Length();
        if (gap > most) most = gap, worst = j;
        sum += gap;
        ++n;
    }
    // Gaps of 0.01 and 0.03 give a max of 0.03 and a mean of 0.02. With no live joints the mean is
    // 0 rather than a division by zero.
    nlohmann::json out{{"max", most}, {"mean", n ? sum / static_cast<float>(n) : 0.0f}};
    // worst stays null when no gap is above zero, and the key is then left out.
    if (worst) out["worst"] = worst->gameObject()->name;
    return out;
}

size_t PhysicsWorld::awakeBodyCount() const {
    size_t n = 0;
    for (const Rigidbody* rb : bodies_)
        if (!rb->IsSleeping()) ++n;
    return n;
}

PhysicsWorld::~PhysicsWorld() {
    // The dump section's lambda holds this pointer, so it has to go before the members it reads.
    Console::instance().RemoveDumpSection("physics");
    // The engine may already be gone when the app tears down in the other order.
    if (Engine::currentOrNull() == engine_) engine_->RemoveSystem(this);
    // Members drop their pointers before the Box2D world is freed. A Joint destroyed later finds
    // world_ null and touches neither Box2D nor these lists.
    for (Joint* j : joints_) j->ForgetWorld();
    for (Collider* c : colliders_) c->ForgetWorld();
    for (Rigidbody* rb : bodies_) rb->ForgetWorld();
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    world_.reset();
    // Erasing by value lets worlds end in any order; current() then falls back to the newest one
    // left.
    std::erase(gWorlds, this);
}

PhysicsWorld* PhysicsWorld::current() { return gWorlds.empty() ? nullptr : gWorlds.back(); }

// Compares addresses without following the pointer, so it can be asked about a world that is
// already gone. It knows only the worlds of the calling thread.
bool PhysicsWorld::IsLive(const PhysicsWorld* world) {
    return std::find(gWorlds.begin(), gWorlds.end(), world) != gWorlds.end();
}

Vector3 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y, 0};
}

void PhysicsWorld::SetGravity(Vector3 g) { world_->SetGravity({g.x, g.y}); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
    // An unchanged setting returns early and spares refiltering every collider.
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    if (ignore) {
        // Both rows change together, so the lookup gives the same answer in either order: ignoring
        // 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
        layerMatrix_[layer1] &= ~(1u << layer2);
        layerMatrix_[layer2] &= ~(1u << layer1);
    } else {
        layerMatrix_[layer1] |= 1u << layer2;
        layerMatrix_[layer2] |= 1u << layer1;
    }
    // Box2D does not ask the filter again by itself for pairs that already have a contact, so they
    // must be flagged.
    RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const { return !LayersCollide(layer1, layer2); }

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return (layerMatrix_[layer1 & 31] >> (layer2 & 31)) & 1u;
}

void PhysicsWorld::RefilterAll() {
    for (Collider* c : colliders_) c->Refilter();
}

void PhysicsWorld::ForgetContacts(const Collider* collider) { contacts_->Forget(collider); }

void PhysicsWorld::Register(Rigidbody* body) {
    bodies_.push_back(body);
    // swept_ is the part of bodies_ whose mode is not Discrete, which keeps AnyBodyNeedsSweep from
    // looking at the rest.
    if (body->collisionDetectionMode() != CollisionDetectionMode::Discrete) swept_.push_back(body);
}
void PhysicsWorld::Unregister(Rigidbody* body) {
    std::erase(bodies_, body);
    std::erase(swept_, body);
}
void PhysicsWorld::SweptBodiesChanged(Rigidbody* body) {
    // Erased first, so a change from Continuous to ContinuousDynamic does not list the body twice.
    std::erase(swept_, body);
    if (body->collisionDetectionMode() != CollisionDetectionMode::Discrete) swept_.push_back(body);
}

bool PhysicsWorld::AnyBodyNeedsSweep(float dt) const {
    for (const Rigidbody* rb : swept_)
        if (rb->NeedsSweep(dt)) return true;
    return false;
}
void PhysicsWorld::Register(Collider* collider) { colliders_.push_back(collider); }
void PhysicsWorld::Unregister(Collider* collider) { std::erase(colliders_, collider); }
void PhysicsWorld::Register(Joint* joint) { joints_.push_back(joint); }
void PhysicsWorld::Unregister(Joint* joint) { std::erase(joints_, joint); }

void PhysicsWorld::SyncTransforms() {
    poses_.Clear();  // code may have moved anything since the last pass
    for (Rigidbody* rb : bodies_) rb->PullTransform(poses_);
    for (Collider* c : colliders_) c->Sync(poses_);
}

// Worked out on first request and kept until movingLayersKnown_ is cleared. Moving colliders on
// layers 3 and 8 give 0x108; a query mask sharing no bit with that can be answered from the
// scenery tree alone.
uint32_t PhysicsWorld::MovingLayers() {
    if (!movingLayersKnown_) {
        movingLayers_ = 0;
        for (const Collider* c : colliders_)
            if (c->OnMovingBody()) movingLayers_ |= 1u << (c->gameObject()->layer & 31);
        movingLayersKnown_ = true;
    }
    return movingLayers_;
}

void PhysicsWorld::FixedStep(float dt) {
    // Returning here leaves accumulated forces unapplied until a step with positive time.
    if (dt <= 0) return;
    poses_.Clear();
    for (Rigidbody* rb : bodies_) {
        rb->PullTransform(poses_);
        rb->ApplyAccumulated(dt);
    }
    for (Collider* c : colliders_) c->Sync(poses_);
    // Joints come after the bodies because a joint made now takes its anchors and reference angle
    // from the poses just pulled.
    for (Joint* j : joints_) j->Sync(dt);

    world_->SetAllowSleeping(allowSleeping);
    // The time-of-impact pass is a good part of a step; most steps have nothing fast enough.
    bool sweep = AnyBodyNeedsSweep(dt);
    // Decided afresh each step, since it depends on how far bodies will move in this one.
    world_->SetContinuousPhysics(sweep);
    sweptSteps_ += sweep ? 1 : 0;
    contacts_->BeginStep();
    world_->Step(dt, velocityIterations, positionIterations);
    ++steps_;

    PushTransforms();
    contacts_->CollectStays(*world_);
    // Box2D locks its world during Step, so contacts are recorded there and dispatched only now,
    // when the world is unlocked and the transforms hold the new poses.
    contacts_->Dispatch();
}

void PhysicsWorld::PushTransforms() {
    // A body under another body must be written after it, or its world pose would drift.
    int lo = INT_MAX, hi = -1;
    for (Rigidbody* rb : bodies_) {
        // Clamping comes before the depth check, so it also reaches bodies that are not written
        // back.
        rb->ClampAngularVelocity();
        int d = rb->PushDepth();
        // Saved so that the passes below can compare depths without working them out again.
        rb->pushDepth_ = d;
        if (d < 0) continue;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    // hi is still -1 when no body has a pose to write.
    if (hi < 0) return;
    // One pass per depth, shallowest first: with bodies at depths 0 and 2, the pass for 1 writes
    // nothing and 2 follows 0.
    for (int d = lo; d <= hi; ++d) {
        poses_.Clear();  // parents one level up may have just been written
        for (Rigidbody* rb : bodies_)
            if (rb->pushDepth_ == d) rb->PushTransform(poses_);
    }

}

}  // namespace engine
