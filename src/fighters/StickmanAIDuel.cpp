/*
 * Plays out whole fights by building an engine, a physics world, a walled floor and two fighters,
 * then stepping frames by hand until one dies or time runs out. RunDuel is one such fight; it
 * gathers its statistics by comparing both health values before and after each frame. RunDuels
 * repeats it with consecutive seeds, alternates the sides and turns each winner back into the
 * caller's A or B before counting. The random state is seeded before anything is built, so draws
 * made during setup depend on the seed too.
 */
#include "fighters/StickmanAIDuel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/FighterTemplate.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAI.h"
#include "fighters/StickmanBuilder.h"
#include "fighters/FighterPhysics.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/WeaponBuilder.h"

namespace fighters {
using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

void Block(Vector3 center, Vector3 size) {
    auto* go = GameObject::Create("ground");
    go->tag = "Ground";
    go->layer = Layers::NameToLayer("Ground");
    go->transform()->localPosition = center;
    auto* c = go->AddComponent<BoxCollider>();
    c->size = size;
    c->friction = 0.6f;
}

// Hips slower than this count as standing still.
constexpr float kStillSpeed = 2;

// Builds one fighter standing at a point. A negative weapon id means bare hands, and an id for
// which no weapon can be built leaves the fighter unarmed as well.
Stickman* Bot(Vector3 at, int team, const DuelSetup& setup, int weapon) {
    const FighterTemplate& def = FighterTemplate::Default();
    Stickman* s = StickmanBuilder::Build(def, at);
    s->movement->jumpForce = def.jumpForce * 0.9f;  // as the fighter factory makes fighters
    s->allyFlag = team;
    s->isBot = true;
    s->currentHealth = s->maxHealth = setup.health;
    if (weapon >= 0)
        if (Weapon* w = WeaponBuilder::BuildById(weapon, s->hip->position())) s->Holder->PickUpWeapon(w, true);
    return s;
}
}  // namespace

DuelResult RunDuel(const DuelSetup& setup) {
    Random::InitState(setup.seed);
    auto engine = std::make_unique<Engine>();
    auto world = std::make_unique<PhysicsWorld>(*engine);
    UseFighterPhysics(*world);
    // The floor's top is at y = 0 (centre -1, half height 1), and the walls' inner faces stand at
    // x = -40 and 40, flush with its ends.
    Block({0, -1, 0}, {80, 2, 1});
    Block({-41, 10, 0}, {2, 24, 1});
    Block({41, 10, 0}, {2, 24, 1});
    // A distance of 16 puts A at x = -8 and B at 8; mirrored turns half negative, which swaps them
    // and moves the platform along with A.
    float half = setup.distance * 0.5f * (setup.mirrored ? -1.0f : 1.0f);
    Vector3 startA{-half, 0, 0};
    if (setup.platform) {
        // A ledge like the sandbox's: 10 wide, its top 8.6 above the floor.
        Block({-half, 8, 0}, {10, 1.2f, 1});
        startA.y = 8.6f;
    }
    Stickman* a = Bot(startA, 0, setup, setup.weaponA);
    Stickman* b = Bot({half, 0, 0}, 1, setup, setup.weaponB);
    // Both fighters must exist before the first brain is added, since each brain is handed the
    // other fighter as its enemy.
    std::vector<StickmanAI*> brains{StickmanAI::AddTo(a, b, setup.difficultyA, true)};
    if (setup.opponent == DuelOpponent::Bot) brains.push_back(StickmanAI::AddTo(b, a, setup.difficultyB, true));
    else b->isBot = false;
    for (StickmanAI* brain : brains) {
        brain->unarmedRange = setup.unarmedRange;
        brain->SetDifficulty(brain->diffculty);
    }

    DuelResult r;
    int frames = static_cast<int>(setup.maxSeconds / kFrame);
    int i = 0;
    float still = 0;
    // Lies a full second before the start, so the first loss passes the 0.25 s test below even in
    // the first frame.
    float lastLoss = -1;
    int lastA = a->currentHealth, lastB = b->currentHealth;
    Vector3 startB = b->hip->position();
    for (; i < frames && a->isAlive() && b->isAlive(); ++i) {
        // As the sandbox keyboard does for a player: stand, and with K held strike at the enemy.
        if (setup.opponent != DuelOpponent::Bot) b->movement->Standing();
        if (setup.opponent == DuelOpponent::HoldAttack && a->torso) b->movement->TouchAttack(a->torso->position());
        engine->Frame(kFrame);
        // One lost health point or one hip at 2 or faster ends the calm stretch and sets the count
        // back to zero.
        bool calm = a->currentHealth == lastA && b->currentHealth == lastB &&
                    a->movement->stickmanHip->velocity().magnitude() < kStillSpeed &&
                    b->movement->stickmanHip->velocity().magnitude() < kStillSpeed;
        still = calm ? still + kFrame : 0;
        r.longestStandOff = std::max(r.longestStandOff, still);
        // lastLoss moves with each loss, not just with counted hits: losses at 1.0, 1.1 and 1.3 s
        // are one hit, because no gap reaches 0.25 s.
        if (b->currentHealth < lastB) {
            if ((i + 1) * kFrame - lastLoss >= 0.25f) ++r.hitsOnB;
            lastLoss = (i + 1) * kFrame;
        }
        // From here the throw is measured from where the hip is at the end of the frame of the
        // first hit, not from the starting place.
        if (r.firstHitOnB < 0 && b->currentHealth < lastB) {
            r.firstHitOnB = (i + 1) * kFrame;
            startB = b->hip->position();
        }
        if (r.firstHitOnB >= 0 && (i + 1) * kFrame - r.firstHitOnB <= 1 && b->hip)
            r.farthestThrow = std::max(r.farthestThrow, Vector3::Distance(b->hip->position(), startB));
        lastA = a->currentHealth;
        lastB = b->currentHealth;
    }
    r.seconds = i * kFrame;
    r.healthA = a->currentHealth;
    r.healthB = b->currentHealth;
    // Both alive at the time limit, or both dead in the same frame, leaves the winner at -1.
    if (a->isAlive() != b->isAlive()) r.winner = a->isAlive() ? 0 : 1;
    // The world was built on the engine, so it has to go first; the fighters' values are copied
    // into the result before either is torn down.
    world.reset();
    engine.reset();
    return r;
}

DuelTally RunDuels(DuelSetup setup, int count, uint64_t firstSeed) {
    DuelTally t;
    for (int i = 0; i < count; ++i) {
        DuelSetup s = setup;
        s.seed = firstSeed + static_cast<uint64_t>(i);
        // Swap sides every other duel so the start position does not decide.
        bool swap = i % 2 == 1 && s.opponent == DuelOpponent::Bot;
        // A brainless opponent cannot trade roles with A, so odd duels against one mirror the
        // starting places instead.
        s.mirrored = i % 2 == 1 && !swap;
        if (swap) {
            std::swap(s.difficultyA, s.difficultyB);
            std::swap(s.weaponA, s.weaponB);
        }
        DuelResult r = RunDuel(s);
        // In a swapped duel RunDuel's A is the caller's B: a winner of 0 becomes 1 and 1 becomes
        // 0, while a draw stays -1.
        int winner = r.winner < 0 ? -1 : (swap ? 1 - r.winner : r.winner);
        if (winner == 0) ++t.winsA;
        else if (winner == 1) ++t.winsB;
        else ++t.draws;
        t.seconds += r.seconds;
        t.longestStandOff = std::max(t.longestStandOff, r.longestStandOff);
        r.winner = winner;
        t.results.push_back(r);
    }
    return t;
}

}  // namespace fighters
