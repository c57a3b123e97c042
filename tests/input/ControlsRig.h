#pragma once
// The player's controls on a test engine: the input and UI systems, a camera, a UI root and the
// controls built as a level builds them, steering the given fighter.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanMovement.h"
#include "input/InputController.h"
#include "input/PlayerControlsBuilder.h"

namespace inputtest {

class ControlsRig {
public:
    void Attach(engine::Engine& engine) {
        input = std::make_unique<engine::InputSystem>();
        ui = std::make_unique<engine::UISystem>();
        engine.AddSystem(input.get());
        engine.AddSystem(ui.get());
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->AddComponent<engine::Camera>()->orthographicSize = 15;
        cam->transform()->localPosition = {0, 6, -10};
        engine::GameObject* root = engine::GameObject::Create("UI");
        root->AddComponent<engine::UIRoot>();
        controls = input::BuildPlayerControls(root->transform(), root->transform());
    }
    void Steer(fighters::Stickman* fighter) { controls->currentStickmanMovement = fighter->movement; }
    void Detach(engine::Engine& engine) {
        engine.RemoveSystem(ui.get());
        engine.RemoveSystem(input.get());
    }

    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::UISystem> ui;
    input::InputController* controls = nullptr;
};

}  // namespace inputtest
