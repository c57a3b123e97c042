/*
 * Runs the menu: opens and closes its panels, fills the world and level lists, pays the daily
 * reward and starts the fights. The panels' own active flags are the state that Back and
 * OpenPanels read. menuLevel counts how deep the player is and sets the volume of the demo fight,
 * so an opening that raises it needs exactly one closing that lowers it. Pop-ups that open by
 * themselves go through the queue, which Update pumps. The fields are filled by the panel builders
 * and have to be set before Start runs.
 */
#include "screens/MenuUI.h"

#include <algorithm>
#include <string>

#include "data/GameClock.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MyTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "gameplay/GameMusicPlayer.h"
#include "screens/BoosterShopBuilder.h"
#include "screens/CoinShowUI.h"
#include "screens/ControlsPage.h"
#include "screens/DailyItem.h"
#include "screens/DailyMissionPanel.h"
#include "screens/LevelItem.h"
#include "screens/LuckySpinUI.h"
#include "screens/MenuCaption.h"
#include "screens/SaleOffUI.h"
#include "screens/ShopAllUI.h"
#include "screens/ShopHeroesUI.h"
#include "screens/WorldItem.h"
#include "services/BridgeController.h"
#include "services/Parameter.h"

namespace screens {
using namespace engine;
using data::GameConfig;
using data::GameData;

namespace {
// Without a bridge the callback runs at once. With one it is handed over and may run after the
// menu is gone, so callers capture a Ref and test it first.
void Interstitial(std::function<void()> then) {
    if (auto* b = services::BridgeController::instance()) b->ShowIntersitialAd(std::move(then));
    else then();
}
// Reads the object's own flag, not its parents': levelsPanel can count as shown while
// selectLevelsPanel around it is hidden. Code that asks about an inner page therefore has to ask
// about the outer panel too.
bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void MenuUI::Awake() { instance = this; }

void MenuUI::OnDestroy() {
    if (auto* gd = GameData::instance()) gd->OnChangeLanguage.Remove(languageToken_);
    // Cleared only while it still points here, so that a newer menu which has already registered
    // itself is not wiped out by the old one's end.
    if (instance.get() == this) instance = nullptr;
}

// Takes the new depth itself, not a change; callers pass menuLevel plus or minus one. Level 0
// gives the multiplier 0.25, level 1 and deeper give 0.
void MenuUI::SetMenuLevel(int level) {
    menuLevel = level;
    // The demo fight is heard at a quarter on the main panel, not at all under a panel.
    if (auto* cfg = GameConfig::instance()) cfg->SoundMultiplier = level <= 0 ? 0.25f : 0.0f;
}

void MenuUI::Start() {
    SetMenuLevel(0);
    Show(menuPanel, true);
    ShowLanguage();
    if (auto* gd = GameData::instance())
        languageToken_ = gd->OnChangeLanguage.Add([this](int) { Relabel(); }, this);
    GameData* gd = GameData::instance();
    GameConfig* cfg = GameConfig::instance();
    // Back from trying a hero out: its shop page waits behind the daily reward, the sale offer
    // behind both.
    bool afterHeroTry = cfg && cfg->fromGameplay && cfg->SelectingMode == data::GAME_MODE::TRYFREE &&
                        cfg->TryFreeHero != -1;
    // Push tries to open a pop-up at once, so the order of the calls is the order in which the
    // player sees them: reward, hero shop, sale offer.
    if (gd && gd->DoneTutorialFirstTime()) {
        QueueDaily();
        if (afterHeroTry)
            popups.Push({"heroShop", [this] { ShopHeroes(); return true; }, [this] { return Shown(heroShopPanel); }});
        // QueueDaily has already tried to open the reward, so the answer is settled here. If the
        // reward is showing, HideDailyPanel takes these two steps later instead.
        if (!Shown(dailyBonusPanel)) {
            Show(mVisual, true);
            PrepareHeroOffer();
        }
    } else {
        Show(mVisual, true);
        // No reward or sale offer is queued before the tutorial is done, so the shop has nothing
        // to wait for and opens directly.
        if (afterHeroTry) ShopHeroes();
    }
    if (centerer) centerer->onCenter.Add([this](GameObject* go) { OnCenterItem(go); }, this);

    if (cfg && cfg->fromGameplay) {
        if (auto* m = gameplay::GameMusicPlayer::instance.get()) m->NextClip();
        // Spent here, so that one return from a fight is handled once. afterHeroTry had to be
        // worked out above, before the flag is cleared.
        cfg->fromGameplay = false;
        switch (cfg->SelectingMode) {
            case data::GAME_MODE::NORMAL: {
                SelectLevels();
                // Copied now, because the delayed call should open the world that was played even
                // if SelectingWorld changes in the meantime. SelectLevels has put up the world
                // list, which the levels then replace.
                int world = cfg->SelectingWorld;
                Invoke("ShowLevelsOfPlayed", 0.04f, [this, world] { ShowLevels(world); });
                break;
            }
            case data::GAME_MODE::TRYFREE:
                // With no hero set, a free try leads back to the world list; with one, the hero
                // shop was dealt with above.
                if (cfg->TryFreeHero == -1) SelectLevels();
                break;
            case data::GAME_MODE::ENDLESS: break;
        }
    }
}

void MenuUI::Update() {
    // Pumped before the back key is read, so a pop-up that opens in this frame is also the one
    // that a press in this frame closes.
    popups.Pump();
    // Escape, or pad B (the focus system's back).
    if (UIFocus::BackPressed()) Back();
}

// The choice travels to the next scene through GameConfig, so it is written before the load
// starts. Until the first tutorial is done the tutorial scene is loaded instead, whatever mode was
// asked for.
void MenuUI::LoadGame(data::GAME_MODE gMod, int world, int level) {
    GameConfig* cfg = GameConfig::instance();
    if (!cfg) return;
    cfg->SelectingMode = gMod;
    cfg->SelectingWorld = world;
    cfg->SelectingLevel = level;
    GameData* gd = GameData::instance();
    std::string scene = gd && !gd->DoneTutorialFirstTime() ? "tutorial" : "gameplay";
    Engine::current().sceneManager.LoadSceneWithFade(scene, kFadeSeconds, Color::clear());
}

void MenuUI::ShowLanguage() {
    GameConfig* cfg = GameConfig::instance();
    GameData* gd = GameData::instance();
    if (!cfg || !gd) return;
    int world = cfg->CurrentHighestWorld();
    int count = gd->GetWorldMapCount(world);
    // Levels count from 0: with 15 maps a stored 15 is brought back to 14, which the label below
    // shows as 15. The corrected value is written to GameConfig, not just displayed.
    if (cfg->CurrentHighestLevel() >= count) cfg->SetCurrentHighestLevel(count - 1);
    if (currLevel)
        currLevel->text = GameData::GetText("world" + std::to_string(world + 1)) + " " + GameData::GetText("level") +
                          " [b]" + std::to_string(cfg->CurrentHighestLevel() + 1) + "[/b]";
    if (bestEndless)
        bestEndless->text = GameData::GetText("best") + ": [b]" + std::to_string(gd->EndlessBest()) + "[/b]";
}

// Plain captions are refreshed together by MenuCaption. Texts put together from a translation and
// a number, or owned by another panel, have to be renewed one by one, so a new label of that kind
// needs its own line here.
void MenuUI::Relabel() {
    MenuCaption::RefreshAll(gameObject()->transform());
    ShowLanguage();
    RefreshOptionLabels();
    if (gridWorlds)
        for (WorldItem* w : gridWorlds->gameObject()->GetComponentsInChildren<WorldItem>(true)) {
            w->lbName->text = "[b]" + GameData::GetText("world" + std::to_string(w->id + 1));
            w->lbfreetryworld->text = GameData::GetText("tryfree");
        }
    // selectedWorld is -1 while the world list is up, and then there is no world name to
    // translate.
    if (lbWorldName && selectedWorld >= 0)
        lbWorldName->text = "[b]" + GameData::GetText("world" + std::to_string(selectedWorld + 1));
    ShowSelectCaption();
    if (Shown(dailyBonusPanel)) {
        for (size_t i = 0; i < listDailyItem.size() && i < listDailyAmount.size(); ++i)
            if (listDailyItem[i]) listDailyItem[i]->SetItem(listDailyAmount[i], static_cast<int>(i), today);
    }
    if (auto* shop = ShopHeroesUI::instance.get()) shop->ChangeLanguage();
    if (auto* spin = LuckySpinUI::instance.get()) spin->ShowTimeLeft();
    if (auto* missions = DailyMissionPanel::instance.get()) missions->Refill();
}

// --- level selection ------------------------------------------------------------------

void MenuUI::SelectLevels() {
    SetMenuLevel(menuLevel + 1);
    Show(menuPanel, false);
    Show(selectLevelsPanel, true);
    ShowWorlds();
}

// Empties the level grid but keeps the world entries: they are built on the first visit and reused
// later. SelectingWorld picks the entry to centre on later visits, the highest world reached does
// so on the first.
void MenuUI::ShowWorlds() {
    selectedWorld = -1;
    if (gridLevels) {
        auto& kids = gridLevels->transform()->children();
        // Goes from the last child to the first, so the indices still to visit stay valid even if
        // an entry leaves the list on being destroyed.
        for (size_t i = kids.size(); i-- > 0;) Destroy(kids[i]->gameObject());
    }
    Show(worldsPanel, true);
    Show(levelsPanel, false);
    GameData* gd = GameData::instance();
    GameConfig* cfg = GameConfig::instance();
    if (!gridWorlds || !gd || !cfg) return;
    std::vector<WorldItem*> entries = gridWorlds->gameObject()->GetComponentsInChildren<WorldItem>(true);
    if (!entries.empty()) {
        // Endless mode stores -1, which names no entry; the list then stays where it was.
        if (cfg->SelectingWorld == -1) return;
        if (cfg->SelectingWorld < static_cast<int>(entries.size())) playingworld = entries[cfg->SelectingWorld];
    } else {
        if (worldScrollView) worldScrollView->ResetPosition();
        for (int id = 0; id < gd->GetWorldCount(); ++id) {
            WorldItem* item = WorldItem::Build(gridWorlds->transform());
            // The full score is three stars per level, so a world of 10 levels is shown out of 30.
            item->SetItem(id, gd->GetWorldStar(id), 3 * gd->GetLevelCount(id), gd->GetWorldPrice(id), this);
            item->gameObject()->SetActive(true);
            item->transform()->localScale = Vector3::one();
            if (id == cfg->CurrentHighestWorld()) playingworld = item;
            entries.push_back(item);
        }
        gridWorlds->Reposition();
        // During the tutorial the first world is centred, whatever the highest one is.
        if (gd->Tutorial() >= 0 && !entries.empty()) playingworld = entries[0];
    }
    Invoke("CenterPlayingWorld", 0.05f, [this] { CenterPlayingWorld(); });
}

void MenuUI::CenterPlayingWorld() {
    if (playingworld && centerer) centerer->CenterOn(playingworld->transform());
    ShowSelectCaption();
}

// Gives null without a centerer, with nothing centred, or when the centred object is not a world
// entry, so callers have to test the result.
WorldItem* MenuUI::CenteredWorld() const {
    GameObject* go = centerer ? centerer->centeredObject() : nullptr;
    return go ? go->GetComponent<WorldItem>() : nullptr;
}

// With no world in the centre owned is false, and the button reads "unlock".
void MenuUI::ShowSelectCaption() {
    if (!lbSelect) return;
    WorldItem* w = CenteredWorld();
    GameData* gd = GameData::instance();
    bool owned = w && gd && gd->CheckHasWorld(w->id);
    lbSelect->text = "[b]" + GameData::GetText(owned ? "selectitem" : "unlock");
}

void MenuUI::OnCenterItem(GameObject*) { ShowSelectCaption(); }

void MenuUI::SelectLevel() {
    if (WorldItem* w = CenteredWorld()) w->Select();
    ShowSelectCaption();
}

// The id is a world's, despite the name. A world already owned returns before any coins are
// touched, so a second press cannot pay again.
void MenuUI::UnlockLevel(int id, int price, WorldItem* item) {
    GameData* gd = GameData::instance();
    if (!gd || gd->CheckHasWorld(id)) return;
    if (!CoinShowUI::Check(price)) return;
    // The unlock is passed into the spending instead of following it, which ties the two together.
    // Any result but Done leaves the entry locked on screen.
    if (gd->TrySpend(price, "a world", [gd, id] { gd->SaveNewWorldUnlock(id, 0); }) != GameData::Spend::Done) return;
    if (item && item->locker) item->locker->SetActive(false);
    // Hides the parent of the free-try label, so that whatever frames the text goes with it.
    if (item && item->lbfreetryworld && item->lbfreetryworld->transform()->parent())
        item->lbfreetryworld->transform()->parent()->gameObject()->SetActive(false);
    if (lbSelect) lbSelect->text = "[b]" + GameData::GetText("selectitem");
    if (auto* m = gameplay::GameMusicPlayer::instance.get()) m->PlayUnlockSound();
}

// Rebuilds the grid on each call, so the stars are read afresh. selectedWorld is kept for Relabel
// and for BackToWorlds.
void MenuUI::ShowLevels(int world) {
    GameData* gd = GameData::instance();
    if (!gd || !gridLevels) return;
    selectedWorld = world;
    if (lbWorldName) lbWorldName->text = "[b]" + GameData::GetText("world" + std::to_string(world + 1));
    Show(worldsPanel, false);
    Show(levelsPanel, true);
    auto& kids = gridLevels->transform()->children();
    for (size_t i = kids.size(); i-- > 0;) Destroy(kids[i]->gameObject());
    for (int level = 0; level < gd->GetWorldMapCount(world); ++level)
        LevelItem::Build(gridLevels->transform(), level)->SetItem(world, level, gd->GetLevelStar(world, level), this);
    gridLevels->Reposition();
}

void MenuUI::BackToMenu() {
    // The level and the panels change only in the callback, so the menu stays as it is until the
    // ad is done with.
    Interstitial([self = Ref<MenuUI>(this)] {
        if (!self) return;
        self->SetMenuLevel(self->menuLevel - 1);
        Show(self->menuPanel, true);
        Show(self->selectLevelsPanel, false);
    });
}

void MenuUI::BackToWorlds() {
    // Has to come first: ShowWorlds resets selectedWorld to -1 and centres on SelectingWorld.
    if (auto* cfg = GameConfig::instance()) cfg->SelectingWorld = selectedWorld;
    ShowWorlds();
}

// --- main panel -------------------------------------------------------------------------

void MenuUI::Continue() {
    Interstitial([self = Ref<MenuUI>(this)] {
        GameConfig* cfg = GameConfig::instance();
        if (!self || !cfg) return;
        int w = cfg->CurrentHighestWorld(), l = cfg->CurrentHighestLevel();
        self->LoadGame(data::GAME_MODE::NORMAL, w, l);
        // The report uses the stored indices, which count from 0: the level shown as world 1,
        // level 5 goes out as "0-4".
        if (auto* b = services::BridgeController::instance())
            b->TrackingDataGame("level_start",
                                {services::Parameter("level", std::to_string(w) + "-" + std::to_string(l))});
    });
}

void MenuUI::Endless() {
    Interstitial([self = Ref<MenuUI>(this)] {
        // Endless has no world or level; -1 is the value that ShowWorlds understands as none.
        if (self) self->LoadGame(data::GAME_MODE::ENDLESS, -1, -1);
    });
}

// Goes straight to the scene instead of through LoadGame, so the mode, world and level in
// GameConfig keep their values.
void MenuUI::LoadTutorial() {
    if (auto* gd = GameData::instance()) gd->SetTutorial(0);
    Engine::current().sceneManager.LoadSceneWithFade("tutorial", kFadeSeconds, Color::clear());
}

void MenuUI::Rate() {
    if (auto* b = services::BridgeController::instance()) b->RateGame();
}

void MenuUI::MoreGames() {
    if (auto* b = services::BridgeController::instance()) b->Moregames();
}

// Leaves menuLevel alone, since Back closes this overlay through HideShopAll and nothing in this
// class would lower the level again.
void MenuUI::ShopBooster() {
    ShopAllUI* shop = BuildShopOverlay();
    if (!shop) return;
    shop->ShowShopAll();
    shop->ShowBoosterShop();
}

void MenuUI::ShopHeroes() {
    // A second call while the shop is open would raise menuLevel twice, and the single closing
    // would lower it only once.
    if (Shown(heroShopPanel)) return;
    SetMenuLevel(menuLevel + 1);
    Show(heroShopPanel, true);
    if (auto* shop = ShopHeroesUI::instance.get()) shop->InitShow();
}

void MenuUI::HideHeroShop() {
    if (!Shown(heroShopPanel)) return;
    SetMenuLevel(menuLevel - 1);
    Show(heroShopPanel, false);
}

void MenuUI::Exit() { Engine::current().RequestQuit(); }

void MenuUI::AskQuit() {
    if (Shown(quitPanel)) return;
    SetMenuLevel(menuLevel + 1);
    Show(quitPanel, true);
}

// Lowers the level only if the question is up, the counterpart of the test in AskQuit.
void MenuUI::CancelQuit() {
    if (!Shown(quitPanel)) return;
    SetMenuLevel(menuLevel - 1);
    Show(quitPanel, false);
}

// --- options ----------------------------------------------------------------------------

void MenuUI::Options() {
    SetMenuLevel(menuLevel + 1);
    // The labels, switch and sliders are set from the stored values at each opening, so the panel
    // never relies on what it showed last time.
    RefreshOptionLabels();
    Show(optionsPanel, true);
    GameConfig* cfg = GameConfig::instance();
    if (!cfg) return;
    if (onoroff) onoroff->localScale = cfg->Particles() ? Vector3{-1, 1, 1} : Vector3{1, 1, 1};
    if (slideSound) slideSound->SetValue(cfg->Sound());
    if (slideMusic) slideMusic->SetValue(cfg->Music());
}

void MenuUI::HideOptions() {
    Interstitial([self = Ref<MenuUI>(this)] {
        // Tested after the ad, not before: two quick presses can leave two callbacks waiting, and
        // the second must not lower menuLevel again.
        if (!self || !Shown(self->optionsPanel)) return;
        self->SetMenuLevel(self->menuLevel - 1);
        Show(self->optionsPanel, false);
    });
}

// An index outside its list leaves the label's old text. Language names are shown as they stand,
// while the control names go through TextOr to be translated.
void MenuUI::RefreshOptionLabels() {
    GameData* gd = GameData::instance();
    GameConfig* cfg = GameConfig::instance();
    if (!gd || !cfg) return;
    int lang = GameData::Language();
    if (lbLanguage && lang >= 0 && lang < static_cast<int>(gd->LanguageList.size()))
        lbLanguage->text = "[b]" + gd->LanguageList[lang];
    int control = cfg->Control();
    if (lbControl && control >= 0 && control < static_cast<int>(gd->ControlList.size()))
        lbControl->text = "[b]" + GameData::TextOr(gd->ControlList[control]);
}

// Called by the slider itself. The slider field is tested because the builder stores it only after
// the callback has been attached.
void MenuUI::UpdateSound() {
    if (auto* cfg = GameConfig::instance(); cfg && slideSound) cfg->SetSound(slideSound->value());
}

void MenuUI::UpdateMusic() {
    if (auto* cfg = GameConfig::instance(); cfg && slideMusic) cfg->SetMusic(slideMusic->value());
}

void MenuUI::Particles() {
    GameConfig* cfg = GameConfig::instance();
    if (!cfg) return;
    cfg->SetParticles(!cfg->Particles());
    // Reads the setting back instead of assuming the flip, so the knob shows what GameConfig
    // really holds.
    if (onoroff) onoroff->localScale = cfg->Particles() ? Vector3{-1, 1, 1} : Vector3{1, 1, 1};
}

void MenuUI::NextLanguage() {
    if (auto* gd = GameData::instance()) gd->StepLanguage(1);
    Relabel();
}

void MenuUI::PrevLanguage() {
    if (auto* gd = GameData::instance()) gd->StepLanguage(-1);
    Relabel();
}

void MenuUI::NextControl() {
    if (auto* cfg = GameConfig::instance()) cfg->StepControl(1);
    // Only the control's name changes here, so the full Relabel that a language step needs is not
    // called.
    RefreshOptionLabels();
}

void MenuUI::PrevControl() {
    if (auto* cfg = GameConfig::instance()) cfg->StepControl(-1);
    RefreshOptionLabels();
}

void MenuUI::ShowKeys() {
    if (Shown(keysPanel)) return;
    SetMenuLevel(menuLevel + 1);
    Show(keysPanel, true);
}

// cancelledThisFrame covers the case where the page has handled the same press first: listening()
// is false by then, and without the second test one Escape would stop the listening and close the
// page as well.
void MenuUI::HideKeys() {
    if (!Shown(keysPanel)) return;
    // Escape while the page listens for a key only stops the listening.
    if (controlsPage && (controlsPage->listening() || controlsPage->cancelledThisFrame()))
        return controlsPage->Cancel();
    SetMenuLevel(menuLevel - 1);
    Show(keysPanel, false);
}

void MenuUI::ShowDisplay() {
    if (Shown(displayPanel)) return;
    SetMenuLevel(menuLevel + 1);
    Show(displayPanel, true);
}

void MenuUI::HideDisplay() {
    if (!Shown(displayPanel)) return;
    SetMenuLevel(menuLevel - 1);
    Show(displayPanel, false);
}

// --- daily reward -----------------------------------------------------------------------

bool MenuUI::CheckDaily() {
    // Serves as the queue's open callback: true means that ShowDaily has put the panel up, false
    // lets the next pop-up have its turn.
    GameData* gd = GameData::instance();
    if (!gd) return false;
    std::string stored = gd->CurrentDailyBonus();
    // day:month:year:index; a record that does not read counts as long ago, at the cycle start.
    std::vector<int> parts;
    size_t start = 0;
    while (start <= stored.size()) {
        size_t end = stored.find(':', start);
        // The last field has no colon after it, so it ends at the string's length. That puts start
        // one past the length and ends the loop.
        if (end == std::string::npos) end = stored.size();
        try {
            parts.push_back(std::stoi(stored.substr(start, end - start)));
        } catch (...) {
            // stoi throws on text without a leading number and on one too large for an int. The -1
            // keeps the field's place, so the others still line up.
            parts.push_back(-1);
        }
        start = end + 1;
    }
    data::DateTime last{1970, 1, 1};
    int index = 0;
    if (parts.size() == 4) {
        // The record holds the day first, while DateTime takes the year first, hence the reversed
        // order.
        data::DateTime d{parts[2], parts[1], parts[0]};
        if (d.IsValid()) last = d;
        index = parts[3];
    }
    // Valid indices are 0 to 4, or fewer if there are fewer amounts; a stored 5 or -1 starts the
    // cycle again at 0.
    if (index < 0 || index >= static_cast<int>(std::min<size_t>(listDailyAmount.size(), 5))) index = 0;
    if (!data::MyTime::CheckNewDay(last)) return false;
    ShowDaily(index);
    return true;
}

// Fixes the prize that CollectPrize will pay. A day outside the list is worth 0.
void MenuUI::ShowDaily(int day) {
    if (auto* m = gameplay::GameMusicPlayer::instance.get()) m->PlayDailyBonusSound();
    prize = day >= 0 && day < static_cast<int>(listDailyAmount.size()) ? listDailyAmount[day] : 0;
    for (size_t i = 0; i < listDailyItem.size() && i < listDailyAmount.size(); ++i)
        if (listDailyItem[i]) listDailyItem[i]->SetItem(listDailyAmount[i], static_cast<int>(i), day);
    today = day;
    // The last claim hid the button, and CollectPrize refuses to pay while it is hidden.
    Show(collectButton, true);
    Show(dailyBonusPanel, true);
    SetMenuLevel(menuLevel + 1);
}

void MenuUI::CollectPrize() {
    // The button hides at once; Escape comes here too and must not pay twice.
    if (!Shown(dailyBonusPanel) || !Shown(collectButton)) return;
    GameData* gd = GameData::instance();
    if (!gd) return;
    Show(collectButton, false);
    if (today >= 0 && today < static_cast<int>(listDailyItem.size()) && listDailyItem[today])
        listDailyItem[today]->showCollect();
    // Leaves the collected mark on screen for a second. A back press in that time comes to
    // CollectPrize again and stops at the hidden button.
    Invoke("HideDailyPanel", 1.0f, [this] { HideDailyPanel(); });
    // Moves on before the record is written, so what is stored is the index of the next reward,
    // which CheckDaily uses as it is: after 3 comes 4, after 4 comes 0.
    today = today + 1 >= 5 ? 0 : today + 1;
    data::DateTime now = data::GameClock::Now();
    // The prize and the day it was claimed land together: never paid twice, never lost.
    std::string claimed = std::to_string(now.day) + ":" + std::to_string(now.month) + ":" + std::to_string(now.year) +
                          ":" + std::to_string(today);
    gd->Earn(prize, "the daily bonus", [gd, claimed] { gd->SetCurrentDailyBonus(claimed); });
}

// Catches up on what Start put off while the reward was open. The panel is hidden before the offer
// is queued, so the queue finds its place free and can go on at once.
void MenuUI::HideDailyPanel() {
    SetMenuLevel(menuLevel - 1);
    Show(dailyBonusPanel, false);
    Show(mVisual, true);
    PrepareHeroOffer();
}

void MenuUI::PrepareHeroOffer() {
    QueueSaleOffer(false);
    if (auto* shop = ShopHeroesUI::instance.get()) shop->InitShow();
}

void MenuUI::QueueDaily() {
    popups.Push({"dailyReward", [this] { return CheckDaily(); }, [this] { return Shown(dailyBonusPanel); }});
}

void MenuUI::QueueSaleOffer(bool force) {
    popups.Push({"saleOff",
                 [force] {
                     SaleOffUI* sale = SaleOffUI::instance.get();
                     if (!sale) return false;
                     sale->ShowPanel(force);
                     return true;
                 },
                 [] {
                     SaleOffUI* sale = SaleOffUI::instance.get();
                     return sale && Shown(sale->panel);
                 }});
}

// --- back and state ---------------------------------------------------------------------

void MenuUI::Back() {
    // The tests go from the panel on top to the one at the bottom, and the first match ends the
    // call, so one press closes one thing. Several can be open together: with the keys page over
    // the options, testing the options first would close the panel underneath.
    if (Shown(quitPanel)) return CancelQuit();
    if (auto* shop = ShopAllUI::instance(); shop && shop->isOpen()) return shop->HideShopAll();
    if (auto* sale = SaleOffUI::instance.get(); sale && Shown(sale->panel)) return sale->Later();
    if (Shown(heroShopPanel)) return HideHeroShop();
    if (auto* spin = LuckySpinUI::instance.get(); spin && Shown(spin->popupPanel)) return spin->HidePopup();
    if (auto* spin = LuckySpinUI::instance.get(); spin && Shown(spin->prizePanel)) return spin->HidePrize();
    if (auto* spin = LuckySpinUI::instance.get(); spin && Shown(spin->panel)) {
        // While the wheel spins the press is swallowed. The return stands outside the test so that
        // it does not fall through to the panels below or to the quit question.
        if (!spin->spinning) spin->HideLuckySpin();
        return;
    }
    if (auto* m = DailyMissionPanel::instance.get(); m && Shown(m->panel)) return m->HidePanel();
    // Going back from the daily reward claims it, just as the button does.
    if (Shown(dailyBonusPanel)) return CollectPrize();
    if (Shown(keysPanel)) return HideKeys();
    if (Shown(displayPanel)) return HideDisplay();
    if (Shown(optionsPanel)) return HideOptions();
    if (Shown(selectLevelsPanel)) {
        // The levels page lies inside the selection panel, so the first press returns to the
        // worlds and the next one to the main panel.
        if (Shown(levelsPanel)) return BackToWorlds();
        return BackToMenu();
    }
    AskQuit();
}

// Lists all the open panels, not just the top one. The options do not hide the main panel, so with
// the keys page open the result is "main", "options", "keys".
std::vector<std::string> MenuUI::OpenPanels() const {
    std::vector<std::string> out;
    auto add = [&out](const Ref<GameObject>& go, const char* name) {
        if (Shown(go)) out.push_back(name);
    };
    add(menuPanel, "main");
    // Both pages share one panel, so it adds a single entry, named after the page that is showing.
    add(selectLevelsPanel, Shown(levelsPanel) ? "levels" : "worlds");
    add(optionsPanel, "options");
    add(keysPanel, "keys");
    add(displayPanel, "display");
    add(dailyBonusPanel, "dailyReward");
    if (auto* m = DailyMissionPanel::instance.get()) add(m->panel, "dailyMissions");
    if (auto* spin = LuckySpinUI::instance.get()) {
        add(spin->panel, "luckySpin");
        add(spin->popupPanel, "spinPopup");
        add(spin->prizePanel, "spinPrize");
    }
    add(heroShopPanel, "heroShop");
    if (auto* sale = SaleOffUI::instance.get()) add(sale->panel, "saleOff");
    if (auto* shop = ShopAllUI::instance(); shop && shop->isOpen())
        out.push_back(std::string("shop:") + shop->page());
    add(quitPanel, "quit");
    return out;
}

}  // namespace screens
