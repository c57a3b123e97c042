#include "screens/SaveNotice.h"
#include "screens/IngameHudBuilder.h"

#include "data/GameConfig.h"
#include "engine/core/Tween.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "fighters/Stickman.h"
#include "gameplay/TutorialController.h"
#include "input/ControlPrompt.h"
#include "input/InputController.h"
#include "input/PlayerControlsBuilder.h"
#include "input/TouchControlsVisibility.h"
#include "screens/BoosterShopBuilder.h"
#include "screens/HudLargeText.h"
#include "screens/HurtFlash.h"
#include "screens/IngameHudParts.h"
#include "screens/ShopAllUI.h"

namespace screens {
using namespace engine;
using gameplay::GameplayController;
using namespace screens::kit;

namespace {
constexpr int kHudSortingOrder = 10;
const Color kGold = Color::FromBytes(255, 214, 90);
const Color kPale = Color::FromBytes(220, 226, 240);

// One health bar: a frame, the fill, and the name under it. `side` is 1 from the left edge,
// -1 from the right edge (the enemy's bar mirrors the player's).
UISprite* HealthBar(Transform* parent, const char* name, const char* fillSprite, float side) {
    // Multiplying x by side mirrors the bar: the 310-wide frame is centred 170 from its anchor and
    // covers 15 to 325, to the right for 1 and to the left for -1.
    UISprite* back = Sprite(parent, std::string(name) + "Back", "bar bg", {side * 170, -22}, {310, 30}, 2);
    UISprite* fill = Sprite(parent, name, fillSprite, {side * 170, -22}, {300, 22}, 3);
    fill->type = UISpriteType::Filled;
    fill->invert = side < 0;
    (void)back;
    return fill;
}
}  // namespace

// --- shared helpers ---------------------------------------------------------------------------

UILabel* IngameHudParts::Caption(Transform* parent, const std::string& name, const std::string& key, bool bold,
                                 Vector2 pos, Vector2 box, float fontSize, Color color, int depth) {
    // The label is made empty because its text comes from the language component it is registered
    // with. That pointer is used unchecked, so lang must be set before a builder asks for a
    // caption.
    UILabel* l = Label(parent, name, "", pos, box, fontSize, color, depth);
    lang->Add(l, key, bold);
    return l;
}

UIButton* IngameHudParts::RunButton(Transform* parent, const std::string& name, const std::string& sprite,
                                    const std::string& key, Vector2 pos, Vector2 size,
                                    std::function<void(GameplayController&)> action) {
    // The press handler captures a Ref and not this: the IngameHudParts value is a local of
    // BuildIngameHud and is gone by the time a button is pressed. With no live controller the
    // press does nothing.
    Ref<GameplayController> ref = gc;
    UIButton* b = Button(parent, name, sprite, pos, size, [ref, action] {
        if (ref) action(*ref);
    });
    // An empty key makes an icon-only button with no caption to translate.
    if (!key.empty()) lang->Add(kit::Caption(b, ""), key, true);
    return b;
}

UIButton* IngameHudParts::HudButton(Transform* parent, const std::string& name, const std::string& sprite,
                                    const std::string& key, Vector2 pos, Vector2 size,
                                    std::function<void(IngameUIController&)> action) {
    // Works like RunButton but calls the HUD component, so the press gets through even when there
    // is no gameplay controller.
    Ref<IngameUIController> ref = hud;
    UIButton* b = Button(parent, name, sprite, pos, size, [ref, action] {
        if (ref) action(*ref);
    });
    if (!key.empty()) lang->Add(kit::Caption(b, ""), key, true);
    return b;
}

GameObject* IngameHudParts::PanelRoot(const std::string& name, int depth) {
    GameObject* go = Node(name, root);
    go->AddComponent<UIPanel>()->depth = depth;
    // A dim layer over the arena that also keeps presses from reaching the controls below.
    UISprite* dim = Sprite(go->transform(), "Dim", "white", {}, {4000, 4000}, 0);
    dim->color = Color(0, 0, 0, 0.55f);
    UICollider::Ensure(dim->gameObject());
    return go;
}

// --- the in-play HUD --------------------------------------------------------------------------

void BuildPlayingHud(IngameHudParts& p) {
    IngameUIController* hud = p.hud;
    // The hurt flash first, so the bars and buttons draw over it.
    HurtFlash::Build(p.root);

    GameObject* playing = Node("Playing", p.root);
    hud->playing = playing;
    Transform* pt = playing->transform();

    // Player's bars, top left; the skill bar pushes the name down when shown.
    GameObject* mine = Anchored("PlayerBars", pt, UIPivot::TopLeft, {20, -10});
    hud->sprHealth = HealthBar(mine->transform(), "HealthPlayer", "bar fill", 1);
    GameObject* skill = Node("SkillBar", mine->transform(), {170, -36});
    Sprite(skill->transform(), "SkillBack", "bar bg", {}, {260, 10}, 2);
    hud->sprSkill = Sprite(skill->transform(), "Skill", "bar blue", {}, {256, 7}, 3);
    hud->sprSkill->type = UISpriteType::Filled;
    hud->skillBar = skill;
    skill->SetActive(false);
    UILabel* name = p.Caption(mine->transform(), "LabelPlayer", "player", false, {96, -49}, {170, 20}, 20, kPale);
    hud->namePlayer = name->transform();

    GameObject* theirs = Anchored("EnemyBars", pt, UIPivot::TopRight, {-20, -10});
    hud->sprHealthEnemy = HealthBar(theirs->transform(), "HealthEnemy", "bar red", -1);
    p.Caption(theirs->transform(), "LabelEnemy", "enemy", false, {-96, -49}, {170, 20}, 20, kPale);

    // Clock and kill counter, top centre under the ad banner's strip.
    GameObject* time = Anchored("TimeGroup", pt, UIPivot::Top, {0, -82});
    Sprite(time->transform(), "TimeBack", "panel dark", {0, 0}, {230, 44}, 1)->color = Color(1, 1, 1, 0.7f);
    p.lang->Add(Label(time->transform(), "LabelTime", "", {-45, 1}, {120, 36}, 24, kPale), "time", true);
    p.lang->captions.back().suffix = ":";
    UILabel* clock = Label(time->transform(), "LabelGameTime", "0", {60, 1}, {90, 36}, 28, Color::white());
    GameObject* kills = Anchored("KillGroup", pt, UIPivot::Top, {0, -130});
    Sprite(kills->transform(), "KillBack", "panel dark", {0, 0}, {230, 40}, 1)->color = Color(1, 1, 1, 0.7f);
    p.Caption(kills->transform(), "LabelKills", "killz", true, {-45, 1}, {120, 34}, 22, kPale);
    UILabel* killCount = Label(kills->transform(), "LabelGameKill", "0", {60, 1}, {90, 34}, 26, kGold);

    // In-play buttons: pause (hidden with the rest at the result) and the drop button.
    GameObject* buttons = Node("GroupButton", pt);
    hud->groupButton = buttons;
    GameObject* pauseAt = Anchored("PauseAt", buttons->transform(), UIPivot::TopRight, {-50, -100});
    p.RunButton(pauseAt->transform(), "ButtonPause", "pause", "", {}, {72, 72},
                [](GameplayController& gc) { gc.PauseGame(); });
    GameObject* drop = Node("DropGroup", pt);
    hud->dropGroup = drop;
    GameObject* dropAt = Anchored("DropAt", drop->transform(), UIPivot::BottomRight, {-150, 330});
    UIButton* dropButton = p.HudButton(dropAt->transform(), "ButtonDrop", "button yellow", "", {}, {150, 64},
                                       [](IngameUIController& h) { h.DropWeapon(); });
    p.Caption(dropButton->transform(), "LabelDrop", "dropit", true, {0, 3}, {130, 44}, 26);
    hud->dropButton = dropButton->gameObject();
    dropButton->gameObject()->SetActive(false);

    // The sleeping-enemy notice: a tag placed at the bot, its arrow pointing back to the centre.
    GameObject* sleeping = Node("Sleeping", pt);
    Sprite(sleeping->transform(), "SleepingBack", "panel dark", {0, 0}, {230, 48}, 6);
    p.Caption(sleeping->transform(), "LabelSleeping", "sleepingzzz", true, {0, 1}, {210, 38}, 22, kPale, 7);
    GameObject* arrow = Node("Pointer", sleeping->transform(), {0, 0});
    Sprite(arrow->transform(), "Arrow", "right", {128, 0}, {30, 30}, 7);
    hud->sleepingIndicator = sleeping;
    hud->sleepingTransformer = arrow->transform();
    sleeping->SetActive(false);

    // Tutorial hints for the first levels.
    GameObject* under = Anchored("TutUnderlay", pt, UIPivot::Bottom, {0, 40});
    Sprite(under->transform(), "Strip", "white", {}, {4000, 80}, 0)->color = Color(0, 0, 0, 0.25f);
    hud->TutUnderlay = under;
    GameObject* move = Node("TutMove", pt);
    GameObject* moveAt = Anchored("MoveHint", move->transform(), UIPivot::BottomLeft, {200, 330});
    p.Caption(moveAt->transform(), "LabelMoveLeft", "joymoveleft", false, {}, {260, 36}, 26, kGold);
    GameObject* attackAt = Anchored("AttackHint", move->transform(), UIPivot::Right, {-330, 60});
    p.Caption(attackAt->transform(), "LabelAttackRight", "joyattackright", false, {}, {300, 36}, 26, kGold);
    hud->TutMove = move;
    GameObject* weapon = Anchored("TutWeapon", pt, UIPivot::BottomRight, {-150, 410});
    Sprite(weapon->transform(), "Hand", "hand", {}, {56, 56}, 5)->transform()->localRotation = 180;
    hud->TutWeapon = weapon;
    for (auto* g : {under, move, weapon}) g->SetActive(false);

    // Flying coin texts go above the arena, under the panels.
    GameObject* flying = Node("FlyingTexts", pt);
    flying->AddComponent<UIPanel>()->depth = 5;
    hud->flyingTextParent = flying->transform();

    if (GameplayController* gc = p.gc) {
        gc->timeGroup = time;
        gc->killGroup = kills;
        gc->lbGameTime = clock;
        gc->lbGameKill = killCount;
    }
}

namespace {

// The booster group: four buttons that slide in from the left edge, each with its count while
// the player owns some and its coin price while not, and a button that opens the shop.
void BuildBoosterGroup(IngameHudParts& p, input::InputController* controls) {
    IngameUIController* hud = p.hud;
    GameObject* group = Node("GroupItem", p.root);
    GameObject* edge = Anchored("BoosterEdge", group->transform(), UIPivot::Left, {0, 30});
    UIButton* toggle = p.HudButton(edge->transform(), "ButtonBoosters", "gift", "", {40, 220}, {64, 64},
                                   [](IngameUIController& h) { h.ShowHideBooster(); });
    (void)toggle;
    GameObject* slide = Node("BoosterSlide", edge->transform(), {-120, 0});
    auto* tween = slide->AddComponent<TweenPosition>();
    tween->from = {-120, 0, 0};
    tween->to = {110, 0, 0};
    tween->duration = 0.25f;
    tween->method = Ease::EaseOut;
    tween->SetEnabled(false);
    hud->boosterTween = tween;
    GameObject* gridGo = Node("GridBooster", slide->transform(), {0, 130});
    auto* grid = gridGo->AddComponent<UIGrid>();
    // Two by two: a column of four would reach down into the movement stick.
    grid->arrangement = UIGridArrangement::Horizontal;
    grid->maxPerLine = 2;
    grid->cellWidth = 96;
    grid->cellHeight = 96;
    grid->pivot = UIPivot::Top;
    hud->gridBooster = grid;

    static const char* names[4] = {"ButtonHeal", "ButtonShield", "ButtonBuff", "ButtonWeapon"};
    static const char* icons[4] = {"heal", "shield", "buff", "weapon"};
    Ref<input::InputController> ref = controls;
    IngameUIController::GO* con[4] = {&hud->healCon, &hud->shieldCon, &hud->damageCon, &hud->weaponCon};
    IngameUIController::GO* het[4] = {&hud->healHet, &hud->shieldHet, &hud->damageHet, &hud->weaponHet};
    IngameUIController::Label* counts[4] = {&hud->healBooster, &hud->shieldBooster, &hud->killBooster,
                                            &hud->weaponBooster};
    IngameUIController::Label* prices[4] = {&hud->lbhealprice, &hud->lbshieldprice, &hud->lbdamageprice,
                                            &hud->lbweaponprice};
    for (int i = 0; i < 4; ++i) {
        UIButton* b = Button(gridGo->transform(), names[i], "panel dark", {}, {86, 86}, [ref, i] {
            if (!ref) return;
            if (i == 0) ref->Heal();
            else if (i == 1) ref->Shield();
            else if (i == 2) ref->Kill();
            else ref->WeaponPickup();
        }, 2);
        // Smaller and higher than the button's middle: the count sits under it, clear of it.
        Sprite(b->transform(), "Icon", icons[i], {0, 12}, {54, 54}, 3);
        GameObject* have = Node("Have", b->transform());
        *counts[i] = Label(have->transform(), "Count", "[b]x0", {22, -30}, {54, 26}, 22, Color::white(), 5);
        GameObject* none = Node("Price", b->transform());
        Sprite(none->transform(), "Coin", "coin", {-22, -30}, {22, 22}, 5);
        *prices[i] = Label(none->transform(), "LabelPrice", "0", {12, -30}, {50, 24}, 20, kGold, 5);
        *con[i] = have;
        *het[i] = none;
        none->SetActive(false);
    }
    // Beside the booster toggle: under the grid it sat on the movement stick.
    p.HudButton(slide->transform(), "ButtonShop", "plus", "", {-10, 220}, {60, 60},
                [](IngameUIController& h) { h.OpenBoosterShop(); });
    slide->SetActive(false);
    if (p.gc) p.gc->groupItem = group;
}

}  // namespace

IngameUIController* BuildIngameHud(GameplayController* gc) {
    GameObject* root = GameObject::CreateInactive("HUD");
    // In the tutorial its own panels (made first, on the same order) must draw over the controls.
    auto* tutorial = dynamic_cast<gameplay::TutorialController*>(gc);
    auto* ui = root->AddComponent<UIRoot>();
    ui->sortingOrder = tutorial ? kHudSortingOrder - 1 : kHudSortingOrder;
    // The keys steer the fighter; only the HUD's dimmed panels (pause, result) take the focus.
    ui->keyNavigation = false;
    IngameHudParts p;
    p.hud = root->AddComponent<IngameUIController>();
    p.lang = root->AddComponent<IngameMultiLanguage>();
    p.gc = gc;
    p.root = root->transform();

    // The controls first, so every panel draws and takes presses above them.
    GameObject* controls = Node("JoyButtons", p.root);
    input::InputController* c = input::BuildPlayerControls(controls->transform(), p.root);
    c->ingameUI = p.hud;
    p.hud->stickController = c;
    BuildPlayingHud(p);
    // The first levels' "Move" and "Attack" hints point at the sticks: they go with them.
    if (c->touchVisibility && p.hud->TutMove) c->touchVisibility->groups.push_back(p.hud->TutMove.get());
    if (data::GameConfig::LargeText()) EnlargeHudCaptions(p.hud->playing.get());
    BuildBoosterGroup(p, c);
    BuildPregamePanel(p);
    BuildPausePanel(p);
    BuildPostgamePanel(p);
    BuildRateDialog(p);
    BuildContinuePanel(p);

    // Countdown and banner texts above every panel.
    GameObject* texts = Node("Texts", p.root);
    texts->AddComponent<UIPanel>()->depth = 40;
    p.hud->bannerGroup = texts;
    UILabel* count = Label(texts->transform(), "LabelTimeCount", "", {0, 60}, {600, 150}, 130, kGold, 2);
    auto* pulse = count->gameObject()->AddComponent<TweenScale>();
    pulse->from = {1.6f, 1.6f, 1};
    pulse->to = {1, 1, 1};
    pulse->duration = 0.3f;
    pulse->method = Ease::BackOut;
    count->gameObject()->SetActive(false);
    // Under the clock, which sits at the top centre.
    UILabel* banner = Label(texts->transform(), "LabelWinOrLoose", "", {0, 180}, {900, 70}, 56, Color::white(), 2);

    if (tutorial) {
        // The tutorial shows the sticks and the pad stage by stage.
        tutorial->leftJoystick = c->movementJoystick ? c->movementJoystick->gameObject() : nullptr;
        tutorial->rightJoyStick = c->attackJoystick ? c->attackJoystick->gameObject() : nullptr;
        tutorial->touchAttackObject = c->touchAttackPad;
        // It learns what the player does, and with what, from the controls, never from a widget.
        Ref<gameplay::TutorialController> tref = tutorial;
        c->OnPlayerAction.Add([tref](gameplay::PlayerAction a, gameplay::InputDevice d) {
            if (tref) tref->OnPlayerAction(a, d);
        }, tutorial);
        c->OnDeviceChange.Add([tref](gameplay::InputDevice d) { if (tref) tref->SetDevice(d); }, tutorial);
        c->OnConfirm.Add([tref] { if (tref) tref->Confirm(); }, tutorial);
        tutorial->controlNames = [](gameplay::PlayerAction a, int slot, gameplay::InputDevice d) {
            return input::ControlPrompt(a, slot, d);
        };
        tutorial->inPlayOnly = {p.hud->dropGroup, controls, p.hud->groupButton, gc->groupItem};
    } else if (gc) {
        // Confirm on the pre-game panel is its start button.
        Ref<GameplayController> gref = gc;
        c->OnConfirm.Add([gref] {
            if (gref && gref->State() == gameplay::GAMEPLAY_STATE::PREGAME) gref->StartGame();
        }, gc);
    }
    SaveNotice::Build(false);
    ShopAllUI* shop = BuildShopOverlay();
    if (gc) {
        gc->ingameUI = p.hud;
        gc->c = c;
        gc->joyButtons = controls;
        gc->lbTimeCount = count;
        gc->lbWinOrLoose = banner;
        Ref<input::InputController> cref = c;
        gc->OnPlayerSpawned.Add([cref](fighters::Stickman* s) {
            if (cref && s && !s->isBot) cref->currentStickmanMovement = s->movement;
        }, c);
        gc->OnControlChange.Add([cref] {
            if (cref) cref->ChangeControl();
        }, c);
        Ref<ShopAllUI> sref = shop;
        gc->OnFreeBoosterPanel.Add([sref] {
            if (sref) sref->ShowShopAll();
        }, p.hud);
    }
    root->SetActive(true);
    // Every panel starts hidden; the state broadcast shows the right one.
    for (auto* go : {p.hud->pregame.get(), p.hud->pause.get(), p.hud->postgame.get(), p.hud->dialog.get()})
        if (go) go->SetActive(false);
    return p.hud;
}

}  // namespace screens
