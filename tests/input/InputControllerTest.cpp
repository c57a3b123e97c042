// The player controls driven by keys, pointers and a gamepad, on a real fighter: the commands
// that reach its movement, and where the fighter goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "data/GameConfig.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/UISystem.h"
#include "fighters/FighterFixture.h"
#include "fighters/StickmanHolder.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponBuilder.h"
#include "fighters/WeaponLibrary.h"
#include "input/ControlBindings.h"
#include "input/InputController.h"
#include "input/TouchControlsVisibility.h"
#include "input/ControlsRig.h"
#include "input/PlayerControlsBuilder.h"

namespace {
using namespace engine;
using input::InputController;

// Sends keys, pointers, gamepad events and direct button calls through the player controls and
// checks the commands that come out, often with their effect on a real fighter. The rig adds the
// input and UI systems to the engine of the base fixture and builds the controls, which are then
// pointed at a fighter spawned at x = 0. The Key and Pointer helpers inject one event and run one
// frame, after which Gave looks for a command by name. As the commands belong to the current
// frame, the number of frames between an event and its check is part of what a test states.
class ControlsTest : public fightertest::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        rig_.Attach(*engine_);
        input_ = rig_.input.get();
        c_ = rig_.controls;
        player_ = Spawn(0);
        rig_.Steer(player_);
        Frames(2);
    }
    // The engine was given plain pointers to systems that the rig owns, so they are taken out
    // while both the engine and the rig still exist.
    void TearDown() override {
        rig_.Detach(*engine_);
        FighterTest::TearDown();
    }

    bool Gave(const char* command) const {
        const auto& list = c_->frameCommands();
        return std::find(list.begin(), list.end(), command) != list.end();
    }
    // The key stays held until a call with false, so a test can run more frames between the two.
    void Key(const char* name, bool down) {
        input_->InjectKey(name, down);
        Frames(1);
    }
    // Widget-space centre of a control.
    Vector2 Centre(const char* path) {
        // Stays at its initial value if the lookup fails. The checks are the non-fatal kind
        // because a fatal gtest assertion cannot be used in a function that returns a value, and
        // the empty test guards found[0].
        Vector2 at;
        auto found = UIPath::Find(path, true);
        EXPECT_EQ(found.size(), 1u) << path;
        EXPECT_TRUE(!found.empty() && rig_.ui->TapCenter(found[0], &at)) << path;
        return at;
    }
    // Takes widget-space positions, as Centre returns them, and converts them to the design space
    // that the input system expects. The id keeps pointers apart: a move or release has to repeat
    // the id of its press.
    void Pointer(InputEventType type, Vector2 ui, int id) {
        input_->InjectPointer(type, id, UISpace::ToDesign(ui));
        Frames(1);
    }

    inputtest::ControlsRig rig_;
    // This and the next pointer are shortcuts into rig_, which holds the input system.
    InputSystem* input_ = nullptr;
    InputController* c_ = nullptr;
    fighters::Stickman* player_ = nullptr;
};

TEST_F(ControlsTest, KeysPushTheMovementStickAndTheFighterWalks) {
    float startX = Hip(player_).x;
    Key("d", true);
    // A walk goes through the on-screen stick, so it is given one more frame than Jump or Block,
    // which are checked straight after Key.
    Frames(1);
    EXPECT_TRUE(Gave("MoveRight"));
    EXPECT_FLOAT_EQ(c_->movementJoystick->Value().x, 1) << "the knob shows the key";
    Run(1.0f);
    EXPECT_GT(Hip(player_).x, startX + 1.5f);
    EXPECT_EQ(player_->movement->lookSide(), 1);

    // Both held: left wins. Letting go of D while A is held stops for one frame.
    Key("a", true);
    Frames(1);
    EXPECT_TRUE(Gave("MoveLeft"));
    // Frames are counted exactly here: Standing is read on the second frame after the release and
    // MoveLeft on the third, so one extra frame would step over the stop.
    Key("d", false);
    Frames(1);
    EXPECT_TRUE(Gave("Standing"));
    Frames(1);
    EXPECT_TRUE(Gave("MoveLeft"));
    Key("a", false);
    Frames(1);
    EXPECT_TRUE(Gave("Standing"));

    // The arrows are the same actions.
    Key("left", true);
    Frames(1);
    EXPECT_TRUE(Gave("MoveLeft"));
    Key("left", false);

    Key("space", true);
    EXPECT_TRUE(Gave("Jump"));
    Key("space", false);
    Key("l", true);
    EXPECT_TRUE(Gave("Block"));
    EXPECT_TRUE(player_->movement->blocking);
    Key("l", false);
    // Letting go gives a command of its own; the end of a block is not just the absence of Block.
    EXPECT_TRUE(Gave("EndBlock"));
}

