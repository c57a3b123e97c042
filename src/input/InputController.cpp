/*
 * Polls the controls once per Update and turns them into calls on the player's fighter. Update
 * first records what is held, then answers confirm, pause and the booster panel, which need no
 * fighter, and then maps the movement stick, the attack stick and the keys, in that order.
 * Movement keys and the button scheme only write to the movement stick, and MapMovement alone
 * turns its value into steps. Commands are logged by name for the frame, and player actions go to
 * listeners with the device that gave them.
 */
#include "input/InputController.h"

#include "data/DailyMission.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/AppFocus.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIFocus.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/Weapon.h"
#include "gameplay/GameplayController.h"
#include "gameplay/TutorialController.h"
#include "screens/CoinShowUI.h"
#include "screens/IngameUIController.h"
#include "screens/ShopBoosterUI.h"

namespace input {
using namespace engine;
using fighters::Stickman;
using fighters::StickmanMovement;
using gameplay::GAMEPLAY_STATE;
using gameplay::GameplayController;
using gameplay::PlayerAction;

namespace {
constexpr float kStandBelow = 0.1f;
// Serves both ways: y above 0.4 jumps, y below -0.4 crouches.
constexpr float kJumpAbove = 0.4f;
constexpr float kAimAbove = 0.2f;
constexpr float kFullPush = 100;         // RawValue clamps to radius: this is full deflection
// Start value of the nearest-enemy search, and so its reach: a fighter at 1000 or further is not
// picked.
constexpr float kNearestRange = 1000;

// Also serves as the test for a tutorial scene: null means there is none.
gameplay::TutorialController* Tutorial() { return Engine::current().FindObjectOfType<gameplay::TutorialController>(); }

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Null while no movement is assigned, so callers check the result before using it.
Stickman* InputController::player() const {
    return currentStickmanMovement ? currentStickmanMovement->stickman.get() : nullptr;
}

void InputController::Start() { ChangeControl(); }

void InputController::ChangeControl() {
    auto* config = data::GameConfig::instance();
    cStyle = static_cast<CONTROL_STYLE>(config ? config->Control() : 0);
    // A tutorial shows the stick whatever scheme is stored, while cStyle keeps the stored one.
    // Stick and button group are never both switched on here. Without a config the scheme is 0,
    // the buttons.
    bool joystick = Tutorial() != nullptr || cStyle == CONTROL_STYLE::TWO_JOYSTICK;
    if (movementJoystick) movementJoystick->gameObject()->SetActive(joystick);
    SetActive(buttonGroup, !joystick);
    SetActive(touchAttackPad, true);
}

// --- commands ---------------------------------------------------------------------------------

void InputController::Log(const char* command) {
    // The first command of a new frame clears the list, not the frame itself, so after a frame
    // without commands the previous ones can still be read.
    if (commandsFrame_ != Time::frameCount()) {
        commands_.clear();
        commandsFrame_ = Time::frameCount();
    }
    commands_.emplace_back(command);
}

const std::vector<std::string>& InputController::frameCommands() const { return commands_; }

void InputController::Report(PlayerAction action, Device from) {
    // Before the event, so a listener that asks device() already gets the new one, and
    // OnDeviceChange arrives ahead of the action.
    Use(from);
    OnPlayerAction.Invoke(action, from);
}

void InputController::Use(Device d) {
    // Keeps the event to real changes; Report comes through here on every frame of a held move.
    if (d == device_) return;
    device_ = d;
    OnDeviceChange.Invoke(d);
}

void InputController::Attack(Vector3 point, Device from) {
    if (!currentStickmanMovement) return;
    currentStickmanMovement->TouchAttack(point);
    Log("TouchAttack");
    Report(PlayerAction::Attack, from);
}

void InputController::Jump(Device from) {
    if (!currentStickmanMovement) return;
    currentStickmanMovement->Jump();
    Log("Jump");
    Report(PlayerAction::Jump, from);
}

void InputController::Block(Device from) {
    if (!currentStickmanMovement) return;
    currentStickmanMovement->Block();
    Log("Block");
    Report(PlayerAction::Block, from);
}

void InputController::EndBlock() {
    if (!currentStickmanMovement) return;
    currentStickmanMovement->EndBlock();
    // Logged but not reported: PlayerAction::Block went out when the block began.
    Log("EndBlock");
}

void InputController::DropWeapon(Device from) {
    // The in-game UI does the drop where there is one. Without it the weapon is thrown directly,
    // and only by a living fighter that has one.
    if (ingameUI) {
        ingameUI->DropWeapon();
    } else if (Stickman* s = player(); s && s->isAlive() && s->HasWeapon()) {
        s->Holder->ThrowWeapon();
    }
    Log("DropWeapon");
    Report(PlayerAction::Drop, from);
}

void InputController::TapPad() {
    if (auto* gc = GameplayController::instance.get()) gc->OnClickPad();
}

// --- the button scheme ------------------------------------------------------------------------

void InputController::ButtonLeft(Device from) {
    moveDevice_ = from;
    // The push stays on the stick until StopButtonMove or another input changes it, since MapKeys
    // writes back the value it finds.
    if (movementJoystick) movementJoystick->SetRawValue({-kFullPush, 0});
}

void InputController::ButtonRight(Device from) {
    moveDevice_ = from;
    if (movementJoystick) movementJoystick->SetRawValue({kFullPush, 0});
}

void InputController::StopButtonMove() {
    if (movementJoystick) movementJoystick->SetRawValue({0, 0});
}

void InputController::ButtonUp(Device from) {
    // Ends the crouch toggle first; left set, it would have Update send Down again on every frame
    // after the jump.
    if (buttonDown) SetDownSprite(false);
    Jump(from);
}

void InputController::ButtonDown(Device from) {
    moveDevice_ = from;
    // A toggle, not a hold: one press crouches, the next stands up.
    SetDownSprite(!buttonDown);
}

void InputController::SetDownSprite(bool down) {
    // Set before the sprite check, so the toggle works without a sprite too.
    buttonDown = down;
    if (!sprDown) return;
    sprDown->spriteName = down ? "down" : "left";
}

// --- every frame ------------------------------------------------------------------------------

bool InputController::HeldNow(ControlAction a) const { return held_[static_cast<int>(a)]; }
bool InputController::Pressed(ControlAction a) const {
    return held_[static_cast<int>(a)] && !wasHeld_[static_cast<int>(a)];
}
bool InputController::Released(ControlAction a) const {
    return !held_[static_cast<int>(a)] && wasHeld_[static_cast<int>(a)];
}

InputController::Device InputController::DeviceOf(ControlAction a) const {
    // fromKeys_ changes only while the action is held, so in the frame of a release this still
    // names the device that held it. With key and button held together the keyboard is named.
    return fromKeys_[static_cast<int>(a)] ? Device::Keyboard : Device::Gamepad;
}

void InputController::NoticeDevice() {
    // Whatever was touched last is the device in use, before it gives any action.
    if (Input::anyKeyDown()) Use(Device::Keyboard);
    // held_ joins keys and pad, so a fresh press that is not on the keys must come from a pad.
    for (int i = 0; i < ControlBindings::kActionCount; ++i)
        if (held_[i] && !wasHeld_[i] && !heldOnKeys_[i]) Use(Device::Gamepad);
    if (ControlBindings::StickX() != 0 || ControlBindings::StickY() != 0) Use(Device::Gamepad);
    // Pointers are checked after keys and pads, and the last match stays: a key press and a touch
    // in one frame end as Touch.
    if (Input::GetMouseButtonDown(0)) Use(Device::Mouse);
    for (const Touch& t : Input::touches())
        if (t.fingerId >= 0) Use(Device::Touch);  // the mouse and scripted presses are pointers too
}

void InputController::Update() {
    for (int i = 0; i < ControlBindings::kActionCount; ++i) {
        auto a = static_cast<ControlAction>(i);
        // The old state is saved before it is overwritten, which makes Pressed and Released true
        // for one frame each. Keys and pad count as one: pressing the pad button while the key is
        // down is no new press.
        wasHeld_[i] = held_[i];
        heldOnKeys_[i] = ControlBindings::HeldOnKeys(a);
        held_[i] = heldOnKeys_[i] || ControlBindings::HeldOnPad(a);
        if (held_[i]) fromKeys_[i] = heldOnKeys_[i];  // a release keeps the device that held it
    }
    // Has to follow the loop, because it looks for presses by comparing held_ with wasHeld_.
    NoticeDevice();
    if (Pressed(ControlAction::Confirm)) OnConfirm.Invoke();
    // Pause answers even without a fighter: the run may be between fighters.
    if (auto* t = Tutorial()) {
        // The tutorial runs in NONE and pauses while its stages run; pad B leaves its pause too.
        if (Pressed(ControlAction::Pause) || (engine::UIFocus::BackPressed() && t->State() == GAMEPLAY_STATE::PAUSE))
            t->TogglePause();
    } else if (auto* gc = GameplayController::instance.get()) {
        // Only a run in play pauses; a second press resumes. Pausing a finished run would
        // bring its result back into play. Pad B backs out of the pause panel as Escape does;
        // a back a panel took (the shop closing) is not a pause.
        bool pause = Pressed(ControlAction::Pause) && !engine::UIFocus::BackTaken();
        // The else keeps one press from pausing and resuming in the same frame.
        if (pause && gc->State() == GAMEPLAY_STATE::PLAYING) gc->PauseGame();
        else if ((pause || engine::UIFocus::BackPressed()) && gc->State() == GAMEPLAY_STATE::PAUSE)
            gc->ResumseGame();
    }
    if (Pressed(ControlAction::BoosterPanel) && ingameUI) ingameUI->ShowHideBooster();
    // Called before the fighter check, so the remembered focus stays current between fighters as
    // well.
    PauseOnFocusLoss();

    if (!currentStickmanMovement) {
        // Clears the toggle along with the fighter, so the next one does not start crouched.
        if (buttonDown) SetDownSprite(false);
        return;
    }
    // The stick is read here before MapKeys writes to it, which is why a movement key acts one
    // frame later. Jump, attack and block keys act at once.
    MapMovement();
    MapAim();
    MapKeys();
    // After MapKeys, so an aim begun this frame takes its first step now. busy() rather than the
    // key decides whether it goes on, so it can finish after the key is let go.
    if (Stickman* s = player(); s && keyAim_.busy()) keyAim_.Step(*s, Fighters(), Time::deltaTime());
    if (buttonDown) {
        currentStickmanMovement->Down();
        Log("Down");
    }
}

void InputController::PauseOnFocusLoss() {
    bool focused = AppFocus::focused();
    // True only in the frame the focus goes, so a game resumed by other means while unfocused is
    // not paused again.
    bool lost = windowWasFocused_ && !focused;
    windowWasFocused_ = focused;
    // Whoever switches away mid-fight comes back to a paused game, not to a lost one.
    if (!lost || !data::GameConfig::PauseOnFocusLoss()) return;
    if (auto* gc = GameplayController::instance.get(); gc && gc->State() == GAMEPLAY_STATE::PLAYING) {
        gc->PauseGame();
        Log("PauseOnFocusLoss");
    }
}

void InputController::MapMovement() {
    if (!movementJoystick) return;
    StickmanMovement* m = currentStickmanMovement.get();
    // A finger or the mouse on the stick owns the move. With nobody holding it, moveDevice_ stays
    // what the keys, the pad or the buttons last set.
    if (movementJoystick->held()) moveDevice_ = PointerDevice(movementJoystick->holder());
    Vector2 v = movementJoystick->Value();
    // Measured on the whole vector: (0.05, 0.05) is about 0.07 long and stands. Past the limit the
    // commands and reports repeat every frame.
    if (v.magnitude() > kStandBelow) {
        // Only a key or a pad pushes straight down with no side at all: that crouches in place.
        if (v.x > 0) {
            m->MoveRight();
            Log("MoveRight");
            Report(PlayerAction::MoveRight, moveDevice_);
        } else if (v.x < 0 || v.y >= 0) {
            m->MoveLeft();
            Log("MoveLeft");
            Report(PlayerAction::MoveLeft, moveDevice_);
        }
        // Independent of the side step above: (0.6, 0.5) moves right and jumps in the same frame,
        // and (0, -1) only crouches.
        if (v.y > kJumpAbove) {
            m->Jump();
            Log("Jump");
            Report(PlayerAction::Jump, moveDevice_);
        } else if (v.y < -kJumpAbove) {
            m->Down();
            Log("Down");
            Report(PlayerAction::Down, moveDevice_);
        }
    } else {
        m->Standing();
        Log("Standing");
    }
}

void InputController::MapAim() {
    if (!attackJoystick) return;
    StickmanMovement* m = currentStickmanMovement.get();
    Vector2 v = attackJoystick->Value();
    // Aiming starts well before attacking, so a small tilt turns the weapon without using it.
    if (v.magnitude() > kAimAbove) m->aim(v);
    Stickman* s = player();
    bool ranged = s && s->HasWeapon() && s->Holder->CurrentWeapon &&
                  s->Holder->CurrentWeapon->type == fighters::WEAPON_TYPE::RANGED;
    // With the default limits a tilt of 0.7 attacks in melee but only aims a gun, which needs more
    // than 0.9. This leaves a gun more room to aim before it fires.
    float threshold = ranged ? rangedMagnitude : meeleMagnitude;
    if (v.magnitude() > threshold) {
        m->Attack({v.x, v.y, 0});
        Log("Attack");
        Report(PlayerAction::Attack, PointerDevice(attackJoystick->holder()));
    } else if (m->attacking()) {
        m->StopAttack();
    }
}

void InputController::MapKeys() {
    // Keys and pads push the movement stick; the stick moves the fighter from the next frame.
    if (movementJoystick) {
        // Starts from the stick's present value, so a push by a finger or the on-screen buttons
        // survives a frame in which no key changes it.
        Vector2 raw = movementJoystick->RawValue();
        // Down comes last, so when several of these are held its device is the one named for the
        // move.
        for (ControlAction a : {ControlAction::MoveLeft, ControlAction::MoveRight, ControlAction::Down})
            if (HeldNow(a) || Released(a)) moveDevice_ = DeviceOf(a);
        // The order settles two keys at once. With both held, left wins and x is -100. Letting go
        // of right then gives 0 for one frame, and the next frame's held left makes it -100 again.
        if (Released(ControlAction::MoveRight)) raw.x = 0;
        else if (HeldNow(ControlAction::MoveLeft)) raw.x = -kFullPush;
        else if (Released(ControlAction::MoveLeft)) raw.x = 0;
        else if (HeldNow(ControlAction::MoveRight)) raw.x = kFullPush;
        // Written on the press and the release only, unlike x, which is set again on every frame a
        // side key is held.
        if (Pressed(ControlAction::Down)) raw.y = -kFullPush;
        else if (Released(ControlAction::Down)) raw.y = 0;
        // The analog stick pushes as far as it is tilted and lets go once when it returns.
        Vector2 stick{ControlBindings::StickX(), ControlBindings::StickY()};
        bool pushed = stick.magnitude() > 0;
        if (pushed) {
            // Scales the tilt to the on-screen stick: half a tilt pushes half the radius. It
            // replaces what the keys set above, so a pushed analog stick wins.
            raw = stick * movementJoystick->radius;
            moveDevice_ = Device::Gamepad;
        }
        else if (stickWasPushed_) raw = {0, 0};
        // Remembered so that the zero is written once, on return. An idle analog stick that wrote
        // zero every frame would wipe out fingers and keys.
        stickWasPushed_ = pushed;
        movementJoystick->SetRawValue(raw);
    }
    if (Pressed(ControlAction::Jump)) Jump(DeviceOf(ControlAction::Jump));
    // Held, not pressed: the attack is asked for again on every frame the key is down, while the
    // other keys here act once per press.
    if (HeldNow(ControlAction::Attack)) NearestAttack(DeviceOf(ControlAction::Attack));
    if (Pressed(ControlAction::Block)) Block(DeviceOf(ControlAction::Block));
    else if (Released(ControlAction::Block)) EndBlock();
    if (Pressed(ControlAction::DropWeapon)) DropWeapon(DeviceOf(ControlAction::DropWeapon));
    if (Pressed(ControlAction::Heal)) Heal(DeviceOf(ControlAction::Heal));
    if (Pressed(ControlAction::Shield)) Shield(DeviceOf(ControlAction::Shield));
    // Kill is the name of the call for slot 2, which gives BuffHit.
    if (Pressed(ControlAction::Buff)) Kill(DeviceOf(ControlAction::Buff));
    if (Pressed(ControlAction::Weapon)) WeaponPickup(DeviceOf(ControlAction::Weapon));
}

std::vector<Stickman*> InputController::Fighters() const {
    std::vector<Stickman*> candidates;
    if (auto* gc = GameplayController::instance.get()) {
        // The roster is taken as it is, with the player, allies and the dead in it; NearestAttack
        // filters them itself.
        for (auto& p : gc->players)
            if (p) candidates.push_back(p.get());
    } else {
        // Scenes without a level (the sandbox) have no roster: every fighter counts.
        candidates.assign(Stickman::All().begin(), Stickman::All().end());
    }
    return candidates;
}

void InputController::NearestAttack(Device from) {
    Stickman* me = player();
    if (!me || !me->torso) return;
    // A gun aims itself (KeyAim); the shot leaves from Update once it points.
    if (keyAim_.Pull(*me, Pressed(ControlAction::Attack))) {
        Log("AimAttack");
        Report(PlayerAction::Attack, from);
        return;
    }
    std::vector<Stickman*> candidates = Fighters();
    Stickman* best = nullptr;
    float bestDistance = kNearestRange;
    for (Stickman* s : candidates) {
        // Leaves out the player, everyone on the same side, the dead, and fighters without a torso
        // to measure to.
        if (s == me || s->allyFlag == me->allyFlag || !s->isAlive() || !s->torso) continue;
        float d = Vector3::Distance(s->torso->position(), me->torso->position());
        // Keeps the shortest so far: distances 300, 120 and 200 leave the second fighter as the
        // target.
        if (d < bestDistance) {  // strict: the earlier of two equals wins
            bestDistance = d;
            best = s;
        }
    }
    if (best) currentStickmanMovement->TouchAttack(best->torso->position());
    else currentStickmanMovement->TouchAttack({static_cast<float>(currentStickmanMovement->lookSide()), 0, 0});
    Log("TouchAttack");
    Report(PlayerAction::Attack, from);
}

// --- boosters ---------------------------------------------------------------------------------

void InputController::UseBooster(int slot, Device from) {
    auto* gd = data::GameData::instance();
    Stickman* s = player();
    // Checked before anything is taken, so no booster or coin is lost without a fighter to use it
    // on.
    if (!gd || !s) return;
    auto* gc = GameplayController::instance.get();
    // The countdown runs in PLAYING with every fighter frozen: boosters wait for the fight.
    bool playing = gc && gc->State() == GAMEPLAY_STATE::PLAYING && gc->timeCount < 0;
    int stage = gd->Tutorial();
    // Stage 2 of the stored tutorial progress lets boosters through outside a running fight too.
    if (!playing && stage != 2) return;
    bool tutorialScene = Tutorial() != nullptr;
    // In a tutorial scene the booster costs nothing. Elsewhere the stock goes first and coins only
    // when it is empty: with one left, the first use brings it to 0 and the second pays the price.
    if (!tutorialScene) {
        if (gd->Booster(slot) > 0) {
            gd->AddBooster(slot, -1);
        } else {
            int price = gd->GetBoosterPrice(slot);
            if (!screens::CoinShowUI::Check(price)) return;
            // The effect comes after this point, so any result but Done gives no booster.
            if (gd->TrySpend(price, "a booster") != data::GameData::Spend::Done) return;
        }
    }
    static const char* kNames[4] = {"Heal", "Shield", "BuffHit", "WeaponPickup"};
    // The last branch takes whatever is not 0 to 2, and slot also indexes kNames, so callers must
    // pass 0..3.
    if (slot == 0) s->Heal();
    else if (slot == 1) s->Shield();
    else if (slot == 2) s->BuffHit();
    else s->WeaponPickup();
    Log(kNames[slot]);
    Report(PlayerAction::Booster, from);
    // Uses the stage read at the top. In stage 2 the tutorial, if there is one, gets the new
    // amounts and the daily mission does not count the use.
    if (stage == 2) {
        if (auto* t = Tutorial()) t->SetBoosters(gd->HealBooster(), gd->ShieldBooster(), gd->BuffBooster(), gd->WeaponBooster());
    } else {
        if (ingameUI) ingameUI->SetBoosters(gd->HealBooster(), gd->ShieldBooster(), gd->BuffBooster(), gd->WeaponBooster());
        gd->AddDailyMission(data::DAILY_MISSION::USE_BOOSTER, 1);
    }
    // Runs for both branches, so the shop's amounts follow each booster used.
    screens::ShopBoosterUI::RefreshAmounts();
}

}  // namespace input
