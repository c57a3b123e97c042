#pragma once
// The player's keys in the sandbox: A and D walk, Space jumps, S goes down, K strikes the
// nearest enemy. The full player controls (joysticks, touch, boosters) come with the HUD.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "fighters/Stickman.h"

namespace app {

class SandboxKeyboard : public engine::Component {
public:
    engine::Ref<fighters::Stickman> player;

    void Update() override;

private:
    void NearestAttack();
    float x_ = 0, y_ = 0;  // the movement stick the keys push, -100 to 100
};

}  // namespace app
