// N ragdolls of 11 bodies and 10 hinges standing on a floor, 1000 steps of 0.02 s: once with
// Box2D called directly, once through the engine's objects and components (transform sync,
// force modes, hinge upkeep and contact calls included). Build and tear-down are not timed.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
using namespace engine;

constexpr int kSteps = 1000;
constexpr float kDt = 0.02f;
constexpr float kSpacing = 3;
// Gravity on 11 kg is about 108 N, so roughly 18 N still presses each ragdoll onto the floor.
constexpr float kLift = 90;  // most of the 11 kg, as the fighters' height keeper does

struct Limb {
    int parent;
    b2Vec2 center, half;
    bool circle;
    b2Vec2 pivot;
    float min, max;  // degrees
};

// A parent must stand before its children, because both builders look it up among the bodies made
// so far. Entry 0 must stay the hip, since the lift is applied to the first body. Pivots sit where
// limbs meet: the hip's top is 1.9 + 0.3 = 2.2, and so is the bottom of the next limb, 2.6 - 0.4.
// The lower legs end at 0.4 - 0.4 = 0, exactly on the floor.
const Limb kLimbs[] = {
    {-1, {0, 1.9f}, {0.25f, 0.3f}, false, {}, 0, 0},           // hip
    {0, {0, 2.6f}, {0.25f, 0.4f}, false, {0, 2.2f}, -30, 30},   // neck
    {1, {0, 3.3f}, {0.28f, 0.28f}, true, {0, 3.0f}, -40, 40},   // head
    {1, {0, 2.6f}, {0.08f, 0.3f}, false, {0, 2.9f}, -150, 150}, // arms and elbows
    {3, {0, 2.0f}, {0.08f, 0.3f}, false, {0, 2.3f}, 0, 140},
    {1, {0, 2.6f}, {0.08f, 0.3f}, false, {0, 2.9f}, -150, 150},
    {5, {0, 2.0f}, {0.08f, 0.3f}, false, {0, 2.3f}, 0, 140},
    {0, {0, 1.2f}, {0.1f, 0.4f}, false, {0, 1.6f}, -45, 90},    // legs and knees
    {7, {0, 0.4f}, {0.1f, 0.4f}, false, {0, 0.8f}, -90, 0},
    {0, {0, 1.2f}, {0.1f, 0.4f}, false, {0, 1.6f}, -90, 45},
    {9, {0, 0.4f}, {0.1f, 0.4f}, false, {0, 0.8f}, 0, 90},
};

// Both builders shift the floor so that it starts at x = -5. For 8 ragdolls it is 34 wide and ends
// at 29, while the last ragdoll stands at 21.
float FloorWidth(int n) { return static_cast<float>(n) * kSpacing + 10; }

// ---- Box2D alone ----------------------------------------------------------------------------

struct RawScene {
    b2World world{b2Vec2(0, -9.81f)};
    // Borrowed pointers, one per ragdoll; the world owns the bodies and frees them with itself.
    std::vector<b2Body*> hips;
};

// Box2D copies definitions and shapes when a body or fixture is created, so the locals here may go
// out of scope while the world lives on.
void BuildRaw(RawScene& s, int n) {
    b2BodyDef fd;
    fd.position.Set(FloorWidth(n) * 0.5f - 5, -0.5f);
    b2PolygonShape floorShape;
    // SetAsBox takes half extents: centred at y = -0.5, the floor is 1 high with its top at 0.
    floorShape.SetAsBox(FloorWidth(n) * 0.5f, 0.5f);
    b2FixtureDef ff;
    ff.shape = &floorShape;
    ff.friction = 0.6f;
    s.world.CreateBody(&fd)->CreateFixture(&ff);
    for (int r = 0; r < n; ++r) {
        float x = static_cast<float>(r) * kSpacing;
        std::vector<b2Body*> bodies;
        for (const Limb& l : kLimbs) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(x + l.center.x, l.center.y);
            bd.angularDamping = 0.05f;
            b2Body* b = s.world.CreateBody(&bd);
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef f;
            if (l.circle) {
                circle.m_radius = l.half.x;
                f.shape = &circle;
                // Density is mass over area. A radius of 0.28 gives an area of about 0.246 and so
                // a density of about 4.06.
                f.density = 1 / (b2_pi * l.half.x * l.half.x);  // 1 kg per limb, like the engine's default
            } else {
                box.SetAsBox(l.half.x, l.half.y);
                f.shape = &box;
                // The full area is four times the product of the half extents: the hip covers 0.5
                // x 0.6 = 0.3, which gives about 3.33.
                f.density = 1 / (4 * l.half.x * l.half.y);
            }
            f.friction = 0.6f;
            // Fixtures sharing a negative group never collide. The + 1 is needed because group 0
            // means no group, which would let the first ragdoll's limbs collide with each other.
            // Each ragdoll has its own number, so different ragdolls and the floor still collide.
            f.filter.groupIndex = static_cast<int16>(-(r + 1));  // no collisions inside one ragdoll
            b->CreateFixture(&f);
            if (l.parent >= 0) {
                b2RevoluteJointDef j;
                // Initialize wants the anchor in world coordinates, hence the added x. It takes
                // the current pose as angle zero, so the limits count from the upright stance.
                j.Initialize(bodies[static_cast<size_t>(l.parent)], b, {x + l.pivot.x, l.pivot.y});
                j.enableLimit = true;
                // Box2D wants radians: -30 degrees become about -0.524.
                j.lowerAngle = l.min * b2_pi / 180;
                j.upperAngle = l.max * b2_pi / 180;
                s.world.CreateJoint(&j);
            }
            bodies.push_back(b);
        }
        s.hips.push_back(bodies[0]);
    }
}

