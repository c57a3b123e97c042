/*
 * Builds the hero page in code and drives it from one selected hero. ShowHero copies that hero's
 * data into selectingHero, and the other methods work on this copy: ShowUnlock picks the offer or
 * the upgrade column, ShowUpgradeData fills the bars and costs, and ShowUseButton reflects the
 * hero in use. Purchases go through GameData, which holds the real ownership and levels, after
 * which the page is redrawn from it. Rewarded ads answer through callbacks, so those keep the hero
 * id from the moment of the tap.
 */
#include "screens/ShopHeroesUI.h"

#include <algorithm>
#include <string>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/CoinShowUI.h"
#include "screens/HeroDisplayTable.h"
#include "screens/HeroFigure.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"
#include "screens/SkeletonIdleCycle.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
using data::GameData;
namespace mw = menuwidgets;

namespace {
constexpr float kBarUnit = 24;  // design units per stat point
const Color kInk = Color::FromBytes(60, 44, 20);

// Reporting is optional: without a bridge the event is dropped and the purchase stands.
void Track(const std::vector<services::Parameter>& params) {
    if (auto* b = services::BridgeController::instance()) b->TrackingDataGame("spend_virtual_currency", params);
}

// The left pivot lets a bar grow to the right when its width changes. The width of 100 is only a
// start value that ShowUpgradeData replaces.
UISprite* Bar(Transform* parent, const char* name, const char* sprite, float y, Color color, int depth) {
    UISprite* s = mw::Sprite(parent, name, sprite, {-250, y}, {100, 22}, depth);
    s->pivot = UIPivot::Left;
    s->color = color;
    return s;
}
}  // namespace

// Unlike the booster page, the newest hero page takes the slot, so OnDestroy clears it only when
// it still belongs to this page.
void ShopHeroesUI::Awake() { instance = this; }
void ShopHeroesUI::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ShopHeroesUI::Start() {
    // Does nothing while no hero is selected; InitShow then makes the first selection and writes
    // the texts.
    ChangeLanguage();
    InitShow();
}

