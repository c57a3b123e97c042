/*
 * Shows the panel that fits the state of the run and fills it with titles, mission results, prices
 * and bars. Start subscribes to the gameplay controller's state event and to the language event;
 * from then on OnStateChange picks the panel, and on the result screen hands over to ShowMission,
 * ShowHeroOffer or ShowWorldOffer. The two offer methods store the hero or the world price that
 * the buy buttons spend later, so an offer has to be shown before its button is used. The last
 * state drawn is remembered for the return from a tutorial pause, for refilling titles in a new
 * language and for unfreezing time on destruction. Pause options write straight to the config, and
 * movement buttons pass through to the input controller.
 */
#include "screens/IngameUIController.h"

#include <algorithm>
#include <cmath>

#include "data/DailyMission.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UISpace.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanHolder.h"
#include "gameplay/GameplayController.h"
#include "gameplay/Map.h"
#include "input/InputController.h"
#include "screens/CoinShowUI.h"
#include "screens/FlyingCoinText.h"
#include "screens/IngameWidgetKit.h"
#include "screens/ShopAllUI.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
using data::GAME_MODE;
using gameplay::GAMEPLAY_STATE;
using gameplay::GameplayController;

namespace {
const Color kMetMission = Color::FromBytes(255, 214, 90);
// Upper bound given to the random draw of a tip. The number drawn is appended to "tip" to form the
// language key, so 3 looks up "tip3".
constexpr int kTipCount = 12;
// How many counted runs CheckRate waits for before it considers asking.
constexpr int kRateEvery = 5;
constexpr float kSleepingSeconds = 2;

// Accepts an unset reference, which lets OnStateChange list every widget without testing whether
// the builder made it.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::string Text(const std::string& key) { return data::GameData::GetText(key); }

data::GameConfig* Config() { return data::GameConfig::instance(); }
data::GameData* Data() { return data::GameData::instance(); }
// Without a config the HUD behaves as in the normal mode.
GAME_MODE Mode() { return Config() ? Config()->SelectingMode : GAME_MODE::NORMAL; }

// With no bridge the event is dropped, so callers need no check of their own.
void Track(const std::string& name, std::vector<services::Parameter> params) {
    if (auto* bridge = services::BridgeController::instance()) bridge->TrackingDataGame(name, params);
}
}  // namespace

// --- hero display table -----------------------------------------------------------------------

bool IngameUIController::HeroDisplay(int heroId, HeroLook* look) {
    // The index is the hero id. Name key and icon can differ: id 6 is named by "wolverine" and
    // pictured by "xmen". The icons follow the same order as the figures made in
    // BuildPostgamePanel.
    static const HeroLook table[] = {
        {"santa", "santa", "tui qua"},          {"spiderman", "spiderman", "mang nhen"},
        {"hulk", "hulk", "cot dien"},            {"ironman", "ironman", "ban tay"},
        {"zombie", "zombie", "gay go"},          {"captainamerica", "caption", "khien"},
        {"wolverine", "xmen", "mong  vuot"},     {"hawkeye", "ban cung", "cung"},
    };
    // The default character has no picture of its own: one placeholder for icon and weapon.
    static const HeroLook defaultChar = {"defaultchar", "defaultchar", "defaultchar"};
    // -1 stands for the default character and counts as a valid id, so it has to be handled before
    // the range test.
    if (heroId == -1) {
        *look = defaultChar;
        return true;
    }
    // An id outside the table returns false and leaves the caller's struct untouched, so callers
    // must test the result before using it.
    if (heroId < 0 || heroId >= static_cast<int>(std::size(table))) return false;
    *look = table[heroId];
    return true;
}

// --- lifecycle --------------------------------------------------------------------------------

void IngameUIController::Awake() {
    // The first HUD to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void IngameUIController::Start() {
    gController = GameplayController::instance;
    if (GameplayController* gc = gController.get()) {
        stateToken_ = gc->OnStateChange.Add([this](GAMEPLAY_STATE s) { OnStateChange(s); }, this);
        // The event reports changes only, so the state already in force is applied once by hand.
        // Without this the panels would stay as built until the next change.
        OnStateChange(gc->State());
    }
    if (auto* gd = Data()) languageToken_ = gd->OnChangeLanguage.Add([this](int) { SetTexts(); }, this);
    SetTexts();
}