// The enemies stand 4 units to the right and 9 to the left of the fighter, so the strike must face
// right.
TEST_F(ControlsTest, AttackKeyStrikesTheNearestEnemy) {
    Spawn(4, 1);
    Spawn(-9, 1);
    Frames(2);
    Key("k", true);
    EXPECT_TRUE(Gave("TouchAttack"));
    Run(0.3f);
    EXPECT_TRUE(player_->movement->attacking());
    EXPECT_EQ(player_->movement->lookSide(), 1) << "the nearer enemy stands to the right";
    Key("k", false);
}

TEST_F(ControlsTest, FingersDriveTheSticksAndThePadEachOnTheirOwn) {
    // The joystick scheme (the stored default is the buttons).
    c_->movementJoystick->gameObject()->SetActive(true);
    // The stick is switched on and the buttons off, with a frame run before the centre is looked
    // up.
    c_->buttonGroup->SetActive(false);
    Frames(1);
    Vector2 stick = Centre("MoveStick/Base");
    // A push of length 0.1 or less stands.
    Pointer(InputEventType::PointerDown, stick + Vector2{5, 0}, 0);
    Frames(1);
    EXPECT_TRUE(Gave("Standing"));
    // Full left; the knob stops at the radius however far the finger goes.
    Pointer(InputEventType::PointerMove, stick + Vector2{-300, 0}, 0);
    Frames(1);
    EXPECT_TRUE(Gave("MoveLeft"));
    // RawValue is in widget units and is held to the radius, while Value, used in the key test, is
    // 1 at full push.
    EXPECT_NEAR(c_->movementJoystick->RawValue().x, -c_->movementJoystick->radius, 0.01f);
    // A second finger on the pad attacks while the first keeps walking.
    Vector2 pad = Centre("TouchPad");
    Pointer(InputEventType::PointerDown, pad, 1);
    EXPECT_TRUE(Gave("TouchAttack"));
    Frames(1);
    // Finger 0 has sent nothing since its last move, so its push must persist while finger 1
    // presses.
    EXPECT_TRUE(Gave("MoveLeft"));
    Pointer(InputEventType::PointerUp, pad, 1);
    // Straight up past 0.4 moves left and jumps.
    Pointer(InputEventType::PointerMove, stick + Vector2{0, 200}, 0);
    Frames(1);
    // The sideways offset is 0 here, so zero counts as left once the push is long enough to leave
    // Standing.
    EXPECT_TRUE(Gave("MoveLeft"));
    EXPECT_TRUE(Gave("Jump"));
    Pointer(InputEventType::PointerUp, stick + Vector2{0, 200}, 0);
    Frames(1);
    EXPECT_TRUE(Gave("Standing"));
    EXPECT_FLOAT_EQ(c_->movementJoystick->RawValue().magnitude(), 0) << "the knob returns to the centre";
}

TEST_F(ControlsTest, AttackStickThresholdDependsOnTheWeapon) {
    // A push of 0.8 lies between the two limits, 0.6 for bare hands and 0.9 for a ranged weapon,
    // so the same input must give opposite results before and after the pickup.
    c_->attackJoystick->SetRawValue({c_->attackJoystick->radius * 0.8f, 0});
    Frames(1);
    EXPECT_TRUE(Gave("Attack")) << "bare hands attack past 0.6";
    // Back to the centre for a frame, so that the later checks do not start from a stick still
    // pushed.
    c_->attackJoystick->SetRawValue({});
    Frames(1);

    // Keeps the id of the last ranged weapon in the pool; if there is none, -1 remains and the
    // assertion below ends the test.
    int ranged = -1;
    for (const auto& def : fighters::WeaponLibrary::instance().pool())
        if (def.type == fighters::WEAPON_TYPE::RANGED) ranged = def.id;
    ASSERT_GE(ranged, 0);
    fighters::Weapon* gun = fighters::WeaponBuilder::BuildById(ranged, Hip(player_));
    player_->Holder->PickUpWeapon(gun, true);
    Frames(2);
    // Without the weapon in hand the bare-hand limit would still apply, and the next check would
    // fail for an unrelated reason.
    ASSERT_TRUE(player_->HasWeapon());
    c_->attackJoystick->SetRawValue({c_->attackJoystick->radius * 0.8f, 0});
    Frames(1);
    EXPECT_FALSE(Gave("Attack")) << "a ranged weapon needs 0.9";
    c_->attackJoystick->SetRawValue({c_->attackJoystick->radius, 0});
    Frames(1);
    EXPECT_TRUE(Gave("Attack"));
}

