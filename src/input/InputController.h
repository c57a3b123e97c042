#pragma once
// Turns the on-screen controls, the keyboard and gamepads into commands on the player fighter's
// movement, once per frame: the movement stick (or the buttons that push it), the attack stick,
// the touch pad, the four boosters, block, drop and pause. The keys and pad buttons come from
// ControlBindings; they push the same movement stick the fingers do, so the knob shows them.
// Nothing happens while no fighter is assigned. Every action is also reported, with the device
// that gave it, to whoever listens (the tutorial).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"
#include "fighters/KeyAim.h"
#include "gameplay/PlayerAction.h"
#include "input/CanvasCustomJoyStick.h"
#include "input/ControlBindings.h"
#include "input/ControlStyle.h"
#include "input/TouchControlsVisibility.h"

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
    engine::Ref<screens::IngameUIController> ingameUI;
    // The crouch toggle of the button scheme and its sprite ("down" while set, "left" while not).
    bool buttonDown = false;
    engine::Ref<engine::UISprite> sprDown;
    engine::Ref<TouchControlsVisibility> touchVisibility;

    // Re-reads the stored scheme and shows the controls that belong to it.
    void ChangeControl();

    using Device = gameplay::InputDevice;
    // What the player did and with what; raised as the fighter is given the command.
    engine::Event<gameplay::PlayerAction, gameplay::InputDevice> OnPlayerAction;
    // The device in use changed: a key, a pad button or stick, or a pointer was used.
    engine::Event<gameplay::InputDevice> OnDeviceChange;
    // Confirm (Return, pad A): the panel in front, if any, answers it.
    engine::Event<> OnConfirm;
    Device device() const { return device_; }
    static Device PointerDevice(int pointerId) { return pointerId == -1 ? Device::Mouse : Device::Touch; }

    void Attack(engine::Vector3 point, Device from = Device::Touch);
    void Jump(Device from = Device::Touch);
    void Block(Device from = Device::Touch);
    void EndBlock();
    void CrounchDown() {}
    void CrounchUp() {}
    void DropWeapon(Device from = Device::Touch);
    // Boosters, slots 0..3.
    void Heal(Device from = Device::Touch) { UseBooster(0, from); }
    void Shield(Device from = Device::Touch) { UseBooster(1, from); }
    void Kill(Device from = Device::Touch) { UseBooster(2, from); }
    void WeaponPickup(Device from = Device::Touch) { UseBooster(3, from); }
    // A tap on the touch pad also opens a supply box under it.
    void TapPad();

    // The button scheme.
    void ButtonLeft(Device from = Device::Touch);
    void ButtonRight(Device from = Device::Touch);
    void StopButtonMove();
    void ButtonUp(Device from = Device::Touch);
    void ButtonDown(Device from = Device::Touch);

    fighters::Stickman* player() const;
    // The commands given to the fighter in the last frame that gave any ("MoveRight", "Jump",
    // ...), oldest first.
    const std::vector<std::string>& frameCommands() const;
    // The attack key's aim with a gun in hand.
    const fighters::KeyAim& keyAim() const { return keyAim_; }

    void Start() override;
    void Update() override;

private:
    void UseBooster(int slot, Device from);
    void MapMovement();
    void PauseOnFocusLoss();
    void MapAim();
    void MapKeys();
    void NearestAttack(Device from);
    std::vector<fighters::Stickman*> Fighters() const;
    void Report(gameplay::PlayerAction action, Device from);
    void Use(Device d);
    void NoticeDevice();
    // The keyboard when a key gives the action, else the pad.
    Device DeviceOf(ControlAction a) const;
    void SetDownSprite(bool down);
    void Log(const char* command);
    bool Pressed(ControlAction a) const;
    bool Released(ControlAction a) const;
    bool HeldNow(ControlAction a) const;

    bool held_[ControlBindings::kActionCount] = {};
    bool heldOnKeys_[ControlBindings::kActionCount] = {};
    bool fromKeys_[ControlBindings::kActionCount] = {};
    bool wasHeld_[ControlBindings::kActionCount] = {};
    bool stickWasPushed_ = false;
    Device device_ = Device::Touch;
    Device moveDevice_ = Device::Touch;  // who pushed the movement stick last
    bool windowWasFocused_ = true;
    std::vector<std::string> commands_;
    int64_t commandsFrame_ = -1;
    fighters::KeyAim keyAim_;
};

}  // namespace input
