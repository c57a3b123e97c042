/*
 * Builds the level selection as one panel with two pages, a scrolling row of worlds and a grid of
 * levels, and leaves both lists empty. MenuUI fills them when the panel opens, through the grids,
 * scroll view and centring component stored in its fields here.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "screens/MenuPanels.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"

namespace screens {
using namespace engine;
namespace mw = menuwidgets;

void BuildMenuLevelPanels(Transform* root, MenuUI* ui) {
    const Color gold = Color::FromBytes(255, 214, 90);
    GameObject* panel = mw::PanelRoot(root, "SelectLevelsPanel", 20, 0.6f);
    ui->selectLevelsPanel = panel;

    // Worlds: a horizontal list that centres the entry nearest the middle.
    GameObject* worlds = mw::Node(panel->transform(), "WorldsPanel");
    ui->worldsPanel = worlds;
    Transform* w = worlds->transform();
    mw::Caption(w, "Title", "selectworld", {0, 268}, {600, 60}, 46, gold);
    mw::Button(w, "ButtonBack", "button red", {-530, 290}, {170, 64}, [ui] { ui->BackToMenu(); }, "back", 26);
    GameObject* view = mw::Node(w, "WorldView", {0, 20});
    auto* clip = view->AddComponent<UIPanel>();
    clip->clipping = UIClipping::Clip;
    clip->clipSize = {1280, 440};
    clip->depth = 1;
    auto* sv = view->AddComponent<UIScrollView>();
    sv->movement = UIScrollMovement::Horizontal;
    // Without the restriction the row can travel past its ends, so the first and last worlds can
    // reach the middle too.
    sv->restrictWithinPanel = false;
    ui->worldScrollView = sv;
    GameObject* grid = mw::Node(view->transform(), "WorldGrid");
    auto* g = grid->AddComponent<UIGrid>();
    g->cellWidth = 340;
    g->cellHeight = 420;
    g->pivot = UIPivot::Left;
    ui->gridWorlds = g;
    // It sits on the grid because the grid's children are what it centres. The centred child
    // decides which world the select button acts on.
    auto* centre = grid->AddComponent<UICenterOnChild>();
    ui->centerer = centre;
    auto* select = mw::Button(w, "ButtonSelectWorld", "button green", {0, -270}, {360, 84}, [ui] { ui->SelectLevel(); });
    // The text stays blank until ShowSelectCaption writes select or unlock for the centred world.
    ui->lbSelect = mw::Label(select->transform(), "Caption", "", {0, 2}, {320, 60}, 34, Color::white(), 5);

    // Levels of one world: five to a row.
    GameObject* levels = mw::Node(panel->transform(), "LevelsPanel");
    ui->levelsPanel = levels;
    Transform* l = levels->transform();
    ui->lbWorldName = mw::Label(l, "WorldName", "", {0, 268}, {600, 60}, 46, gold);
    mw::Button(l, "ButtonBack", "button red", {-530, 290}, {170, 64}, [ui] { ui->BackToWorlds(); }, "back", 26);
    GameObject* lg = mw::Node(l, "LevelGrid", {0, -20});
    auto* lgrid = lg->AddComponent<UIGrid>();
    lgrid->cellWidth = 200;
    lgrid->cellHeight = 190;
    // Five cells of 200 make a row 1000 wide; the sixth level starts a new row 190 lower.
    lgrid->maxPerLine = 5;
    lgrid->pivot = UIPivot::Center;
    ui->gridLevels = lgrid;
    levels->SetActive(false);
    panel->SetActive(false);
}

}  // namespace screens
