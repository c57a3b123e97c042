#pragma once
// Ties the Rigidbody on this object to a connected body, or to the world when none is set.
// Fields may be set at any time; the next physics step makes the Box2D joint (and remakes it
// from the pose it finds when the body, anchors, axis or collision switch change), so a builder
// can add the component and fill it in the same call. Destroying the component, or either
// body, releases the bodies; a joint whose connected body was destroyed stays broken rather
// than pinning itself to the world.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;  // null: the world
    Vector3 anchor;                // in this object's local space
    // In the connected body's local space, or world space without one. With auto-configure on,
    // it is computed when the joint is made, so both anchors start at the same point.
    Vector3 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    Vector3 axis{0, 0, 1};  // only ±z exists in the plane; the sign flips the angle
    bool enableCollision = false;
    bool enablePreprocessing = true;  // accepted for the game's wording; has no effect

    void OnEnable() override;
    void OnDisable() override;

    // Engine side.
    b2Joint* joint() const { return joint_; }

protected:
    // The two Box2D bodies with the anchors in their own frames.
    struct Bodies {
        b2World* world;
        b2Body* a;  // the connected body, or the world's ground
        b2Body* b;  // our own
        Vector2 localAnchorA;
        Vector2 localAnchorB;
        float referenceAngle;  // angle of b minus angle of a when made, radians
    };
    virtual b2Joint* Create(const Bodies& bodies) = 0;
    // Once per step before the solver while the joint exists.
    virtual void PreStep(float dt) {}
    float axisSign() const { return axis.z < 0 ? -1.0f : 1.0f; }
    Rigidbody* ownBody() const;

private:
    friend class PhysicsWorld;

    void Sync(float dt);
    bool Wanted() const;
    bool StructureChanged() const;
    void Make();
    void Break();
    void ForgetWorld();
    void Goodbye();  // Box2D removed the joint with one of its bodies

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    // What the joint was made from.
    Rigidbody* madeConnected_ = nullptr;
    Rigidbody* madeOwn_ = nullptr;
    Vector3 madeAnchor_;
    Vector3 madeConnectedAnchor_;
    bool madeAuto_ = true;
    float madeAxisSign_ = 1;
    bool madeCollision_ = false;
};

}  // namespace engine
