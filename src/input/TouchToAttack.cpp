/*
 * Turns a press on the pad into an attack at the matching world point, followed by TapPad; without
 * a controller or main camera the press is dropped.
 */
#include "input/TouchToAttack.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "input/InputController.h"

namespace input {
using namespace engine;

void TouchToAttack::Attack(const PointerEvent& e) {
    if (!c) c = Engine::current().FindObjectOfType<InputController>();
    Camera* cam = Camera::main();
    if (!c || !cam) return;
    Vector3 world = cam->DesignToWorldPoint({e.designPosition.x, e.designPosition.y, 0});
    c->Attack({world.x, world.y, 0}, InputController::PointerDevice(e.pointerId));
    c->TapPad();
}

}  // namespace input
