#include "fighters/KeyAim.h"

#include <algorithm>
#include <cmath>

#include "fighters/AimTarget.h"
#include "fighters/FighterTemplate.h"
#include "fighters/RangedAim.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/Weapon.h"

namespace fighters {
using namespace engine;

namespace {
Weapon* Gun(const Stickman& s) {
    Weapon* w = s.Holder ? s.Holder->CurrentWeapon.get() : nullptr;
    return w && w->type == WEAPON_TYPE::RANGED ? w : nullptr;
}

// The arm's pull weakens as it nears its aim, and the guard pose's springs hold it a little
// off: aiming past the gun's error by a share of it brings the gun itself onto the line.
Vector2 PastTheError(const Weapon& w, Vector3 want, const KeyAimTiming& t) {
    Vector3 gun = -w.transform()->up();
    float aim = std::atan2(want.y, want.x);
    float error = std::remainder(aim - std::atan2(gun.y, gun.x), 2 * kPi);
    float limit = t.maxOverAimDegrees * kDeg2Rad;
    aim += std::clamp(error * t.overAim, -limit, limit);
    return {std::cos(aim), std::sin(aim)};
}
}  // namespace

bool KeyAim::Pull(const Stickman& me, bool fresh) {
    if (!Gun(me)) return false;
    if (fresh) shots_ = std::min(shots_ + 1, kMaxQueued);
    holding_ = true;
    return true;
}

void KeyAim::Step(Stickman& me, std::span<Stickman* const> fighters, float dt) {
    bool holding = holding_;
    holding_ = false;
    if (!holding) burst_ = false;
    if (shots_ == 0 && !burst_) return;
    Weapon* w = Gun(me);
    StickmanMovement* m = me.movement.get();
    if (!w || !m || !me.isAlive()) {
        shots_ = 0;
        burst_ = false;
        waited_ = 0;
        return;
    }
    int side = m->lookSide();
    Stickman* enemy = rangedaim::EnemyInFront(me, side, fighters);
    target_ = enemy;
    direction_ = enemy ? rangedaim::AimFor(*w, rangedaim::CentreMass(*enemy)) : Vector3{static_cast<float>(side), 0, 0};
    // Over-aiming a gun in the middle of its recoil only makes it swing more.
    if (burst_) m->aim({direction_.x, direction_.y});
    else m->aim(PastTheError(*w, direction_, FighterTemplate::Default().keyAim));
    if (m->weaponAttack) return;  // the last shot's delay still runs
    // The first shot waits for the aim; past the wait the gun near the line will do, and one
    // still far off (a heavy gun being lifted) waits longer before it fires anyway. A held key
    // then keeps the gun's own rate.
    if (!burst_) {
        waited_ += dt;
        const KeyAimTiming& t = FighterTemplate::Default().keyAim;
        bool on = rangedaim::PointsAlong(*w, direction_, t.toleranceDegrees);
        bool near = rangedaim::PointsAlong(*w, direction_, t.nearDegrees);
        if (!on && !(near && waited_ >= t.maxWaitSeconds) && waited_ < t.giveUpSeconds) return;
    }
    m->Attack(direction_);
    if (shots_ > 0) --shots_;
    burst_ = holding;
    waited_ = 0;
}

}  // namespace fighters