// Rewrites the texts that are put together in code. IngameMultiLanguage refreshes just the fixed
// captions, so a new composed text has to be added here to follow a language switch.
void IngameUIController::SetTexts() {
    auto* config = Config();
    int world = config ? config->SelectingWorld : 0;
    int hero = config ? config->TryFreeHero : -1;
    // World ids count from 0 and the language keys from 1: world 0 is "world1".
    std::string worldName = Text("world" + std::to_string(world + 1));
    HeroLook look{};
    // Stays empty when no hero is lent or the id is not in the table. TryFreeHero at -1 means that
    // a world is being lent, and the next line then picks the world's name.
    std::string heroName = hero >= 0 && HeroDisplay(hero, &look) ? Text(look.nameKey) : "";
    std::string lent = hero == -1 ? worldName : heroName;
    std::string tryText = data::FormatText(Text("tryfreeformat"), lent);
    if (lbpreTry) lbpreTry->text = tryText;
    if (lbposttry) lbposttry->text = tryText;
    if (lbDoyouwant) lbDoyouwant->text = data::FormatText(Text("doyouwanttobuyaftertry"), worldName);
    RefreshControlLabel();
    // The texts the last state put up, in the new language.
    if (lbTip && tip_ >= 0) lbTip->text = Text("tip" + std::to_string(tip_));
    GameplayController* gc = gController.get();
    // Before the first state is drawn there is no title to refresh. The map comes from the
    // controller, not from the config's selection used above.
    if (gc && gc->mapController && shownState_ != GAMEPLAY_STATE::NONE) {
        const data::MapData& map = gc->mapController->data;
        std::string title = Text("world" + std::to_string(map.worldID + 1)) + " " + Text("level") + " [b]" +
                            std::to_string(map.mapID + 1) + "[/b]";
        if (worldPregame) worldPregame->text = title;
        if (worldPostgame) worldPostgame->text = title;
    }
    // Before an offer has been shown selectingHero has not been chosen, so the name is left alone.
    if (lbName && heroOfferShown_ && HeroDisplay(selectingHero.id, &look)) lbName->text = Text(look.nameKey);
}

void IngameUIController::OnDestroy() {
    // A token of zero means the subscription was never made. Removing the listeners matters
    // because both capture this object.
    if (auto* gc = gController.get(); gc && stateToken_) gc->OnStateChange.Remove(stateToken_);
    if (auto* gd = Data(); gd && languageToken_) gd->OnChangeLanguage.Remove(languageToken_);
    // Clears the slot only if it is ours, so a second HUD going away does not unregister the
    // first.
    if (instance.get() == this) instance = nullptr;
    // A HUD that goes away while paused must not leave the game frozen.
    if (shownState_ == GAMEPLAY_STATE::PAUSE) Time::SetTimeScale(1);
}

// --- states -----------------------------------------------------------------------------------

