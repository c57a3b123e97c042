/*
 * Turns the player's keys into calls on the fighter's movement. Update keeps a virtual stick in x_
 * and y_, acts on what the last frame left there, and then reads the keys for the next frame. Jump
 * and the strike skip the stick and act in the same frame.
 */
#include "app/SandboxKeyboard.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "fighters/StickmanMovement.h"

namespace app {
using namespace engine;
using fighters::Stickman;
using fighters::StickmanMovement;

void SandboxKeyboard::Update() {
    if (!player || !player->movement) return;
    StickmanMovement* m = player->movement.get();
    // The stick first, as the keys left it last frame.
    Vector2 v{x_ / 100, y_ / 100};
    if (v.magnitude() > 0.1f) {
        if (v.x > 0) m->MoveRight();
        else m->MoveLeft();
        if (v.y > 0.4f) m->Jump();
        else if (v.y < -0.4f) m->Down();
    } else {
        m->Standing();
    }
    // The order settles conflicts: letting go of D stops the walk for this frame even with A held,
    // and A wins while both keys are down.
    if (Input::GetKeyUp("d")) x_ = 0;
    else if (Input::GetKey("a")) x_ = -100;
    else if (Input::GetKeyUp("a")) x_ = 0;
    else if (Input::GetKey("d")) x_ = 100;
    if (Input::GetKeyDown("space")) m->Jump();
    else if (Input::GetKeyDown("s")) y_ = -100;
    else if (Input::GetKeyUp("s")) y_ = 0;
    if (Input::GetKey("k")) NearestAttack();
}

void SandboxKeyboard::NearestAttack() {
    Stickman* me = player.get();
    if (!me->torso) return;
    Stickman* best = nullptr;
    // The start value is also the reach: an enemy 1000 units away or farther is not picked.
    float bestDistance = 1000;
    for (Stickman* s : Stickman::All()) {
        // Fighters without a torso are passed over, because the distance and the strike's target
        // are both read from it.
        if (s == me || !s->isActiveAndEnabled() || s->allyFlag == me->allyFlag || !s->isAlive() || !s->torso) continue;
        float d = Vector3::Distance(s->torso->position(), me->torso->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    StickmanMovement* m = me->movement.get();
    if (best) m->TouchAttack(best->torso->position());
    else m->TouchAttack({static_cast<float>(m->lookSide()), 0, 0});
}

}  // namespace app