// The display methods use most of these widgets without null checks, so a page has to be made here
// rather than by adding the bare component. The button handlers hold ui as a plain pointer, and
// their buttons sit below the page object that owns it.
ShopHeroesUI* ShopHeroesUI::Build(Transform* parent) {
    GameObject* page = mw::Node(parent, "HeroPage");
    auto* ui = page->AddComponent<ShopHeroesUI>();
    Transform* t = page->transform();
    // Selector: two columns of four on the left.
    for (int id = 0; id < HeroDisplayTable::kHeroCount; ++id) {
        // The remainder gives the column and the integer division the row: id 5 lands in column 1,
        // row 2, at x = -530 + 124 = -406 and y = 190 - 248 = -58.
        Vector2 pos{-530.0f + (id % 2) * 124, 190.0f - (id / 2) * 124};
        UIButton* b = mw::Button(t, "ButtonHero" + std::to_string(id), "icon nv", pos, {112, 112},
                                 [ui, id] { ui->ShowHero(id); });
        auto* s = b->gameObject()->GetComponent<UISprite>();
        // The position in this list is the hero id; ShowHero depends on that to highlight the
        // right button.
        ui->groupHeroButton.push_back(s);
        // The table entry is used unchecked, so each id below kHeroCount needs one.
        mw::Sprite(b->transform(), "Icon", HeroDisplayTable::Find(id)->icon, {0, 0}, {86, 86}, 4);
    }
    // The figure in the middle.
    mw::Frame(t, "Stage", {-110, -10}, {360, 500}, 1, "panel dark");
    ui->lbName = mw::Label(t, "Name", "", {-110, 205}, {330, 50}, 36, Color::FromBytes(255, 214, 90));
    GameObject* figures = mw::Node(t, "Figures", {-110, -215});
    // Figures are added in id order because ShowHero picks them by child index. Another child
    // placed among them would shift the match. All start hidden, and ShowHero turns on one.
    for (int id = 0; id < HeroDisplayTable::kHeroCount; ++id) {
        HeroFigure* f = HeroFigure::Build(figures->transform(), id, {0, 0}, 360, 3);
        f->gameObject()->AddComponent<SkeletonIdleCycle>();
        f->gameObject()->SetActive(false);
    }
    ui->figureGroup = figures->transform();

    // Right column: the offer for a locked hero.
    GameObject* buy = mw::Node(t, "GroupBuy", {340, 0});
    ui->groupBuy = buy;
    UIButton* coinBtn = mw::Button(buy->transform(), "ButtonBuyCoin", "button yellow", {0, 130}, {300, 80},
                                   [ui] { ui->BuyWithCoin(); });
    mw::Sprite(coinBtn->transform(), "Coin", "coin", {-100, 2}, {52, 52}, 4);
    ui->lbPriceCoin = mw::Label(coinBtn->transform(), "Price", "", {30, 2}, {180, 54}, 34, Color::white(), 5);
    mw::Caption(buy->transform(), "Or", "orthis", {0, 55}, {200, 40}, 28, Color::FromBytes(220, 224, 240));
    UIButton* videoBtn = mw::Button(buy->transform(), "ButtonBuyVideo", "button purple", {0, -20}, {300, 80},
                                    [ui] { ui->BuyWithVideo(); });
    mw::Sprite(videoBtn->transform(), "Video", "video", {-100, 2}, {52, 52}, 4);
    ui->lbPriceVideo = mw::Label(videoBtn->transform(), "Left", "", {30, 2}, {180, 54}, 34, Color::white(), 5);
    ui->buttonVideo = videoBtn->gameObject();
    UIButton* tryBtn = mw::Button(buy->transform(), "ButtonTryHero", "button green", {0, -150}, {300, 76},
                                  [ui] { ui->TryForFree(); }, "tryfree", 30);
    (void)tryBtn;

    // Right column: what an owned hero offers.
    GameObject* up = mw::Node(t, "GroupUpgrade", {340, 0});
    ui->groupUpgrade = up;
    Transform* u = up->transform();
    // Builds one stat row around height y and hands its widgets back through the reference
    // parameters, so health and damage share a layout. For health, y = 150 puts the bars at 170
    // and the button at 206.
    auto statBlock = [&](const char* title, float y, Ref<UISprite>& black, Ref<UISprite>& blue, Ref<UISprite>& bar,
                         Color fill, const std::string& button, Ref<UILabel>& price, Ref<UIButton>& box,
                         Ref<GameObject>& object, Ref<GameObject>& max, auto onUpgrade) {
        mw::Caption(u, std::string(title) + "Title", title, {-150, y + 60}, {200, 36}, 28, Color::FromBytes(255, 214, 90));
        // The three bars overlap at the same place, and the depths 3, 4 and 5 put the background
        // at the back, the faint blue over it and the fill in front.
        black = Bar(u, (std::string(title) + "Black").c_str(), "bar bg", y + 20, Color::white(), 3);
        blue = Bar(u, (std::string(title) + "Blue").c_str(), "bar blue", y + 20, Color(1, 1, 1, 0.35f), 4);
        bar = Bar(u, (std::string(title) + "Bar").c_str(), "bar fill", y + 20, fill, 5);
        UIButton* b = mw::Button(u, button, "btnupgrade2", {120, y + 56}, {210, 84}, onUpgrade);
        mw::Caption(b->transform(), "Caption", "upgrade", {0, 18}, {190, 30}, 22, Color::white(), "[b]", 5);
        mw::Sprite(b->transform(), "Coin", "coin", {-60, -14}, {32, 32}, 4);
        price = mw::Label(b->transform(), "Price", "", {20, -14}, {120, 36}, 26, Color::white(), 5);
        box = b;
        object = b->gameObject();
        // The "max" caption takes nearly the same place as the upgrade button; ShowUpgradeData
        // shows one or the other.
        max = mw::Caption(u, std::string(title) + "Max", "maxthis", {120, y + 60}, {180, 44}, 30,
                          Color::FromBytes(255, 214, 90))->gameObject();
    };
    statBlock("healthlabel", 150, ui->sprBlackHealth, ui->sprBlueHealth, ui->sprHealthBar, Color::FromBytes(90, 210, 90),
              "ButtonUpgradeHealth", ui->lbUpHealth, ui->uphealthbox, ui->healthUpObject, ui->lbMax1,
              [ui] { ui->UpgradeHealth(); });
    statBlock("damagelabel", 10, ui->sprBlackDamage, ui->sprBlueDamage, ui->sprDamageBar, Color::FromBytes(240, 90, 60),
              "ButtonUpgradeDamage", ui->lbUpDamage, ui->updamagebox, ui->damageUpObject, ui->lbMax2,
              [ui] { ui->UpgradeDamage(); });
    UIButton* use = mw::Button(u, "ButtonUse", "menubtn", {0, -150}, {300, 80}, [ui] { ui->UseHero(); });
    ui->usingBox = use;
    ui->sprUse = use->gameObject()->GetComponent<UISprite>();
    ui->lbUse = mw::Label(use->transform(), "Caption", "", {0, 2}, {270, 56}, 32, Color::white(), 5);
    // Hidden until ShowUnlock knows whether the selected hero is owned.
    up->SetActive(false);
    return ui;
}