void IngameUIController::OnStateChange(GAMEPLAY_STATE s) {
    GameplayController* gc = gController.get();
    // Apart from the return from pause below, NONE changes nothing, so the panels stay as the
    // previous state left them.
    if (s == GAMEPLAY_STATE::NONE) {
        // The tutorial runs in NONE, with the in-play HUD up: back from its pause, that returns.
        if (shownState_ == GAMEPLAY_STATE::PAUSE) {
            Time::SetTimeScale(1);
            Show(pause, false);
            Show(playing, true);
            Show(dropGroup, true);
            Show(bannerGroup, true);
            // Recorded so that a repeated NONE does no more work and OnDestroy no longer sees a
            // pause.
            shownState_ = s;
        }
        return;
    }
    shownState_ = s;
    // Any state other than pause restores normal speed, so resuming, restarting or ending a run
    // from the pause panel all unfreeze the game.
    Time::SetTimeScale(s == GAMEPLAY_STATE::PAUSE ? 0.0f : 1.0f);
    // Each panel is compared with the same state, so at most one of the four is up and the
    // previous one closes without being named.
    Show(pregame, s == GAMEPLAY_STATE::PREGAME);
    Show(playing, s == GAMEPLAY_STATE::PLAYING);
    Show(pause, s == GAMEPLAY_STATE::PAUSE);
    Show(postgame, s == GAMEPLAY_STATE::POSTGAME);
    Show(dropGroup, s == GAMEPLAY_STATE::PLAYING);
    // After the run the verdict moves onto the result panel; the banner would float over it.
    Show(bannerGroup, s != GAMEPLAY_STATE::PAUSE && s != GAMEPLAY_STATE::POSTGAME);
    // Copied at this moment, so the controller's label must already hold the verdict when the
    // state changes.
    if (s == GAMEPLAY_STATE::POSTGAME && lbResult && gc && gc->lbWinOrLoose) lbResult->text = gc->lbWinOrLoose->text;
    // Null until a controller with a map exists; the branches below test it before using it.
    const data::MapData* map = gc && gc->mapController ? &gc->mapController->data : nullptr;

    if (s == GAMEPLAY_STATE::PREGAME) {
        if (gc) Show(gc->groupItem, true);
        if (map) {
            // Both numbers are shown one higher than their ids: world 0 with map 4 gives the text
            // of "world1", the word for level and a bold 5.
            std::string title = Text("world" + std::to_string(map->worldID + 1)) + " " + Text("level") + " [b]" +
                                std::to_string(map->mapID + 1) + "[/b]";
            if (worldPregame) worldPregame->text = title;
            if (worldPostgame) worldPostgame->text = title;
        }
        GAME_MODE mode = Mode();
        Show(normalPreGame, mode == GAME_MODE::NORMAL);
        Show(endlessPregame, mode == GAME_MODE::ENDLESS);
        Show(tryfreepregame, mode == GAME_MODE::TRYFREE);
        if (mode == GAME_MODE::NORMAL)
            ShowMission(premission1.get(), premission2.get(), premission3.get(), false, false, false, false);
        // The number is kept so that SetTexts can show the same tip again in another language
        // instead of drawing a new one.
        tip_ = Random::Range(0, kTipCount);
        if (lbTip) lbTip->text = Text("tip" + std::to_string(tip_));
    } else if (s == GAMEPLAY_STATE::PLAYING) {
        if (Mode() == GAME_MODE::NORMAL && map) {
            // Ids count from 0: the underlay belongs to the first world, the movement hint to maps
            // 0 to 3 and the weapon hint to map 4. From map 5 on both hints are off.
            Show(TutUnderlay, map->worldID == 0);
            Show(TutMove, map->mapID < 4);
            Show(TutWeapon, map->mapID == 4);
        }
    } else if (s == GAMEPLAY_STATE::PAUSE) {
        // The pause widgets are loaded from the config each time the panel opens, so they show the
        // stored settings and not what they showed last time.
        MirrorParticles();
        if (auto* config = Config()) {
            if (slideSound) slideSound->SetValue(config->Sound());
            if (slideMusic) slideMusic->SetValue(config->Music());
        }
    } else if (s == GAMEPLAY_STATE::POSTGAME) {
        if (gc) Show(gc->groupItem, true);
        // A shop left open would otherwise stay up over the result.
        if (auto* shop = ShopAllUI::instance(); shop && shop->isOpen()) shop->HideShopAll();
        GAME_MODE mode = Mode();
        if (mode == GAME_MODE::NORMAL) {
            Show(normalPostGame, true);
            Show(endlessPostGame, false);
            Show(tryfreepostgame, false);
            bool win = gc && gc->lastWin;
            bool done[3] = {false, false, false};
            // A mission counts only together with a win, so a lost run passes three times false
            // even if a goal was reached on the way.
            for (int i = 0; i < 3 && gc; ++i) done[i] = gc->MissionMet(i) && win;
            ShowMission(postmission1.get(), postmission2.get(), postmission3.get(), done[0], done[1], done[2], win);
            // The offer is laid over a result that is already filled in. It has to come after
            // ShowMission, which may hide the continue button that ApplyOfferLayout then turns on.
            if (gc && gc->helpHeroing) {
                ApplyOfferLayout(false);
                Show(heroGroup, true);
                Show(worldGroup, false);
                // Cleared so the offer is made once for the run that used the help hero; the
                // hero's id stays available for the call below.
                gc->helpHeroing = false;
                ShowHeroOffer(gc->helpHeroID);
            }
        } else if (mode == GAME_MODE::ENDLESS) {
            auto* gd = Data();
            int kills = gc ? gc->runKills : 0;  // the player's body may be gone by now
            // Strictly greater: with a best of 40, a run of 40 saves nothing and does not advance
            // the daily goal, while 41 does both.
            if (gd && kills > gd->EndlessBest()) {
                // The best and the daily goal it counts toward are one result.
                gd->SaveTogether("the endless best", [gd, kills] {
                    gd->SetEndlessBest(kills);
                    gd->AddDailyMission(data::DAILY_MISSION::GET_ENDLESS_HIGHSCORE, 1);
                });
            }
            Show(endlessPostGame, true);
            Show(normalPostGame, false);
            Show(tryfreepostgame, false);
            if (killEndless) killEndless->text = "[b]" + std::to_string(kills);
            if (timeEndless) timeEndless->text = "[b]" + std::to_string(gc ? gc->gameTimeRun : 0);
            // Read after the save above, so a new record shows up here as the best right away.
            if (highScoreEndless) highScoreEndless->text = "[b]" + std::to_string(gd ? gd->EndlessBest() : 0);
            CheckRate();
        } else {
            // Everything that is neither normal nor endless is handled as a try-free run, whose
            // result is the offer itself.
            ApplyOfferLayout(true);
            // TryFreeHero tells what was lent: -1 means a world, any other value is the id of the
            // hero to sell.
            int hero = Config() ? Config()->TryFreeHero : -1;
            if (hero == -1) {
                Show(worldGroup, true);
                Show(heroGroup, false);
                ShowWorldOffer();
            } else {
                Show(heroGroup, true);
                Show(worldGroup, false);
                ShowHeroOffer(hero);
            }
            CheckRate();
        }
    }
}

