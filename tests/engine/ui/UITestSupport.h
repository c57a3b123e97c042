/*
 * Builds on the engine fixture so that a test can place widgets, send pointer events and run
 * console commands. A pointer event is converted to design coordinates, queued in the input system
 * and handled by the UI system during the next frame. The console is a shared instance, so it is
 * reset both before and after each test.
 */
#pragma once
// An engine with input and UI running, a UI root, and small builders for widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/console/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputCommands.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UICommands.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "support/EngineFixture.h"

namespace uitest {

class UITest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        input_ = std::make_unique<engine::InputSystem>();
        ui_ = std::make_unique<engine::UISystem>();
        eng().AddSystem(input_.get());
        eng().AddSystem(ui_.get());
        engine::Console::instance().Reset();
        engine::Console::instance().SetEcho(false);
        engine::RegisterInputCommands(*input_);
        engine::RegisterUiCommands(*ui_);
        root_ = engine::GameObject::Create("Root");
        root_->AddComponent<engine::UIRoot>();
    }
    // The order matters. Console commands were registered with references to the two systems, so
    // the console is reset first. The engine was given raw pointers, so the systems are removed
    // from it, and the engine goes before they are freed.
    void TearDown() override {
        engine::Console::instance().Reset();
        eng().RemoveSystem(ui_.get());
        eng().RemoveSystem(input_.get());
        engine_.reset();
        ui_.reset();
        input_.reset();
    }

    // A widget with a tap area, centred at pos (widget space).
    engine::GameObject* Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size, int depth = 0,
                            engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : root_->transform());
        // Relative to the parent, so pos equals widget space just while the parent sits at the
        // origin.
        go->transform()->localPosition = pos;
        auto* w = go->AddComponent<engine::UIWidget>();
        w->SetSize(size);
        w->depth = depth;
        go->AddComponent<engine::UICollider>();
        return go;
    }
    // Runs no frame: input queued by a command waits for the next Frames() call.
    engine::CommandResult Run(const std::string& line) { return engine::Console::instance().ExecuteLine(line); }
    // Pointer events through the input queue, in widget space; each call runs one frame.
    void Pointer(engine::InputEventType type, engine::Vector2 ui, int id = 0) {
        input_->InjectPointer(type, id, engine::UISpace::ToDesign(ui));
        Frames(1);
    }
    // Takes two frames, so the press is handled before the release arrives.
    void Tap(engine::Vector2 ui, int id = 0) {
        Pointer(engine::InputEventType::PointerDown, ui, id);
        Pointer(engine::InputEventType::PointerUp, ui, id);
    }

    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::UISystem> ui_;
    // Not owned here; it lives in the engine's scene.
    engine::GameObject* root_ = nullptr;
};

}  // namespace uitest
