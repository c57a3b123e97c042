/*
 * Builds two popups, the daily reward and the hero shop, and leaves both inactive until MenuUI
 * shows them. The panel roots, day cells and collect button are stored in MenuUI's fields, and
 * clicks return to it through lambdas that hold its raw pointer, so MenuUI has to live as long as
 * these widgets.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "screens/DailyItem.h"
#include "screens/DailyRewardTable.h"
#include "screens/MenuPanels.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"
#include "screens/ShopHeroesUI.h"

namespace screens {
using namespace engine;
namespace mw = menuwidgets;

void BuildMenuDailyPanel(Transform* root, MenuUI* ui) {
    GameObject* panel = mw::PanelRoot(root, "DailyBonusPanel", 35);
    ui->dailyBonusPanel = panel;
    Transform* t = panel->transform();
    mw::Frame(t, "Frame", {0, 0}, {1060, 520}, 1);
    mw::Caption(t, "Title", "dailyreward", {0, 200}, {600, 60}, 46, Color::FromBytes(255, 214, 90));
    ui->listDailyAmount = DailyRewardTable::Load().amounts;
    // The position in listDailyItem is the day number, which ShowDaily and CollectPrize index by.
    // Day 0 lands at x = -400, day 1 at -200 and day 4 at 400.
    for (int d = 0; d < DailyRewardTable::kDays; ++d)
        ui->listDailyItem.push_back(DailyItem::Build(t, d, {-400.0f + d * 200, 10}));
    ui->collectButton =
        mw::Button(t, "ButtonCollect", "button green", {0, -185}, {300, 80}, [ui] { ui->CollectPrize(); }, "collect", 34)
            ->gameObject();
    panel->SetActive(false);
}

void BuildMenuHeroShop(Transform* root, MenuUI* ui) {
    GameObject* panel = mw::PanelRoot(root, "HeroShopPanel", 60, 0.7f);
    ui->heroShopPanel = panel;
    Transform* t = panel->transform();
    mw::Frame(t, "Frame", {0, -20}, {1240, 620}, 1);
    mw::Caption(t, "Title", "shopheroes", {0, 262}, {500, 56}, 44, Color::FromBytes(255, 214, 90));
    mw::Button(t, "ButtonBack", "button red", {-530, 300}, {170, 64}, [ui] { ui->HideHeroShop(); }, "back", 26);
    GameObject* page = mw::Node(t, "Page", {0, -20});
    ShopHeroesUI::Build(page->transform());
    panel->SetActive(false);
}

}  // namespace screens
