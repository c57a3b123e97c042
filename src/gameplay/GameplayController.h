#pragma once
// The one controller of the gameplay scene: it owns a level run from preparation to result.
// It builds the arena (layouts, fighters, weapons), runs the 3-2-1 countdown and the play clock,
// takes every fighter's death, moves the run from wave to wave, decides win or loss by the
// level's missions, stores the outcome and tells the HUD through its state broadcast.
// The class is split by concern: GameplayControllerRun.cpp (states and run control),
// GameplayControllerBuild.cpp (arena, spawning, waves), GameplayControllerMissions.cpp (wave
// decisions and results), GameplayControllerFactory.cpp (the fighter factory),
// GameplayControllerSupply.cpp (supply drops) and GameplayControllerEndless.cpp (endless runs).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "fighters/Stickman.h"
#include "fighters/Weapon.h"
#include "gameplay/EndlessData.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Map.h"

namespace engine {
class Transform;
class UILabel;
}  // namespace engine

namespace input {
class InputController;
}
namespace screens {
class HeroHelpUI;
class IngameUIController;
class PanelContinueEndless;
}  // namespace screens

namespace gameplay {

class CameraFollow;
class MapPrefab;

class GameplayController : public engine::Component {
public:
    static inline engine::Ref<GameplayController> instance;
    // A console run asks for the level to start as soon as it is prepared.
    static inline bool startOnPrepare = false;

    // --- scene values ---
    engine::Ref<input::InputController> c;
    engine::Ref<CameraFollow> camFollow;
    bool enableAI = true;
    engine::Ref<engine::UILabel> lbTimeCount, lbGameTime, lbWinOrLoose, lbGameKill;
    engine::Ref<engine::GameObject> joyButtons, groupItem, timeGroup, killGroup;
    engine::Ref<engine::GameObject> instantKillObject;
    engine::Ref<Map> mapController;
    engine::Ref<screens::IngameUIController> ingameUI;
    engine::Ref<screens::PanelContinueEndless> pcontinue;
    engine::Ref<screens::HeroHelpUI> helpUI;
    uint32_t supplyBoxMask = 0;

    // --- run state ---
    std::vector<engine::Ref<fighters::Stickman>> players;
    std::vector<engine::Ref<fighters::Weapon>> weapons;
    engine::Ref<fighters::Stickman> controlStickman;
    int playerFlag = 0;
    int aiFlag = 1;
    int timeCount = 3;
    int gameTimeRun = 0;
    bool lastWin = false;
    std::unique_ptr<EndlessData> endlessModeData;
    std::vector<int> timesDrop;
    int lastDropType = 0;  // SUPPLY_TYPE
    int saveMaxTotalHealthEnemy = 1;
    bool alreadyShowContinue = false;
    bool ineedhelp = false;
    int helpHeroID = 0;
    bool helpHeroing = false;
    bool sameLevel = false;
    int samelevelloosecount = 3;
    engine::RoutineHandle cTweenMap;

    // Raised on every change of State (never for a set to the same value).
    engine::Event<GAMEPLAY_STATE> OnStateChange;
    // Hooks for the screens: play starts (the controls take their scheme), the free booster
    // panel opens, a help hero is offered.
    engine::Event<> OnControlChange, OnFreeBoosterPanel, OnHelpHeroOffer;
    // The player's fighter was just made: the controls take it over.
    engine::Event<fighters::Stickman*> OnPlayerSpawned;
    // The endless continue offer opens for the player's fighter about to die.
    engine::Event<fighters::Stickman*> OnContinueOffer;

    // --- derived ---
    GAMEPLAY_STATE State() const { return state_; }
    // The run's result is in (PostGame ran); nothing restarts its clock or countdown until the
    // next preparation.
    bool runDecided() const { return runDecided_; }
    int currentTotalEnemyHealth() const;
    float percentEnemyHealth() const;
    data::GAME_MODE mode() const;
    // The layout the fighters stand on: the endless one in endless runs, the map's otherwise.
    MapPrefab* currentLayout() const;
    // Coins paid in this run and the stars of its result (-1 until a campaign win decides them).
    int coinsEarned = 0;
    // Bots killed in this run; unlike the fighter's own count it outlives the player's body.
    int runKills = 0;
    int resultStars = -1;

    // --- run control ---
    void PrepareNewGame();
    void StartGame();
    void PauseGame();
    void ResumseGame();  // back to play at once
    void ResumeGame();   // back to play after an interstitial
    void PostGame(bool win);
    void NextLevel();
    void Restart();
    void ToMenu();
    void ToDirectMenu();
    void StartCount();
    void StartGameTime();
    void DefreezeAndPlay();
    void OnPlayerDie(fighters::Stickman* s, fighters::Stickman* attacker);
    bool ShowContinuEndlessPanel(fighters::Stickman* s);
    void KillOneEnemy(fighters::Stickman* caller);
    void OpenFreeBoosterPanel();
    void OnClickPad();

    // --- building and spawning ---
    void CreateEvironment();
    void clearOlds();
    void spawnMap(int id);
    void ChangeBG();
    void SpawnBots();
    void SpawnWeapon();
    void SpawnOneWeapon();
    fighters::Weapon* spawnSingleWeapon(int id, engine::Vector3 position);
    void CreateRandomWeapon(fighters::Stickman* caller);
    // Shuffles `tList` in place unless `empty`; none when every point is taken.
    std::optional<engine::Vector3> GetSpawnPosition(std::vector<engine::Vector3>& tList, bool empty);
    void ReCalculateTotalHealth();
    engine::Routine coroTweenMap(float delay);
    void OnDoneTweenMap();

    // --- fighter factory ---
    fighters::Stickman* spawnStickman(engine::Vector3 position, engine::Color color, bool AI, int difficulty,
                                      int costume, int money, bool isready, int weapon, bool freeze, int hp, int skin,
                                      float scale);

    // --- supply drops ---
    void SpawnSupplyBox();

    // --- missions ---
    // Whether the cleared arena calls for another wave.
    bool NeedsAnotherWave() const;
    // Missions 0..2 met by the player now (a campaign win counts them as stars).
    int CountStars() const;
    bool MissionMet(int index) const;

    // What the level building last failed on (empty when it went well).
    const std::string& buildError() const { return buildError_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The player's stats as the missions read them.
    data::MissionPlayer MissionStats() const;

protected:
    void SetState(GAMEPLAY_STATE s);
    void FreezeAll(bool freeze);
    // The state a resume returns to: play, or NONE in the tutorial, which never plays a run.
    GAMEPLAY_STATE resumeState_ = GAMEPLAY_STATE::PLAYING;

private:
    void Count();
    void startAfterCount();
    void CountGameTime();
    void CheckSupplyDrop();
    void toPostGameState();
    void CheckLooseToShowTryHero();
    void AdvanceLevel();
    void StartNextWave();
    MapPrefab* BuildLayout(int id);
    void WatchLayout(MapPrefab* layout);
    std::vector<engine::Vector3> SpawnPoints(const std::vector<engine::Ref<engine::Transform>>& list) const;
    void ShowInterstitialThen(std::function<void()> then);
    void SpawnEndlessBots();
    void SpawnCampaignBots();
    void SpawnTutorialBot();

    GAMEPLAY_STATE state_ = GAMEPLAY_STATE::NONE;
    bool runDecided_ = false;
    engine::Ref<MapPrefab> endlessLayout_;
    std::string buildError_;
};

}  // namespace gameplay
