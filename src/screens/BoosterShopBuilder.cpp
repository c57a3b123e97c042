/*
 * Builds the shop overlay as one tree: a dimmed backdrop, a frame with back and tab buttons, a
 * coin counter and two pages in a scroll view. The root is created inactive, filled, and activated
 * once the references are stored in ShopAllUI, which the buttons call to switch pages or close.
 * Booster presses go to the BoosterItem on each card, and the coin counter is connected to its
 * label and shake tween here. Calling it again returns the existing shop.
 */
#include "screens/BoosterShopBuilder.h"

#include "engine/core/Tween.h"
#include "engine/ui/UIBackHandler.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "screens/IngameWidgetKit.h"
#include "screens/ShopAllUI.h"

namespace screens {
using namespace engine;
using namespace screens::kit;

namespace {
constexpr int kShopSortingOrder = 50;  // above every scene's screens
constexpr float kPageWidth = 1280;
const Color kGold = Color::FromBytes(255, 214, 90);

// The id indexes both name tables, so it must be 0 to 3. It also picks the node name and icon of
// the card, and is stored in the item.
BoosterItem* AddItem(Transform* page, int id, float x, ShopBoosterUI* ui) {
    static const char* icons[4] = {"heal", "shield", "buff", "weapon"};
    static const char* names[4] = {"ItemHeal", "ItemShield", "ItemBuff", "ItemWeapon"};
    UISprite* frame = Sprite(page, names[id], "panel light", {x, 30}, {210, 250}, 2);
    auto* item = frame->gameObject()->AddComponent<BoosterItem>();
    // The whole card is a button that selects. The callback holds a Ref, so a click after the item
    // is gone does nothing.
    frame->gameObject()->AddComponent<UIButton>()->onClick.Add([item = Ref<BoosterItem>(item)] {
        if (item) item->Select();
    });
    // The marker lies one depth under the card and is 18 larger each way, 228 by 268 against 210
    // by 250, so a rim of 9 shows around a selected card.
    UISprite* mark = Sprite(frame->transform(), "Selector", "panel light", {0, 0}, {228, 268}, 1);
    mark->color = Color::FromBytes(255, 200, 40);
    mark->gameObject()->SetActive(false);
    Sprite(frame->transform(), "Icon", icons[id], {0, 45}, {104, 104}, 3);
    UILabel* count = Label(frame->transform(), "Count", "x0", {62, -24}, {80, 34}, 28, Color::FromBytes(60, 50, 40), 5);
    count->outlineWidth = 0;
    // The buy button lies on the card, which is a button too; its depth of 4 against 2 puts it on
    // top.
    UIButton* buy = Button(frame->transform(), "ButtonBuy", "button green", {0, -88}, {170, 58},
                           [item = Ref<BoosterItem>(item)] {
                               if (item) item->Buy();
                           }, 4);
    Sprite(buy->transform(), "Coin", "coin", {-52, 2}, {34, 34}, 6);
    UILabel* price = Label(buy->transform(), "Price", "[b]0", {16, 3}, {96, 40}, 26, Color::white(), 6);
    // The buttons reach these fields through the item when clicked, so setting them after the
    // callbacks is fine.
    item->id = id;
    item->lbX = count;
    item->lbPrice = price;
    item->selector = mark->gameObject();
    item->mUI = ui;
    return item;
}
}  // namespace

ShopAllUI* BuildShopOverlay() {
    if (ShopAllUI* existing = ShopAllUI::instance()) return existing;
    // Staying inactive during the build keeps half-connected components from starting; the
    // activation near the end must remain after the fields are set.
    GameObject* root = GameObject::CreateInactive("ShopAll");
    root->AddComponent<UIRoot>()->sortingOrder = kShopSortingOrder;
    auto* shop = root->AddComponent<ShopAllUI>();

    GameObject* panelAll = Node("PanelAll", root->transform());
    panelAll->AddComponent<UIPanel>();
    // Escape and pad B close the shop, as its Back button does.
    panelAll->AddComponent<UIBackHandler>()->onBack.Add([] {
        // The shop is looked up at the moment of the press instead of being captured.
        if (auto* s = ShopAllUI::instance()) s->HideShopAll();
    });
    // The dim layer takes every press, so nothing under the shop reacts while it is open.
    UISprite* dim = Sprite(panelAll->transform(), "Dim", "white", {}, {4000, 4000}, 0);
    dim->color = Color(0, 0, 0, 0.6f);
    UICollider::Ensure(dim->gameObject());
    Transform* frame = Sprite(panelAll->transform(), "Frame", "panel", {0, 0}, {1060, 620}, 1)->transform();

    UIButton* back = Button(frame, "ButtonBack", "button red", {-420, 255}, {170, 62}, [] {
        if (auto* s = ShopAllUI::instance()) s->HideShopAll();
    });
    // The caption starts empty and its label is kept in the shop, so the text can be set later;
    // the two tabs work alike.
    shop->lbBack = Caption(back, "");
    UIButton* tabBoosters = Button(frame, "TabBoosters", "button blue", {-110, 255}, {240, 62}, [] {
        if (auto* s = ShopAllUI::instance()) s->ShowBoosterShop();
    });
    shop->lbShopBooster = Caption(tabBoosters, "");
    UIButton* tabHeroes = Button(frame, "TabHeroes", "button blue", {150, 255}, {240, 62}, [] {
        if (auto* s = ShopAllUI::instance()) s->ShowHeroShop();
    });
    shop->lbShopHeroes = Caption(tabHeroes, "");

    // The coin counter, its icon shaking when a price is refused.
    GameObject* coins = Node("CoinShow", frame, {400, 255});
    Sprite(coins->transform(), "CoinBack", "panel dark", {10, 0}, {190, 56}, 2);
    UISprite* coinIcon = Sprite(coins->transform(), "CoinIcon", "coin", {-62, 0}, {48, 48}, 3);
    auto* shake = coinIcon->gameObject()->AddComponent<TweenRotation>();
    // An elastic swing from a tilt back to rest reads as a shake.
    shake->from = 25;
    shake->to = 0;
    shake->duration = 0.5f;
    shake->method = Ease::ElasticOut;
    // The shake also plays while game time is stopped.
    shake->ignoreTimeScale = true;
    // It rests until CoinShowUI::CheckEnoughCoin refuses a price, which rewinds and enables it.
    shake->SetEnabled(false);
    auto* counter = coins->AddComponent<CoinShowUI>();
    counter->lbCoin = Label(coins->transform(), "LabelCoin", "[b]0", {24, 2}, {130, 44}, 30, kGold, 4);
    counter->twCoin = shake;
    auto* coinHolder = coins->AddComponent<CoinUI>();
    coinHolder->coinShow = counter;
    // Two fields differ only in case: coinShow is the counter component, coinshow the object
    // CoinUI switches off and on. That object also carries the holder itself.
    coinHolder->coinshow = coins;

    // The pages, one design width apart, in a clipped horizontal scroll view.
    GameObject* pages = Node("Pages", frame);
    auto* clip = pages->AddComponent<UIPanel>();
    clip->clipping = UIClipping::Clip;
    // The window reaches 510 to each side of its centre. With one page centred, the nearest card
    // of a neighbour would begin 1280 - 480 = 800 away, so it stays out of view.
    clip->clipSize = {1020, 470};
    // The pages sit at the same -40, which centres them vertically in the window.
    clip->clipCenter = {0, -40};
    clip->depth = 2;
    auto* scroll = pages->AddComponent<UIScrollView>();
    scroll->movement = UIScrollMovement::Horizontal;
    scroll->dragEffect = UIDragEffect::MomentumAndSpring;
    GameObject* content = Node("Content", pages->transform());
    auto* center = content->AddComponent<UICenterOnChild>();

    // The pages stand at 1280 and 2560, one page width apart; a further page should keep that
    // step.
    GameObject* boosterPage = Node("PageBoosters", content->transform(), {kPageWidth, -40});
    boosterPage->AddComponent<UIPanel>()->depth = 1;
    auto* boosterUI = boosterPage->AddComponent<ShopBoosterUI>();
    boosterUI->shopBooster = boosterPage;
    // Cards are 210 wide and 250 apart, which leaves gaps of 40 and places the row evenly around
    // the centre.
    boosterUI->healItem = AddItem(boosterPage->transform(), 0, -375, boosterUI);
    boosterUI->shieldItem = AddItem(boosterPage->transform(), 1, -125, boosterUI);
    boosterUI->killItem = AddItem(boosterPage->transform(), 2, 125, boosterUI);
    boosterUI->weaponItem = AddItem(boosterPage->transform(), 3, 375, boosterUI);
    boosterUI->lbDesc = Label(boosterPage->transform(), "LabelDesc", "", {0, -165}, {940, 60}, 26, kGold);

    GameObject* heroPage = Node("PageHeroes", content->transform(), {2 * kPageWidth, -40});
    // The hero page is an empty widget that gives the slot its size; its content is not built
    // here.
    heroPage->AddComponent<UIWidget>()->SetSize({1000, 440});

    shop->PanelAll = panelAll;
    shop->coinUI = coinHolder;
    shop->boosterUI = boosterUI;
    shop->heroesUI = heroPage;
    shop->scrView = scroll;
    shop->centerShop = center;
    shop->boosterTF = boosterPage->transform();
    shop->heroTF = heroPage->transform();
    root->SetActive(true);
    // Just the panel is hidden. The root with ShopAllUI stays active, so the shop can still be
    // found and opened.
    panelAll->SetActive(false);
    return shop;
}

}  // namespace screens
