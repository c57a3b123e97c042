#pragma once
// Puts the game together: data folder, log, save store, assets, engine, scenes, console, and
// the frame loop, headless or in a window.
#include <memory>

#include "app/CommandLine.h"
#include "engine/console/ScriptRunner.h"
#include "engine/core/Engine.h"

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
    void RegisterScenes();

    CommandLine options_;
    std::unique_ptr<engine::Engine> engine_;
    engine::ScriptRunner script_;
};

}  // namespace app
