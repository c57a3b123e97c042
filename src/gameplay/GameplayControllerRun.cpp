// States and run control: preparation, the countdown, the play clock, deaths, the result and
// the moves to the next level, a restart or the menu.
#include <algorithm>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/UILabel.h"
#include "fighters/StickmanAI.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/GameMusicPlayer.h"
#include "gameplay/GameTimeManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/SupplyBox.h"
#include "gameplay/TutorialController.h"
#include "gameplay/hazards/CauGai.h"
#include "services/BridgeController.h"
#include "screens/IngameUIController.h"

namespace gameplay {
using namespace engine;
using data::GAME_MODE;
using fighters::Stickman;

namespace {
void SetLabel(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// --- life ------------------------------------------------------------------------------------

void GameplayController::Awake() {
    // The first controller to wake keeps the slot. A later one leaves it alone, and OnDestroy
    // clears it only for the controller that holds it.
    if (!instance) instance = this;
    players.clear();
    weapons.clear();
    state_ = GAMEPLAY_STATE::NONE;
}

void GameplayController::Start() {
    // The sound multiplier is 1 while the level is prepared and 0.75 from then on; both steps are
    // skipped when there is no configuration.
    auto* config = data::GameConfig::instance();
    if (config) config->SoundMultiplier = 1;
    PrepareNewGame();
    if (config) config->SoundMultiplier = 0.75f;
    if (!buildError_.empty()) {
        // A level that cannot be built must not leave the player in an empty arena.
        Log::Error("gameplay: the level cannot be played (", buildError_, "); back to the menu");
        // The flag is cleared before leaving so that the request to start at once does not outlive
        // the failed build.
        startOnPrepare = false;
        ToDirectMenu();
        return;
    }
    if (startOnPrepare) {
        startOnPrepare = false;
        StartGame();
    }
}

void GameplayController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

data::GAME_MODE GameplayController::mode() const {
    auto* config = data::GameConfig::instance();
    return config ? config->SelectingMode : GAME_MODE::NORMAL;
}

// Adds up the bots still in the list. OnPlayerDie removes the dead from it, so a fallen bot no
// longer counts.
int GameplayController::currentTotalEnemyHealth() const {
    int sum = 0;
    for (auto& p : players)
        if (p && p->isBot) sum += p->currentHealth;
    return sum;
}

float GameplayController::percentEnemyHealth() const {
    return static_cast<float>(currentTotalEnemyHealth()) / static_cast<float>(saveMaxTotalHealthEnemy);
}

// Setting the current state again is silent, so listeners hear real changes only. The field is
// written before the broadcast, so a listener that reads the state already sees the new one.
void GameplayController::SetState(GAMEPLAY_STATE s) {
    if (s == state_) return;
    state_ = s;
    OnStateChange.Invoke(s);
}

// Without a bridge the continuation runs before this returns; with one it is handed over and may
// run later. Callers that need the controller afterwards therefore capture a Ref and test it
// instead of using a bare this.
void GameplayController::ShowInterstitialThen(std::function<void()> then) {
    if (auto* bridge = services::BridgeController::instance()) bridge->ShowIntersitialAd(std::move(then));
    else then();
}

void GameplayController::FreezeAll(bool freeze) {
    for (auto& p : players) {
        if (!p || !p->movement) continue;
        if (freeze) p->movement->Freeze();
        else p->movement->DeFreeze();
    }
}

// --- preparing and starting -------------------------------------------------------------------

void GameplayController::PrepareNewGame() {
    // Restart and NextLevel prepare again on the same controller, so what the previous run left
    // behind has to be cleared here.
    if (auto* music = GameMusicPlayer::instance.get()) music->NextClip();
    CancelInvoke("CountGameTime");
    CancelInvoke("Count");
    // PostGame schedules this call 2 s ahead. Left pending, it would push the freshly prepared run
    // into POSTGAME.
    CancelInvoke("toPostGameState");
    // A wave change still in progress belongs to the old run and must not carry on in the new
    // arena.
    if (cTweenMap) {
        StopCoroutine(cTweenMap);
        cTweenMap = {};
    }
    coinsEarned = 0;
    runKills = 0;
    // While this flag is set, StartCount, StartGameTime and PostGame return at once, so a new run
    // could neither count down nor end without this reset.
    runDecided_ = false;
    // -1 means no stars were counted; PostGame replaces it only for a campaign win.
    resultStars = -1;
    lastWin = false;
    CreateEvironment();
    SetLabel(lbWinOrLoose, "");
    SetLabel(lbGameTime, "0");
    SetLabel(lbGameKill, "0");
    Show(joyButtons, false);
    // Stops the weapon timer of an earlier endless run. It is set up again below only if the new
    // run is endless too.
    CancelInvoke("SpawnOneWeapon");
    if (timeGroup && killGroup) {
        // The kill counter shows in endless runs, and in campaign levels whose map asks for a
        // number of kills above 0.
        switch (mode()) {
            case GAME_MODE::NORMAL:
                Show(killGroup, mapController && mapController->fightUntilGetEnough() > 0);
                break;
            case GAME_MODE::ENDLESS:
                Show(killGroup, true);
                break;
            case GAME_MODE::TRYFREE:
                Show(killGroup, false);
                break;
        }
    }
    // The first weapon comes after 1 s, then one every 15 s. The timer starts with the
    // preparation, not with the end of the countdown.
    if (mode() == GAME_MODE::ENDLESS) InvokeRepeating("SpawnOneWeapon", 1, 15, [this] { SpawnOneWeapon(); });
    for (SupplyBox* box : SupplyBox::All()) Destroy(box->gameObject());
    timesDrop.clear();
    // Boxes drop in campaign and endless runs; a try-out or the tutorial stays as it is.
    if (mode() != GAME_MODE::TRYFREE && !gameObject()->GetComponent<TutorialController>())
        timesDrop.push_back(SupplyBox::FirstDropSecond());
    // Opens the continue offer again: ShowContinuEndlessPanel refuses while this is true, which
    // limits it to one per run.
    alreadyShowContinue = false;
    // The state changes last so that listeners find a fully prepared run, and because StartGame
    // accepts nothing but PREGAME.
    SetState(GAMEPLAY_STATE::PREGAME);
}

void GameplayController::StartGame() {
    // Only a prepared run starts; a second press while the ad runs changes nothing.
    if (state_ != GAMEPLAY_STATE::PREGAME) return;
    Ref<GameplayController> self = this;
    ShowInterstitialThen([self] {
        GameplayController* gc = self.get();
        // The state is tested again because two presses can both get past the first test while an
        // ad is up. The first continuation to run moves on to PLAYING, and the second then stops
        // here.
        if (!gc || gc->state_ != GAMEPLAY_STATE::PREGAME) return;
        gc->StartCount();
        auto* gd = data::GameData::instance();
        if (gc->ingameUI && gd)
            gc->ingameUI->SetBoosters(gd->HealBooster(), gd->ShieldBooster(), gd->BuffBooster(), gd->WeaponBooster());
        Show(gc->joyButtons, true);
        Show(gc->instantKillObject, true);
        if (gc->camFollow) gc->camFollow->allowFollow = true;
        if (gc->ingameUI) {
            gc->ingameUI->ShowPlayerHealth(1);
            gc->ingameUI->ShowEnemyHealth(1);
        }
        gc->OnControlChange.Invoke();
        // PLAYING begins together with the countdown, not after it. Until the countdown ends, the
        // fighters are held back by FreezeAll and not by the state.
        gc->SetState(GAMEPLAY_STATE::PLAYING);
    });
}

void GameplayController::PauseGame() {
    Show(joyButtons, false);
    SetState(GAMEPLAY_STATE::PAUSE);
}

void GameplayController::ResumseGame() {
    Show(joyButtons, true);
    SetState(resumeState_);
}

// Does the same as ResumseGame, but goes through the interstitial first, so the controller has to
// be tested again when the continuation runs.
void GameplayController::ResumeGame() {
    Ref<GameplayController> self = this;
    ShowInterstitialThen([self] {
        if (!self) return;
        self->SetState(self->resumeState_);
        Show(self->joyButtons, true);
    });
}

// --- countdown and clock ----------------------------------------------------------------------

void GameplayController::StartCount() {
    // A panel that closes after the result is known must not start a new countdown.
    if (runDecided_) return;
    if (ingameUI && ingameUI->dropButton) ingameUI->dropButton->SetActive(controlStickman && controlStickman->HasWeapon());
    // The fighters stay frozen until DefreezeAndPlay, which startAfterCount calls itself or leaves
    // to the sleeping notice.
    FreezeAll(true);
    timeCount = 3;
    if (lbTimeCount) {
        lbTimeCount->gameObject()->SetActive(true);
        lbTimeCount->text = "3";
    }
    // A countdown already under way is dropped first; two timers would lower timeCount twice per
    // step.
    CancelInvoke("Count");
    // With steps of 0.75 s, "3" shows at once, "2" at 0.75 s, "1" at 1.5 s and the fight word at
    // 2.25 s. At 3 s timeCount reaches -1 and play begins.
    InvokeRepeating("Count", 0.75f, 0.75f, [this] { Count(); });
    Show(groupItem, false);
}

void GameplayController::Count() {
    --timeCount;
    if (lbTimeCount) {
        lbTimeCount->text = timeCount > 0 ? "[b]" + std::to_string(timeCount)
                                          : "[b]" + data::GameData::GetText("fight") + "!";
        // The scale tween is rewound before it plays, so that each new text gets the whole
        // animation.
        if (auto* tween = lbTimeCount->gameObject()->GetComponent<TweenScale>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    // The test is below 0, not equal to 0, so that the fight word stays up for one full step.
    if (timeCount < 0) {
        CancelInvoke("Count");
        if (lbTimeCount) lbTimeCount->gameObject()->SetActive(false);
        startAfterCount();
    }
}

// Runs after each countdown, including one in the middle of a run after the free booster panel, so
// its steps have to bear repetition.
void GameplayController::startAfterCount() {
    switch (mode()) {
        case GAME_MODE::NORMAL:
            // Weapons lying free are handed to physics now; one that has a holder keeps its
            // current setting.
            for (auto& w : weapons)
                if (w && w->rigidBody && !w->holder) w->rigidBody->SetKinematic(false);
            // The first wave belongs to the first countdown only. After a later one the clock is
            // already above 0, and the bots are not spawned again.
            if (gameTimeRun == 0 && mapController) {
                mapController->playingwave = 1;
                SpawnBots();
            }
            break;
        case GAME_MODE::ENDLESS:
            for (auto& w : weapons)
                if (w && w->rigidBody && !w->holder) w->rigidBody->SetKinematic(false);
            break;
        case GAME_MODE::TRYFREE:
            break;
    }
    for (hazards::CauGai* swing : Engine::current().FindObjectsOfType<hazards::CauGai>()) swing->StartSwing();
    Show(groupItem, mode() != GAME_MODE::TRYFREE);
    StartGameTime();
    // If a bot is not yet ready to attack, the HUD shows the sleeping notice, and that notice
    // releases the fighters. DefreezeAndPlay is then not called here, or the fight would start
    // under the notice.
    bool sleeping = false;
    for (auto& p : players) {
        if (!p || !p->isBot || !p->sAI || p->sAI->readyAttack) continue;
        sleeping = true;
        if (ingameUI) ingameUI->ShowSleepingEnemy(p.get());
    }
    if (ingameUI && ingameUI->dropButton) ingameUI->dropButton->SetActive(controlStickman && controlStickman->HasWeapon());
    // Without a HUD nobody would release the fighters after the sleeping notice.
    if (!sleeping || !ingameUI) DefreezeAndPlay();
}

void GameplayController::StartGameTime() {
    // A closing panel (the endless continue after its timeout) must not wake a finished run.
    if (runDecided_) return;
    // The old timer goes first, because two of them would advance the clock by two each second.
    CancelInvoke("CountGameTime");
    InvokeRepeating("CountGameTime", 0, 1, [this] { CountGameTime(); });
}

void GameplayController::CountGameTime() {
    // The timer has no initial delay, so the clock shows 1 as soon as play begins. CheckSupplyDrop
    // compares for the exact second, which is why it is asked after every single increment.
    ++gameTimeRun;
    SetLabel(lbGameTime, "[b]" + std::to_string(gameTimeRun));
    CheckSupplyDrop();
}

void GameplayController::DefreezeAndPlay() {
    for (auto& p : players) {
        if (!p || !p->movement) continue;
        p->movement->DeFreeze();
        if (!p->isBot) {
            // The delayed call holds a Ref and tests it, because a player who dies within these 2
            // s is destroyed one second after death.
            Ref<Stickman> player = p;
            Invoke("HidePlayer", 2, [player] {
                if (player) player->HidePlayer();
            });
        }
    }
}

// --- deaths -----------------------------------------------------------------------------------

void GameplayController::OnPlayerDie(Stickman* s, Stickman* attacker) {
    if (!s) return;
    // Destruction waits one second, so the rest of this method can still read the fighter's torso
    // and AI.
    Destroy(s->gameObject(), 1);
    // The dead fighter leaves the list before the remaining bots are looked at below; otherwise
    // the last bot would still count as alive. Empty references go with it.
    std::erase_if(players, [s](const Ref<Stickman>& r) { return !r || r.get() == s; });

    auto* gd = data::GameData::instance();
    if (auto* tutorial = gameObject()->GetComponent<TutorialController>(); tutorial && gd && gd->Tutorial() >= 0) {
        if (s->isBot && gd->Tutorial() == 1) tutorial->CompleteCheckpoint(1, 1);
        else if (gd->Tutorial() == 2) tutorial->CompleteCheckpoint(2, 4);
        // The tutorial step is read again because a checkpoint completed just above may have ended
        // the tutorial, and then no new bot is wanted.
        if (gd->Tutorial() >= 0) SpawnTutorialBot();
    }

    // From here on only deaths during play count. Others have been removed from the list but bring
    // no coins, kills or result.
    if (state_ != GAMEPLAY_STATE::PLAYING) return;
    GAME_MODE m = mode();
    if (m == GAME_MODE::TRYFREE) {
        // A try-out is decided by the first death: it is won if a bot fell and lost if the player
        // did.
        PostGame(s->isBot);
        return;
    }
    Stickman* player = controlStickman.get();
    if (s->isBot) {
        ++runKills;
        if (player) {
            ++player->killCount;
            SetLabel(lbGameKill, "[b]" + std::to_string(player->killCount));
        }
        int coins = 0;
        // A campaign kill pays what the bot's AI carries, or 0 without an AI. An endless kill pays
        // the mode's own rate, or 5 when its data is absent.
        if (m == GAME_MODE::NORMAL) {
            if (gd) gd->AddDailyMission(data::DAILY_MISSION::KILL_CAMPAIGN_MODE, 1);
            coins = s->sAI ? s->sAI->moneyKill : 0;
        } else {
            coins = endlessModeData ? endlessModeData->killCoins() : 5;
        }
        if (ingameUI && s->torso) ingameUI->ShowFlyingText(s->torso.get(), coins);
        if (gd && coins != 0) gd->Earn(coins, "coins for a kill");
        coinsEarned += coins;

        bool onlyPlayer = std::none_of(players.begin(), players.end(),
                                       [](const Ref<Stickman>& r) { return r && r->isBot; });
        if (!onlyPlayer) {
            if (m == GAME_MODE::NORMAL) {
                // If the bots left are all still asleep, they are woken together, so the fight
                // does not stall. With one awake and two asleep, killing the awake one wakes both
                // others.
                bool someReady = std::any_of(players.begin(), players.end(), [](const Ref<Stickman>& r) {
                    return r && r->isBot && r->sAI && r->sAI->readyAttack;
                });
                if (!someReady)
                    for (auto& r : players)
                        if (r && r->isBot && r->sAI) r->sAI->WakeUp();
            }
            return;
        }
        // The last kill of a wave or of the run plays in slow motion.
        if (auto* time = GameTimeManager::instance.get()) time->SlowMotionKill();
        // An endless run goes on to another wave whenever the arena is empty of bots; a campaign
        // level does so only while it needs one, and is won otherwise.
        if (m == GAME_MODE::ENDLESS || NeedsAnotherWave()) StartNextWave();
        else PostGame(true);
        return;
    }
    // The player died.
    if (m == GAME_MODE::NORMAL) PostGame(MissionMet(0));
    else PostGame(false);
}

void GameplayController::StartNextWave() {
    // Only one wave change may run at a time, so an earlier one is stopped before the new one
    // starts.
    if (cTweenMap) StopCoroutine(cTweenMap);
    cTweenMap = StartCoroutine(coroTweenMap(0.75f));
}

void GameplayController::KillOneEnemy(Stickman* caller) {
    if (!caller) return;
    for (auto& p : players)
        if (p && p->allyFlag != caller->allyFlag) {
            // The first fighter with another allyFlag takes the hit. The loop ends right there,
            // since a death may shorten the list it is walking.
            p->TakeDamage(caller, 262144, nullptr);
            return;
        }
}

// --- the result -------------------------------------------------------------------------------

void GameplayController::PostGame(bool win) {
    // The state stays PLAYING for 2 s after the result, so another death can still arrive here;
    // the first result stands.
    if (runDecided_) return;  // a run ends once
    runDecided_ = true;
    lastWin = win;
    Show(joyButtons, false);
    CancelInvoke("CountGameTime");
    CancelInvoke("Count");
    auto* gd = data::GameData::instance();
    auto* config = data::GameConfig::instance();
    GAME_MODE m = mode();
    if (m == GAME_MODE::ENDLESS) {
        SetLabel(lbWinOrLoose, data::GameData::GetText("gameover"));
        if (gd) gd->AddDailyMission(data::DAILY_MISSION::PLAY_ENDLESS, 1);
    } else {
        SetLabel(lbWinOrLoose, data::GameData::GetText(win ? "win" : "loose"));
    }
    // Stars are counted and saved only for a campaign win. World and level are copied first, so
    // the saved entry does not depend on a later change of the selection.
    if (m == GAME_MODE::NORMAL && win && gd && config) {
        resultStars = CountStars();
        // The next level opens with the star of this one, or neither does.
        int world = config->SelectingWorld, level = config->SelectingLevel, stars = resultStars;
        gd->SaveTogether("the level's result", [gd, world, level, stars] {
            gd->UnlockNextLevel(world, level);
            gd->SaveStar(world, level, stars);
        });
    }
    if (ingameUI) Show(ingameUI->dropGroup, false);
    Show(groupItem, false);
    Show(instantKillObject, false);
    if (camFollow) camFollow->allowFollow = false;
    if (ingameUI) Show(ingameUI->groupButton, false);
    CancelInvoke("SpawnOneWeapon");
    Invoke("toPostGameState", 2, [this] { toPostGameState(); });
}

void GameplayController::toPostGameState() {
    // The state goes first, so listeners have been told of POSTGAME before a hero offer can
    // appear.
    SetState(GAMEPLAY_STATE::POSTGAME);
    if (mode() == GAME_MODE::NORMAL && !lastWin) CheckLooseToShowTryHero();
}

void GameplayController::CheckLooseToShowTryHero() {
    // AdvanceLevel sets the counter to 3. The first loss makes it 2 and only marks the level as
    // repeated, the second makes it 1, and the third reaches 0, which refills it and makes the
    // offer.
    --samelevelloosecount;
    if (!sameLevel) {
        sameLevel = true;
        return;
    }
    if (samelevelloosecount <= 0) {
        samelevelloosecount = 3;
        OnHelpHeroOffer.Invoke();
    }
}

// --- leaving the run --------------------------------------------------------------------------

void GameplayController::NextLevel() {
    Ref<GameplayController> self = this;
    ShowInterstitialThen([self] {
        if (!self) return;
        self->AdvanceLevel();
        self->PrepareNewGame();
    });
}

void GameplayController::AdvanceLevel() {
    // Moving on ends the series of losses. Restart leaves both values alone, so losses add up over
    // repeated tries at one level.
    sameLevel = false;
    samelevelloosecount = 3;
    auto* config = data::GameConfig::instance();
    auto* gd = data::GameData::instance();
    if (!config || !gd) return;
    ++config->SelectingLevel;
    // Levels count from 0: in a world of 10, going on from level 9 gives 10, which becomes level 0
    // of the next world, provided there is one.
    if (config->SelectingLevel >= gd->GetLevelCount(config->SelectingWorld) &&
        config->SelectingWorld < gd->GetWorldCount() - 1) {
        ++config->SelectingWorld;
        config->SelectingLevel = 0;
    }
}

void GameplayController::Restart() {
    Ref<GameplayController> self = this;
    ShowInterstitialThen([self] {
        if (self) self->PrepareNewGame();
    });
}

namespace {
void LoadMenu(bool fromGameplay) {
    // The menu has to run at normal speed even if the run was left during a slowdown.
    Time::SetTimeScale(1);
    if (auto* config = data::GameConfig::instance()) config->fromGameplay = fromGameplay;
    SceneManager& scenes = Engine::current().sceneManager;
    scenes.LoadSceneWithFade("menu", 1.0f, Color::clear());
}
}  // namespace

void GameplayController::ToMenu() {
    // The continuation captures nothing, so it does not depend on this controller still being
    // there when the ad is over.
    ShowInterstitialThen([] { LoadMenu(true); });
}

void GameplayController::ToDirectMenu() {
    ShowInterstitialThen([] { LoadMenu(false); });
}

// --- in-play offers ---------------------------------------------------------------------------

void GameplayController::OpenFreeBoosterPanel() {
    // The clock stops while the panel is open, and the supply schedule stops with it. StartCount
    // brings both back through startAfterCount.
    CancelInvoke("CountGameTime");
    FreezeAll(true);
    OnFreeBoosterPanel.Invoke();
    // Without a HUD nobody would close the panel: the fight goes on after a countdown.
    if (OnFreeBoosterPanel.empty()) StartCount();
}

}  // namespace gameplay
