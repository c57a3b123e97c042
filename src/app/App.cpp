#include "app/App.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/Scenes.h"
#include "engine/console/Console.h"
#include "engine/console/CoreCommands.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreCommands.h"

namespace app {
using namespace engine;

App::App(CommandLine options) : options_(std::move(options)) {}

App::~App() {
    engine_.reset();
    KeyValueStore::Shared().Close();
    Log::CloseFile();
}

bool App::Init() {
    if (!DataFolder::Init(options_.dataDir)) return false;
    Log::OpenFile(DataFolder::File("ragbrawl.log").string());
    KeyValueStore::Shared().Open(DataFolder::File("save.db"));

    std::string assets = options_.assetsDir.empty() ? std::string(RAGBRAWL_SOURCE_ASSETS) : options_.assetsDir;
    Resources::SetRoot(assets);

    uint64_t seed = options_.seed ? *options_.seed
                                  : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);

    engine_ = std::make_unique<Engine>();
    RegisterCoreCommands(*engine_);
    RegisterStoreCommands();
    engine_->AddSystem(&script_);
    RegisterScenes();

    std::string script = options_.run;
    if (!options_.scriptFile.empty()) {
        std::ifstream in(options_.scriptFile);
        std::stringstream s;
        s << in.rdbuf();
        script = s.str() + (script.empty() ? "" : ";" + script);
    }
    script_.Load(script);
    return true;
}

void App::RegisterScenes() {
    RegisterGameScenes(engine_->sceneManager);
    engine_->LoadSceneNow(options_.startScene.empty() ? "start" : options_.startScene);
}

int App::Run() {
    if (!options_.headless) {
        // Decide about the display before touching any file, so a failed start changes nothing.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::cerr << "error: no display available (" << SDL_GetError()
                      << "); run with --headless for a game without a window" << std::endl;
            return 1;
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (!Init()) return 1;
    return options_.headless ? RunHeadless() : RunWindowed();
}

int App::RunHeadless() {
    const float frame = 1.0f / 60.0f;
    auto last = std::chrono::steady_clock::now();
    while (!engine_->quitRequested()) {
        double real = frame;
        if (options_.realtime) {
            auto due = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(frame));
            std::this_thread::sleep_until(due);
            auto now = std::chrono::steady_clock::now();
            real = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        engine_->Frame(frame, real);
        if (script_.failed()) return 2;
        // Without --realtime a headless run is a script run: it ends with the script.
        if (script_.finished() && !options_.realtime) break;
    }
    return script_.failed() ? 2 : 0;
}

int App::RunWindowed() {
    // The window backend takes over here once drawing exists; until then the loop runs paced.
    auto last = std::chrono::steady_clock::now();
    while (!engine_->quitRequested()) {
        auto now = std::chrono::steady_clock::now();
        double real = std::chrono::duration<double>(now - last).count();
        last = now;
        engine_->Frame(static_cast<float>(real), real);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        if (script_.failed()) return 2;
    }
    return 0;
}

}  // namespace app
