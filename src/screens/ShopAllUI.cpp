/*
 * Opens and closes the shop overlay and moves its scroll view between the booster page and the
 * hero page slot. One instance registers itself, survives scene loads, and passes opening and
 * language changes on to the booster page. Opening freezes a level's fighters, and closing
 * restarts the countdown if the run is still in play. In the menu, a request for heroes closes
 * this overlay and hands over to the menu's own hero panel.
 */
#include "screens/ShopAllUI.h"

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIPanel.h"
#include "fighters/StickmanMovement.h"
#include "gameplay/GameplayController.h"
#include "screens/MenuUI.h"

namespace screens {
using namespace engine;

Ref<ShopAllUI> ShopAllUI::instance_;

namespace {
constexpr float kPageWidth = 1280;
constexpr float kBoosterPageX = -kPageWidth;
// The pages sit at multiples of the page width, so the hero page is at -2560 and the booster page
// at -1280.
constexpr float kHeroPageX = -2 * kPageWidth;

// Does nothing outside a level, where there is no gameplay controller; empty player slots are
// skipped.
void FreezeRoster() {
    auto* gc = gameplay::GameplayController::instance.get();
    if (!gc) return;
    for (auto& p : gc->players)
        if (p && p->movement) p->movement->Freeze();
}
}  // namespace

ShopAllUI* ShopAllUI::instance() {
    // A container found here before its Awake is already cached, which is why Awake compares
    // instance_ with this before treating itself as a duplicate.
    if (!instance_) instance_ = Engine::current().FindObjectOfType<ShopAllUI>();
    return instance_.get();
}

void ShopAllUI::Awake() {
    // A second container leaves before it subscribes to anything, so only the registered one
    // reacts to language changes.
    if (instance_ && instance_.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(gameObject());
    if (centerShop) centerShop->onCenter.Add([this](GameObject* page) { OnCenter(page); }, this);
    if (auto* gd = data::GameData::instance())
        languageToken_ = gd->OnChangeLanguage.Add([this](int) { SetLanguage(); }, this);
    SetLanguage();
    if (boosterUI) boosterUI->PreStart();
}

void ShopAllUI::OnDestroy() {
    // A destroyed duplicate must not clear the registration of the container that stays.
    if (instance_.get() == this) instance_ = nullptr;
}

void ShopAllUI::SetLanguage() {
    if (lbBack) lbBack->text = data::GameData::GetText("back");
    if (lbShopBooster) lbShopBooster->text = "[b]" + data::GameData::GetText("shopbooster");
    if (lbShopHeroes) lbShopHeroes->text = "[b]" + data::GameData::GetText("shopheroes");
    if (boosterUI) boosterUI->SetLanguage();
}

void ShopAllUI::JumpTo(float x) {
    if (!scrView) return;
    scrView->CancelMotion();
    scrView->transform()->localPosition = {x, 0, 0};
    // The clip offset is the negated position, so the visible window stays still on screen while
    // the content moves: x = -2560 gives an offset of 2560.
    if (auto* panel = scrView->gameObject()->GetComponent<UIPanel>()) panel->clipOffset = {-x, 0};
    // The exact float comparison holds because callers pass the page constants themselves, not
    // computed positions.
    heroPage_ = x == kHeroPageX;
    if (lbShopBooster) lbShopBooster->color = heroPage_ ? hideColor : showColor;
    if (lbShopHeroes) lbShopHeroes->color = heroPage_ ? showColor : hideColor;
}

bool ShopAllUI::HeroesTabShown() const {
    Transform* tab = lbShopHeroes ? lbShopHeroes->transform()->parent() : nullptr;
    return tab && tab->gameObject()->activeSelf();
}

void ShopAllUI::ShowShopAll() {
    if (PanelAll) PanelAll->SetActive(true);
    // Nothing fills the hero page slot: the tab shows only in the menu, which opens its own hero
    // shop, and the pages do not drag onto the empty slot.
    if (Transform* tab = lbShopHeroes ? lbShopHeroes->transform()->parent() : nullptr)
        tab->gameObject()->SetActive(MenuUI::instance.get() != nullptr);
    if (scrView) scrView->SetEnabled(false);
    // Only the first opening forces the booster page; later ones keep the scroll position.
    if (firstTime) {
        firstTime = false;
        JumpTo(kBoosterPageX);
    }
    if (boosterUI) boosterUI->ShowShop(1);
    FreezeRoster();
}

void ShopAllUI::DirectShowShopHero() {
    ShowShopAll();
    if (!HeroesTabShown()) return;  // no hero page outside the menu: the booster page stays
    JumpTo(kHeroPageX);
    ShowHeroShop();
}

void ShopAllUI::HideShopAll() {
    if (PanelAll) PanelAll->SetActive(false);
    // ShowHeroShop also comes through here from the menu, where no controller means no countdown.
    auto* gc = gameplay::GameplayController::instance.get();
    // Only a run still in play resumes; after the result there is nothing to count down to.
    if (gc && gc->gameTimeRun > 0 && gc->State() == gameplay::GAMEPLAY_STATE::PLAYING) gc->StartCount();
}

void ShopAllUI::ShowBoosterShop() {
    if (centerShop && boosterTF) {
        centerShop->SetEnabled(true);
        centerShop->CenterOn(boosterTF.get());
    }
    JumpTo(kBoosterPageX);
}

void ShopAllUI::ShowHeroShop() {
    // The menu keeps its heroes on a panel of its own.
    if (MenuUI* menu = MenuUI::instance.get()) {
        HideShopAll();
        menu->ShopHeroes();
        return;
    }
    if (centerShop && heroTF) {
        centerShop->SetEnabled(true);
        centerShop->CenterOn(heroTF.get());
    }
    JumpTo(kHeroPageX);
}

void ShopAllUI::OnCenter(GameObject* page) {
    // Without a heroTF, any centred page counts as the booster page.
    heroPage_ = heroTF && page == heroTF->gameObject();
    if (lbShopBooster) lbShopBooster->color = heroPage_ ? hideColor : showColor;
    if (lbShopHeroes) lbShopHeroes->color = heroPage_ ? showColor : hideColor;
}

}  // namespace screens
