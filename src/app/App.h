#pragma once
// Puts the game together: data folder, log, save store, assets, engine, scenes, console, and
// the frame loop, headless or in a window.
#include <cstdint>
#include <memory>

#include "app/CommandLine.h"
#include "engine/console/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/store/FolderLock.h"

namespace engine {
class AudioSystem;
class ConsoleOverlay;
class PhysicsWorld;
class InputSystem;
class Renderer;
class UISystem;
class Window;
}  // namespace engine

namespace app {

class App {
public:
    explicit App(CommandLine options);
    ~App();
    // Returns the process exit status.
    int Run();

private:
    bool Init();
    int RunHeadless();
    int RunWindowed();
    int StopForSignal(int signal);
    void RegisterScenes();

    // Drawing: the offscreen backend headless, else a window (which must outlive the renderer).
    bool InitDrawing();
    // The window takes the stored fullscreen and vsync choices and follows their changes.
    void FollowWindowSettings();
    // Takes the data folder for this process; a second game on the same folder stops here.
    bool LockDataFolder();

    CommandLine options_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::UISystem> ui_;
    std::unique_ptr<engine::ConsoleOverlay> overlay_;  // window runs only
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::Engine> engine_;
    engine::ScriptRunner script_;
    std::string script_text_;
    int initFailure_ = 1;  // the exit status when Init fails
    uint64_t windowSettingsToken_ = 0;
    engine::FolderLock dataLock_;  // released last, after the store is closed
};

}  // namespace app
