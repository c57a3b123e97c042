#pragma once
// Definition of one weapon as read from assets/templates/weapons.json. WeaponBuilder makes the
// live object: the body with its colliders, child 0 the picture, child 1 the glow.
//
// Frame of a weapon: the origin is the grip, the weapon points along its local -y (like the
// hand that holds it); the top of the picture (sights, the blade's back) is on +x.
#include <string>
#include <vector>

#include "fighters/WeaponLook.h"
#include "fighters/WeaponTypes.h"

namespace fighters {

struct WeaponDef {
    int id = 0;
    std::string name;
    WEAPON_TYPE type = WEAPON_TYPE::MEELE;
    GUN_TYPE gType = GUN_TYPE::NORMAL;
    int damage = 0;
    float attackDelay = 0.25f;
    float recoilForce = 0;
    int maxRounds = 15;
    float preferedRange = 4;
    std::string bullet;  // projectile template of a ranged weapon
    std::string beam;    // LASER: the beam template, made as a hidden child
    engine::Vector2 muzzle{0, -1};
    ParticleBurst flash;  // muzzle flash (count 0: none)
    bool aimLaser = false;  // a thin aiming line while held
    engine::Color aimLaserColor{1, 0, 0, 0.45f};
    std::string sound;
    float mass = 1;
    std::vector<ColliderShape> colliders;
    std::vector<LookPiece> look;
    float glowRadius = 1.5f;
    engine::Color glowColor{1, 0.95f, 0.45f, 0.45f};
    bool signature = false;  // a hero's own weapon, not in the random pool
};

}  // namespace fighters