// Hides both results and opens the offer. After a try-free run the player can leave or try again;
// after a help hero there is a single button, which goes back to the result underneath.
void IngameUIController::ApplyOfferLayout(bool tryFree) {
    Show(laterButton, tryFree);
    Show(tryagainbutton, tryFree);
    Show(continueButton, !tryFree);
    Show(normalPostGame, false);
    Show(endlessPostGame, false);
    Show(tryfreepostgame, true);
}

void IngameUIController::ShowMission(UILabel* m1, UILabel* m2, UILabel* m3, bool done1, bool done2, bool done3,
                                     bool win) {
    // Serves both the pre-game and the result lines. The flags say which goals were reached and
    // win whether they count; before a run all of them are false, which leaves plain white lines.
    // The second half sets the result panel's buttons.
    GameplayController* gc = gController.get();
    const data::MapData* map = gc && gc->mapController ? &gc->mapController->data : nullptr;
    UILabel* labels[3] = {m1, m2, m3};
    bool done[3] = {done1, done2, done3};
    for (int i = 0; i < 3; ++i) {
        UILabel* l = labels[i];
        if (!l) continue;
        // A map with fewer than three missions leaves the remaining lines blank.
        std::string text = map && i < static_cast<int>(map->missions.size()) ? map->missions[i].mapString : "";
        // A met mission reads as met: gold, with its star and tick; a strike would read as failed.
        bool met = done[i] && win;
        l->text = text;
        l->color = met ? kMetMission : Color::white();
        l->outlineColor = kit::kLabelOutline;
        Transform* t = l->transform();
        // Relies on the order in which MissionLine creates the children: star first, tick second.
        // The count is tested so that a label without them still gets its text.
        if (t->childCount() > 0)
            if (auto* star = t->GetChild(0)->gameObject()->GetComponent<UISprite>())
                star->spriteName = met ? "star" : "star 2";
        if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(met);
    }
    auto* config = Config();
    auto* gd = Data();
    if (!config || !gd) return;
    int world = config->SelectingWorld, level = config->SelectingLevel;
    // Ids are turned into counts to spot the very last level. With 3 worlds and 10 levels in the
    // last, world 2 and level 9 give 3 == 3 and 10 == 10, and there is no next level to offer.
    if (world + 1 == gd->GetWorldCount() && level + 1 == gd->GetLevelCount(world)) {
        Show(buttonNextLevel, false);
        Show(continueButton, false);
        return;
    }
    // A win with no mission reached does not count as completed.
    bool completed = win && (done1 || done2 || done3);
    // The next level may be open from an earlier run, so losing a replayed level still offers it.
    bool nextOpen = gd->CheckNextLevelUnlocked(world, level);
    if (completed || nextOpen) {
        Show(buttonNextLevel, true);
        Show(buttonUpgrade, false);
        // A completed level counts toward the rate dialog; a lost one does not.
        if (completed) CheckRate();
        // The level is reported by its raw ids, so the fourth level of the first world is "0-3".
        Track(completed ? "level_complete" : "level_fail",
              {services::Parameter("level", std::to_string(world) + "-" + std::to_string(level))});
    } else {
        Show(buttonNextLevel, false);
        Show(buttonUpgrade, true);
    }
    // Follows the next-level button as it was just set, so it has to come after the branches
    // above.
    Show(continueButton, buttonNextLevel && buttonNextLevel->activeSelf());
}

