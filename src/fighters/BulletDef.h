#pragma once
// Definitions of projectiles and of the effects they leave (impact marks, explosions' looks,
// ice blocks), as read from assets/templates/bullets.json. BulletBuilder makes live objects.
#include <string>
#include <vector>

#include "fighters/WeaponLook.h"
#include "fighters/WeaponTypes.h"

namespace fighters {

struct BulletDef {
    std::string name;
    BULLET_TYPE type = BULLET_TYPE::NORMAL;
    float bulletSpeed = 50;
    int damage = 0;        // the template's own damage; weapons overwrite it
    float aliveTime = 0;   // TRIGGER volumes: seconds to live, 0 or less for no limit
    float rotateSpeed = 0;
    float maxLife = 0;     // seconds before an unspent projectile is removed, 0 for never
    bool hasDirection = true;
    engine::Vector2 directionPoint{0, -1};  // local point ahead of the projectile
    ColliderShape collider;
    bool trigger = false;
    bool kinematic = false;  // volumes that do not fly (explosions, beams)
    float mass = 0.05f;
    std::string explode;       // bullet made where a ROCKET ends
    std::string noEffect;      // effect made where it meets the ground
    bool freezeEffect = false;
    float blastSpeed = 0;
    std::string freezeObject;  // effect (with a body) tied to a frozen victim
    std::vector<LookPiece> look;
    ParticleBurst particles;   // burst when made, or a trail when it has a rate
    std::string sound;         // played when made
    std::string muzzleEffect;  // effects.json effect at the gun's muzzle when it is fired
    std::string madeEffect;    // effects.json effect where it is made (a blast's ring and smoke)
};

struct EffectDef {
    std::string name;
    std::vector<LookPiece> look;
    ParticleBurst particles;
    std::string sound;
    bool hasBody = false;  // a physical block (the ice block)
    float mass = 1;
    ColliderShape collider;
};

}  // namespace fighters