TEST_F(ControlsTest, GamepadStickAndButtons) {
    input_->ConnectGamepad(7, "test pad");
    // Sets the value without running a frame, unlike button below, so each check after it needs
    // its own Frames call.
    auto axis = [&](const char* name, float v) { input_->InjectGamepadAxis(7, GamepadState::AxisIndex(name), v); };
    auto button = [&](const char* name, bool down) {
        input_->InjectGamepadButton(7, GamepadState::ButtonIndex(name), down);
        Frames(1);
    };
    float startX = Hip(player_).x;
    axis("leftx", -1);
    Frames(2);
    EXPECT_TRUE(Gave("MoveLeft"));
    Run(1.0f);
    EXPECT_LT(Hip(player_).x, startX - 1.5f);
    EXPECT_EQ(player_->movement->lookSide(), -1);
    axis("leftx", 0);
    Frames(2);
    EXPECT_TRUE(Gave("Standing")) << "the stick lets go once it returns";

    // A small tilt inside the dead zone leaves the on-screen stick alone.
    axis("leftx", 0.1f);
    // The stick was at rest before this, so a tilt that got through the dead zone would show as a
    // move.
    Frames(2);
    EXPECT_TRUE(Gave("Standing"));
    axis("leftx", 0);

    button("dpright", true);
    Frames(1);
    EXPECT_TRUE(Gave("MoveRight"));
    button("dpright", false);
    button("a", true);
    EXPECT_TRUE(Gave("Jump"));
    button("a", false);
    button("b", true);
    EXPECT_TRUE(Gave("Block"));
    button("b", false);
    EXPECT_TRUE(Gave("EndBlock"));
    button("y", true);
    EXPECT_TRUE(Gave("DropWeapon"));
    button("y", false);
    button("x", true);
    EXPECT_TRUE(Gave("TouchAttack"));
    button("x", false);
}

TEST_F(ControlsTest, ARebindingActsFromTheNextFrame) {
    // Binding writes to the shared store, so the test opens one in memory and closes it at the
    // end.
    KeyValueStore::Shared().OpenInMemory();
    ASSERT_TRUE(input::ControlBindings::BindKey(input::ControlAction::Jump, "x"));
    // The first bind pushed w out of Jump's list, so w is free by now and Block takes it without
    // changing Jump again.
    ASSERT_TRUE(input::ControlBindings::BindKey(input::ControlAction::Block, "w"));
    Key("x", true);
    EXPECT_TRUE(Gave("Jump"));
    Key("x", false);
    Key("w", true);  // w jumped before; now the swap made it block
    EXPECT_TRUE(Gave("Block"));
    // The old meaning must be gone as well, or one press would both block and jump.
    EXPECT_FALSE(Gave("Jump"));
    Key("w", false);
    KeyValueStore::Shared().Close();
}

TEST_F(ControlsTest, TouchControlsFadeWhileKeysOrAPadPlayAndComeBackOnATouch) {
    input::TouchControlsVisibility* touch = c_->touchVisibility.get();
    ASSERT_NE(touch, nullptr);
    // Corners 0 and 2 are opposite each other, so half their sum is the middle of the base.
    auto corners = touch->targets[0]->UiCorners();  // the movement stick's base
    Vector2 onStick = (corners[0] + corners[2]) * 0.5f;
    Vector2 onPad{400, 0};
    input_->ConnectGamepad(3, "test pad");
    // The steps form one sequence and their order matters: each starts from the state the one
    // before it left. The mouse press on the pad, for example, expects "keyboard" because the key
    // step came just before it.
    struct Step {
        std::function<void()> act;
        bool shown;
        const char* reason;
    } steps[] = {
        {[] {}, false, "no touch yet"},
        {[&] { Pointer(InputEventType::PointerDown, onPad, 0); Pointer(InputEventType::PointerUp, onPad, 0); }, true,
         "touch"},
        {[&] { Key("d", true); Key("d", false); }, false, "keyboard"},
        // The mouse elsewhere (attacking through the pad) leaves them away ...
        {[&] { Pointer(InputEventType::PointerDown, onPad, kMousePointerId);
               Pointer(InputEventType::PointerUp, onPad, kMousePointerId); }, false, "keyboard"},
        // ... and a press where the stick sits brings them back.
        {[&] { Pointer(InputEventType::PointerDown, onStick, kMousePointerId);
               Pointer(InputEventType::PointerUp, onStick, kMousePointerId); }, true, "pointer on a control"},
        {[&] { input_->InjectGamepadButton(3, GamepadState::ButtonIndex("a"), true); Frames(1);
               input_->InjectGamepadButton(3, GamepadState::ButtonIndex("a"), false); Frames(1); }, false, "gamepad"},
        {[&] { Pointer(InputEventType::PointerDown, onStick, 1); Pointer(InputEventType::PointerUp, onStick, 1); }, true,
         "touch"},
        {[&] { input_->InjectGamepadAxis(3, GamepadState::AxisIndex("leftx"), 0.9f); Frames(1);
               input_->InjectGamepadAxis(3, GamepadState::AxisIndex("leftx"), 0); Frames(1); }, false, "gamepad"},
    };
    int i = 0;
    for (const Step& s : steps) {
        s.act();
        // The state and its reason switch at once, while the colour follows over the fade, so
        // these two are checked before the wait and the alpha after it.
        EXPECT_EQ(touch->shown(), s.shown) << "step " << i;
        EXPECT_EQ(touch->reason(), s.reason) << "step " << i;
        Run(input::TouchControlsVisibility::kFadeSeconds + 0.1f);
        float alpha = c_->movementJoystick->joyButton->color.a;  // the knob is opaque when shown
        // Hidden means less than one step of an 8-bit channel, about 0.004, as the fade need not
        // end at exactly 0.
        if (s.shown) EXPECT_FLOAT_EQ(alpha, 1.0f) << "step " << i;
        else EXPECT_LT(alpha, 1.0f / 255) << "step " << i;
        ++i;
    }
}

