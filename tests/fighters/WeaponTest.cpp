// Live weapons on real fighters in a real physics world: the hand, the repick delay, melee
// contact rules, ammunition, the laser's upkeep, the two children and the special shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "WeaponTestArena.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "fighters/Bullet.h"
#include "fighters/EffectCue.h"
#include "fighters/SpiderWebShooter.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponBuilder.h"

namespace {
using namespace fighters;
using namespace engine;

// Builds weapons from the library, places them in the world or in a fighter's hand, and follows
// them through pick-up, use, throwing and destruction. Held skips the touch pick-up where a test
// is about something else, while other tests let the weapon fall onto a fighter or call
// TouchPickUp. Timed rules are checked just before and just after their limit, so the RunFor
// lengths belong together and cannot be changed singly. Attacks go to the weapon itself, or
// through the fighter's movement where the last round should remove the weapon.
class WeaponTest : public weapontest::Arena {
protected:
    Weapon* Held(Stickman* s, const char* name) {
        Weapon* w = WeaponBuilder::BuildNamed(name, s->hip->position());
        s->Holder->PickUpWeapon(w, true);
        return w;
    }
    // Counts the bullets of the whole world, so callers compare two readings.
    size_t BulletCount() { return Engine::current().FindObjectsOfType<Bullet>().size(); }
    // Returns the game object, not the part, since MeleeHit takes the object that was touched.
    GameObject* Limb(Stickman* s, const char* name) {
        for (auto& p : s->listStickmanPart)
            if (p && p->gameObject()->name == name) return p->gameObject();
        return nullptr;
    }
};

TEST_F(WeaponTest, EveryTemplateHasPictureThenGlowAndGlowsWhenFree) {
    std::vector<const WeaponDef*> all;
    for (const WeaponDef& d : WeaponLibrary::instance().pool()) all.push_back(&d);
    for (const WeaponDef& d : WeaponLibrary::instance().signatures()) all.push_back(&d);
    float x = -30;
    for (const WeaponDef* d : all) {
        Weapon* w = WeaponBuilder::Build(*d, {x, 1, 0});
        x += 3;
        ASSERT_GE(w->transform()->childCount(), 2u) << d->name;
        // The order of the children is fixed: the picture comes first and the glow second.
        EXPECT_EQ(w->scler.get(), w->transform()->GetChild(0)) << d->name;
        EXPECT_EQ(w->sang.get(), w->transform()->GetChild(1)->gameObject()) << d->name;
        EXPECT_EQ(w->gameObject()->tag, "Weapon");
        EXPECT_EQ(w->currentNumRounds, d->maxRounds);
        EXPECT_FALSE(w->sang->activeSelf());
        const auto& clips = engine::SoundSynth::ClipNames();
        // A template's sound is only a name, so it has to be one that the synth lists.
        EXPECT_NE(std::find(clips.begin(), clips.end(), d->sound), clips.end()) << d->name << " sounds " << d->sound;
        if (d->type == WEAPON_TYPE::RANGED) {
            // A laser carries its beam along as bulletAttach, while the other ranged weapons need
            // a prefab to fire.
            EXPECT_TRUE(d->gType == GUN_TYPE::LASER ? static_cast<bool>(w->bulletAttach) : w->bulletPrefab != nullptr)
                << d->name;
        }
    }
    // A weapon that nobody has picked up must be glowing after 8.1 s. A thrown one takes about 5
    // s, as the pick-up test shows.
    RunFor(8.1f);
    for (Weapon* w : Engine::current().FindObjectsOfType<Weapon>()) EXPECT_TRUE(w->sang->activeSelf()) << w->weaponName;
}

// Dropped point-first, a weapon does not stay standing on its tip: it tips over and lies still.
TEST_F(WeaponTest, ADroppedWeaponTopplesAndSettlesLying) {
    std::vector<Weapon*> dropped;
    float x = -20;
    for (const char* name : {"sword", "hammer", "spear", "shotgun", "rocketlauncher"}) {
        dropped.push_back(WeaponBuilder::BuildNamed(name, {x, 6, 0}));
        x += 9;
    }
    RunFor(4);
    std::vector<Vector3> at;
    for (Weapon* w : dropped) {
        // Folding by half turns makes both upright poses read near 0 or 180 and both lying ones
        // near 90: -90 and 270 each give 90. The band from 45 to 135 therefore means lying.
        float angle = std::fmod(std::fabs(w->rigidBody->rotation()), 180.0f);
        EXPECT_GT(angle, 45) << w->weaponName << " still stands";
        EXPECT_LT(angle, 135) << w->weaponName << " still stands";
        at.push_back(w->transform()->position());
    }
    RunFor(1);
    // Compares with the places noted a second earlier, so a weapon that is still sliding or
    // rolling fails.
    for (size_t i = 0; i < dropped.size(); ++i)
        EXPECT_LT(Vector3::Distance(dropped[i]->transform()->position(), at[i]), 0.05f) << dropped[i]->weaponName << " settled";
}

TEST_F(WeaponTest, PickedUpByTouchHeldOnASpringAndLetGoWithAGlowLater) {
    Stickman* s = Fighter(0, 0);
    RunFor(0.5f);
    // Starts above the fighter and falls onto it, so the pick-up comes from a real contact.
    Weapon* w = WeaponBuilder::BuildNamed("sword", {0.3f, 5, 0});
    ASSERT_TRUE(RunUntil(2, [&] { return w->HasOwner(); }));
    EXPECT_EQ(s->Holder->CurrentWeapon.get(), w);
    ASSERT_TRUE(w->connectingJoint);
    EXPECT_TRUE(w->connectingJoint->useSpring);
    EXPECT_FLOAT_EQ(w->connectingJoint->spring.spring, 2500);
    EXPECT_FALSE(w->rigidBody->useGravity());
    EXPECT_EQ(w->transform()->parent(), nullptr);  // held by the joint only
    RunFor(1);
    EXPECT_LT(Vector3::Distance(w->transform()->position(), s->Holder->holdTransform->position()), 0.5f);

    s->Holder->ThrowWeapon();
    EXPECT_FALSE(w->HasOwner());
    EXPECT_FALSE(w->connectingJoint);
    EXPECT_TRUE(w->rigidBody->useGravity());
    // The glow is still off 4.9 s after the throw and on at 5.1 s.
    RunFor(4.9f);
    EXPECT_FALSE(w->sang->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(w->sang->activeSelf());
}

TEST_F(WeaponTest, TheThrowerCannotRegrabForTwoSecondsAnotherCanAtOnce) {
    Stickman* a = Fighter(0, 0);
    Stickman* b = Fighter(8, 1);
    RunFor(0.5f);
    Weapon* w = Held(a, "bat");
    RunFor(0.2f);
    a->Holder->ThrowWeapon();
    GameObject* aHand = a->Holder->gameObject();
    EXPECT_EQ(w->delayedPickStick.get(), a);
    // During the delay the weapon also passes through the thrower's hand, and the collision comes
    // back together with the right to pick it up.
    EXPECT_TRUE(Physics::GetIgnoreCollision(w->cols[0].get(), a->Holder->part->PartCollider()));
    EXPECT_FALSE(w->TouchPickUp(aHand));
    // 1.9 s is still refused, and 2.1 s is past the delay.
    RunFor(1.9f);
    EXPECT_FALSE(w->TouchPickUp(aHand));
    RunFor(0.2f);
    EXPECT_FALSE(w->delayedPickStick);
    EXPECT_FALSE(Physics::GetIgnoreCollision(w->cols[0].get(), a->Holder->part->PartCollider()));
    EXPECT_TRUE(w->TouchPickUp(aHand));

    // This throw starts a new delay for the first fighter. The second takes the weapon with no
    // time passing, so the delay binds the thrower alone.
    a->Holder->ThrowWeapon();
    EXPECT_TRUE(w->TouchPickUp(b->Holder->gameObject()));
    EXPECT_EQ(b->Holder->CurrentWeapon.get(), w);
}

TEST_F(WeaponTest, MeleeHitsAVictimOncePer018sNeverATeamMateAndUsesTheBuffOnce) {
    Stickman* a = Fighter(0, 0);
    Stickman* enemy = Fighter(3, 1);
    Stickman* mate = Fighter(-3, 0);
    RunFor(0.3f);
    Weapon* w = Held(a, "sword");
    a->movement->nonWeaponAttack = true;  // mid-strike for the whole test
    GameObject* enemyHead = Limb(enemy, "Neck");
    GameObject* enemyLeg = Limb(enemy, "RightLeg");

    EXPECT_FALSE(w->MeleeHit(Limb(mate, "Neck")));
    EXPECT_EQ(mate->currentHealth, 100);

    a->BuffHit();
    // The buff doubles this hit and is used up by it, which puts the multiplier back to 1.
    EXPECT_TRUE(w->MeleeHit(enemyHead));
    EXPECT_EQ(enemy->currentHealth, 100 - 2 * w->damage);
    EXPECT_FLOAT_EQ(a->hitMultiplier, 1);
    EXPECT_FALSE(a->x2Effect && a->x2Effect->activeSelf());

    EXPECT_FALSE(w->MeleeHit(enemyLeg));  // another limb of the same victim, too soon
    // 0.15 s after the hit is inside the 0.18 s window and 0.20 s is outside. The refused tries in
    // between do not extend it.
    RunFor(0.15f);
    EXPECT_FALSE(w->MeleeHit(enemyLeg));
    RunFor(0.05f);
    EXPECT_TRUE(w->MeleeHit(enemyLeg));
    // Two damages from the buffed hit and one from the plain hit make three.
    EXPECT_EQ(enemy->currentHealth, 100 - 3 * w->damage);

    a->movement->nonWeaponAttack = false;  // not striking: contacts do nothing
    // Waits out the window, so the refusal below comes from not striking and not from the last
    // hit.
    RunFor(0.2f);
    EXPECT_FALSE(w->MeleeHit(enemyHead));
}

TEST_F(WeaponTest, RangedShotsSpendOneRoundEachAndTheLastDestroysTheWeapon) {
    Stickman* s = Fighter(0, 0);
    RunFor(0.3f);
    Weapon* shotgun = Held(s, "shotgun");
    int rounds = shotgun->currentNumRounds;
    size_t before = BulletCount();
    int flashes = 0;
    // Adds 1 for each muzzle effect and 0 for others. The handler refers to a local counter and is
    // removed right after the shot.
    auto token = EffectCue::OnShow.Add([&](const std::string& effect, Vector3, float) { flashes += effect == "muzzlePar"; });
    shotgun->Attack();
    EffectCue::OnShow.Remove(token);
    EXPECT_EQ(BulletCount() - before, 4u);  // four pellets for one round
    EXPECT_EQ(flashes, 4) << "each pellet leaves the muzzle in a flash";
    EXPECT_EQ(shotgun->currentNumRounds, rounds - 1);

    shotgun->currentNumRounds = 1;
    // The Ref turns false once the weapon is destroyed, whereas the plain pointer would go on
    // pointing at freed memory.
    Ref<Weapon> last = shotgun;
    s->movement->Attack({1, 0, 0});
    Frames(1);
    EXPECT_FALSE(s->HasWeapon());
    EXPECT_FALSE(last);  // gone at the end of that frame
}

TEST_F(WeaponTest, FlameShotsSpreadOverFourPositions) {
    Stickman* s = Fighter(0, 0);
    RunFor(0.3f);
    Weapon* w = Held(s, "flamethrower");
    std::set<int> offsets;
    // Many shots, so that each of the four positions gets ample chance to turn up.
    for (int i = 0; i < 40; ++i) {
        w->Attack();
        for (Bullet* b : Engine::current().FindObjectsOfType<Bullet>()) {
            Vector3 local = w->transform()->InverseTransformPoint(b->transform()->position()) -
                            w->transform()->InverseTransformPoint(w->muzzleTransform->position());
            // Subtracting the muzzle in the weapon's own space takes out its place and rotation.
            // Doubling turns half-unit steps into whole numbers, so -2 to 1 stand for -1, -0.5, 0
            // and 0.5.
            offsets.insert(static_cast<int>(std::lround(local.x * 2)));
            // Removed at once, so the next round measures only its own bullet.
            Destroy(b->gameObject());
        }
        Frames(1);
    }
    EXPECT_EQ(offsets, (std::set<int>{-2, -1, 0, 1}));
}

TEST_F(WeaponTest, LaserBeamUsesAShotPerAttackDelayUntilEmpty) {
    Stickman* s = Fighter(0, 0);
    RunFor(0.3f);
    Weapon* w = Held(s, "lasergun");
    ASSERT_TRUE(w->bulletAttach);
    EXPECT_EQ(w->bulletAttach->shooter.get(), s);
    EXPECT_FALSE(w->bulletAttach->gameObject()->activeSelf());
    w->currentNumRounds = 3;
    w->Attack();
    EXPECT_TRUE(w->laserAttacking);
    EXPECT_TRUE(w->bulletAttach->gameObject()->activeSelf());
    EXPECT_EQ(w->bulletAttach->damage, w->damage);
    // The first round is spent when the beam starts, 3 to 2, and later ones each time attackDelay
    // passes.
    EXPECT_EQ(w->currentNumRounds, 2);
    // The extra 0.03 s keeps both this check and the next one clear of the exact moment a round is
    // spent.
    RunFor(w->attackDelay + 0.03f);
    EXPECT_EQ(w->currentNumRounds, 1);
    RunFor(w->attackDelay);
    EXPECT_EQ(w->currentNumRounds, 0);
    EXPECT_FALSE(w->laserAttacking);
    EXPECT_FALSE(w->bulletAttach->gameObject()->activeSelf());
    // The next command fires once more and the empty weapon is gone.
    s->movement->Attack({1, 0, 0});
    Frames(1);
    EXPECT_FALSE(s->HasWeapon());

    Weapon* again = Held(s, "lasergun");
    again->Attack();
    again->StopAttack();
    // Stopping ends the beam with rounds left, whereas above it ended because they ran out.
    EXPECT_FALSE(again->laserAttacking);
    EXPECT_FALSE(again->bulletAttach->gameObject()->activeSelf());
}

TEST_F(WeaponTest, PictureFollowsTheAimOfRangedWeaponsOnly) {
    Weapon* gun = WeaponBuilder::BuildNamed("pistol", {0, 1, 0});
    Weapon* sword = WeaponBuilder::BuildNamed("sword", {3, 1, 0});
    for (Weapon* w : {gun, sword}) {
        // At -90 the gun's picture is mirrored to -1 and at 100 it is back to 1. The sword keeps 1
        // throughout, since its picture does not follow the aim.
        w->transform()->SetRotation(-90);
        w->CheckScaleSide();
    }
    EXPECT_FLOAT_EQ(gun->scler->localScale.x, -1);
    EXPECT_FLOAT_EQ(sword->scler->localScale.x, 1);
    gun->transform()->SetRotation(100);
    gun->CheckScaleSide();
    EXPECT_FLOAT_EQ(gun->scler->localScale.x, 1);
}

TEST_F(WeaponTest, SpecialShotFiresAtMostOncePerSpecialAttackTime) {
    Stickman* s = Fighter(0, 0);
    s->heroID = 1;
    s->specialAttackTime = 3;
    s->SetDelayShoot(3);
    RunFor(0.1f);
    ASSERT_TRUE(s->spiderR);
    Bullet* web = s->spiderR->Shoot();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->shooter.get(), s);
    EXPECT_GT(web->damage, 0);  // the template's own damage
    EXPECT_TRUE(web->onlyOneDamage);
    EXPECT_FALSE(s->spiderR->Shoot());
    // 2.8 s after the shot is still refused and 3.1 s is allowed, around the 3 s set above. Since
    // that last shot succeeds, the refused ones did not restart the cooldown.
    RunFor(2.8f);
    EXPECT_FALSE(s->spiderL->Shoot());
    RunFor(0.3f);
    EXPECT_TRUE(s->ironmanL->Shoot());  // any hand shooter shares the one cooldown
}

}  // namespace
