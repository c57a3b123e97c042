/*
 * Welds the two bodies at the given anchors and reference angle; softness stays at Box2D's
 * default, which is rigid.
 */
#include "engine/physics/FixedJoint.h"

#include <box2d/box2d.h>

namespace engine {

b2Joint* FixedJoint::Create(const Bodies& bodies) {
    b2WeldJointDef d;
    d.bodyA = bodies.a;
    d.bodyB = bodies.b;
    d.localAnchorA.Set(bodies.localAnchorA.x, bodies.localAnchorA.y);
    d.localAnchorB.Set(bodies.localAnchorB.x, bodies.localAnchorB.y);
    d.referenceAngle = bodies.referenceAngle;
    d.collideConnected = enableCollision;
    return bodies.world->CreateJoint(&d);
}

}  // namespace engine
