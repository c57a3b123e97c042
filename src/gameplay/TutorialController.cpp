/*
 * Runs the tutorial as a small state machine over a stage and a checkpoint. Player actions, timers
 * and calls from the fight report a finished step to CompleteCheckPoint, which accepts only the
 * step now due, sets up the next one and then stores the new position. NextTutorialStage moves the
 * stored Tutorial value along and ends the lesson after stage 2. The instruction is kept as a text
 * key, so it can be reworded when the input device changes. Start must have run before
 * StartTutorial, since it hides and fills the panels.
 */
#include "gameplay/TutorialController.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tween.h"
#include "engine/ui/UILabel.h"
#include "fighters/StickmanMovement.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/MapPrefab.h"
#include "services/BridgeController.h"

namespace gameplay {
using namespace engine;
using data::GameData;

namespace {
// An empty reference is skipped here and in the two helpers below, so a scene may leave out parts
// it does not use.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Text(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}
void Replay(TweenScale* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Each instruction as the touch screen words it, and as a key or pad press words it. The pad
// says "push the left stick" where the stick is what the step means.
struct Prompt {
    const char* touch;
    PlayerAction action;
    int boosterSlot;
    const char* press;
    const char* stick;
};
// The first column doubles as the stage key that ShowInstruction looks up. A null last column
// means the pad shares the key press wording. Keys without a row, such as "attackenemy" and
// "fightenemy", read the same on every device.
constexpr Prompt kPrompts[] = {
    {"swiperight", PlayerAction::MoveRight, 0, "tutpressright", "tutstickright"},
    {"swipeleft", PlayerAction::MoveLeft, 0, "tutpressleft", "tutstickleft"},
    {"swipeup", PlayerAction::Jump, 0, "tutpressjump", nullptr},
    {"swipedown", PlayerAction::Down, 0, "tutpressdown", "tutstickdown"},
    {"rightjoy", PlayerAction::Attack, 0, "tutpressattack", nullptr},
    {"healboostertu", PlayerAction::Booster, 0, "tutpressheal", nullptr},
    {"shieldboostertu", PlayerAction::Booster, 1, "tutpressshield", nullptr},
    {"buffboostertu", PlayerAction::Booster, 2, "tutpressbuff", nullptr},
    {"weapboostertu", PlayerAction::Booster, 3, "tutpressweapon", nullptr},
};

// Only the first {0} is replaced, and a text without one comes back unchanged.
std::string Fill(std::string text, const std::string& names) {
    size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, names);
    return text;
}
}  // namespace

void TutorialController::Start() {
    // No level run here: the stages drive everything and the state stays NONE.
    resumeState_ = GAMEPLAY_STATE::NONE;
    // Stays hidden until the last movement step is done; CompleteCheckPoint shows it then.
    Show(touchAttackObject, false);
    GameData* gd = GameData::instance();
    bool doneBefore = gd && gd->DoneTutorialFirstTime();
    std::string mission = GameData::GetText(doneBefore ? "missiontutorial2" : "missiontutorial");
    Text(lbtut1, mission);
    Text(lbtut2, "[s]" + mission + "[-]");
    const std::pair<Ref<UILabel>*, const char*> captions[] = {
        {&lbtitle1, "tutorial"},       {&lbtitle2, "tutorial"},         {&lbstart, "start"},
        {&lbcontinue, "continue"},     {&lbright, "rightjoy"},          {&lbbheal, "healboostertu"},
        {&lbbshield, "shieldboostertu"}, {&lbbbuff, "buffboostertu"},   {&lbbweap, "weapboostertu"},
        {&lbswleft, "swipeleft"},      {&lbswright, "swiperight"},      {&lbswup, "swipeup"},
        {&lbswdown, "swipedown"},      {&lbMoveLeft, "joymoveleft"},    {&lbAttackRight, "joyattackright"},
        {&lbDropWeapon, "dropit"}};
    // The pairs hold pointers to the label members, so one loop can fill them all, and a label the
    // scene lacks is passed over.
    for (auto& [label, key] : captions) Text(*label, GameData::GetText(key));
    // The tween belongs to the instruction label itself, so replaying it makes a new instruction
    // pop.
    if (lbStage) twner = lbStage->gameObject()->GetComponent<TweenScale>();
    if (auto* config = data::GameConfig::instance()) config->SoundMultiplier = 0.75f;
    Show(preTut, true);
    Show(playingTut, false);
    Show(postTut, false);
    if (camFollow) camFollow->allowFollow = true;
    OnStateChange.Add([this](GAMEPLAY_STATE state) { OnState(state); }, this);
    if (gd) SetBoosters(gd->HealBooster(), gd->ShieldBooster(), gd->BuffBooster(), gd->WeaponBooster());
}

// Each count label sits inside the group of its button, so switching off the label's parent hides
// the whole booster when the count is 0. The hint icons are hidden on every call and come back
// only through BoosterHint.
void TutorialController::SetBoosters(int heal, int shield, int kill, int weapon) {
    const std::pair<Ref<UILabel>*, int> counts[] = {
        {&healBooster, heal}, {&shieldBooster, shield}, {&killBooster, kill}, {&weaponBooster, weapon}};
    for (auto& [label, count] : counts) {
        if (!*label) continue;
        (*label)->text = "x" + std::to_string(count);
        if (Transform* group = (*label)->transform()->parent()) group->gameObject()->SetActive(count != 0);
    }
    for (auto* icon : {&healIcon, &shieldIcon, &killIcon, &weaponIcon}) Show(*icon, false);
}

void TutorialController::StartTutorial() {
    // A click and a confirm key in the same frame start it once.
    if (started_) return;
    started_ = true;
    GameData* gd = GameData::instance();
    // The stored stage has to be 0 before a step can count, because CompleteCheckPoint compares it
    // with the reported stage.
    if (gd) gd->SetTutorial(0);
    playingstage = 0;
    playingcheckpoint = 0;
    // The origin serves as the spawn point when the map or its first spawn point is missing.
    Vector3 at = Vector3::zero();
    if (MapTutorial && !MapTutorial->playerSpawnPosition.empty() && MapTutorial->playerSpawnPosition.front())
        at = MapTutorial->playerSpawnPosition.front()->position();
    fighters::Stickman* player =
        spawnStickman(at, Color::white(), false, 0, -1, 0, true, -1, false, playerHealth, -1, 1);
    // The delayed call holds a Ref and tests it when it fires, since the fighter may be gone after
    // two seconds.
    Ref<fighters::Stickman> p = player;
    Invoke("HidePlayer", 2, [p] {
        if (p) p->HidePlayer();
    });
    StartTutorialStage(0);
    Show(playingTut, true);
    Show(preTut, false);
    Show(postTut, false);
}

// Replays the pop because the step is new. A mere change of device goes straight to
// ShowInstruction and leaves the tween alone.
void TutorialController::SetStageText(const std::string& key) {
    stageKey_ = key;
    ShowInstruction();
    Replay(twner.get());
}

// Starts from the touch wording and replaces it only for a key or pad with a matching row. For
// "swiperight" a gamepad gets "tutstickright" and a keyboard "tutpressright", with {0} filled by
// the control names. Without controlNames the touch wording stays.
void TutorialController::ShowInstruction() {
    std::string text = GameData::GetText(stageKey_);
    bool pointer = device_ == InputDevice::Touch || device_ == InputDevice::Mouse;
    for (const Prompt& p : kPrompts) {
        if (pointer || stageKey_ != p.touch || !controlNames) continue;
        const char* key = device_ == InputDevice::Gamepad && p.stick ? p.stick : p.press;
        text = Fill(GameData::GetText(key), controlNames(p.action, p.boosterSlot, device_));
    }
    Text(lbStage, text);
}

void TutorialController::SetDevice(InputDevice device) {
    if (device == device_) return;
    device_ = device;
    // The key is empty before the first stage and after the last, when there is no instruction to
    // reword.
    if (!stageKey_.empty()) ShowInstruction();
}

// The device is noted even when no lesson runs, so the first instruction already suits it. Each
// move reports its own fixed checkpoint whatever the current step is; a jump made while "move
// right" is asked for is turned down by CompleteCheckPoint.
void TutorialController::OnPlayerAction(PlayerAction action, InputDevice device) {
    SetDevice(device);
    GameData* gd = GameData::instance();
    if (!gd || gd->Tutorial() < 0) return;
    switch (action) {
        case PlayerAction::MoveRight: CompleteCheckPoint(0, 0); break;
        case PlayerAction::MoveLeft: CompleteCheckPoint(0, 1); break;
        case PlayerAction::Jump: CompleteCheckPoint(0, 2); break;
        case PlayerAction::Down: CompleteCheckPoint(0, 3); break;
        case PlayerAction::Attack:
            // The first swing is let through before the punching bag walks in.
            if (playingstage == 1 && playingcheckpoint == 0 && !IsInvoking("ReportAttack")) {
                // The IsInvoking test above lets a burst of attacks queue just one report. The Ref
                // guards against the controller being gone when the delay ends.
                Ref<TutorialController> self = this;
                Invoke("ReportAttack", attackReportDelay, [self] { if (self) self->CompleteCheckPoint(1, 0); });
            }
            break;
        default: break;  // blocks, drops and boosters reach the tutorial through the fighter
    }
}

// The start panel is tried first. On the end panel the visible button decides: an active continue
// button means Continue, otherwise the menu is the only way on.
void TutorialController::Confirm() {
    if (preTut && preTut->activeInHierarchy()) StartTutorial();
    else if (postTut && postTut->activeInHierarchy() && continuebutton && continuebutton->activeSelf()) Continue();
    else if (postTut && postTut->activeInHierarchy()) ToMenuFromTutorial();
}

void TutorialController::TogglePause() {
    GameData* gd = GameData::instance();
    // NONE is the normal running state of this level, so pausing is tied to NONE plus a stored
    // stage of 0 or more. That rules out a pause before the start or after the end.
    if (State() == GAMEPLAY_STATE::PAUSE) ResumseGame();
    else if (State() == GAMEPLAY_STATE::NONE && gd && gd->Tutorial() >= 0) PauseGame();
}

void TutorialController::OnState(GAMEPLAY_STATE state) {
    // The pause panel lies under the tutorial's panels: the lesson steps aside while it shows.
    GameData* gd = GameData::instance();
    if (state == GAMEPLAY_STATE::PAUSE) Show(playingTut, false);
    else if (gd && gd->Tutorial() >= 0) Show(playingTut, true);
}

// Passing null hides every arrow, as the last movement step does.
void TutorialController::ShowOnly(GameObject* group) {
    for (auto* g : {&groupMoveRight, &groupMoveLeft, &groupJump, &groupCrounch})
        if (*g) (*g)->SetActive(g->get() == group);
}

// Sets what a stage shows but not playingstage or playingcheckpoint; the callers keep those. Any
// stage above 1 takes the default branch, the real fight with the AI on.
void TutorialController::StartTutorialStage(int stage) {
    Show(leftJoystick, true);
    Show(stage3, false);
    switch (stage) {
        case 0:
            enableAI = false;
            Show(rightJoyStick, false);
            Show(stage1, true);
            Show(stage2, false);
            SetStageText("swiperight");
            ShowOnly(groupMoveRight.get());
            break;
        case 1:
            enableAI = false;
            Show(rightJoyStick, true);
            Show(stage1, false);
            Show(stage2, true);
            SetStageText("rightjoy");
            Show(rightstick, true);
            break;
        default:
            enableAI = true;
            Show(rightJoyStick, true);
            Show(stage1, false);
            Show(stage2, true);
            SetStageText("fightenemy");
            break;
    }
}

// The fighters stand still from here until DeFreezePlayers is called.
void TutorialController::BoosterHint(const std::string& key, const Ref<GameObject>& hint, const Ref<GameObject>& icon) {
    SetStageText(key);
    Show(hint, true);
    Show(icon, true);
    FreezePlayers();
}

void TutorialController::CompleteCheckPoint(int stage, int checkpoint) {
    GameData* gd = GameData::instance();
    // The report must match both local counters and the stored stage, which makes repeated, early
    // and late reports harmless to the progress.
    if (!gd || checkpoint != playingcheckpoint || stage != playingstage || stage != gd->Tutorial()) return;
    int nextStage = stage, nextCheckpoint = checkpoint + 1;
    // Stage and checkpoint are packed into one number: stage 1, checkpoint 0 is 10 and stage 2,
    // checkpoint 3 is 23. This stays unique while checkpoints are below 10.
    switch (stage * 10 + checkpoint) {
        case 0:
            SetStageText("swipeleft");
            ShowOnly(groupMoveLeft.get());
            break;
        case 1:
            SetStageText("swipeup");
            ShowOnly(groupJump.get());
            break;
        case 2:
            SetStageText("swipedown");
            ShowOnly(groupCrounch.get());
            break;
        case 3:
            ShowOnly(nullptr);
            NextTutorialStage();
            Show(touchAttackObject, true);
            // NextTutorialStage has just raised the stored stage from 0 to 1. The local counter
            // must follow, or no later report would match.
            nextStage = 1;
            nextCheckpoint = 0;
            break;
        case 10: {
            Show(rightstick, false);
            SetStageText("attackenemy");
            // The spawned bot is there to be hit, so the AI stays off until stage 2 turns it on.
            enableAI = false;
            Vector3 at = Vector3::zero();
            if (MapTutorial && !MapTutorial->botSpawnPosition.empty() && MapTutorial->botSpawnPosition.front())
                at = MapTutorial->botSpawnPosition.front()->position();
            spawnStickman(at, Color::black(), true, 0, 0, 10, true, -1, false, punchingBagHealth, -1, 1);
            break;
        }
        case 11:
            NextTutorialStage();
            nextStage = 2;
            nextCheckpoint = 0;
            break;
        case 20: BoosterHint("healboostertu", healb, healIcon); break;
        case 21: BoosterHint("shieldboostertu", shieldb, shieldIcon); break;
        case 22: BoosterHint("buffboostertu", buffb, killIcon); break;
        case 23: BoosterHint("weapboostertu", weaponb, weaponIcon); break;
        case 24:
            NextTutorialStage();
            // Takes the counters out of the range of real steps, and the cleared key stops a
            // device change from bringing an instruction back.
            nextStage = nextCheckpoint = -1;
            stageKey_.clear();
            Text(lbStage, "");
            Text(lbfinal, GameData::GetText("tutcompleted"));
            if (lbfinal) Replay(lbfinal->gameObject()->GetComponent<TweenScale>());
            Replay(twner.get());
            break;
        // An unknown step returns before the counters are written, so progress stays where it was.
        default: return;
    }
    playingstage = nextStage;
    playingcheckpoint = nextCheckpoint;
}

void TutorialController::FreezePlayers() { FreezeAll(true); }

// BoosterHint's step has already moved the checkpoint on by one, so 1 here means the heal hint was
// just answered, 2 the shield, 3 the buff and 4 the weapon. The first three hide their hint and
// line up the next one after boosterHintDelay; the weapon starts no timer.
void TutorialController::DeFreezePlayers() {
    FreezeAll(false);
    Ref<TutorialController> self = this;
    switch (playingcheckpoint) {
        case 1:
            Show(healb, false);
            Invoke("ToShield", boosterHintDelay, [self] { if (self) self->CompleteCheckPoint(2, 1); });
            break;
        case 2:
            Show(shieldb, false);
            Invoke("ToBuff", boosterHintDelay, [self] { if (self) self->CompleteCheckPoint(2, 2); });
            break;
        case 3:
            Show(buffb, false);
            Invoke("ToWeapon", boosterHintDelay, [self] { if (self) self->CompleteCheckPoint(2, 3); });
            break;
        case 4:
            Show(weaponb, false);
            Show(weaponIcon, false);
            break;
        default: break;
    }
}

void TutorialController::NextTutorialStage() {
    GameData* gd = GameData::instance();
    if (!gd) return;
    // Stored stages 0 and 1 lead to stages 1 and 2. Stage 2 gives 3, which falls through to the
    // ending below.
    int stage = gd->Tutorial() + 1;
    gd->SetTutorial(stage);
    if (stage <= 2) {
        StartTutorialStage(stage);
        return;
    }
    if (gd->DoneTutorialFirstTime()) {
        Show(tomenubutton, true);
        Show(continuebutton, false);
    } else {
        Show(continuebutton, true);
        Show(tomenubutton, false);
        int reward = firstTimeReward;
        // The done flag is set from the callback handed to Earn, tying it to the payment. The
        // buttons are chosen before this call, while the flag still tells a first run from a
        // repeat.
        gd->Earn(reward, "the tutorial reward", [gd] { gd->SetDoneTutorialFirstTime(true); });
        if (auto* bridge = services::BridgeController::instance())
            bridge->TrackingDataGame("tutorial_end", {services::Parameter("tutorial", 1)});
    }
    // With -1 stored, player actions no longer count, TogglePause cannot pause and OnState no
    // longer brings the lesson panel back. The end panel follows two seconds later.
    gd->SetTutorial(-1);
    Invoke("ToDoneTutorial", 2, [this] { ToDoneTutorial(); });
}

void TutorialController::ToDoneTutorial() {
    Show(playingTut, false);
    Show(preTut, false);
    Show(postTut, true);
    Show(leftJoystick, false);
    Show(rightJoyStick, false);
    for (auto& go : inPlayOnly) Show(go, false);
}

void TutorialController::Continue() {
    // ToMenuFromTutorial shares this flag, so the first choice wins and a second press cannot
    // start another scene change.
    if (leaving_) return;
    leaving_ = true;
    if (auto* config = data::GameConfig::instance()) {
        // The selection is written before the load, so the gameplay scene finds normal mode with
        // world 0 and level 0 chosen.
        config->SelectingMode = data::GAME_MODE::NORMAL;
        config->SelectingWorld = 0;
        config->SelectingLevel = 0;
    }
    Engine::current().sceneManager.LoadSceneWithFade("gameplay", 1.0f, Color::clear());
}

void TutorialController::ToMenuFromTutorial() {
    if (leaving_) return;
    leaving_ = true;
    ToDirectMenu();
}

}  // namespace gameplay