TEST_F(ControlsTest, TheTouchControlsSettingPinsThemEitherWay) {
    KeyValueStore::Shared().OpenInMemory();
    // The component has to exist before the loop, which reaches it through instance().
    GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
    input::TouchControlsVisibility* touch = c_->touchVisibility.get();
    // The reason is compared once, after the keys, so the automatic mode expects "keyboard"
    // although a touch came first. The two pinned modes must give the same answer after both kinds
    // of input.
    struct Case {
        int mode;
        bool afterTouch, afterKeys;
        const char* reason;
    } cases[] = {
        {data::GameConfig::TOUCH_AUTO, true, false, "keyboard"},
        {data::GameConfig::TOUCH_ALWAYS, true, true, "always"},
        {data::GameConfig::TOUCH_NEVER, false, false, "never"},
    };
    for (const Case& c : cases) {
        data::GameConfig::instance()->SetTouchControls(c.mode);
        Pointer(InputEventType::PointerDown, {400, 0}, 0);
        Pointer(InputEventType::PointerUp, {400, 0}, 0);
        EXPECT_EQ(touch->shown(), c.afterTouch) << c.mode;
        Key("a", true);
        // Releasing the key keeps it from being held into the next mode's touch check.
        Key("a", false);
        EXPECT_EQ(touch->shown(), c.afterKeys) << c.mode;
        EXPECT_EQ(touch->reason(), c.reason) << c.mode;
    }
    KeyValueStore::Shared().Close();
}

// Calls the handlers directly, with no pointer involved. ButtonLeft acts like a held button whose
// push ends with StopButtonMove, while ButtonDown flips a flag that the sprite name mirrors:
// "down" when on, "left" when off.
TEST_F(ControlsTest, ButtonSchemeMovesThroughTheSameStick) {
    c_->ButtonLeft();
    Frames(1);
    EXPECT_TRUE(Gave("MoveLeft"));
    c_->StopButtonMove();
    Frames(1);
    EXPECT_TRUE(Gave("Standing"));
    // The crouch toggle: twice returns it, and jumping always clears it first.
    c_->ButtonDown();
    Frames(1);
    EXPECT_TRUE(Gave("Down"));
    EXPECT_EQ(c_->sprDown->spriteName, "down");
    c_->ButtonDown();
    Frames(1);
    EXPECT_FALSE(Gave("Down"));
    EXPECT_EQ(c_->sprDown->spriteName, "left");
    c_->ButtonDown();
    // No frame runs between these calls and the checks, so ButtonUp itself must clear the flag and
    // record Jump.
    c_->ButtonUp();
    EXPECT_FALSE(c_->buttonDown);
    EXPECT_TRUE(Gave("Jump"));
    // Without a fighter nothing is commanded and the toggle clears itself.
    c_->ButtonDown();
    c_->currentStickmanMovement = nullptr;
    // The flag is cleared by the per-frame update, not by taking the fighter away, so one frame
    // has to pass first.
    Frames(1);
    EXPECT_FALSE(c_->buttonDown);
}

}  // namespace
