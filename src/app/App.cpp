#include "app/App.h"

#include <SDL2/SDL.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/AppIcon.h"
#include "app/AssetFolder.h"
#include "app/LeakCheckSupport.h"
#include "app/Scenes.h"
#include "app/ShutdownSignals.h"
#include "app/TemplateCheck.h"
#include "art/GameArt.h"
#include "data/DataCommands.h"
#include "data/GameConfig.h"
#include "data/MyTime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/console/Console.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/console/CoreCommands.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Resources.h"
#include "engine/input/InputCommands.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/Window.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreCommands.h"
#include "engine/ui/UICommands.h"
#include "engine/ui/UISystem.h"
#include "fighters/FighterLayers.h"
#include "fighters/FighterPhysics.h"
#include "screens/MenuNavigationTable.h"
#include "services/ServiceOptions.h"

namespace app {
using namespace engine;

namespace {
// A script is typed text: a megabyte is far more than any, and a link to /dev/zero stays harmless.
constexpr long long kMaxScriptBytes = 1 << 20;

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
    FileText file = ReadRegularFile(path, kMaxScriptBytes);
    if (!file.ok) {
        error = file.error;
        return false;
    }
    // Editors on some systems begin a UTF-8 file with a byte order mark; it is not a command.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    text = file.text.starts_with(bom) ? file.text.substr(bom.size()) : std::move(file.text);
    return true;
}
}  // namespace

App::App(CommandLine options) : options_(std::move(options)) {}

App::~App() {
    data::GameConfig::OnChangeWindow().Remove(windowSettingsToken_);
    // Scenes first (they hold sprites, sounds and widgets), then the systems, then what they
    // drew and played with: a leak check at exit sees everything closed.
    engine_.reset();
    physics_.reset();
    audio_.reset();
    overlay_.reset();
    ui_.reset();
    input_.reset();
    renderer_.reset();
    window_.reset();
    FontLibrary::instance().Shutdown();
    KeyValueStore::Shared().Close();
    Log::CloseFile();
}

bool App::LockDataFolder() {
    std::string error;
    if (dataLock_.Acquire(DataFolder::path(), error)) return true;
    std::cerr << "error: " << error << "; close it first, or start with another --data-dir" << std::endl;
    if (!options_.headless) {
        // A player who started the game from a menu sees no terminal: say it in a window too.
        bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ragbrawl is already running",
                                     ("Ragbrawl cannot start: " + error + ".\nClose the other game first.").c_str(),
                                     nullptr) != 0)
            std::cerr << "error: the message could not be shown in a window either (" << SDL_GetError() << ")" << std::endl;
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    initFailure_ = 2;
    return false;
}

bool App::Init() {
    if (!DataFolder::Init(options_.dataDir)) return false;
    if (!LockDataFolder()) return false;
    Log::OpenFile(DataFolder::File("ragbrawl.log").string());
    KeyValueStore::Shared().Open(DataFolder::File("save.db"));
    if (options_.fullscreen) data::GameConfig::SetFullscreen(*options_.fullscreen);

    std::filesystem::path assets = options_.assetsDir.empty() ? AssetFolder::Find() : std::filesystem::path(options_.assetsDir);
    if (assets.empty() || !AssetFolder::LooksLikeAssets(assets)) {
        Log::Error(assets.empty() ? std::string("the game's assets were not found next to the program")
                                  : "no game assets (templates/fighter.json) in " + assets.string(),
                   "; run with --assets DIR");
        return false;
    }
    Resources::SetRoot(assets);
    // A broken template would surface later as a physics assertion or a fighter without a body.
    if (auto problems = TemplateCheck::CheckAll(); !problems.empty()) {
        for (const std::string& p : problems) Log::Error(p);
        Log::Error("the game cannot start with broken templates (", problems.size(), " problems)");
        initFailure_ = 2;
        return false;
    }

    uint64_t seed = options_.seed ? *options_.seed
                                  : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);

    engine_ = std::make_unique<Engine>();
    physics_ = std::make_unique<PhysicsWorld>(*engine_);  // registers itself with the engine
    fighters::UseFighterPhysics(*physics_);
    fighters::DefineFighterLayers();
    art::RegisterGameArt();
    RegisterCoreCommands(*engine_);
    RegisterStoreCommands();
    data::RegisterDataCommands();
    // Script runs stay repeatable and offline: only a played game asks the web for the date.
    data::MyTime::defaultServerAllowed = !options_.headless;
    data::MyTime::offline = options_.offline;
    services::ServiceOptions::noAds = options_.noAds;
    services::ServiceOptions::headless = options_.headless;
    engine_->AddSystem(&script_);
    input_ = std::make_unique<InputSystem>();
    ui_ = std::make_unique<UISystem>();
    engine_->AddSystem(input_.get());
    engine_->AddSystem(ui_.get());
    RegisterInputCommands(*input_);
    RegisterUiCommands(*ui_);
    screens::MenuNavigationTable::Apply(ui_->focus());
    if (!InitDrawing()) return false;
    audio_ = std::make_unique<AudioSystem>(options_.headless);
    engine_->AddSystem(audio_.get());
    if (window_) {
        // The console overlay sees events first: what is typed into it never reaches the game.
        overlay_ = std::make_unique<ConsoleOverlay>();
        engine_->AddSystem(overlay_.get());
        window_->SetEventHandler([this](const SDL_Event& e) {
            if (!overlay_->HandleSdlEvent(e)) input_->HandleSdlEvent(e);
        });
        input_->EnableGamepads();
    }
    RegisterScenes();

    script_.Load(script_text_);
    return true;
}

