/*
 * Builds the whole tutorial scene in code. BuildTutorialScene makes sure the shared services and
 * data exist, sets up camera and managers, and creates an inactive TutorialController. It then
 * fills that controller from the tuning file, an arena layout and the panels, and activates it
 * last. The small helpers each make one kind of UI object, and BuildPanels stores the results in
 * the controller's fields, through which the controller later shows, hides and captions them.
 */
#include "gameplay/TutorialScene.h"

#include <nlohmann/json.hpp>

#include "data/DataObjects.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GameParticlesManager.h"
#include "gameplay/GameTimeManager.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/LayoutBuilder.h"
#include "gameplay/LayoutLibrary.h"
#include "gameplay/MapPrefab.h"
#include "gameplay/MoveRepeat.h"
#include "gameplay/TutorialPointer.h"
#include "gameplay/TutorialController.h"
#include "gameplay/WorldBackdrop.h"
#include "services/ServiceObjects.h"

namespace gameplay {
using namespace engine;
using nlohmann::json;

namespace {
const Color kInk = Color::FromBytes(255, 255, 255);
const Color kGold = Color::FromBytes(255, 214, 90);

// The box is 2.6 times the font size high, so size 30 gives 78. Text too big for the box is shrunk
// instead of spilling over.
UILabel* Label(Transform* parent, const std::string& name, Vector2 pos, float size, Color color = kInk,
               float width = 900) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    auto* l = go->AddComponent<UILabel>();
    l->fontSize = size;
    l->color = color;
    l->width = width;
    l->height = size * 2.6f;
    l->overflow = UILabelOverflow::ShrinkContent;
    l->outlineColor = Color::FromBytes(20, 22, 34);
    l->outlineWidth = 2;
    l->depth = 5;
    return l;
}

GameObject* Panel(Transform* parent, const std::string& name, Vector2 pos, Vector2 size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    auto* bg = go->AddComponent<UISprite>();
    bg->spriteName = "panel";
    bg->SetSize(size);
    bg->color = color;
    bg->depth = 1;
    return go;
}

// Hands the caption label back through `caption` and leaves its text empty; for labels kept in the
// controller, Start fills it in the player's language.
GameObject* Button(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos,
                   Ref<UILabel>& caption, std::function<void()> click) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    auto* bg = go->AddComponent<UISprite>();
    bg->spriteName = sprite;
    bg->SetSize({300, 76});
    bg->depth = 3;
    caption = Label(go->transform(), "Caption", {0, 3}, 30, kInk, 270);
    go->AddComponent<UIButton>()->onClick.Add(std::move(click));
    return go;
}

// Grows from 0.6 to full size, and BackOut overshoots slightly before settling. The controller
// restarts this tween when the text changes.
TweenScale* Pop(GameObject* go) {
    auto* t = go->AddComponent<TweenScale>();
    t->from = {0.6f, 0.6f, 1};
    t->to = {1, 1, 1};
    t->duration = 0.35f;
    t->method = Ease::BackOut;
    return t;
}

// A hint group: a big pulsing arrow shown while its step is asked for. Its caption repeats the
// instruction line, so it stays hidden under the arrow for screens that show hints without one.
GameObject* Hint(Transform* parent, const std::string& name, Vector2 pos, Ref<UILabel>& label,
                 const std::string& arrow) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    UILabel* a = Label(go->transform(), "Arrow", {0, 0}, 96, kGold, 200);
    a->text = "[b]" + arrow;
    // The pulse sits on the arrow and not on the group, so the caption under it keeps its size.
    // PingPong runs it back and forth between 0.9 and 1.1.
    auto* pulse = a->gameObject()->AddComponent<TweenScale>();
    pulse->from = {0.9f, 0.9f, 1};
    pulse->to = {1.1f, 1.1f, 1};
    pulse->duration = 0.45f;
    pulse->style = TweenStyle::PingPong;
    // The label is still handed out although it is hidden, so the controller can caption it like
    // the others.
    label = Label(go->transform(), "Text", {0, -70}, 24, kInk);
    label->gameObject()->SetActive(false);
    return go;
}

// Broken text is parsed without throwing into a discarded value, which also fails the object test.
// The empty object returned then makes each value() call in the scene builder use its fallback.
json Tuning() {
    json j = json::parse(Resources::LoadText("templates/tutorial"), nullptr, false);
    if (!j.is_object()) {
        Log::Error("templates/tutorial: not a JSON object; the tutorial uses its built-in values");
        return json::object();
    }
    return j;
}