void ShopHeroesUI::InitShow() {
    auto* cfg = data::GameConfig::instance();
    int using_ = cfg ? cfg->UsingHero() : -1;
    // -1 stands for no hero in use or no config, and the page then opens on hero 0.
    ShowHero(using_ == -1 ? 0 : using_);
}

void ShopHeroesUI::ChangeLanguage() {
    // Only the name and the use button are rewritten here; with no selection there is no hero to
    // name yet.
    if (selectingHero) {
        if (const HeroLook* look = HeroDisplayTable::Find(selectingHero->id))
            lbName->text = "[b]" + GameData::GetText(look->nameKey);
        ShowUseButton();
    }
}

void ShopHeroesUI::ShowHero(int id) {
    GameData* gd = GameData::instance();
    if (!gd) return;
    for (size_t i = 0; i < groupHeroButton.size(); ++i) {
        UISprite* s = groupHeroButton[i].get();
        if (!s) continue;
        // List index and hero id are the same number, so this one comparison decides both the
        // sprite and the enlarged scale.
        bool chosen = static_cast<int>(i) == id;
        s->spriteName = chosen ? "icon dc chon" : "icon nv";
        s->transform()->localScale = Vector3::one() * (chosen ? 1.15f : 1.0f);
    }
    std::optional<data::HeroData> hero = gd->GetHeroData(id);
    // An id without data stops here, so selectingHero keeps the last valid hero.
    if (!hero) return;
    selectingHero = hero;
    lbPriceCoin->text = "[b]" + std::to_string(hero->coinPrice);
    lbPriceVideo->text = "[b]" + std::to_string(hero->VideosLeft());
    // A video price of 0 means the hero is not offered for videos, so the button is hidden.
    buttonVideo->SetActive(hero->videoPrice > 0);
    if (figureGroup) {
        const auto& kids = figureGroup->children();
        // Child index equals hero id, as Build added them, so exactly the matching figure is
        // switched on and the rest off.
        for (size_t i = 0; i < kids.size(); ++i) kids[i]->gameObject()->SetActive(static_cast<int>(i) == id);
    }
    if (const HeroLook* look = HeroDisplayTable::Find(id); look && id >= 0)
        lbName->text = "[b]" + GameData::GetText(look->nameKey);
    ShowUnlock();
}

// The two columns get opposite states from one ownership test. Without game data or a selection
// the hero counts as locked, and the upgrade data is not touched.
void ShopHeroesUI::ShowUnlock() {
    GameData* gd = GameData::instance();
    bool owned = gd && selectingHero && gd->HasHero(selectingHero->id);
    groupUpgrade->SetActive(owned);
    groupBuy->SetActive(!owned);
    if (owned) ShowUpgradeData();
}

