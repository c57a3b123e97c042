#pragma once
// The attack key (or pad button) with a gun in hand. There is no pointer to aim with, so the
// fighter aims itself: at the centre of the nearest enemy it faces, straight ahead with none
// (it never turns round to shoot), leading for the shot's drop. A press queues one shot that
// leaves once the gun points at the aim, or after a short wait; held, the queue refills and an
// automatic fires at its own rate. The weapon's own spread is left as it is.
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fighters {

class Stickman;

class KeyAim {
public:
    // The key is down this frame, `fresh` on the frame it went down. False when the fighter
    // holds no ranged weapon: the key strikes as it always did.
    bool Pull(const Stickman& me, bool fresh);
    // Every frame after the keys: aims while a shot is queued or the key held, and fires when
    // it may.
    void Step(Stickman& me, std::span<Stickman* const> fighters, float dt);

    // Anything for Step to do.
    bool busy() const { return shots_ > 0 || burst_ || holding_; }
    int queuedShots() const { return shots_; }
    // The fighter aimed at by the last step, or null (aiming straight ahead).
    const Stickman* target() const { return target_.get(); }
    engine::Vector3 direction() const { return direction_; }

private:
    static constexpr int kMaxQueued = 2;  // quick presses beyond this are one press
    int shots_ = 0;         // presses not yet fired
    bool holding_ = false;  // pulled since the last step
    bool burst_ = false;    // fired while held: the next shot does not wait for the aim
    float waited_ = 0;
    engine::Ref<Stickman> target_;
    engine::Vector3 direction_;
};

}  // namespace fighters
