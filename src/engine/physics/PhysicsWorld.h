#pragma once
// The simulation: owns the Box2D world, keeps bodies, colliders and joints in step with their
// objects, and delivers contact and trigger calls after each step. The app makes one after the
// engine; it registers itself with the engine and is what Physics:: queries use.
//
// One fixed step:
//   1. follow transforms that code moved, rebuild changed shapes, (re)make joints, apply springs
//   2. add the forces, impulses and velocity changes given since the last step, cap spins
//   3. step Box2D, sweeping fast bodies only when one that asks for it is fast
//   4. write poses back to the transforms (parents before children)
//   5. deliver the buffered contact and trigger calls: enter, stay (every later step while
//      touching), exit. Handlers may create, move and destroy anything.
//
// Contact and trigger calls go to every component of the collider's object and of its body's
// object (once when they are the same), disabled components included, but not to inactive or
// destroyed objects. Disabling a collider or its object ends its contacts with an exit for the
// other side at the next step; destroying one ends them silently. Two resting (sleeping) bodies
// report no stays, and a kinematic body never meets a static collider, as in Box2D.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/ParentPoseCache.h"
#include "engine/physics/StaticShapeIndex.h"

class b2Body;
class b2World;

namespace engine {

class Collider;
class ContactRecorder;
class Engine;
class Joint;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world components and queries use: the most recently made one still alive.
    static PhysicsWorld* current();
    static bool IsLive(const PhysicsWorld* world);

    void FixedStep(float dt) override;
    // Brings bodies and shapes up to date with transforms now, so queries see code moves.
    void SyncTransforms();

    Vector3 gravity() const;
    void SetGravity(Vector3 g);
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool allowSleeping = true;

    // The layer collision matrix; every pair collides unless switched off.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;

    size_t bodyCount() const { return bodies_.size(); }
    // Bodies Box2D has not put to sleep.
    size_t awakeBodyCount() const;
    size_t colliderCount() const { return colliders_.size(); }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    size_t jointCount() const { return joints_.size(); }
    // Bodies that ask to be swept when fast, and how many steps did sweep.
    size_t sweptBodyCount() const { return swept_.size(); }
    int64_t sweptStepCount() const { return sweptSteps_; }
    int64_t stepCount() const { return steps_; }

    // Engine side.
    b2World* box2d() const { return world_.get(); }
    b2Body* groundBody() const { return ground_; }
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    // A registered body changed between discrete and swept.
    void SweptBodiesChanged(Rigidbody* body);
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(Joint* joint);
    void Unregister(Joint* joint);
    // Re-runs the pair filter on every shape, after the layer matrix changed.
    void RefilterAll();
    // Drops the calls still waiting that name a collider being destroyed.
    void ForgetContacts(const Collider* collider);

    // Scenery shapes, for probes that look only for layers where nothing moves.
    StaticShapeIndex& staticShapes() { return staticShapes_; }
    // The layers that hold at least one collider on a body. A moving collider's change of layer
    // counts from the next step (or SyncTransforms), as it does for collisions.
    uint32_t MovingLayers();
    // Colliders made or dropped shapes, or moved to another layer: the moving layers are counted
    // again when next asked, not on every step.
    void ShapesChanged() { movingLayersKnown_ = false; }

private:
    class Callbacks;

    void PushTransforms();
    nlohmann::json JointGapJson() const;
    bool AnyBodyNeedsSweep(float dt) const;

    Engine* engine_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<ContactRecorder> contacts_;
    b2Body* ground_ = nullptr;
    uint32_t layerMatrix_[32];
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::vector<Rigidbody*> swept_;  // the bodies not in discrete mode
    int64_t steps_ = 0;
    int64_t sweptSteps_ = 0;
    ParentPoseCache poses_;
    StaticShapeIndex staticShapes_;
    uint32_t movingLayers_ = 0;
    bool movingLayersKnown_ = false;
};

}  // namespace engine