// --- rate dialog ------------------------------------------------------------------------------

void IngameUIController::CheckRate() {
    // Calls one to four just count. The fifth goes on to the checks below and, if they pass, opens
    // the dialog.
    ++playcount;
    if (playcount < kRateEvery) return;
    // The stored flag is 1 once the player has chosen to rate or never to be asked.
    if (KeyValueStore::Shared().GetInt("RateGame", 0) == 1) return;
    // Reset before the store page test, so a platform without one starts a new count rather than
    // testing again after each run.
    playcount = 0;
    // Without a store page its "rate now" would do nothing.
    if (!services::BridgeController::HasRatePage()) return;
    Show(dialog, true);
}

void IngameUIController::Rate() {
    if (auto* bridge = services::BridgeController::instance()) bridge->RateGame();
    KeyValueStore::Shared().SetInt("RateGame", 1);
    Show(dialog, false);
}

// Stores nothing. CheckRate has already reset its count, so the question can return after five
// more counted runs.
void IngameUIController::Later() { Show(dialog, false); }

void IngameUIController::Never() {
    // The same flag as after rating: either answer ends the asking for good.
    KeyValueStore::Shared().SetInt("RateGame", 1);
    Show(dialog, false);
}

// --- bars, boosters, texts --------------------------------------------------------------------

void IngameUIController::ShowPlayerHealth(float percent) {
    // Clamped because the share can leave the range: 1.2 draws a full bar and -0.1 an empty one.
    if (sprHealth) sprHealth->fillAmount = std::clamp(percent, 0.0f, 1.0f);
}

void IngameUIController::ShowEnemyHealth(float percent) {
    if (sprHealthEnemy) sprHealthEnemy->fillAmount = std::clamp(percent, 0.0f, 1.0f);
}

void IngameUIController::ShowSpecialSKill(float percent) {
    if (sprSkill) sprSkill->fillAmount = std::clamp(percent, 0.0f, 1.0f);
}

void IngameUIController::ShowSkillOrNot(bool flag) {
    Show(skillBar, flag);
    // With the skill bar hidden the name moves up by 10, from -59 to -49, to close the gap.
    if (namePlayer) namePlayer->localPosition = {96, flag ? -59.0f : -49.0f, 0};
}

void IngameUIController::SetBoosters(int heal, int shield, int buff, int weapon) {
    // The five arrays share one order: heal, shield, buff, weapon. The index is also the booster
    // id used for the price and for boosters_, so a reordering must cover all of them.
    int counts[4] = {heal, shield, buff, weapon};
    Label labels[4] = {healBooster, shieldBooster, killBooster, weaponBooster};
    Label prices[4] = {lbhealprice, lbshieldprice, lbdamageprice, lbweaponprice};
    GO con[4] = {healCon, shieldCon, damageCon, weaponCon};
    GO het[4] = {healHet, shieldHet, damageHet, weaponHet};
    auto* gd = Data();
    for (int i = 0; i < 4; ++i) {
        boosters_[i] = counts[i];
        if (labels[i]) labels[i]->text = "[b]x" + std::to_string(counts[i]);
        if (prices[i] && gd) prices[i]->text = std::to_string(gd->GetBoosterPrice(i));
        // Exactly one of the two groups is up for each booster: the first while any are left, the
        // second at zero.
        Show(con[i], counts[i] != 0);
        Show(het[i], counts[i] == 0);
    }
    if (gridBooster) {
        gridBooster->SetEnabled(true);
        // Laid out again after the toggles above, since they change which objects are visible.
        gridBooster->Reposition();
    }
}

