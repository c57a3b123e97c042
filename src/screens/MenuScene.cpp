/*
 * Puts the menu scene together: a camera with a backdrop and floor for each world, then the UI
 * root with its panels, then the hints for a first-time player. The MenuUI component is created
 * before the panels because the builders write their widgets into its fields. The tutorial step
 * reads those fields back, so it has to come after the panels it dims.
 */
#include "screens/MenuScene.h"

#include <string>

#include "data/DataObjects.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GameParticlesManager.h"
#include "gameplay/GameTimeManager.h"
#include "gameplay/SolidBlock.h"
#include "screens/DailyMissionPanel.h"
#include "screens/LuckySpinUI.h"
#include "screens/MenuPanels.h"
#include "screens/MenuUI.h"
#include "screens/SaleOffUI.h"
#include "screens/SaveNotice.h"
#include "screens/TutorialMenu.h"
#include "screens/VisualMenu.h"
#include "engine/core/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "gameplay/TutorialPointer.h"
#include "services/ServiceObjects.h"

namespace screens {
using namespace engine;

namespace {
// Sets the number of rows in kGround and of the pictures and floors built below, so a new world
// needs a colour row as well.
constexpr int kWorlds = 7;
// Ground colours of the seven worlds, under their pictures.
const int kGround[kWorlds][3] = {{196, 222, 240}, {120, 70, 90}, {96, 120, 60}, {70, 80, 110},
                                 {130, 50, 30},   {200, 150, 170}, {30, 60, 90}};

GameObject* Block(Transform* parent, const char* name, Vector2 center, Vector2 size, Color color) {
    return gameplay::SolidBlock(parent, name, center, size, color, false);
}

// Taking the orthographic size of 9 as half the view's height, a 16:9 view is 32 by 18 around (-3,
// 5.5). The 34 by 19 picture therefore covers it with one unit to spare on the left and right and
// half a unit above and below.
void BuildDemoFight(MenuUI* ui) {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<gameplay::CameraShake>()->tweenTime = 0.15f;
    GameObject* cam = GameObject::Create("Main Camera", rig->transform());
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9;
    camera->backgroundColor = Color::FromBytes(30, 34, 48);
    cam->transform()->localPosition = {-3, 5.5f, -10};

    // Created inactive, so the demo stays hidden until MenuUI shows it: in Start, or after the
    // daily reward has closed.
    GameObject* visual = GameObject::CreateInactive("VisualMenu");
    auto* vm = visual->AddComponent<VisualMenu>();
    GameObject* back = GameObject::Create("Background", visual->transform());
    back->transform()->localPosition = {-3, 5.5f, 0};
    auto* picture = back->AddComponent<SpriteRenderer>();
    picture->size = {34, 19};
    picture->color = Color(0.75f, 0.75f, 0.8f, 1);
    picture->sortingOrder = -20;
    vm->nenSprite = picture;
    for (int w = 0; w < kWorlds; ++w) {
        // The picture name and the ground are added in the same pass, which keeps the two lists in
        // step: index 2 means "m2" and "Ground2" in both.
        vm->sprNen.push_back("m" + std::to_string(w));
        GameObject* g = GameObject::Create("Ground" + std::to_string(w), visual->transform());
        // The floor is 6 high around y -3, so its top lies at y 0.
        Block(g->transform(), "Floor", {-3, -3}, {40, 6}, Color::FromBytes(kGround[w][0], kGround[w][1], kGround[w][2]));
        vm->visualGroundGroup.push_back(g);
    }
    Color stone = Color::FromBytes(92, 98, 112);
    // The walls stand just outside the view.
    Block(visual->transform(), "Wall Left", {-21, 14}, {3, 40}, stone);
    // With the view reaching from x -19 to 13, the inner faces of the walls at -19.5 and 13.5 are
    // half a unit out of sight.
    Block(visual->transform(), "Wall Right", {15, 14}, {3, 40}, stone);
    ui->mVisual = visual;
}
// A first-time player sees the way in: the buttons of the main panel that lead elsewhere are
// dimmed and a hand points at the way into the first level.
void BuildTutorialMenu(GameObject* root, MenuUI* ui) {
    auto* tm = root->AddComponent<TutorialMenu>();
    tm->scrview = ui->worldScrollView;
    if (!ui->menuPanel) return;
    GameObject* way = nullptr;
    for (UIButton* b : ui->menuPanel->GetComponentsInChildren<UIButton>(true)) {
        const std::string& name = b->gameObject()->name;
        if (name == "ButtonContinue") {
            way = b->gameObject();
            tm->way = b;
        }
        // The ways into the first level and out of the game stay open, and so do the options: a
        // new player may need another language, quieter sound or other keys before playing.
        if (name == "ButtonContinue" || name == "ButtonSelectLevels" || name == "ButtonExit" ||
            name == "ButtonOptions")
            continue;
        // Takes the widgets below the button too, so that its text and icon are dimmed along with
        // its background.
        for (UIWidget* w : b->gameObject()->GetComponentsInChildren<UIWidget>(true)) tm->tutWidget.push_back(w);
    }
    // Without a continue button there is nothing to point at; the widgets gathered so far stay in
    // tutWidget all the same.
    if (!way) return;
    GameObject* hand = GameObject::Create("TutorialHand", ui->menuPanel->transform());
    // The sum mixes two local positions, so it is right only while the button's parent shares the
    // origin of menuPanel. The hand lands 220 to the right of the button and 30 below it.
    hand->transform()->localPosition = way->transform()->localPosition + Vector3{220, -30, 0};
    auto* sprite = hand->AddComponent<UISprite>();
    sprite->spriteName = "hand";
    sprite->SetSize({90, 90});
    sprite->depth = 20;
    auto* tap = hand->AddComponent<TweenScale>();
    tap->from = {1.2f, 1.2f, 1};
    tap->to = {0.9f, 0.9f, 1};
    tap->duration = 0.5f;
    tap->style = TweenStyle::PingPong;
    hand->AddComponent<gameplay::TutorialPointer>()->starter = tap;
    // Hidden at first and handed to TutorialMenu through masks, next to the widgets it is to dim.
    hand->SetActive(false);
    tm->masks.push_back(hand);
}
}  // namespace

void BuildMenuScene(Scene&) {
    // Started straight into the menu (--scene menu): the long-lived objects first.
    if (!data::GameData::instance()) {
        services::CreateServiceObjects();
        data::CreateDataObjects();
    }
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<gameplay::GameTimeManager>();
    managers->AddComponent<gameplay::GameParticlesManager>();

    GameObject* root = GameObject::Create("MenuUI");
    root->AddComponent<UIRoot>();
    auto* ui = root->AddComponent<MenuUI>();
    BuildDemoFight(ui);
    Transform* t = root->transform();
    LuckySpinUI::Build(t);
    DailyMissionPanel::Build(t);
    BuildMenuMainPanel(t, ui);
    BuildMenuLevelPanels(t, ui);
    BuildMenuOptionsPanels(t, ui);
    BuildMenuDailyPanel(t, ui);
    BuildMenuHeroShop(t, ui);
    SaleOffUI::Build(t);
    BuildMenuCoinBar(t);
    // Runs after the panel builders because it reads worldScrollView and walks through the buttons
    // of the main panel; earlier it would find neither.
    BuildTutorialMenu(root, ui);
    SaveNotice::Build(true);
}

}  // namespace screens