bool App::InitDrawing() {
    RegisterRenderCommands();
    RegisterAppIcon();
    SpriteRegistry::instance().SetImageFolder((Resources::root() / "sprites").string());
    std::unique_ptr<RenderBackend> backend;
    if (options_.headless) {
        backend = std::make_unique<OffscreenBackend>(options_.width, options_.height);
    } else {
        window_ = Window::Open("Ragbrawl", options_.width, options_.height);
        if (!window_) {
            std::cerr << "error: cannot open a window; run with --headless for a game without a window" << std::endl;
            return false;
        }
        engine_->AddSystem(window_.get());
        FollowWindowSettings();
        backend = window_->TakeBackend();
    }
    renderer_ = std::make_unique<Renderer>(std::move(backend));
    // Headless frames are seen only through screenshots: draw them only then.
    renderer_->SetLazy(options_.headless);
    engine_->AddSystem(renderer_.get());
    return true;
}

void App::FollowWindowSettings() {
    auto apply = [this] {
        if (!window_) return;
        window_->SetFullscreen(data::GameConfig::Fullscreen());
        if (!window_->SetVSync(data::GameConfig::VSync())) Log::Info("window: this renderer cannot change vsync");
    };
    apply();
    windowSettingsToken_ = data::GameConfig::OnChangeWindow().Add(apply);
    // F11 is remembered like the option.
    window_->SetFullscreenHandler([](bool on) { data::GameConfig::SetFullscreen(on); });
}

void App::RegisterScenes() {
    RegisterGameScenes(engine_->sceneManager);
    engine_->LoadSceneNow(options_.startScene.empty() ? "loading" : options_.startScene);
}

int App::Run() {
    if (!options_.headless) {
        // Decide about the display before touching any file, so a failed start changes nothing.
        PinGlDriversForLeakCheck();
        std::string why;
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            why = SDL_GetError();
        } else {
            // SDL falls back to drivers that show nothing when there is no display at all;
            // only an explicit SDL_VIDEODRIVER may choose those.
            std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
            const char* asked = std::getenv("SDL_VIDEODRIVER");
            if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
                why = "only SDL's invisible \"" + driver + "\" video driver is available";
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        if (!why.empty()) {
            std::cerr << "error: no display available (" << why
                      << "); run with --headless for a game without a window" << std::endl;
            return 1;
        }
    }
    // A script that cannot be read is a usage error, found before anything starts.
    script_text_ = options_.run;
    if (!options_.scriptFile.empty()) {
        std::string text, error;
        if (!ReadScriptFile(options_.scriptFile, text, error)) {
            std::cerr << "error: --script " << Log::Printable(options_.scriptFile, 500) << ": " << error << std::endl;
            return 2;
        }
        script_text_ = text + (script_text_.empty() ? "" : "\n" + script_text_);
    }
    if (!Init()) return initFailure_;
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
        if (int signal = ShutdownSignals::Received()) return StopForSignal(signal);
        // A headless run with a script ends with it, paced or not; only a paced run without
        // a script keeps going (until quit or a signal).
        if (script_.finished() && (!script_text_.empty() || !options_.realtime)) break;
    }
    return script_.failed() ? 2 : 0;
}

int App::RunWindowed() {
    // Events, drawing and presenting happen inside the frame (Window and Renderer systems);
    // the loop only paces to the target frame rate when presenting does not wait for vsync.
    using Clock = std::chrono::steady_clock;
    const bool scripted = !script_text_.empty();
    auto last = Clock::now();
    while (!engine_->quitRequested()) {
        auto start = Clock::now();
        double real = std::chrono::duration<double>(start - last).count();
        last = start;
        // A scripted window run steps like a headless one, so the same script gives the same
        // frames however loaded the machine is; a played game follows the clock.
        float step = scripted ? 1.0f / 60.0f : static_cast<float>(real);
        engine_->Frame(step, real);
        if (script_.failed()) return 2;
        if (int signal = ShutdownSignals::Received()) return StopForSignal(signal);
        int fps = engine_->time.targetFrameRate > 0 ? engine_->time.targetFrameRate : 60;
        auto due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
    if (script_.failed()) return 2;
    if (scripted && !script_.finished() && !script_.quit()) {
        Log::Error("the window was closed before the script ended");
        return 1;
    }
    return 0;
}

int App::StopForSignal(int signal) {
    // The caller returns, and the destructor closes the scenes, the save and the log as usual.
    Log::Warning("stopping on signal ", signal, " (", strsignal(signal), ")",
                 script_.finished() ? "" : " before the script ended");
    return ShutdownSignals::ExitStatus(signal);
}

}  // namespace app