void IngameUIController::ShowHideBooster() {
    if (!boosterTween) return;
    // Slid out, the panel is put away whole, so nothing of it lingers past the window's edge.
    GameObject* slide = boosterTween->gameObject();
    // Subscribes on the first use only; the token keeps later toggles from adding the listener
    // again.
    if (!slideToken_)
        slideToken_ = boosterTween->onFinished.Add([this] {
            // Looks at the current direction and not the one the slide began with, so a panel
            // reopened in mid-slide is not switched off.
            if (!boosterShow && boosterTween) boosterTween->gameObject()->SetActive(false);
        }, this);
    boosterShow = !boosterShow;
    // A closed panel was deactivated at the end of its slide, so it has to be active again before
    // the tween plays.
    slide->SetActive(true);
    boosterTween->SetEnabled(true);
    boosterTween->Play(boosterShow);
}

void IngameUIController::ShowFlyingText(Transform* torso, int coin) {
    Camera* cam = Camera::main();
    if (!torso || !cam) return;
    // Widget space has its origin at the screen centre, which is where the design point lands.
    Vector3 design = cam->WorldToDesignPoint(torso->position());
    Vector2 ui = UISpace::FromDesign({design.x, design.y});
    // Falls back from the dedicated parent to the in-play panel and then to the HUD's own
    // transform, so the text has somewhere to go in a partly built HUD.
    Transform* parent = flyingTextParent ? flyingTextParent.get() : (playing ? playing->transform() : transform());
    FlyingCoinText::Spawn(parent, ui, coin);
}

void IngameUIController::ShowSleepingEnemy(fighters::Stickman* enemy) {
    Camera* cam = Camera::main();
    // Without an enemy or a camera the hint stays at the screen centre. The routine starts all the
    // same, because it is what sets the game going again.
    Vector3 at{};
    if (enemy && cam) {
        Transform* hip = enemy->hip ? enemy->hip.get() : enemy->transform();
        Vector3 design = cam->WorldToDesignPoint(hip->position());
        Vector2 ui = UISpace::FromDesign({design.x, design.y});
        at = {ui.x, ui.y, 0};
    }
    StartCoroutine(SleepingRoutine(at));
}

Routine IngameUIController::SleepingRoutine(Vector3 at) {
    if (sleepingIndicator) {
        sleepingIndicator->transform()->localPosition = at;
        sleepingIndicator->SetActive(true);
    }
    if (sleepingTransformer) {
        auto sign = [](float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); };
        // Flips the hint by the screen quarter it is in: at (-200, 150) the scale becomes (1, -1).
        // A coordinate of exactly 0 would give a scale of 0 and make it vanish, so 1 is used
        // instead.
        float sx = -sign(at.x), sy = -sign(at.y);
        sleepingTransformer->localScale = {sx == 0 ? 1 : sx, sy == 0 ? 1 : sy, 1};
    }
    co_await WaitForSeconds(kSleepingSeconds);
    Show(sleepingIndicator, false);
    // Looked up again after the wait, as the controller may have changed or gone in the meantime.
    if (auto* gc = GameplayController::instance.get()) gc->DefreezeAndPlay();
}

void IngameUIController::OnPickUpWeapon(fighters::Weapon*) { Show(dropButton, true); }
void IngameUIController::OnDropWeapon() { Show(dropButton, false); }

void IngameUIController::DropWeapon() {
    GameplayController* gc = gController.get();
    fighters::Stickman* s = gc ? gc->controlStickman.get() : nullptr;
    // Falls back to the input controller's player when the gameplay controller has no fighter
    // under control.
    if (!s && stickController) s = stickController->player();
    // The throw needs a living fighter with a weapon in hand, so a press that comes too late does
    // nothing.
    if (s && s->isAlive() && s->HasWeapon()) s->Holder->ThrowWeapon();
}

void IngameUIController::OpenBoosterShop() {
    GameplayController* gc = gController.get();
    // Limited to running play, so it cannot open over the pause or result panel.
    if (!gc || gc->State() != GAMEPLAY_STATE::PLAYING) return;
    gc->OpenFreeBoosterPanel();
}

