#pragma once
// Turns the on-screen controls, the keyboard and gamepads into commands on the player fighter's
// movement, once per frame: the movement stick (or the buttons that push it), the attack stick,
// the touch pad, the four boosters, block, drop and pause. The keys and pad buttons come from
// ControlBindings; they push the same movement stick the fingers do, so the knob shows them.
// Nothing happens while no fighter is assigned.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"
#include "input/CanvasCustomJoyStick.h"
#include "input/ControlBindings.h"
#include "input/ControlStyle.h"

namespace fighters { class StickmanMovement; class Stickman; }
namespace screens { class IngameUIController; }

namespace input {

class InputController : public engine::Component {
public:
    engine::Ref<fighters::StickmanMovement> currentStickmanMovement;
    engine::Ref<CanvasCustomJoyStick> movementJoystick;
    engine::Ref<CanvasCustomJoyStick> attackJoystick;
    engine::Ref<engine::GameObject> touchAttackPad;
    engine::Ref<engine::GameObject> buttonGroup;
    CONTROL_STYLE cStyle = CONTROL_STYLE::ONE_JOYSTICK;
    float meeleMagnitude = 0.6f;
    float rangedMagnitude = 0.9f;
    bool callingTut = false;
    engine::Ref<screens::IngameUIController> ingameUI;
    // The crouch toggle of the button scheme and its sprite ("down" while set, "left" while not).
    bool buttonDown = false;
    engine::Ref<engine::UISprite> sprDown;

    // Re-reads the stored scheme and shows the controls that belong to it.
    void ChangeControl();

    void Attack(engine::Vector3 point);
    void Jump();
    void Block();
    void EndBlock();
    void CrounchDown() {}
    void CrounchUp() {}
    void DropWeapon();
    // Boosters, slots 0..3.
    void Heal() { UseBooster(0); }
    void Shield() { UseBooster(1); }
    void Kill() { UseBooster(2); }
    void WeaponPickup() { UseBooster(3); }
    // A tap on the touch pad also opens a supply box under it.
    void TapPad();

    // The button scheme.
    void ButtonLeft();
    void ButtonRight();
    void StopButtonMove();
    void ButtonUp();
    void ButtonDown();

    fighters::Stickman* player() const;
    // The commands given to the fighter in the last frame that gave any ("MoveRight", "Jump",
    // ...), oldest first.
    const std::vector<std::string>& frameCommands() const;

    void Start() override;
    void Update() override;

private:
    void UseBooster(int slot);
    void MapMovement();
    void MapAim();
    void MapKeys();
    void NearestAttack();
    void AttackHook();
    void ReportCheckpoint(int stage, int checkpoint);
    void SetDownSprite(bool down);
    void Log(const char* command);
    bool Pressed(ControlAction a) const;
    bool Released(ControlAction a) const;
    bool HeldNow(ControlAction a) const;

    bool held_[ControlBindings::kActionCount] = {};
    bool wasHeld_[ControlBindings::kActionCount] = {};
    bool stickWasPushed_ = false;
    std::vector<std::string> commands_;
    int64_t commandsFrame_ = -1;
};

}  // namespace input
