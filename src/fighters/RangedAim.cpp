/*
 * Works out where a held gun must point to hit a fighter, and whether it points there already. A
 * caller picks a target with EnemyInFront, takes its CentreMass, gets the launch direction from
 * AimFor and tests the gun against it with PointsAlong. Nothing is kept between calls.
 */
#include "fighters/RangedAim.h"

#include <cmath>

#include "fighters/BulletDef.h"
#include "fighters/FighterPhysics.h"
#include "fighters/Stickman.h"
#include "fighters/Weapon.h"

namespace fighters::rangedaim {
using namespace engine;

Vector3 CentreMass(const Stickman& s) {
    if (s.torso && s.hip) return (s.torso->position() + s.hip->position()) * 0.5f;
    if (s.torso) return s.torso->position();
    return s.transform()->position();
}

// Solves the throw for its launch slope and takes the smaller root, the flatter arc. At speed 20,
// gravity 10 and a level target 20 away, `root` is 120000 and the slope about 0.27, or 15 degrees.
// The result is not a unit vector.
Vector3 Lead(Vector3 from, Vector3 to, float speed, float gravity) {
    Vector3 d = to - from;
    d.z = 0;
    float x = std::fabs(d.x);
    // This also keeps the division by `gravity * x` below away from zero.
    if (gravity <= 0 || speed <= 0 || x < 1e-3f) return d;
    float v2 = speed * speed;
    float root = v2 * v2 - gravity * (gravity * x * x + 2 * d.y * v2);
    float side = d.x >= 0 ? 1.0f : -1.0f;
    if (root < 0) return {side, 1, 0};
    float tangent = (v2 - std::sqrt(root)) / (gravity * x);
    return Vector3{side, tangent, 0}.normalized() * d.magnitude();
}

Vector3 AimFor(const Weapon& w, Vector3 at) {
    // From the grip, the point the gun turns about: the muzzle swings with the aim.
    Vector3 from = w.transform()->position();
    // Without a bullet the speed is 0, and Lead then returns the straight line.
    const BulletDef* shot = w.bulletPrefab;
    // Only fire falls: every other shot holds its speed and line (Bullet::FixedUpdate).
    float gravity = shot && shot->type == BULLET_TYPE::FIRE ? -kGravity.y : 0.0f;
    return Lead(from, at, shot ? shot->bulletSpeed : 0.0f, gravity);
}

bool PointsAlong(const Weapon& w, Vector3 direction, float degrees) {
    if (degrees >= 180) return true;
    Vector3 pointing = -w.transform()->up();
    pointing.z = direction.z = 0;
    // A vector with no length in the plane has no angle to compare and counts as aligned, so a
    // caller waiting for the aim is not held up.
    if (pointing.sqrMagnitude() < 1e-6f || direction.sqrMagnitude() < 1e-6f) return true;
    float cosine = Vector3::Dot(pointing.normalized(), direction.normalized());
    return cosine >= std::cos(degrees * kDeg2Rad);
}

Stickman* EnemyInFront(const Stickman& me, int side, std::span<Stickman* const> fighters) {
    if (!me.torso) return nullptr;
    Vector3 from = me.torso->position();
    Stickman* best = nullptr;
    float bestDistance = 0;
    for (Stickman* s : fighters) {
        if (!s || s == &me || s->allyFlag == me.allyFlag || !s->isAlive() || !s->torso) continue;
        Vector3 to = s->torso->position();
        // An enemy at exactly the same x is on neither side and is skipped.
        if ((to.x - from.x) * side <= 0) continue;
        float d = Vector3::Distance(to, from);
        if (!best || d < bestDistance) {  // strict: the earlier of two equals wins
            best = s;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace fighters::rangedaim