// Must run before the controller is activated, because Start reads these fields to set captions
// and hide panels. The click handlers keep the plain controller pointer, so the buttons count on
// it living as long as the scene.
void BuildPanels(TutorialController* t) {
    GameObject* root = GameObject::Create("TutorialUI");
    // One root carries all the tutorial panels, so they share a single sorting order.
    root->AddComponent<UIRoot>()->sortingOrder = 10;
    Transform* r = root->transform();

    GameObject* pre = Panel(r, "PreTut", {0, 0}, {760, 420}, Color(0.1f, 0.12f, 0.2f, 0.88f));
    t->preTut = pre;
    t->lbtitle1 = Label(pre->transform(), "Title", {0, 140}, 54, kGold);
    t->lbtut1 = Label(pre->transform(), "Mission", {0, 30}, 30, kInk, 680);
    Button(pre->transform(), "ButtonStart", "button green", {0, -120}, t->lbstart, [t] { t->StartTutorial(); });

    GameObject* playing = GameObject::Create("PlayingTut", r);
    t->playingTut = playing;
    // Below the HUD's clock and kill boxes, with the step's arrow under it.
    UILabel* stage = Label(playing->transform(), "Stage", {0, 150}, 40, kGold, 1000);
    t->lbStage = stage;
    // Gives the label the TweenScale that the controller looks up in Start and replays for each
    // new instruction.
    Pop(stage->gameObject());
    GameObject* s1 = GameObject::Create("Stage1", playing->transform());
    t->stage1 = s1;
    // The four arrows share one spot, which works because the controller shows just one of them at
    // a time.
    t->groupMoveRight = Hint(s1->transform(), "MoveRight", {0, 50}, t->lbswright, "\u2192");
    t->groupMoveLeft = Hint(s1->transform(), "MoveLeft", {0, 50}, t->lbswleft, "\u2190");
    t->groupJump = Hint(s1->transform(), "Jump", {0, 50}, t->lbswup, "\u2191");
    t->groupCrounch = Hint(s1->transform(), "Crouch", {0, 50}, t->lbswdown, "\u2193");
    t->lbMoveLeft = Label(s1->transform(), "JoyMove", {-420, -250}, 24, kInk, 360);
    // A knob that keeps showing the pushes the movement stick takes.
    GameObject* stickHint = GameObject::Create("MoveHint", s1->transform());
    stickHint->transform()->localPosition = {-420, -150};
    auto* base = stickHint->AddComponent<UISprite>();
    base->spriteName = "joystick base";
    base->SetSize({150, 150});
    base->color.a = 0.6f;
    base->depth = 2;
    GameObject* knob = GameObject::Create("Knob", stickHint->transform());
    auto* knobSprite = knob->AddComponent<UISprite>();
    knobSprite->spriteName = "joystick knob";
    knobSprite->SetSize({70, 70});
    knobSprite->depth = 3;
    // The tween gets its duration and easing here but no end points; MoveRepeat receives it to
    // drive the knob.
    auto* slide = knob->AddComponent<TweenPosition>();
    slide->duration = 0.6f;
    slide->method = Ease::EaseInOut;
    knob->AddComponent<MoveRepeat>()->tp = slide;
    GameObject* s2 = GameObject::Create("Stage2", playing->transform());
    t->stage2 = s2;
    t->rightstick = Hint(s2->transform(), "RightStick", {420, -40}, t->lbright, "\u2193");
    t->lbAttackRight = Label(s2->transform(), "JoyAttack", {420, -250}, 24, kInk, 360);
    GameObject* hand = GameObject::Create("AttackPointer", s2->transform());
    hand->transform()->localPosition = {420, -150};
    auto* handSprite = hand->AddComponent<UISprite>();
    handSprite->spriteName = "hand";
    handSprite->SetSize({90, 90});
    handSprite->depth = 4;
    auto* tap = hand->AddComponent<TweenScale>();
    tap->from = {1.2f, 1.2f, 1};
    tap->to = {0.9f, 0.9f, 1};
    tap->duration = 0.5f;
    tap->style = TweenStyle::PingPong;
    // The pointer needs to know which tween to start, so the tap tween is created first and handed
    // over.
    hand->AddComponent<TutorialPointer>()->starter = tap;
    // An empty group that gives the controller's stage3 field an object; each stage start hides
    // it.
    t->stage3 = GameObject::Create("Stage3", playing->transform());
    // The booster buttons sit along the bottom edge, left to right.
    t->healb = Hint(playing->transform(), "HealHint", {-180, -150}, t->lbbheal, "\u2193");
    t->shieldb = Hint(playing->transform(), "ShieldHint", {-60, -150}, t->lbbshield, "\u2193");
    t->buffb = Hint(playing->transform(), "BuffHint", {60, -150}, t->lbbbuff, "\u2193");
    t->weaponb = Hint(playing->transform(), "WeaponHint", {180, -150}, t->lbbweap, "\u2193");
    // Hidden from the start; each one appears when its booster step is reached.
    for (auto* hint : {&t->healb, &t->shieldb, &t->buffb, &t->weaponb}) (*hint)->SetActive(false);

    GameObject* post = Panel(r, "PostTut", {0, 0}, {760, 420}, Color(0.1f, 0.12f, 0.2f, 0.88f));
    t->postTut = post;
    t->lbtitle2 = Label(post->transform(), "Title", {0, 140}, 54, kGold);
    UILabel* fin = Label(post->transform(), "Final", {0, 40}, 34, kInk, 680);
    t->lbfinal = fin;
    Pop(fin->gameObject());
    // The controller has no field for this caption, so its text is set right here and not in
    // Start.
    Ref<UILabel> menuCaption;
    // This button and the menu button lie on the same spot. The controller shows one of them at
    // the end, depending on whether the tutorial was finished before.
    t->continuebutton = Button(post->transform(), "ButtonContinue", "button green", {0, -120}, t->lbcontinue,
                               [t] { t->Continue(); });
    t->tomenubutton = Button(post->transform(), "ButtonMenu", "button blue", {0, -120}, menuCaption,
                             [t] { t->ToMenuFromTutorial(); });
    if (menuCaption) menuCaption->text = data::GameData::GetText("tomenu");
}
}  // namespace

