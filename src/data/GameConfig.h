#pragma once
// What the menu decides and the gameplay scene needs (mode, world, level, what a try-free run
// lends), kept in memory across scene loads; plus the player's settings and the furthest level
// reached, which live in the store.
#include <string>

#include "data/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace data {

class GameConfig : public engine::Component {
public:
    // The registered configuration; until one registers, the open scenes are searched on each
    // call and the result is not kept.
    static GameConfig* instance();

    int SelectingWorld = 0;  // -1 for an endless run
    int SelectingLevel = 0;  // -1 for an endless run
    bool fromGameplay = false;
    GAME_MODE SelectingMode = GAME_MODE::NORMAL;
    int TryFreeHero = -1;  // -1 when a world is tried
    int TryFreeMap = 0;    // 0 when a hero is lent
    // Scales the fighters' sounds: the menu's panels turn the demo fight down with it.
    float SoundMultiplier = 1;
    // Raised with the new volume after every write of Music; the music player follows it.
    engine::Event<float> OnChangeMusic;

    void Awake() override;
    void Start() override;

    int UsingHero() const;  // -1: the default fighter
    void SetUsingHero(int hero);
    float Sound() const;
    void SetSound(float volume);
    float Music() const;
    void SetMusic(float volume);
    bool Particles() const;
    void SetParticles(bool on);
    int Control() const;  // CONTROL_STYLE
    void SetControl(int style);
    // Steps the control scheme through GameData's ControlList, wrapping at both ends.
    int StepControl(int step);
    // The on-screen sticks and buttons: 0 auto (shown after a touch, faded out while keys or a
    // pad play), 1 always, 2 never.
    enum { TOUCH_AUTO = 0, TOUCH_ALWAYS = 1, TOUCH_NEVER = 2 };
    int TouchControls() const;
    void SetTouchControls(int mode);
    static const char* TouchControlsName(int mode);    // "auto", "always", "never"
    static int TouchControlsOf(const std::string& name);  // -1 for no such mode
    // Steps auto -> always -> never, wrapping at both ends.
    int StepTouchControls(int step);
    // Display and comfort, read straight from the store (the window is set up before any
    // configuration object exists). Each setter writes only a change.
    static bool Fullscreen();  // default off
    static void SetFullscreen(bool on);
    static bool VSync();  // default on
    static void SetVSync(bool on);
    static bool ScreenShake();  // default on
    static void SetScreenShake(bool on);
    static bool PauseOnFocusLoss();  // a level pauses when the window loses focus; default on
    static void SetPauseOnFocusLoss(bool on);
    static bool LargeText();  // larger HUD captions; default off
    static void SetLargeText(bool on);
    // Raised after Fullscreen or VSync changed; the app makes the window follow.
    static engine::Event<>& OnChangeWindow();
    int CurrentHighestWorld() const;
    void SetCurrentHighestWorld(int world);
    int CurrentHighestLevel() const;
    void SetCurrentHighestLevel(int level);

private:
    // A stored integer asked for often (every hit effect, every frame): read again only after
    // something was written to the store.
    struct CachedInt {
        int value = 0;
        unsigned long long read = ~0ull;  // the store's generation when read; none yet
    };
    static int Read(CachedInt& cache, const char* key, int byDefault);

    static engine::Ref<GameConfig>& Instance();
    mutable CachedInt particles_;
    mutable CachedInt touchControls_;
};

}  // namespace data
