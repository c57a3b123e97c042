#pragma once
// What the sandbox needs from the platform when the app has not set it up itself: a physics
// world, keyboard input and sound. Each is made only when none exists, and goes with the scene.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioSystem;
class InputSystem;
class PhysicsWorld;
}  // namespace engine

namespace app {

class SandboxSystems : public engine::Component {
public:
    SandboxSystems();
    ~SandboxSystems() override;

    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::AudioSystem> audio_;
};

}  // namespace app
