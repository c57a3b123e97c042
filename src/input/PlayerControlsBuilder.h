#pragma once
// Builds the on-screen player controls under a UI node: the movement stick (joystick scheme),
// the movement buttons (button scheme), the attack stick, the touch pad, jump and block
// buttons; and the InputController that reads them with the keyboard and gamepads.
namespace engine { class Transform; }

namespace input {

class InputController;

// `controls` is the group the level shows while the player may act; the controller itself is
// put on `controllerHost` so it keeps reading keys (pause) while the group is hidden.
InputController* BuildPlayerControls(engine::Transform* controls, engine::Transform* controllerHost);

}  // namespace input
