#pragma once
// The menu scene's controller: the main panel, the level selection (worlds list and levels
// grid), the options, the daily reward and the start of a run. MenuLevel counts the panels open
// over the main panel; it sets how loud the demo fight behind the menu is.
#include <functional>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/MenuPopupQueue.h"

namespace engine {
class GameObject;
class Transform;
class UICenterOnChild;
class UIGrid;
class UILabel;
class UIScrollView;
class UISlider;
}  // namespace engine

namespace screens {

class ControlsPage;
class DailyItem;
class LevelItem;
class WorldItem;

class MenuUI : public engine::Component {
public:
    static inline engine::Ref<MenuUI> instance;
    // How scene changes fade (seconds for out + in).
    static constexpr float kFadeSeconds = 1.0f;

    engine::Ref<engine::GameObject> menuPanel, dailyBonusPanel, selectLevelsPanel, optionsPanel;
    engine::Ref<engine::UILabel> currLevel, bestEndless;
    engine::Ref<engine::GameObject> mVisual;
    std::vector<engine::Ref<DailyItem>> listDailyItem;
    std::vector<int> listDailyAmount;
    int prize = 0;
    engine::Ref<engine::GameObject> collectButton;
    int today = 0;
    engine::Ref<engine::UILabel> lbLanguage, lbControl;
    engine::Ref<engine::UISlider> slideSound, slideMusic;
    engine::Ref<engine::Transform> onoroff;
    engine::Ref<engine::GameObject> worldsPanel, levelsPanel;
    engine::Ref<engine::UIScrollView> worldScrollView;
    engine::Ref<engine::UIGrid> gridWorlds, gridLevels;
    engine::Ref<engine::UILabel> lbWorldName;
    engine::Ref<engine::UICenterOnChild> centerer;
    engine::Ref<engine::UILabel> lbSelect;
    engine::Ref<WorldItem> playingworld;
    // Beyond the menu's own panels: the key mapping page and the quit question.
    engine::Ref<engine::GameObject> keysPanel, quitPanel, heroShopPanel;
    engine::Ref<ControlsPage> controlsPage;
    engine::Ref<engine::GameObject> displayPanel;

    int MenuLevel() const { return menuLevel; }
    void SetMenuLevel(int level);

    void LoadGame(data::GAME_MODE gMod, int world, int level);
    void ShowLanguage();
    void ShowLevels(int world);
    void UnlockLevel(int id, int price, WorldItem* item);
    void ShowWorlds();
    void SelectLevels();
    void CenterPlayingWorld();
    void OnCenterItem(engine::GameObject* centered);

    // Main panel buttons.
    void Continue();
    void Endless();
    void Options();
    void HideOptions();
    void Rate();
    void MoreGames();
    void ShopBooster();
    void ShopHeroes();
    void HideHeroShop();
    void Exit();
    void LoadTutorial();
    void SelectLevel();
    void BackToMenu();
    void BackToWorlds();
    void UpdateSound();
    void UpdateMusic();
    void Particles();
    void NextLanguage();
    void PrevLanguage();
    void NextControl();
    void PrevControl();
    void ShowKeys();
    void HideKeys();
    void ShowDisplay();
    void HideDisplay();
    void AskQuit();
    void CancelQuit();

    // Daily reward.
    bool CheckDaily();
    void ShowDaily(int day);
    void CollectPrize();
    void HideDailyPanel();
    // The hero offer popup and the hero page refresh, once the menu is free.
    void PrepareHeroOffer();
    // Queues the daily reward check, or the sale offer (forced: even within its interval).
    void QueueDaily();
    void QueueSaleOffer(bool force);
    MenuPopupQueue popups;

    // Escape: closes the top panel, or asks to quit on the main panel.
    void Back();
    // Names of the panels open now, top last.
    std::vector<std::string> OpenPanels() const;
    WorldItem* CenteredWorld() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int menuLevel = 0;
    int selectedWorld = -1;  // the world whose levels are shown; -1 on the worlds list

private:
    void RefreshOptionLabels();
    void ShowSelectCaption();
    void Relabel();
    uint64_t languageToken_ = 0;
};

}  // namespace screens
