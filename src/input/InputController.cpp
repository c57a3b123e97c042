#include "input/InputController.h"

#include "data/DailyMission.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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

namespace {
constexpr float kStandBelow = 0.1f;
constexpr float kJumpAbove = 0.4f;
constexpr float kAimAbove = 0.2f;
constexpr float kFullPush = 100;         // RawValue clamps to radius: this is full deflection
constexpr float kNearestRange = 1000;
constexpr float kAttackReportDelay = 1;

gameplay::TutorialController* Tutorial() { return Engine::current().FindObjectOfType<gameplay::TutorialController>(); }

int TutorialStage() {
    auto* gd = data::GameData::instance();
    return gd ? gd->Tutorial() : -1;
}

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

Stickman* InputController::player() const {
    return currentStickmanMovement ? currentStickmanMovement->stickman.get() : nullptr;
}

void InputController::Start() { ChangeControl(); }

void InputController::ChangeControl() {
    auto* config = data::GameConfig::instance();
    cStyle = static_cast<CONTROL_STYLE>(config ? config->Control() : 0);
    bool joystick = Tutorial() != nullptr || cStyle == CONTROL_STYLE::TWO_JOYSTICK;
    if (movementJoystick) movementJoystick->gameObject()->SetActive(joystick);
    SetActive(buttonGroup, !joystick);
    SetActive(touchAttackPad, true);
}

// --- commands ---------------------------------------------------------------------------------

void InputController::Log(const char* command) {
    if (commandsFrame_ != Time::frameCount()) {
        commands_.clear();
        commandsFrame_ = Time::frameCount();
    }
    commands_.emplace_back(command);
}

const std::vector<std::string>& InputController::frameCommands() const { return commands_; }

void InputController::Attack(Vector3 point) {
    if (!currentStickmanMovement) return;
    currentStickmanMovement->TouchAttack(point);
    Log("TouchAttack");
}

void InputController::Jump() {
    if (!currentStickmanMovement) return;
    currentStickmanMovement->Jump();
    Log("Jump");
}

void InputController::Block() {
    if (!currentStickmanMovement) return;
    currentStickmanMovement->Block();
    Log("Block");
}

void InputController::EndBlock() {
    if (!currentStickmanMovement) return;
    currentStickmanMovement->EndBlock();
    Log("EndBlock");
}

void InputController::DropWeapon() {
    if (ingameUI) {
        ingameUI->DropWeapon();
    } else if (Stickman* s = player(); s && s->isAlive() && s->HasWeapon()) {
        s->Holder->ThrowWeapon();
    }
    Log("DropWeapon");
}

void InputController::TapPad() {
    if (auto* gc = GameplayController::instance.get()) gc->OnClickPad();
}

// --- the button scheme ------------------------------------------------------------------------

void InputController::ButtonLeft() {
    if (movementJoystick) movementJoystick->SetRawValue({-kFullPush, 0});
}

void InputController::ButtonRight() {
    if (movementJoystick) movementJoystick->SetRawValue({kFullPush, 0});
}

void InputController::StopButtonMove() {
    if (movementJoystick) movementJoystick->SetRawValue({0, 0});
}

void InputController::ButtonUp() {
    if (buttonDown) SetDownSprite(false);
    Jump();
}

void InputController::ButtonDown() { SetDownSprite(!buttonDown); }

void InputController::SetDownSprite(bool down) {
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

void InputController::Update() {
    for (int i = 0; i < ControlBindings::kActionCount; ++i) {
        wasHeld_[i] = held_[i];
        held_[i] = ControlBindings::Held(static_cast<ControlAction>(i));
    }
    // Pause answers even without a fighter: the run may be between fighters.
    if (Pressed(ControlAction::Pause))
        if (auto* gc = GameplayController::instance.get()) {
            // Only a run in play pauses; a second press resumes. Pausing a finished run would
            // bring its result back into play.
            if (gc->State() == GAMEPLAY_STATE::PLAYING) gc->PauseGame();
            else if (gc->State() == GAMEPLAY_STATE::PAUSE) gc->ResumseGame();
        }
    if (Pressed(ControlAction::BoosterPanel) && ingameUI) ingameUI->ShowHideBooster();

    if (!currentStickmanMovement) {
        if (buttonDown) SetDownSprite(false);
        return;
    }
    MapMovement();
    MapAim();
    MapKeys();
    if (buttonDown) {
        currentStickmanMovement->Down();
        Log("Down");
    }
}

void InputController::MapMovement() {
    if (!movementJoystick) return;
    StickmanMovement* m = currentStickmanMovement.get();
    Vector2 v = movementJoystick->Value();
    if (v.magnitude() > kStandBelow) {
        if (v.x > 0) {
            m->MoveRight();
            Log("MoveRight");
            ReportCheckpoint(0, 0);
        } else {
            m->MoveLeft();
            Log("MoveLeft");
            ReportCheckpoint(0, 1);
        }
        if (v.y > kJumpAbove) {
            m->Jump();
            Log("Jump");
            ReportCheckpoint(0, 2);
        } else if (v.y < -kJumpAbove) {
            m->Down();
            Log("Down");
            ReportCheckpoint(0, 3);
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
    if (v.magnitude() > kAimAbove) m->aim(v);
    Stickman* s = player();
    bool ranged = s && s->HasWeapon() && s->Holder->CurrentWeapon &&
                  s->Holder->CurrentWeapon->type == fighters::WEAPON_TYPE::RANGED;
    float threshold = ranged ? rangedMagnitude : meeleMagnitude;
    if (v.magnitude() > threshold) {
        m->Attack({v.x, v.y, 0});
        Log("Attack");
        AttackHook();
    } else if (m->attacking()) {
        m->StopAttack();
    }
}

void InputController::MapKeys() {
    // Keys and pads push the movement stick; the stick moves the fighter from the next frame.
    if (movementJoystick) {
        Vector2 raw = movementJoystick->RawValue();
        if (Released(ControlAction::MoveRight)) raw.x = 0;
        else if (HeldNow(ControlAction::MoveLeft)) raw.x = -kFullPush;
        else if (Released(ControlAction::MoveLeft)) raw.x = 0;
        else if (HeldNow(ControlAction::MoveRight)) raw.x = kFullPush;
        if (Pressed(ControlAction::Down)) raw.y = -kFullPush;
        else if (Released(ControlAction::Down)) raw.y = 0;
        // The analog stick pushes as far as it is tilted and lets go once when it returns.
        Vector2 stick{ControlBindings::StickX(), ControlBindings::StickY()};
        bool pushed = stick.magnitude() > 0;
        if (pushed) raw = stick * movementJoystick->radius;
        else if (stickWasPushed_) raw = {0, 0};
        stickWasPushed_ = pushed;
        movementJoystick->SetRawValue(raw);
    }
    if (Pressed(ControlAction::Jump)) Jump();
    if (HeldNow(ControlAction::Attack)) NearestAttack();
    if (Pressed(ControlAction::Block)) Block();
    else if (Released(ControlAction::Block)) EndBlock();
    if (Pressed(ControlAction::DropWeapon)) DropWeapon();
    if (Pressed(ControlAction::Heal)) Heal();
    if (Pressed(ControlAction::Shield)) Shield();
    if (Pressed(ControlAction::Buff)) Kill();
    if (Pressed(ControlAction::Weapon)) WeaponPickup();
}

void InputController::NearestAttack() {
    Stickman* me = player();
    if (!me || !me->torso) return;
    std::vector<Stickman*> candidates;
    if (auto* gc = GameplayController::instance.get()) {
        for (auto& p : gc->players)
            if (p) candidates.push_back(p.get());
    } else {
        // Scenes without a level (the sandbox) have no roster: every fighter counts.
        candidates.assign(Stickman::All().begin(), Stickman::All().end());
    }
    Stickman* best = nullptr;
    float bestDistance = kNearestRange;
    for (Stickman* s : candidates) {
        if (s == me || s->allyFlag == me->allyFlag || !s->isAlive() || !s->torso) continue;
        float d = Vector3::Distance(s->torso->position(), me->torso->position());
        if (d < bestDistance) {  // strict: the earlier of two equals wins
            bestDistance = d;
            best = s;
        }
    }
    if (best) currentStickmanMovement->TouchAttack(best->torso->position());
    else currentStickmanMovement->TouchAttack({static_cast<float>(currentStickmanMovement->lookSide()), 0, 0});
    Log("TouchAttack");
    AttackHook();
}

// --- tutorial ---------------------------------------------------------------------------------

void InputController::ReportCheckpoint(int stage, int checkpoint) {
    if (TutorialStage() < 0) return;
    if (auto* t = Tutorial()) t->CompleteCheckpoint(stage, checkpoint);
}

void InputController::AttackHook() {
    if (callingTut || TutorialStage() < 0) return;
    callingTut = true;
    Invoke("ReportAttack", kAttackReportDelay, [this] { ReportCheckpoint(1, 0); });
}

// --- boosters ---------------------------------------------------------------------------------

void InputController::UseBooster(int slot) {
    auto* gd = data::GameData::instance();
    Stickman* s = player();
    if (!gd || !s) return;
    auto* gc = GameplayController::instance.get();
    // The countdown runs in PLAYING with every fighter frozen: boosters wait for the fight.
    bool playing = gc && gc->State() == GAMEPLAY_STATE::PLAYING && gc->timeCount < 0;
    int stage = gd->Tutorial();
    if (!playing && stage != 2) return;
    bool tutorialScene = Tutorial() != nullptr;
    if (!tutorialScene) {
        if (gd->Booster(slot) > 0) {
            gd->AddBooster(slot, -1);
        } else {
            int price = gd->GetBoosterPrice(slot);
            if (!screens::CoinShowUI::Check(price)) return;
            if (gd->TrySpend(price, "a booster") != data::GameData::Spend::Done) return;
        }
    }
    static const char* kNames[4] = {"Heal", "Shield", "BuffHit", "WeaponPickup"};
    if (slot == 0) s->Heal();
    else if (slot == 1) s->Shield();
    else if (slot == 2) s->BuffHit();
    else s->WeaponPickup();
    Log(kNames[slot]);
    if (stage == 2) {
        if (auto* t = Tutorial()) t->SetBoosters(gd->HealBooster(), gd->ShieldBooster(), gd->BuffBooster(), gd->WeaponBooster());
    } else {
        if (ingameUI) ingameUI->SetBoosters(gd->HealBooster(), gd->ShieldBooster(), gd->BuffBooster(), gd->WeaponBooster());
        gd->AddDailyMission(data::DAILY_MISSION::USE_BOOSTER, 1);
    }
    screens::ShopBoosterUI::RefreshAmounts();
}

}  // namespace input