void ShopHeroesUI::ShowUpgradeData() {
    GameData* gd = GameData::instance();
    if (!gd || !selectingHero) return;
    // A reference into the page's own copy. Upgrades change the levels in GameData, not here, so
    // both levels are read again before the limits, widths and costs below are worked out from
    // them.
    data::HeroData& h = *selectingHero;
    h.healthLevel = gd->GetHeroLevel(h.id, true);
    h.damageLevel = gd->GetHeroLevel(h.id, false);
    bool upH = h.CanUpgradeHealth(), upD = h.CanUpgradeDamage();
    // At the limit the button object is hidden and its box disabled, and the "max" caption appears
    // instead.
    healthUpObject->SetActive(upH);
    uphealthbox->SetIsEnabled(upH);
    lbMax1->SetActive(!upH);
    damageUpObject->SetActive(upD);
    updamagebox->SetIsEnabled(upD);
    lbMax2->SetActive(!upD);
    // The background and blue bars span the maximum, the fill what has been reached. With a
    // maximum of 10, a base of 4 and level 3, they are 240 wide and the fill is 7 * 24 = 168.
    sprBlackHealth->width = sprBlueHealth->width = h.maxHealth * kBarUnit;
    sprHealthBar->width = (h.baseHealth + h.healthLevel) * kBarUnit;
    sprBlackDamage->width = sprBlueDamage->width = h.maxDamage * kBarUnit;
    sprDamageBar->width = (h.baseDamage + h.damageLevel) * kBarUnit;
    lbUpHealth->text = "[b]" + std::to_string(h.HealthUpgradeCost());
    lbUpDamage->text = "[b]" + std::to_string(h.DamageUpgradeCost());
    ShowUseButton();
}

// Called after anything that may change the hero in use or the selection. The button is disabled
// for the hero already in use, so it cannot be chosen twice.
void ShopHeroesUI::ShowUseButton() {
    auto* cfg = data::GameConfig::instance();
    if (!selectingHero || !cfg) return;
    bool inUse = cfg->UsingHero() == selectingHero->id;
    if (inUse) {
        sprUse->spriteName = "btnupgrade2";
        sprUse->color = Color(1, 1, 1, 0.7f);
        lbUse->text = "[b]" + GameData::GetText("usingHero");
        lbUse->color = Color::FromBytes(114, 108, 42, 255);
    } else {
        sprUse->spriteName = "menubtn";
        sprUse->color = Color::white();
        lbUse->text = "[b]" + GameData::GetText("useHero");
        lbUse->color = Color::white();
    }
    usingBox->SetIsEnabled(!inUse);
}

void ShopHeroesUI::UseHero() {
    auto* cfg = data::GameConfig::instance();
    if (!selectingHero || !cfg) return;
    cfg->SetUsingHero(selectingHero->id);
    ShowUseButton();
}

// Besides recording the unlock it puts the new hero into use, then redraws so the upgrade column
// replaces the offer. It acts on selectingHero, so callers must make sure that is the hero that
// was gained.
void ShopHeroesUI::Unlock() {
    GameData* gd = GameData::instance();
    auto* cfg = data::GameConfig::instance();
    if (!gd || !selectingHero) return;
    gd->UnlockHero(selectingHero->id);
    if (cfg) cfg->SetUsingHero(selectingHero->id);
    ShowUnlock();
}

void ShopHeroesUI::BuyWithCoin() {
    GameData* gd = GameData::instance();
    // An owned hero is turned away before any coins are touched, so a repeated tap cannot charge
    // twice.
    if (!gd || !selectingHero || gd->HasHero(selectingHero->id)) return;
    if (!CoinShowUI::Check(selectingHero->coinPrice)) return;
    int id = selectingHero->id;
    // The unlock is handed to TrySpend together with the price. Any result but Done leaves the
    // hero in use and the page as they were, and nothing is reported.
    if (gd->TrySpend(selectingHero->coinPrice, "a hero", [gd, id] { gd->UnlockHero(id); }) != GameData::Spend::Done)
        return;
    Unlock();
    Track({services::Parameter("item_name", lbName->processedText())});
}

