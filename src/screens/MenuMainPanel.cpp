#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "screens/CoinShowUI.h"
#include "screens/DailyMissionPanel.h"
#include "screens/LuckySpinUI.h"
#include "screens/MenuPanels.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
namespace mw = menuwidgets;

namespace {
const Color kGold = Color::FromBytes(255, 214, 90);
const Color kPale = Color::FromBytes(220, 224, 240);

// A round icon button with its caption underneath; returns the button object.
GameObject* IconButton(Transform* parent, const std::string& name, const std::string& icon, Vector2 pos,
                       const std::string& captionKey, std::function<void()> onClick) {
    UIButton* b = mw::Button(parent, name, "icon nv", pos, {104, 104}, std::move(onClick));
    mw::Sprite(b->transform(), "Icon", icon, {0, 0}, {70, 70}, 4);
    // Two lines fit under the icon at full size for the longer translations, with air below.
    UILabel* caption = mw::Caption(b->transform(), "Caption", captionKey, {0, -74}, {144, 54}, 21, kPale, "[b]", 5);
    // Readable over every world's backdrop, the pale ones too.
    caption->outlineColor = Color(0.05f, 0.06f, 0.12f, 0.9f);
    caption->outlineWidth = 2;
    return b->gameObject();
}

// Makes a red mark at the upper right corner of a 104-wide icon button: centred 38 out with a
// radius of 15, it reaches 53, one past the button's edge at 52. It starts hidden, and the caller
// hands it to the panel that owns the notice.
GameObject* Badge(Transform* parent) {
    UISprite* s = mw::Sprite(parent, "Badge", "circle", {38, 38}, {30, 30}, 6);
    s->color = Color::FromBytes(235, 50, 50);
    mw::Label(s->transform(), "Mark", "[b]!", {0, 1}, {24, 24}, 20, Color::white(), 7);
    s->gameObject()->SetActive(false);
    return s->gameObject();
}
}  // namespace

void BuildMenuCoinBar(Transform*) {
    // Its own root above the menu's panels: the balance stays in sight while a panel is open.
    GameObject* bar = GameObject::Create("CoinBar");
    bar->AddComponent<UIRoot>()->sortingOrder = 1;
    GameObject* holder = mw::Node(bar->transform(), "Coins");
    auto* anchor = holder->AddComponent<UIAnchor>();
    anchor->side = UIPivot::TopRight;
    // A slim strip in the top margin, clear of the open panels' frames below it.
    anchor->pixelOffset = {-150, -34};
    mw::Frame(holder->transform(), "Back", {0, 0}, {250, 44}, 1, "panel dark");
    UISprite* icon = mw::Sprite(holder->transform(), "Icon", "coin", {-98, 0}, {40, 40}, 3);
    auto* coins = holder->AddComponent<CoinShowUI>();
    coins->lbCoin = mw::Label(holder->transform(), "Amount", "", {22, 0}, {170, 40}, 28, kGold, 4);
    // A refused purchase shakes the coin: a swing that dies out.
    auto* shake = icon->gameObject()->AddComponent<TweenRotation>();
    shake->from = 25;
    shake->to = 0;
    shake->duration = 0.45f;
    shake->method = Ease::ElasticOut;
    shake->SetEnabled(false);
    coins->twCoin = shake;
}

void BuildMenuMainPanel(Transform* root, MenuUI* ui) {
    GameObject* panel = mw::PanelRoot(root, "MenuPanel", 10, 0);
    ui->menuPanel = panel;
    Transform* t = panel->transform();
    mw::Label(t, "Title", "[b]RAGBRAWL[/b]", {-390, 255}, {480, 100}, 84, kGold)->outlineColor = Color(0, 0, 0, 0.6f);

    // The run buttons down the left side, the fight on the right.
    mw::Button(t, "ButtonContinue", "button green", {-390, 110}, {380, 92}, [ui] { ui->Continue(); }, "continue", 36);
    ui->currLevel = mw::Label(t, "CurrentLevel", "", {-390, 48}, {380, 34}, 24, kPale);
    mw::Button(t, "ButtonSelectLevels", "button blue", {-390, -20}, {380, 84}, [ui] { ui->SelectLevels(); },
               "selectlevel", 32);
    mw::Button(t, "ButtonEndless", "button purple", {-390, -125}, {380, 84}, [ui] { ui->Endless(); }, "endless", 32);
    ui->bestEndless = mw::Label(t, "BestEndless", "", {-390, -184}, {380, 34}, 24, kPale);

    // The row of shops and extras along the bottom.
    float y = -248;
    IconButton(t, "ButtonHeroes", "santa", {-520, y}, "shopheroes", [ui] { ui->ShopHeroes(); });
    IconButton(t, "ButtonBoosters", "heal", {-380, y}, "shopbooster", [ui] { ui->ShopBooster(); });
    GameObject* spin = IconButton(t, "ButtonLuckySpin", "spin wheel", {-240, y}, "lbspinpopuptitle", [] {
        if (auto* s = LuckySpinUI::instance.get()) s->ShowLuckySpin();
    });
    if (auto* s = LuckySpinUI::instance.get()) s->tickicon = Badge(spin->transform());
    GameObject* missions = IconButton(t, "ButtonDailyMissions", "trophy", {-100, y}, "dailymission", [] {
        if (auto* m = DailyMissionPanel::instance.get()) m->OpenPanel();
    });
    if (auto* m = DailyMissionPanel::instance.get()) m->tickicon = Badge(missions->transform());
    IconButton(t, "ButtonTutorial", "hand", {40, y}, "tutorial", [ui] { ui->LoadTutorial(); });

    // Settings and the services' links at the top right, under the coins; exit at the far end.
    // A link without a page would be a dead button: it is left out and the column closes up.
    float linkY = 185;
    IconButton(t, "ButtonOptions", "settings", {560, linkY}, "options", [ui] { ui->Options(); });
    if (services::BridgeController::HasRatePage())
        IconButton(t, "ButtonRate", "star", {560, linkY -= 140}, "rate", [ui] { ui->Rate(); });
    if (services::BridgeController::HasMoreGamesPage())
        IconButton(t, "ButtonMoreGames", "plus", {560, linkY -= 140}, "moregames", [ui] { ui->MoreGames(); });
    IconButton(t, "ButtonExit", "close", {560, y}, "exit", [ui] { ui->Exit(); });
}

}  // namespace screens
