// Projectiles in flight and volumes in place: team rules for solid shots and for volumes,
// arming, the buff, rockets and their explosions, freezing and flames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "WeaponTestArena.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "fighters/Bullet.h"
#include "fighters/BulletBuilder.h"
#include "fighters/EffectCue.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"

namespace {
using namespace fighters;
using namespace engine;

// Adds shortcuts to the arena for building a single shot and finding a limb. Tests either let a
// shot fly until it ends or call SolidHit directly, which takes flight and aim out of the check.
class BulletTest : public weapontest::Arena {
protected:
    const BulletDef& Def(const char* name) {
        const BulletDef* d = WeaponLibrary::instance().Bullet(name);
        EXPECT_TRUE(d) << name;
        return *d;
    }
    // A shot flying right at the height of the victims' chests (rotation 90: local -y is +x).
    Bullet* Shoot(const char* name, Stickman* shooter, float x, int damage, bool launch = true) {
        Bullet* b = BulletBuilder::Build(Def(name), {x, 4.4f, 0}, 90, shooter);
        b->shooter = shooter;
        b->damage = damage;
        // Launching also arms the shot. With launch false it stays in place, and a hit from it
        // does no harm.
        if (launch) b->SetVelocity();
        return b;
    }
    // Finds a part by its object's name, skipping empty entries; null when no part matches.
    GameObject* Limb(Stickman* s, const char* name) {
        for (auto& p : s->listStickmanPart)
            if (p && p->gameObject()->name == name) return p->gameObject();
        return nullptr;
    }
};

TEST_F(BulletTest, SolidShotsHurtOnlyLivingEnemiesOnceAndAlwaysEnd) {
    Stickman* shooter = Fighter(-10, 1);
    Stickman* mate = Fighter(-4, 1);
    Stickman* enemy = Fighter(4, 0);
    RunFor(0.5f);
    // A Ref turns false once its object is destroyed, so waiting for !b means waiting for the shot
    // to end. It starts at -6, with the mate at -4 standing between it and the enemy at 4.
    Ref<Bullet> b = Shoot("pistol", shooter, -6, 9);
    ASSERT_TRUE(RunUntil(1, [&] { return !b; }));
    EXPECT_EQ(mate->currentHealth, 100);  // met the team mate first: ended without harm
    EXPECT_EQ(enemy->currentHealth, 100);

    // Starts at 1, past the mate, so the enemy is the first in its way: 100 - 9 = 91.
    b = Shoot("pistol", shooter, 1, 9);
    ASSERT_TRUE(RunUntil(1, [&] { return !b; }));
    EXPECT_EQ(enemy->currentHealth, 91);

    // Unlaunched shots are never armed; dead victims take nothing.
    Bullet* idle = Shoot("pistol", shooter, 0, 9, false);
    EXPECT_FALSE(idle->onlyOneDamage);
    idle->SolidHit(Limb(enemy, "Neck"), enemy->torso->position());
    EXPECT_EQ(enemy->currentHealth, 91);
    Stickman* corpse = Fighter(20, 0);
    corpse->currentHealth = 0;
    // This shot is launched, so the victim's zero health is what stops the damage; otherwise the
    // result would be -9.
    Shoot("pistol", shooter, 0, 9)->SolidHit(Limb(corpse, "Neck"), corpse->torso->position());
    EXPECT_EQ(corpse->currentHealth, 0);
}

TEST_F(BulletTest, ABuffedShooterDoublesOneHitOnly) {
    Stickman* shooter = Fighter(-10, 1);
    Stickman* enemy = Fighter(4, 0);
    RunFor(0.5f);
    shooter->BuffHit();
    // The buff doubles 5 to 10, leaving 90. The hit uses it up and the multiplier returns to 1, so
    // the next hit takes a plain 5 and leaves 85.
    Shoot("rifle", shooter, 0, 5)->SolidHit(Limb(enemy, "Neck"), enemy->torso->position());
    EXPECT_EQ(enemy->currentHealth, 90);
    EXPECT_FLOAT_EQ(shooter->hitMultiplier, 1);
    Shoot("rifle", shooter, 0, 5)->SolidHit(Limb(enemy, "Hip"), enemy->hip->position());
    EXPECT_EQ(enemy->currentHealth, 85);
}

// The shooter and the mate stand 2 units either side of the impact. They share a team, so the
// mate's loss shows that team does not protect from a blast, while being the shooter does.
TEST_F(BulletTest, RocketsExplodeAndTheBlastSparesOnlyTheShooter) {
    Stickman* shooter = Fighter(-2, 1);
    Stickman* mate = Fighter(2, 1);
    RunFor(0.5f);
    // A rocket into the floor between them: the blast reaches both.
    Ref<Bullet> rocket = BulletBuilder::Build(Def("rocket"), {0, 3, 0}, 0, shooter);
    rocket->shooter = shooter;
    rocket->damage = 3;
    rocket->SetVelocity();
    ASSERT_TRUE(RunUntil(1, [&] { return !rocket; }));
    // The rocket has just gone, so the one bullet left is the explosion. It must carry over the
    // rocket's shooter and damage.
    std::vector<Bullet*> blasts = Engine::current().FindObjectsOfType<Bullet>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->type, BULLET_TYPE::TRIGGER);
    EXPECT_EQ(blasts[0]->shooter.get(), shooter);
    EXPECT_EQ(blasts[0]->damage, 3);
    RunFor(0.8f);
    EXPECT_EQ(shooter->currentHealth, 100);
    EXPECT_LT(mate->currentHealth, 100);
    // Each limb hit costs 3, so the total loss is a multiple of 3.
    EXPECT_EQ((100 - mate->currentHealth) % 3, 0);  // limb by limb, no buff factor
    EXPECT_TRUE(Engine::current().FindObjectsOfType<Bullet>().empty());  // the blast has gone
}