// --- pause options ----------------------------------------------------------------------------

void IngameUIController::UpdateSound() {
    if (slideSound && Config()) Config()->SetSound(slideSound->value());
}

void IngameUIController::UpdateMusic() {
    if (slideMusic && Config()) Config()->SetMusic(slideMusic->value());
}

void IngameUIController::Particles() {
    if (auto* config = Config()) config->SetParticles(!config->Particles());
    // Redrawn from the stored setting and not from the press, so the knob cannot drift away from
    // the config.
    MirrorParticles();
}

void IngameUIController::MirrorParticles() {
    bool on = Config() && Config()->Particles();
    if (onoroff) onoroff->localScale = {on ? -1.0f : 1.0f, 1, 1};
}

void IngameUIController::RefreshControlLabel() {
    auto* gd = Data();
    auto* config = Config();
    if (!lbControl || !gd || !config) return;
    // The config stores an index into the control list; one outside the list gives an empty label
    // instead of a bad read.
    int i = config->Control();
    lbControl->text = i >= 0 && i < static_cast<int>(gd->ControlList.size())
                          ? data::GameData::TextOr(gd->ControlList[static_cast<size_t>(i)])
                          : "";
}

void IngameUIController::AfterControlChange() {
    if (stickController) {
        // The new scheme is applied first, then movement is stopped and the down button released,
        // so a button held under the old scheme does not keep acting under the new one.
        stickController->ChangeControl();
        stickController->StopButtonMove();
        stickController->buttonDown = false;
        if (stickController->sprDown) stickController->sprDown->spriteName = "left";
    }
    RefreshControlLabel();
}

void IngameUIController::NextControl() {
    if (auto* config = Config()) config->StepControl(1);
    AfterControlChange();
}

void IngameUIController::PrevControl() {
    if (auto* config = Config()) config->StepControl(-1);
    AfterControlChange();
}

// --- on-screen movement buttons (the controls keep the state) ---------------------------------

void IngameUIController::ButtonLeft() {
    if (stickController) stickController->ButtonLeft();
}
void IngameUIController::ButtonRight() {
    if (stickController) stickController->ButtonRight();
}
void IngameUIController::StopButtonMove() {
    if (stickController) stickController->StopButtonMove();
}
void IngameUIController::ButtonUp() {
    if (stickController) stickController->ButtonUp();
}
void IngameUIController::ButtonDown() {
    if (stickController) stickController->ButtonDown();
}

// --- offers -----------------------------------------------------------------------------------

void IngameUIController::ShowHeroOffer(int heroId) {
    auto* gd = Data();
    if (!gd) return;
    // Lets SetTexts retranslate the hero's name from now on.
    heroOfferShown_ = true;
    // A copy that the purchase methods work on afterwards. An id without data yields a bare entry
    // with just that id, so the widgets still get values.
    if (auto hero = gd->GetHeroData(heroId)) selectingHero = *hero;
    else selectingHero = data::HeroData(heroId);
    Show(buttonVideoPurchase, selectingHero.videoPrice > 0);
    if (lbCoin) lbCoin->text = std::to_string(selectingHero.coinPrice);
    HeroLook look{};
    if (HeroDisplay(heroId, &look)) {
        if (lbName) lbName->text = Text(look.nameKey);
        if (sprIcon) sprIcon->spriteName = look.icon;
        if (sprWeapon) sprWeapon->spriteName = look.weapon;
    }
    if (sprIcon) {
        // Sized after the new sprite name is set, so it takes the measure of that picture; the
        // scale of 1.8 is then applied on top.
        sprIcon->MakePixelPerfect();
        sprIcon->transform()->localScale = {1.8f, 1.8f, 1.8f};
    }
    if (sprWeapon) sprWeapon->MakePixelPerfect();
    // Health is shown tenfold and the bar is full at 200: a base of 12 reads 120 and fills 0.6.
    // Damage is shown as it is and fills at 12, so 9 gives 0.75.
    if (sprHealthBar) sprHealthBar->fillAmount = std::clamp(selectingHero.baseHealth * 10 / 200.0f, 0.0f, 1.0f);
    if (sprDamage) sprDamage->fillAmount = std::clamp(selectingHero.baseDamage / 12.0f, 0.0f, 1.0f);
    if (lbHealthAmount) lbHealthAmount->text = std::to_string(selectingHero.baseHealth * 10);
    if (lbDamageAmount) lbDamageAmount->text = std::to_string(selectingHero.baseDamage);
    if (lbVideoPrice) lbVideoPrice->text = std::to_string(selectingHero.VideosLeft());
    // The child index is compared with the hero id, so one figure at most is up and the previous
    // offer's figure goes away.
    if (figureGroup)
        for (size_t i = 0; i < figureGroup->transform()->childCount(); ++i)
            figureGroup->transform()->GetChild(i)->gameObject()->SetActive(static_cast<int>(i) == heroId);
}

