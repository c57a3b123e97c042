#pragma once
// The hand shooter that gives heroes 1 and 3 their special shot (a web, a repulsor blast):
// one projectile from the hand, at most once per the owner's specialAttackTime.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace fighters {

class Bullet;
class Stickman;
struct BulletDef;

class SpiderWebShooter : public engine::Component {
public:
    engine::Ref<engine::Transform> endPos;
    const BulletDef* bulletPrefab = nullptr;
    engine::Ref<Stickman> stickman;
    engine::Ref<engine::AudioSource> auS;

    // The shot it fired, or null when refused.
    Bullet* Shoot();

    void Start() override;

    // The projectile template a hero's shooter uses when none is set: 1 web, 3 repulsor.
    static const BulletDef* DefaultShotFor(int heroID);
};

}  // namespace fighters