void BM_RagdollRawBox2D(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<RawScene>();
        BuildRaw(*scene, n);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) {
            // Step clears the applied forces when it is done, so the lift must be given again
            // before each one. The true wakes a sleeping body, which would otherwise ignore the
            // force.
            for (b2Body* hip : scene->hips) hip->ApplyForceToCenter({0, kLift}, true);
            scene->world.Step(kDt, 8, 3);
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(scene->hips[0]->GetPosition());
        scene.reset();
        state.ResumeTiming();
    }
    // An item is one step of one ragdoll, so 8 ragdolls count 8000 items per iteration, and the
    // rates of both variants can be compared directly.
    state.SetItemsProcessed(state.iterations() * kSteps * n);
}

// ---- Through the engine ---------------------------------------------------------------------

class Lift : public Component {
public:
    // Must be set before the object becomes active, because FixedUpdate uses it without a check.
    Rigidbody* hip = nullptr;
    void FixedUpdate() override { hip->AddForce({0, kLift, 0}); }
};

// Every limb listens to its contacts, as the fighters' limbs do.
class ContactCounter : public Component {
public:
    // Adds the number of contact points, while the other two callbacks add one per call: a touch
    // with two points, one stay and the exit make 4.
    void OnCollisionEnter(const Collision& c) override { count += c.contactCount; }
    void OnCollisionStay(const Collision&) override { ++count; }
    void OnCollisionExit(const Collision&) override { ++count; }
    int count = 0;
};

// Builds the same floor and limbs as BuildRaw, from the same table. It is handed neither engine
// nor world, so the caller creates both first. Any change to the set-up here needs its match in
// BuildRaw, or the two timings stop being comparable.
void BuildEngine(int n) {
    // Built inactive, as templates are, so every field is set before the bodies exist.
    GameObject* floor = GameObject::CreateInactive("floor");
    floor->transform()->localPosition = {FloorWidth(n) * 0.5f - 5, -0.5f, 0};
    // Sizes here are full extents, not halves as in SetAsBox, so this is the same floor with its
    // top at 0.
    floor->AddComponent<BoxCollider>()->size = {FloorWidth(n), 1, 1};
    floor->SetActive(true);
    for (int r = 0; r < n; ++r) {
        GameObject* root = GameObject::CreateInactive("fighter");
        root->transform()->localPosition = {static_cast<float>(r) * kSpacing, 0, 0};
        std::vector<Rigidbody*> bodies;
        std::vector<Collider*> cols;
        for (const Limb& l : kLimbs) {
            GameObject* g = GameObject::Create("limb", root->transform());
            g->tag = "Stickman";
            g->transform()->localPosition = {l.center.x, l.center.y, 0};
            Rigidbody* rb = g->AddComponent<Rigidbody>();
            rb->SetMaxAngularVelocity(1000);  // Box2D alone has no cap
            if (l.circle) {
                auto* c = g->AddComponent<CircleCollider>();
                c->radius = l.half.x;
                cols.push_back(c);
            } else {
                auto* b = g->AddComponent<BoxCollider>();
                b->size = {l.half.x * 2, l.half.y * 2, 1};
                cols.push_back(b);
            }
            if (l.parent >= 0) {
                auto* h = g->AddComponent<HingeJoint>();
                h->connectedBody = bodies[static_cast<size_t>(l.parent)];
                // The anchor is local to the limb, so the centre is subtracted: 2.2 - 2.6 = -0.4
                // is the lower end of the limb above the hip.
                h->anchor = {l.pivot.x - l.center.x, l.pivot.y - l.center.y, 0};
                h->useLimits = true;
                // Given in degrees as the table has them, with no conversion to radians.
                h->limits = {l.min, l.max};
            }
            g->AddComponent<ContactCounter>();
            bodies.push_back(rb);
        }
        // Each pair once, 55 for 11 limbs. This does the job of the negative group index in
        // BuildRaw.
        for (size_t i = 0; i < cols.size(); ++i)
            for (size_t j = i + 1; j < cols.size(); ++j) Physics::IgnoreCollision(cols[i], cols[j]);
        root->AddComponent<Lift>()->hip = bodies[0];
        // Activated last, when limbs, hinges, ignored pairs and the lift's hip are all in place.
        root->SetActive(true);
    }
}

void BM_RagdollEngine(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        engine->time.fixedDeltaTime = kDt;
        auto world = std::make_unique<PhysicsWorld>(*engine);
        BuildEngine(n);
        engine->Frame(0);  // starts the components before the clock runs
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) engine->Frame(kDt);  // one physics step per frame
        state.PauseTiming();
        // The world refers to the engine, so it is destroyed first.
        world.reset();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps * n);
}

}  // namespace

// Both variants take the same counts, which makes 11, 88 and 704 bodies.
BENCHMARK(BM_RagdollRawBox2D)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RagdollEngine)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);