// Gun shots read as tracers: at the level camera's 24 pixels a unit on a 1280x720 window each
// is at least 3 pixels wide and longer than wide. A blast cues its ring-and-smoke effect where
// it is made, for the particles manager to show.
TEST_F(BulletTest, ShotsAreWideTracersAndBlastsCueTheirEffect) {
    constexpr float kPixelsPerUnit = 720.0f / 30.0f;
    for (const char* name : {"pistol", "rifle", "pellet", "sniper"}) {
        float wide = 0, tall = 0;
        for (const LookPiece& p : Def(name).look) {
            if (p.shape == LookPiece::Shape::CAPSULE) {
                wide = std::max(wide, 2 * p.radius);
                tall = std::max(tall, (p.to - p.from).magnitude() + 2 * p.radius);
            } else if (p.shape == LookPiece::Shape::CIRCLE) {
                wide = std::max(wide, 2 * p.radius);
            }
        }
        EXPECT_GE(wide * kPixelsPerUnit, 3.0f) << name;
        EXPECT_GT(tall, 2 * wide) << name << " is a streak";
        EXPECT_FALSE(Def(name).muzzleEffect.empty()) << name << " flashes at the muzzle";
    }

    std::vector<std::pair<std::string, Vector3>> cues;
    auto token = EffectCue::OnShow.Add([&](const std::string& effect, Vector3 at, float) { cues.push_back({effect, at}); });
    Stickman* shooter = Fighter(-2, 1);
    RunFor(0.5f);
    Ref<Bullet> rocket = BulletBuilder::Build(Def("rocket"), {0, 3, 0}, 0, shooter);
    rocket->shooter = shooter;
    rocket->SetVelocity();
    ASSERT_TRUE(RunUntil(1, [&] { return !rocket; }));
    EffectCue::OnShow.Remove(token);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].first, Def("explosion").madeEffect);
    EXPECT_LT(cues[0].second.y, 3) << "where the rocket ended, below where it started";
}

TEST_F(BulletTest, BlastsHitEveryLimbThatEntersDuringTheirFirstHalfSecond) {
    Stickman* victim = Fighter(0, 0);
    RunFor(0.5f);
    Bullet* blast = BulletBuilder::Build(Def("explosion"), victim->torso->position(), 0, nullptr);
    blast->damage = 2;
    RunFor(0.1f);
    int first = 100 - victim->currentHealth;
    // At 2 damage per limb, a loss of 6 means at least three limbs were hit within 0.1 seconds.
    EXPECT_GE(first, 2 * 3);  // several limbs at once
    Ref<Collider> volume = blast->gameObject()->GetComponent<Collider>();
    EXPECT_TRUE(volume->enabled());
    // Brings the blast's age to 0.55 seconds. The object is still there with its collider switched
    // off, so the end of the damage comes before the end of the blast.
    RunFor(0.45f);
    EXPECT_FALSE(volume->enabled());  // no more hits after the first half second
}

TEST_F(BulletTest, FreezingShotsHoldTheVictimThreeSecondsInIceWithoutDamage) {
    Stickman* shooter = Fighter(-10, 1);
    Stickman* enemy = Fighter(4, 0);
    RunFor(0.5f);
    Ref<Bullet> ice = Shoot("ice", shooter, -6, 0);
    ASSERT_TRUE(RunUntil(1, [&] { return !ice; }));
    EXPECT_EQ(enemy->currentHealth, 100);
    EXPECT_TRUE(enemy->movement->onOutControl);
    // Counts by name among the scene's root objects, so it relies on the ice effect having no
    // parent.
    auto iceBlocks = [] {
        int n = 0;
        for (GameObject* root : Engine::current().activeScene()->GetRootGameObjects())
            n += root->name == "Effect iceblock";
        return n;
    };
    EXPECT_EQ(iceBlocks(), 1);
    // The two waits bracket the three seconds: still held after 2.8, free again after 3.2, with
    // the ice block gone as well.
    RunFor(2.8f);
    EXPECT_TRUE(enemy->movement->onOutControl);
    RunFor(0.4f);
    EXPECT_FALSE(enemy->movement->onOutControl);
    EXPECT_EQ(iceBlocks(), 0);
}

TEST_F(BulletTest, FlamesFallAndStopWhereTheyLand) {
    Stickman* shooter = Fighter(-10, 1);
    RunFor(0.3f);
    // Rotation 90 launches it sideways from height 3, so gravity alone brings it down.
    Ref<Bullet> flame = BulletBuilder::Build(Def("flame"), {0, 3, 0}, 90, shooter);
    flame->shooter = shooter;
    flame->SetVelocity();
    EXPECT_TRUE(flame->rBody->useGravity());
    // Tests the Ref before using it, since the flame could end during the wait. The speed must be
    // exactly zero: the flame is stopped on landing, not merely slowed.
    ASSERT_TRUE(RunUntil(2, [&] { return flame && flame->rBody->velocity().sqrMagnitude() == 0; }));
    EXPECT_FALSE(flame->rBody->useGravity());
    // Near the floor, which rules out a flame that halted in mid-air.
    EXPECT_LT(flame->transform()->position().y, 1);
    RunFor(2.1f);
    // A landed flame burns on for a while, then removes itself within 2.1 seconds.
    EXPECT_FALSE(flame);
}

}  // namespace