void ShopHeroesUI::BuyWithVideo() {
    auto* b = services::BridgeController::instance();
    if (!b || !selectingHero) return;
    // The reward can arrive after the page is gone or another hero is selected. The Ref lets the
    // callback notice a destroyed page, and the copied id credits the hero the ad was watched for.
    Ref<ShopHeroesUI> self = this;
    int id = selectingHero->id;
    b->ShowRewardedAd([self, id] {
        GameData* gd = GameData::instance();
        // Ownership is checked when the reward arrives, since the hero may have been bought with
        // coins in the meantime.
        if (!self || !gd || gd->HasHero(id)) return;
        std::optional<data::HeroData> h = gd->GetHeroData(id);
        if (!h) return;
        bool unlocked = gd->CountHeroVideo(*h);
        // The label belongs to the hero on display, so it changes only if that is still the same
        // one.
        if (self->selectingHero && self->selectingHero->id == id)
            self->lbPriceVideo->text = "[b]" + std::to_string(h->VideosLeft());
        if (unlocked) {
            // Unlock works on the current selection, so it is used only while this hero is still
            // shown. Otherwise the hero is just put into use and the page stays on the other one.
            if (self->selectingHero && self->selectingHero->id == id) {
                self->Unlock();
            } else if (auto* cfg = data::GameConfig::instance()) {
                cfg->SetUsingHero(id);
            }
        }
    });
}

void ShopHeroesUI::UpgradeHealth() {
    GameData* gd = GameData::instance();
    if (!gd || !selectingHero || !gd->HasHero(selectingHero->id)) return;
    // Refreshes the levels in the copy first, so the limit and the cost below come from the stored
    // state and not from an older display.
    ShowUpgradeData();
    if (!selectingHero->CanUpgradeHealth()) return;
    // Kept before the purchase because the next ShowUpgradeData moves the copy to the new level,
    // whose cost may differ; the report needs the price actually paid.
    int cost = selectingHero->HealthUpgradeCost();
    if (!CoinShowUI::Check(cost)) return;
    int id = selectingHero->id;
    // The flag selects the stat: true raises health, and UpgradeDamage passes false.
    if (gd->TrySpend(cost, "a hero upgrade", [gd, id] { gd->UpgradedHero(id, true); }) != GameData::Spend::Done) return;
    ShowUpgradeData();
    Track({services::Parameter("item_name", "update_health"), services::Parameter("name_hero", lbName->processedText()),
           services::Parameter("value", cost)});
}

// Follows the same order as UpgradeHealth: refresh, check the limit, take the cost, spend, then
// redraw and report.
void ShopHeroesUI::UpgradeDamage() {
    GameData* gd = GameData::instance();
    if (!gd || !selectingHero || !gd->HasHero(selectingHero->id)) return;
    ShowUpgradeData();
    if (!selectingHero->CanUpgradeDamage()) return;
    int cost = selectingHero->DamageUpgradeCost();
    if (!CoinShowUI::Check(cost)) return;
    int id = selectingHero->id;
    if (gd->TrySpend(cost, "a hero upgrade", [gd, id] { gd->UpgradedHero(id, false); }) != GameData::Spend::Done) return;
    ShowUpgradeData();
    Track({services::Parameter("item_name", "update_damage"), services::Parameter("name_hero", lbName->processedText()),
           services::Parameter("value", cost)});
}

void ShopHeroesUI::TryForFree() {
    auto* b = services::BridgeController::instance();
    if (!b || !selectingHero) return;
    int id = selectingHero->id;
    // Only the id is captured, so the try-out does not depend on this page still existing when the
    // ad ends.
    b->ShowRewardedAd([id] {
        auto* cfg = data::GameConfig::instance();
        if (!cfg) return;
        // The map and hero are written to the config before LoadGame starts the try-out. The hero
        // is not unlocked and the hero in use is not changed here.
        cfg->TryFreeMap = 0;
        cfg->TryFreeHero = id;
        if (auto* m = MenuUI::instance.get()) m->LoadGame(data::GAME_MODE::TRYFREE, 0, 0);
    });
}

}  // namespace screens
