#pragma once
// The shape of a body, or of a static piece of scenery when no Rigidbody sits on the object or
// above it (scenery follows its transform when code moves it). A trigger reports overlaps and
// never pushes. Shape fields, the object's scale and its layer may change at any time; the next
// physics step rebuilds or refilters what changed. Density is uniform: the body's mass is its
// own, the colliders only place its centre and shape its inertia.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/PointerSet.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ParentPoseCache.h"
#include "engine/physics/TransformStamp.h"

class b2Body;
class b2Fixture;
struct b2MassData;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const { return owner_; }
    // Has shapes in the world on a body that moves (any Rigidbody's), not on scenery of its own.
    bool OnMovingBody() const { return owner_ && !fixtures_.empty(); }
    // World-space box around the shape; z extent from the shape's depth.
    Bounds bounds() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Pairs switched off with Physics::IgnoreCollision; kept while both exist, also across
    // disabling, so a frozen fighter's limbs still ignore each other when thawed.
    bool IsIgnoring(const Collider* other) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Receives the shape as convex polygons and circles in some frame.
    class ShapeSink {
    public:
        virtual ~ShapeSink() = default;
        virtual void Polygon(const Vector2* points, int count) = 0;
        virtual void Circle(Vector2 center, float radius) = 0;
        // A convex core grown by a radius. The outline is the same shape as a plain polygon, for
        // sinks that take no rounding (bounds) and for the inertia.
        virtual void Rounded(const Vector2* core, int count, float radius, const Vector2* outline, int outlineCount) {
            (void)core, (void)count, (void)radius;
            Polygon(outline, outlineCount);
        }
    };
    // toFrame maps the collider object's local space (scale included) into the target frame.
    virtual void BuildShape(const Affine2D& toFrame, ShapeSink& sink) const = 0;
    // Half the depth along z, for bounds only, given the object's lossy scale.
    virtual float DepthExtent(Vector3 scale) const = 0;
    virtual bool ShapeChanged() const = 0;
    virtual void RememberShape() = 0;

    // Helpers for the shapes.
    static void EmitPolygon(ShapeSink& sink, const Affine2D& m, const Vector2* local, int count);
    // Rounded under turns, moves and even scaling; any other frame gets the outline.
    static void EmitRounded(ShapeSink& sink, const Affine2D& m, const Vector2* core, int count, float radius,
                            const Vector2* outline, int outlineCount);
    static float MaxScale(const Affine2D& m);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class Physics;
    class FixtureSink;
    class BoundsSink;

    void Join(PhysicsWorld* world);
    void Leave();
    void Attach();
    void Detach(bool refreshOwnerMass = true);
    bool StaysInWorld() const;
    void Reattach();
    void CreateFixtures();
    void DestroyFixtures();
    void KeepMass(int index, const b2MassData& md);
    // Keeps the scenery index in step after a static body moved or reshaped in place.
    void MoveSceneryBoxes();
    void ForgetWorld();
    Rigidbody* FindOwner() const;
    // The collider's local space in its body's frame, from local fields only so it is exact.
    Affine2D FrameInBody(ParentPoseCache& poses) const;
    // Per step: rebuild, move or refilter what code changed since the last step.
    void Sync(ParentPoseCache& poses);
    void Refilter();
    Transform* tf() const { return gameObject()->transform(); }
    void AddIgnored(Collider* other);
    void RemoveIgnored(Collider* other);

    PhysicsWorld* world_ = nullptr;
    PhysicsWorld* lastWorld_ = nullptr;  // may still hold calls naming us after we left
    Rigidbody* owner_ = nullptr;
    b2Body* staticBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    // Per fixture, at density 1 in the body's frame: Box2D leaves a rounded polygon's rounding out
    // of its mass, so the outline's is kept here.
    struct FixtureMass {
        float mass = 0;
        Vector2 center;
        float inertia = 0;  // about the body's origin
    };
    std::vector<FixtureMass> fixtureMass_;
    // Both sides of an ignored pair hold the other, so the pair filter asks either.
    PointerSet<Collider> ignored_;

    // What the fixtures were built from.
    Affine2D builtFrame_;
    Vector2 builtScale_;  // of the body's object, when the collider sits on it
    bool builtTrigger_ = false;
    float builtFriction_ = 0;
    float builtBounciness_ = 0;
    int builtLayer_ = 0;
    uintptr_t builtChain_ = 0;  // static colliders: which objects are above them
    TransformStamp seen_;  // static colliders: where their own body was put
};

}  // namespace engine