void BuildTutorialScene(Scene&) {
    // Needed when this scene is the first to run. If an earlier scene already made the game data,
    // creating these objects again would double them.
    if (!data::GameData::instance()) {
        services::CreateServiceObjects();
        data::CreateDataObjects();
    }
    if (!data::GameConfig::instance()) GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<GameTimeManager>();
    managers->AddComponent<GameParticlesManager>();

    // Shake and follow sit on separate transforms, the rig and the camera below it, so the
    // camera's own position is relative to the rig.
    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<CameraShake>()->tweenTime = 0.15f;
    GameObject* cam = GameObject::Create("Main Camera", rig->transform());
    cam->AddComponent<Camera>()->orthographicSize = 15;
    cam->transform()->localPosition = {0, 6, -10};
    auto* follow = cam->AddComponent<CameraFollow>();
    auto* backdrop = GameObject::Create("Backdrop")->AddComponent<WorldBackdrop>();

    json tuning = Tuning();
    // Stays inactive until the last line, so that the controller does not start with half of its
    // references empty.
    GameObject* root = GameObject::CreateInactive("TutorialController");
    auto* t = root->AddComponent<TutorialController>();
    t->camFollow = follow;
    t->mapController = root->AddComponent<Map>();
    // The fallbacks repeat the defaults of the header, so a missing file or key changes nothing.
    t->playerHealth = tuning.value("playerHealth", 200);
    t->punchingBagHealth = tuning.value("punchingBagHealth", 20);
    // The fallback's type decides the type read: with a plain 6 instead of 6.0f, a delay of 2.5 in
    // the file would be cut to 2.
    t->boosterHintDelay = tuning.value("boosterHintDelaySeconds", 6.0f);
    t->firstTimeReward = tuning.value("firstTimeReward", 500);
    t->attackReportDelay = tuning.value("attackReportDelaySeconds", 1.0f);
    int layoutId = tuning.value("layout", 0);
    if (const LayoutDef* found = LayoutLibrary::Shared().Find(layoutId)) {
        // No lesson teaches hazards here: the walking steps would lead the player onto the
        // layout's spikes and bomb, so the arena is built without them unless the tuning asks.
        LayoutDef arenaDef = *found;
        // Only the local copy loses its hazards; the layout in the shared library keeps them for
        // other scenes.
        if (!tuning.value("hazards", false)) arenaDef.hazards = json::array();
        const LayoutDef* def = &arenaDef;
        MapPrefab* arena = LayoutBuilder::Build(*def, Vector3::zero());
        t->MapTutorial = arena;
        // The base controller's map and the tutorial's own field have to point to the same arena.
        t->mapController->usingPrefab = arena;
        backdrop->Show(arena->prefabWorld);
        // The camera limits come from the built arena, so another layout id in the tuning file
        // needs no change here.
        follow->SetBounds(arena->boundsMinX, arena->boundsMaxX, arena->boundsMinY, arena->boundsMaxY);
    } else {
        // The scene is still built without an arena, and the controller then spawns its fighters
        // at the origin.
        Log::Error("tutorial: layout ", layoutId, " does not exist; the tutorial has no arena");
    }
    BuildPanels(t);
    BuildGameplayHud(t);
    // Comes after the panels and the HUD, as the controller expects its references to be filled
    // once it is active.
    root->SetActive(true);
}

}  // namespace gameplay
