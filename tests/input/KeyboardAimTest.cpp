// A keyboard player with a gun: the attack key aims at the enemy in front and the shots land.
// Every ranged weapon, near and far, against a still dummy on flat ground.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../fighters/WeaponTestArena.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponBuilder.h"
#include "input/InputController.h"
#include "input/ControlsRig.h"
#include "input/PlayerControlsBuilder.h"

namespace {
using namespace engine;
using fighters::Stickman;

constexpr int kDummyHealth = 10000;

class KeyboardAimTest : public weapontest::Arena {
protected:
    void SetUp() override {
        Arena::SetUp();
        rig_.Attach(*engine_);
        controls_ = rig_.controls;
        player_ = Fighter(0, 0);
        rig_.Steer(player_);
    }
    void TearDown() override {
        rig_.Detach(*engine_);
        Arena::TearDown();
    }

    void Arm(const std::string& weapon) {
        player_->Holder->PickUpWeapon(fighters::WeaponBuilder::BuildNamed(weapon, player_->hip->position()), true);
        RunFor(0.5f);  // settled, facing right
    }
    void Key(bool down) {
        rig_.input->InjectKey("j", down);
        Frames(1);
    }
    // Presses and lets go; each press is one shot of a single-shot gun.
    void Press(int times, float gap) {
        for (int i = 0; i < times; ++i) {
            Key(true);
            Key(false);
            RunFor(gap);
        }
    }
    void Hold(float seconds) {
        Key(true);
        RunFor(seconds);
        Key(false);
    }
    static int Damage(Stickman* s) { return kDummyHealth - s->currentHealth; }

    inputtest::ControlsRig rig_;
    input::InputController* controls_ = nullptr;
    Stickman* player_ = nullptr;
};

struct Shot {
    const char* weapon;
    bool hold;       // automatic: held down; else pressed again after each shot's delay
    int presses;     // presses, or seconds held
    int minDamage;   // at either distance
};

// Aimed from the hip at the target's torso the same presses dealt 40 and 20 with the pistol and
// nothing at all with the shotgun at 10, the rocket launcher or the sniper rifle.
// The freeze gun does no damage: its hit is the freeze (below).
const Shot kShots[] = {
    {"pistol", false, 6, 60},      {"rifle", true, 2, 60},    {"shotgun", false, 3, 66},
    {"flamethrower", true, 2, 84}, {"lasergun", false, 4, 18}, {"rocketlauncher", false, 2, 80},
    {"sniper", false, 2, 50},
};

TEST_F(KeyboardAimTest, TheAttackKeyLandsEveryGunOnADummyInFront) {
    for (float distance : {6.0f, 10.0f}) {
        for (const Shot& c : kShots) {
            SCOPED_TRACE(std::string(c.weapon) + " at " + std::to_string(distance));
            TearDown();
            SetUp();
            Stickman* dummy = Fighter(distance, 1, kDummyHealth);
            Arm(c.weapon);
            float delay = player_->Holder->CurrentWeapon->attackDelay;
            if (c.hold) Hold(static_cast<float>(c.presses));
            else Press(c.presses, delay + 0.05f);
            RunFor(1.0f);  // the last shot arrives
            EXPECT_GE(Damage(dummy), c.minDamage);
        }
    }
}

TEST_F(KeyboardAimTest, TheFreezeGunFreezesADummyInFront) {
    for (float distance : {6.0f, 10.0f}) {
        SCOPED_TRACE(distance);
        TearDown();
        SetUp();
        Stickman* dummy = Fighter(distance, 1, kDummyHealth);
        Arm("freezegun");
        Press(1, 0.05f);
        bool frozen = RunUntil(1.5f, [&] { return dummy->movement->onOutControl; });
        EXPECT_TRUE(frozen);
    }
}

TEST_F(KeyboardAimTest, AnEnemyBehindIsNotAimedAtNearerThoughItIs) {
    Stickman* behind = Fighter(-4, 1, kDummyHealth);
    Stickman* ahead = Fighter(9, 1, kDummyHealth);
    Arm("pistol");
    ASSERT_EQ(player_->movement->lookSide(), 1);
    Press(4, 0.4f);
    EXPECT_EQ(controls_->keyAim().target(), ahead);
    RunFor(1.0f);
    EXPECT_EQ(Damage(behind), 0);
    EXPECT_GE(Damage(ahead), 40);
    EXPECT_EQ(player_->movement->lookSide(), 1) << "still facing the way it faced";
}

TEST_F(KeyboardAimTest, WithNobodyInFrontTheGunFiresStraightAhead) {
    Stickman* behind = Fighter(-6, 1, kDummyHealth);
    Arm("pistol");
    Press(3, 0.4f);
    EXPECT_EQ(controls_->keyAim().target(), nullptr);
    EXPECT_GT(controls_->keyAim().direction().x, 0.99f);
    RunFor(1.0f);
    EXPECT_EQ(Damage(behind), 0);
    EXPECT_EQ(player_->Holder->CurrentWeapon->currentNumRounds, player_->Holder->CurrentWeapon->maxRounds - 3);
}

}  // namespace
