/*
 * Supplies a physics world, input and sound where none exist yet, and later takes down only what
 * it made itself. Awake tests each one before creating it, so an empty member means that somebody
 * else owns that system. OnDestroy goes by this and leaves the others' systems alone.
 */
#include "app/SandboxSystems.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Window.h"
#include "fighters/FighterPhysics.h"

namespace app {
using namespace engine;

// Defined here and not in the header, because the unique_ptr members need the full types, which
// the header only declares.
SandboxSystems::SandboxSystems() = default;
// Repeats the teardown in case OnDestroy has not run. After it has, the members are empty and a
// second pass changes nothing.
SandboxSystems::~SandboxSystems() { OnDestroy(); }

void SandboxSystems::Awake() {
    Engine& e = Engine::current();
    if (!PhysicsWorld::current()) {
        physics_ = std::make_unique<PhysicsWorld>(e);
        // The fighters' physics setup is applied only to a world made here; an existing world is
        // left as it is.
        fighters::UseFighterPhysics(*physics_);
    }
    if (!InputSystem::instance()) {
        input_ = std::make_unique<InputSystem>();
        e.AddSystem(input_.get());
        if (Window* w = Window::instance()) {
            InputSystem* in = input_.get();
            w->SetEventHandler([in](const SDL_Event& ev) { in->HandleSdlEvent(ev); });
        }
    }
    if (!AudioDevice::Current()) {
        audio_ = std::make_unique<AudioSystem>(Window::instance() == nullptr);
        e.AddSystem(audio_.get());
    }
}

void SandboxSystems::OnDestroy() {
    // The engine may already be gone at this point, and then there is nothing to remove the
    // systems from.
    Engine* e = Engine::currentOrNull();
    if (input_) {
        // The handler holds a plain pointer to the input system, so it is cleared before that
        // system is destroyed.
        if (Window* w = Window::instance()) w->SetEventHandler({});
        if (e) e->RemoveSystem(input_.get());
        input_.reset();
    }
    if (audio_) {
        if (e) e->RemoveSystem(audio_.get());
        audio_.reset();
    }
    physics_.reset();
}

}  // namespace app