void IngameUIController::ShowWorldOffer() {
    auto* gd = Data();
    int world = Config() ? Config()->TryFreeMap : 0;
    // Kept for UnlockCoinTry, so the amount charged is the one shown on the button.
    priceMapCoin = gd ? gd->GetWorldPrice(world) : 0;
    if (lbCoinWorld) lbCoinWorld->text = std::to_string(priceMapCoin);
}

void IngameUIController::HeroUnlocked() {
    auto* gd = Data();
    if (gd) gd->UnlockHero(selectingHero.id);
    // Coin and video purchases both end here, so the new hero is put to use either way. A try-free
    // run then leaves for the menu, while a help-hero offer just closes over the normal result.
    if (Config()) Config()->SetUsingHero(selectingHero.id);
    GameplayController* gc = gController.get();
    if (Mode() == GAME_MODE::TRYFREE) {
        if (gc) gc->ToMenu();
    } else {
        CloseDoYouLikeIt();
    }
}

void IngameUIController::UnlockCoin() {
    auto* gd = Data();
    if (!gd || !CoinShowUI::Check(selectingHero.coinPrice)) return;
    // Copied so that the unlock does not depend on selectingHero staying the same.
    int id = selectingHero.id;
    // The unlock is passed into the spending call, which ties it to the payment. Any outcome but
    // Done stops here, before the hero is equipped or the purchase reported.
    if (gd->TrySpend(selectingHero.coinPrice, "a hero", [gd, id] { gd->UnlockHero(id); }) != data::GameData::Spend::Done)
        return;
    // Taken before HeroUnlocked, which may leave the scene and its labels.
    std::string name = lbName ? lbName->text : "";
    HeroUnlocked();
    Track("spend_virtual_currency", {services::Parameter("item_name", name)});
}

void IngameUIController::BuyWithVideo() {
    auto* bridge = services::BridgeController::instance();
    if (!bridge) return;
    // The ad can outlast the HUD, so the callback holds a Ref and gives up if the HUD is gone.
    Ref<IngameUIController> self = this;
    bridge->ShowRewardedAd([self] {
        if (!self) return;
        data::HeroData& hero = self->selectingHero;
        auto* gd = data::GameData::instance();
        // One finished ad counts as one video toward the price. The label then shows how many are
        // left, and the hero is handed over only when the count reports the unlock.
        bool unlocked = gd && gd->CountHeroVideo(hero);
        if (self->lbVideoPrice) self->lbVideoPrice->text = std::to_string(hero.VideosLeft());
        if (unlocked) self->HeroUnlocked();
    });
}

void IngameUIController::UnlockCoinTry() {
    auto* gd = Data();
    if (!gd || !CoinShowUI::Check(priceMapCoin)) return;
    int world = Config() ? Config()->TryFreeMap : 0;
    // The same pattern as for a hero: the world is unlocked inside the spending call, and a failed
    // payment leaves the offer open.
    if (gd->TrySpend(priceMapCoin, "a world", [gd, world] { gd->SaveNewWorldUnlock(world, 0); }) !=
        data::GameData::Spend::Done)
        return;
    if (auto* gc = gController.get()) gc->ToMenu();
    Track("spend_virtual_currency", {services::Parameter("item_name", "unlockmap"), services::Parameter("value", priceMapCoin)});
}

void IngameUIController::LaterTry() {
    if (auto* gc = gController.get()) gc->ToMenu();
}

void IngameUIController::CloseDoYouLikeIt() {
    // The normal result was filled in before the offer covered it, so showing it again is enough.
    Show(tryfreepostgame, false);
    Show(normalPostGame, true);
}

}  // namespace screens
