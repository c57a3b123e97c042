// Damage, shield, buff, block, team and the endless continue rules of the fighter body.
#include <utility>
#include <vector>

#include "data/GameConfig.h"
#include "fighters/FighterFixture.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanPart.h"
#include "fighters/StickmanSprite.h"
#include "fighters/Weapon.h"
#include "gameplay/GameplayController.h"

namespace fightertest {
namespace {
using namespace engine;
using namespace fighters;

// Spawns fighters, hurts or boosts them through their public methods and reads the resulting state
// straight back. Most cases call TakeDamage directly, so health, shield and events can be checked
// without a real blow. The UnarmedHitTest cases let limbs collide instead, except for one that
// calls DirectHit. No victim is hurt before it has run at least one frame. Fighters start with 100
// health, which the expected numbers count down from.
class StickmanHealthTest : public FighterTest {
protected:
    // Matches on the name of the part's game object and gives null when none fits. TakeDamage also
    // accepts a null limb, so a mistyped name passed to it need not fail loudly.
    StickmanPart* Limb(Stickman* s, const std::string& name) {
        for (auto& p : s->listStickmanPart)
            if (p->gameObject()->name == name) return p.get();
        return nullptr;
    }
};

TEST_F(StickmanHealthTest, DamageThatDoesNotCountChangesNothing) {
    struct Case {
        const char* what;
        int damage;
        bool dead, delayHit;
    };
    float x = 0;
    for (const Case& c : {Case{"zero", 0, false, false}, Case{"negative", -5, false, false},
                          Case{"on a dead fighter", 10, true, false}, Case{"during delayHit", 10, false, true}}) {
        // Fighters of earlier rounds stay in the world, so each new one stands 20 units further
        // along.
        Stickman* s = Spawn(x += 20);
        Frames(1);
        // Writing the field kills the fighter without raising OnStickmanDie, so the death counter
        // below can only move if TakeDamage raises the event.
        if (c.dead) s->currentHealth = 0;
        s->delayHit = c.delayHit;
        // Read after the dead case has zeroed health, so that case expects 0 and the others 100.
        int before = s->currentHealth;
        int deaths = 0;
        s->OnStickmanDie.Add([&](Stickman*, Stickman*) { ++deaths; });
        s->TakeDamage(nullptr, c.damage, Limb(s, "Neck"));
        EXPECT_EQ(s->currentHealth, before) << c.what;
        EXPECT_EQ(Limb(s, "Neck")->tLerping, 0) << c.what << ": no flash";
        EXPECT_EQ(deaths, 0) << c.what;
    }
}

TEST_F(StickmanHealthTest, OverkillClampsAtZeroAndDiesOnce) {
    Stickman* s = Spawn(0);
    Frames(1);
    int deaths = 0;
    Stickman* attacker = Spawn(4, 1);
    Stickman* killer = nullptr;
    s->OnStickmanDie.Add([&](Stickman*, Stickman* a) {
        ++deaths;
        killer = a;
    });
    s->TakeDamage(attacker, 30, nullptr);
    EXPECT_EQ(s->currentHealth, 70);
    // 70 - 500 must end at 0, not at -430. The second 500 then meets a dead fighter, so the event
    // count stays at one.
    s->TakeDamage(attacker, 500, nullptr);
    s->TakeDamage(attacker, 500, nullptr);
    EXPECT_EQ(s->currentHealth, 0);
    EXPECT_EQ(deaths, 1);
    // The second argument of the death event is the attacker handed to TakeDamage.
    EXPECT_EQ(killer, attacker);
    // Death switches the height component off and also zeroes its target height.
    EXPECT_FALSE(s->movement->maintainHeight->enabled());
    EXPECT_EQ(s->movement->maintainHeight->desiredHeight, 0);
}

TEST_F(StickmanHealthTest, ShieldChargesGoOnePerFiftyMilliseconds) {
    Stickman* s = Spawn(0);
    Frames(1);
    s->Shield();
    EXPECT_EQ(s->shieldUp, 2);
    EXPECT_TRUE(s->shieldSpr->gameObject()->activeSelf());
    // Any number of hits inside 0.05 s cost one charge.
    s->TakeDamage(nullptr, 10, nullptr);
    // All three hits come before any time passes, so they share one window. The charge is checked
    // only after 0.1 s, when that window is over: 2 charges become 1, not -1.
    s->TakeDamage(nullptr, 10, nullptr);
    s->TakeDamage(nullptr, 10, nullptr);
    Run(0.1f);
    EXPECT_EQ(s->shieldUp, 1);
    // Red marks the last charge. The hit that spends it hides the sprite altogether.
    EXPECT_EQ(s->shieldSpr->tint(), Color::red());
    EXPECT_EQ(s->currentHealth, 100);
    s->TakeDamage(nullptr, 10, nullptr);
    Run(0.1f);
    EXPECT_EQ(s->shieldUp, 0);
    EXPECT_FALSE(s->shieldSpr->gameObject()->activeSelf());
    EXPECT_EQ(s->currentHealth, 100);
    // With no charge left the same 10 damage gets through, 100 to 90.
    s->TakeDamage(nullptr, 10, nullptr);
    EXPECT_EQ(s->currentHealth, 90);
}

TEST_F(StickmanHealthTest, FallDamageKillsThroughAFullShield) {
    Stickman* s = Spawn(0);
    Frames(1);
    s->Shield();
    // Fall damage ignores both charges instead of spending one, and death leaves the shield at 0.
    s->TakeFallDamage();
    EXPECT_FALSE(s->isAlive());
    EXPECT_EQ(s->shieldUp, 0);
}

TEST_F(StickmanHealthTest, BoostersSetBoostedAndDoNothingOnTheDead) {
    Stickman* s = Spawn(0);
    Frames(1);
    s->TakeDamage(nullptr, 60, nullptr);
    // Health is 40 here, and one Heal brings it back to the full 100.
    s->Heal();
    EXPECT_EQ(s->currentHealth, 100);
    EXPECT_TRUE(s->boosted);
    s->BuffHit();
    EXPECT_EQ(s->hitMultiplier, 2);
    EXPECT_TRUE(s->x2Effect->activeSelf());
    EXPECT_TRUE(s->x2Effect1->activeSelf());
    s->TakeDamage(nullptr, 1000, nullptr);
    // Cleared by hand because the earlier boosters set it. Otherwise the last check could not tell
    // whether Heal or Shield had set it again on the dead fighter.
    s->boosted = false;
    s->Heal();
    s->Shield();
    EXPECT_EQ(s->currentHealth, 0);
    EXPECT_EQ(s->shieldUp, 0);
    EXPECT_FALSE(s->boosted);
}

TEST_F(StickmanHealthTest, DemoFighterKeepsNoLostHealth) {
    Stickman* s = Spawn(0);
    Frames(1);
    s->demo = true;
    s->TakeDamage(nullptr, 35, nullptr);
    // No frame runs between the hit and this check, so health is already full when TakeDamage
    // returns.
    EXPECT_EQ(s->currentHealth, 100);
}

TEST_F(StickmanHealthTest, HealthTintFollowsHealth) {
    Stickman* s = Spawn(0);
    Frames(1);
    s->SetColor(Color::blue(), Color::red());
    // Half the health gives an even mix of the two colours, 0.5 red and 0.5 blue. The midpoint is
    // the same whichever colour stands for full health.
    s->TakeDamage(nullptr, 50, nullptr);
    Color c = s->mau->tint();
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.b, 0.5f, 1e-4f);
}

TEST_F(StickmanHealthTest, HeadHitKnocksTheWeaponAway) {
    Stickman* s = Spawn(0, 1);
    Frames(1);
    GameObject* w = GameObject::Create("gun");
    w->AddComponent<Rigidbody>();
    // A bare weapon is enough here: an object with a body and the Weapon component, without a
    // library template.
    Weapon* weapon = w->AddComponent<Weapon>();
    s->Holder->PickUpWeapon(weapon, true);
    ASSERT_TRUE(s->HasWeapon());
    s->TakeDamage(nullptr, 5, Limb(s, "Neck"));
    EXPECT_TRUE(s->HasWeapon());
    // The two hits cost 10 health together, so the fighter is still alive and the weapon is lost
    // to the struck head, not to death.
    s->TakeDamage(nullptr, 5, Limb(s, "Head"));
    EXPECT_FALSE(s->HasWeapon());
    EXPECT_GT(Limb(s, "Head")->tLerping, 0);
}

// A landed hit flashes the struck limb longer and whiter the harder it is, fades back to the
// limb's colour, and is announced to listeners with its damage and whether it killed.
TEST_F(StickmanHealthTest, HitsFlashTheLimbByDamageAndAreAnnounced) {
    std::vector<std::pair<int, bool>> heard;
    // The event belongs to the class, so one handler hears every fighter spawned below. It writes
    // to a local vector and has to be removed before that vector goes out of scope.
    auto token = Stickman::OnAnyHit.Add([&](Stickman*, Stickman*, int damage, bool kill) { heard.push_back({damage, kill}); });
    float x = 0, lastFrames = 0, lastWhite = -1;
    // The damages must rise, because each flash is compared with the one before. Starting
    // lastWhite at -1 lets even a green value of 0 pass the first round.
    for (int damage : {2, 10, 25}) {
        Stickman* s = Spawn(x += 20);
        Frames(1);
        StickmanPart* neck = Limb(s, "Neck");
        s->TakeDamage(nullptr, damage, neck);
        EXPECT_GT(neck->tLerping, lastFrames) << damage << " flashes longer than a lighter hit";
        EXPECT_GT(neck->flashColor.g, lastWhite) << damage << " flashes whiter than a lighter hit";
        lastFrames = neck->tLerping;
        lastWhite = neck->flashColor.g;
        // flashFrames may hold a fraction that the cast cuts off, so one more frame is added to be
        // past the end.
        Frames(static_cast<int>(neck->flashFrames) + 1);
        EXPECT_EQ(neck->tLerping, 0) << "the flash ends";
    }
    Stickman* s = Spawn(x += 20);
    Frames(1);
    s->TakeDamage(nullptr, 9999, Limb(s, "Head"));
    Stickman::OnAnyHit.Remove(token);
    // The lethal hit is announced with its full 9999, not with the 100 health it could take away.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{2, false}, {10, false}, {25, false}, {9999, true}}));
}

// The endless continue: the controller's panel decides, once per run; off the arena it is death.
TEST_F(StickmanHealthTest, EndlessContinueHook) {
    GameObject* cfg = GameObject::Create("GameConfig");
    auto* config = cfg->AddComponent<data::GameConfig>();
    config->SelectingMode = data::GAME_MODE::ENDLESS;
    GameObject* gco = GameObject::Create("Controller");
    auto* gc = gco->AddComponent<gameplay::GameplayController>();
    Stickman* s = Spawn(0);
    Frames(1);
    s->TakeDamage(nullptr, 40, nullptr);
    // 60 - 100 would kill, but the panel steps in: health stays at 60 and alreadyShowContinue is
    // set. That flag is why the same hit kills on the next call.
    s->TakeDamage(nullptr, 100, nullptr);
    EXPECT_EQ(s->currentHealth, 60) << "the panel took the lethal hit";
    EXPECT_TRUE(gc->alreadyShowContinue);
    s->TakeDamage(nullptr, 100, nullptr);
    EXPECT_FALSE(s->isAlive()) << "the panel is offered once";

    // Makes the offer available again, so the fall below the arena is what denies it to the next
    // fighter.
    gc->alreadyShowContinue = false;
    Stickman* fallen = Spawn(20);
    Frames(1);
    fallen->hip->SetPosition({0, -45, 0});
    fallen->TakeDamage(nullptr, 100, nullptr);
    EXPECT_FALSE(fallen->isAlive()) << "below -40 there is no continue";

    config->SelectingMode = data::GAME_MODE::NORMAL;
    Stickman* campaign = Spawn(40);
    Frames(1);
    // The flag was last cleared above and this fighter stands on the arena, so the mode is what
    // rules out the panel.
    campaign->TakeDamage(nullptr, 100, nullptr);
    EXPECT_FALSE(campaign->isAlive());
    // Config and controller are removed, and the extra frame lets the removal take effect before
    // the test ends.
    Destroy(gco);
    Destroy(cfg);
    Frames(1);
}

// Unarmed contact hits, with the attacker's limb swung into the victim by the physics.
class UnarmedHitTest : public StickmanHealthTest {
protected:
    // Strikes until a hit lands or 2 s pass; returns the damage dealt.
    int StrikeUntilHit(Stickman* attacker, Stickman* victim) {
        int before = victim->currentHealth;
        // 120 frames are 2 s. The loop also stops when the victim is pushed without losing health,
        // and then 0 is returned, as on a timeout. A victim still out of control on entry ends it
        // at once, again with 0.
        for (int i = 0; i < 120 && victim->currentHealth == before && !victim->movement->onOutControl; ++i) {
            attacker->movement->TouchAttack(victim->torso->position());
            Frames(1);
        }
        return before - victim->currentHealth;
    }
};

TEST_F(UnarmedHitTest, BuffDoublesTheNextDamagingHitOnly) {
    Stickman* p = Spawn(0, 0);
    Stickman* d = Spawn(3.2f, 1);
    d->movement->LookAtTarget(-1);
    Run(0.5f);
    p->BuffHit();
    EXPECT_EQ(StrikeUntilHit(p, d), 2 * p->unarmedAttackDamage);
    EXPECT_EQ(p->hitMultiplier, 1);
    EXPECT_FALSE(p->x2Effect->activeSelf());
    EXPECT_FALSE(p->x2Effect1->activeSelf());
    // Gives the victim time to recover from the first knock-back; while it is out of control
    // StrikeUntilHit would not strike at all.
    Run(1.5f);
    EXPECT_EQ(StrikeUntilHit(p, d), p->unarmedAttackDamage);
}

TEST_F(UnarmedHitTest, TeamMatesAndFacingBlockersTakeNothing) {
    struct Case {
        const char* what;
        int victimTeam;
        bool block;
        int victimFacing;
        bool damaged, pushed;
    };
    float x = -60;
    for (const Case& c : {Case{"enemy", 1, false, -1, true, true}, Case{"team mate", 0, false, -1, false, false},
                          Case{"blocking, facing", 1, true, -1, false, false},
                          Case{"blocking, turned away", 1, true, 1, true, true}}) {
        // Pairs stand at -30, 0, 30 and 60, far enough apart not to reach each other.
        x += 30;
        Stickman* p = Spawn(x, 0);
        Stickman* d = Spawn(x + 3.2f, c.victimTeam);
        d->movement->LookAtTarget(static_cast<float>(c.victimFacing));
        Run(0.5f);
        if (c.block) d->movement->Block();
        bool pushed = false;
        int before = d->currentHealth;
        for (int i = 0; i < 90; ++i) {
            p->movement->TouchAttack(d->torso->position());
            Frames(1);
            // onOutControl falls back to false once a knock-back ends, so a push seen in any frame
            // is remembered.
            pushed = pushed || d->movement->onOutControl;
        }
        EXPECT_EQ(d->currentHealth < before, c.damaged) << c.what;
        EXPECT_EQ(pushed, c.pushed) << c.what;
        // Out of the next pair's way.
        p->movement->Freeze();
        d->movement->Freeze();
    }
}

TEST_F(UnarmedHitTest, UnhittableLimbIsPushedWithoutDamage) {
    Stickman* p = Spawn(0, 0);
    Stickman* d = Spawn(3.2f, 1);
    d->movement->LookAtTarget(-1);
    // Closes every limb, since the swing may land on whichever one the physics brings into its
    // way.
    for (auto& part : d->listStickmanPart) part->canGetHit = false;
    Run(0.5f);
    bool pushed = false;
    for (int i = 0; i < 90 && !pushed; ++i) {
        p->movement->TouchAttack(d->torso->position());
        Frames(1);
        pushed = d->movement->onOutControl;
    }
    EXPECT_TRUE(pushed);
    EXPECT_EQ(d->currentHealth, 100);
}

TEST_F(UnarmedHitTest, DirectHitsIgnoreBlocking) {
    Stickman* d = Spawn(0, 1);
    Stickman* p = Spawn(-3, 0);
    Run(0.3f);
    d->movement->LookAtTarget(-1);
    d->movement->Block();
    StickmanPart* neck = d->movement->stickmanNeck->gameObject()->GetComponent<StickmanPart>();
    // The victim blocks and faces the attacker, where a contact hit would do nothing. The direct
    // hit still takes its 15, leaving 85.
    neck->DirectHit(neck->transform()->position(), {1, 0, 0}, 15, p);
    EXPECT_EQ(d->currentHealth, 85);
    EXPECT_FALSE(d->delayHit) << "a direct hit opens no immunity window";
}

}  // namespace
}  // namespace fightertest
