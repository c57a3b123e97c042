/*
 * Keeps the player's settings and furthest level in the shared key-value store, with each getter
 * supplying the value an absent key reads as. Setters write straight to the store; a new music
 * volume raises an event on the object, and a stored change to the window flags raises a static
 * one. Two settings that are asked for constantly go through a small cache, which trusts its copy
 * for as long as the store's generation number stays the same.
 */
#include "data/GameConfig.h"

#include "data/GameData.h"
#include "data/WrapIndex.h"
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"
#include "engine/store/KeyValueStore.h"
#include "services/BridgeController.h"

namespace data {
namespace {
engine::KeyValueStore& Store() { return engine::KeyValueStore::Shared(); }
}  // namespace

engine::Ref<GameConfig>& GameConfig::Instance() {
    static engine::Ref<GameConfig> instance;
    return instance;
}

// Awake registers every live copy, so a missing one is not searched for.
GameConfig* GameConfig::instance() { return Instance().get(); }

void GameConfig::Awake() { engine::ClaimInstance(Instance(), this, true); }

void GameConfig::Start() {
    // A copy that did not become the registered one must not use up the first-login marker.
    if (Instance().get() != this) return;
    // Once per installation.
    if (!Store().HasKey("firstlogin")) {
        // The marker is written before the bridge is looked up, so a start without a bridge also
        // counts as the first one and later starts send nothing.
        Store().SetString("firstlogin", "1");
        if (auto* bridge = services::BridgeController::instance()) bridge->UserPropertyData("level", "1");
    }
}

int GameConfig::UsingHero() const { return Store().GetInt("UsingHero", -1); }
void GameConfig::SetUsingHero(int hero) { Store().SetInt("UsingHero", hero); }
float GameConfig::Sound() const { return Store().GetFloat("Sound", 1); }
void GameConfig::SetSound(float volume) { Store().SetFloat("Sound", volume); }
float GameConfig::Music() const { return Store().GetFloat("Music", 1); }

void GameConfig::SetMusic(float volume) {
    Store().SetFloat("Music", volume);
    OnChangeMusic.Invoke(volume);
}

// The cache holds a value together with the generation it was read at. Its initial generation is
// the largest 64-bit number, so the first call goes to the store. Setters need not touch the
// cache: their write moves the generation on, and the next call here reads afresh.
int GameConfig::Read(CachedInt& cache, const char* key, int byDefault) {
    auto& store = Store();
    if (cache.read != store.generation()) {
        cache.value = store.GetInt(key, byDefault);
        cache.read = store.generation();
    }
    return cache.value;
}

// Asked on every hit effect.
bool GameConfig::Particles() const { return Read(particles_, "Particles", 1) == 1; }
void GameConfig::SetParticles(bool on) { Store().SetInt("Particles", on ? 1 : 0); }
int GameConfig::Control() const { return Store().GetInt("Control", 1); }
void GameConfig::SetControl(int style) { Store().SetInt("Control", style); }

// With no GameData or an empty ControlList there is nothing to step through, so the current style
// comes back and nothing is written. With three entries, a step of 1 from 2 gives 0.
int GameConfig::StepControl(int step) {
    GameData* gd = GameData::instance();
    int count = gd ? static_cast<int>(gd->ControlList.size()) : 0;
    if (count == 0) return Control();
    int next = WrapIndex(Control(), step, count);
    SetControl(next);
    return next;
}

// Asked every frame by the touch controls.
int GameConfig::TouchControls() const {
    int mode = Read(touchControls_, "TouchControls", TOUCH_AUTO);
    // The setter stores any number unchecked, so the range is enforced here: a stored 7 reads as
    // auto.
    return mode >= TOUCH_AUTO && mode <= TOUCH_NEVER ? mode : TOUCH_AUTO;
}
void GameConfig::SetTouchControls(int mode) { Store().SetInt("TouchControls", mode); }

const char* GameConfig::TouchControlsName(int mode) {
    switch (mode) {
        case TOUCH_ALWAYS: return "always";
        case TOUCH_NEVER: return "never";
        default: return "auto";
    }
}

int GameConfig::TouchControlsOf(const std::string& name) {
    // Compares against TouchControlsName itself, so the two directions cannot drift apart.
    for (int mode : {TOUCH_AUTO, TOUCH_ALWAYS, TOUCH_NEVER})
        if (name == TouchControlsName(mode)) return mode;
    return -1;
}

int GameConfig::StepTouchControls(int step) {
    int next = WrapIndex(TouchControls(), step, TOUCH_NEVER + 1);
    SetTouchControls(next);
    return next;
}

namespace {
bool Flag(const char* key, bool byDefault) { return Store().GetInt(key, byDefault ? 1 : 0) != 0; }
// True when the stored value changed.
bool SetFlag(const char* key, bool byDefault, bool on) {
    // The HasKey test makes a first choice explicit even when it equals the default:
    // SetVSync(true) on an empty store writes 1 and returns true, so the window event fires; a
    // second call does neither.
    if (Flag(key, byDefault) == on && Store().HasKey(key)) return false;
    Store().SetInt(key, on ? 1 : 0);
    return true;
}
}  // namespace

engine::Event<>& GameConfig::OnChangeWindow() {
    // Created on first use, so listeners can be added before any configuration object exists.
    static engine::Event<> event;
    return event;
}

bool GameConfig::Fullscreen() { return Flag("Fullscreen", false); }
void GameConfig::SetFullscreen(bool on) {
    if (SetFlag("Fullscreen", false, on)) OnChangeWindow().Invoke();
}
bool GameConfig::VSync() { return Flag("VSync", true); }
void GameConfig::SetVSync(bool on) {
    if (SetFlag("VSync", true, on)) OnChangeWindow().Invoke();
}
bool GameConfig::ScreenShake() { return Flag("ScreenShake", true); }
void GameConfig::SetScreenShake(bool on) { SetFlag("ScreenShake", true, on); }
bool GameConfig::PauseOnFocusLoss() { return Flag("PauseOnFocusLoss", true); }
void GameConfig::SetPauseOnFocusLoss(bool on) { SetFlag("PauseOnFocusLoss", true, on); }
bool GameConfig::LargeText() { return Flag("LargeText", false); }
void GameConfig::SetLargeText(bool on) { SetFlag("LargeText", false, on); }

// GameData::UnlockNextLevel writes this key and CurrentHighestLevel directly, so renaming either
// one has to happen in both places.
int GameConfig::CurrentHighestWorld() const { return Store().GetInt("CurrentHighestWorld", 0); }
void GameConfig::SetCurrentHighestWorld(int world) { Store().SetInt("CurrentHighestWorld", world); }
int GameConfig::CurrentHighestLevel() const { return Store().GetInt("CurrentHighestLevel", 0); }
void GameConfig::SetCurrentHighestLevel(int level) { Store().SetInt("CurrentHighestLevel", level); }

}  // namespace data
