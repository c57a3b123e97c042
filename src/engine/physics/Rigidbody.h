#pragma once
// A simulated body. Its pose is the object's world position and z rotation; colliders on the
// object and on children without a body of their own give it shape. Units: 1 game unit is one
// Box2D metre, angles at this interface are degrees, angular velocities radians per second.
// Forces added between steps are applied by the next step, like velocity changes and impulses.
#include <cfloat>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/ParentPoseCache.h"
#include "engine/physics/TransformStamp.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // (0, 0, radians per second): only rotation about z exists.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    // Caps |angularVelocity| (radians per second); 7 unless set.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // A kinematic body ignores forces and velocities and follows its transform.
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // The simulated pose, which the transform mirrors after every step. Setting it moves the
    // body and its transform at once (a teleport, velocities kept).
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotation() const;  // degrees, within half a turn either way
    void SetRotation(float worldDegrees);
    Vector3 worldCenterOfMass() const;
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    // Torque about z; a vector's z part is used.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { AddTorque(torque.z, mode); }
    void AddTorque(float torqueZ, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

    // Engine side.
    b2Body* body() const { return body_; }
    const std::vector<Collider*>& attachedColliders() const { return colliders_; }

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;

    void CreateBody(PhysicsWorld* world);
    void Teleport(Vector2 position, float degrees);
    void DestroyBody();
    void ForgetWorld();
    void RefreshMass();
    void ClearAccumulators();
    // Per step: follow code that moved the transform, apply what was added, then mirror back.
    void PullTransform(ParentPoseCache& poses);
    void ApplyAccumulated(float dt);
    void ClampAngularVelocity();
    // Whether this step could carry it through something, so the world should sweep.
    bool NeedsSweep(float dt) const;
    void MeasureForSweep(Vector2 centerOfMass);
    int PushDepth() const;
    // Writes the pose and takes note of it; parents go first, so theirs is final.
    void PushTransform(ParentPoseCache& poses);
    // The component's own transform without the out-of-line lookup: these run every step.
    Transform* tf() const { return gameObject()->transform(); }

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;

    float mass_ = 1;
    float maxAngularVelocity_ = 7;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Continuous;
    // From the shapes: the thinnest half-thickness, and the farthest point from the centre of
    // mass. A step that moves no point farther than the half-thickness cannot carry it through.
    float halfThickness_ = FLT_MAX;
    float reach_ = 0;
    float invMass_ = 1;
    float invInertia_ = 0;  // about the centre of mass

    // Waiting for the body or for the next step.
    Vector2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;
    // Added since the last step, per mode, so the mass used is the one at the step.
    Vector2 force_, acceleration_, impulse_, velocityChange_;
    float torque_ = 0, angularAcceleration_ = 0, angularImpulse_ = 0, angularVelocityChange_ = 0;
    bool accumulated_ = false;
    int pushDepth_ = -1;

    // The transform as last seen, to tell code moves from our own writes.
    TransformStamp seen_;
    float seenZ_ = 0;
    Vector3 lossyScale_{1, 1, 1};  // of the object, for the colliders on it
};

}  // namespace engine
