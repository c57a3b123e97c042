#include "fighters/StickmanAIDuel.h"

#include <memory>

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
#include "fighters/StickmanGravity.h"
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

Stickman* Bot(float x, int team, const DuelSetup& setup, int weapon) {
    const FighterTemplate& def = FighterTemplate::Default();
    Stickman* s = StickmanBuilder::Build(def, {x, 0, 0});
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
    world->SetGravity(kGravity);
    Block({0, -1, 0}, {80, 2, 1});
    Block({-41, 10, 0}, {2, 24, 1});
    Block({41, 10, 0}, {2, 24, 1});
    float half = setup.distance * 0.5f;
    Stickman* a = Bot(-half, 0, setup, setup.weaponA);
    Stickman* b = Bot(half, 1, setup, setup.weaponB);
    for (StickmanAI* brain : {StickmanAI::AddTo(a, b, setup.difficultyA, true), StickmanAI::AddTo(b, a, setup.difficultyB, true)}) {
        brain->unarmedRange = setup.unarmedRange;
        brain->SetDifficulty(brain->diffculty);
    }

    DuelResult r;
    int frames = static_cast<int>(setup.maxSeconds / kFrame);
    int i = 0;
    for (; i < frames && a->isAlive() && b->isAlive(); ++i) engine->Frame(kFrame);
    r.seconds = i * kFrame;
    r.healthA = a->currentHealth;
    r.healthB = b->currentHealth;
    if (a->isAlive() != b->isAlive()) r.winner = a->isAlive() ? 0 : 1;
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
        bool swap = i % 2 == 1;
        if (swap) {
            std::swap(s.difficultyA, s.difficultyB);
            std::swap(s.weaponA, s.weaponB);
        }
        DuelResult r = RunDuel(s);
        int winner = r.winner < 0 ? -1 : (swap ? 1 - r.winner : r.winner);
        if (winner == 0) ++t.winsA;
        else if (winner == 1) ++t.winsB;
        else ++t.draws;
        t.seconds += r.seconds;
    }
    return t;
}

}  // namespace fighters
