/*
 * Runs one physics scene twice from scratch and requires both results to match bit for bit.
 * RunFighters creates an engine and a world, adds a floor, two walls and four jointed figures from
 * BuildFighter, advances the frames and flattens the final body states into a Snapshot. Drive
 * pushes each figure by step count alone and Touches sums contact callbacks, so motion, joints and
 * contacts all feed the comparison. The engine is made before the world and the objects, and
 * released last.
 */
#include <gtest/gtest.h>

#include <cstring>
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

using namespace engine;

namespace {

struct Limb {
    const char* name;
    // A parent must come earlier in the table than its children, because BuildFighter looks it up
    // among the bodies already created.
    int parent;  // index of the limb it hangs from, -1 for the hip
    Vector2 center, half;
    // Shares the space of center, since the two are subtracted to get the anchor: ArmL has pivot
    // 2.9 and center 2.6, so its anchor lies 0.3 up, at the limb's top edge.
    Vector2 pivot;  // world pin to the parent
    float min, max;
};

// Eleven limbs and ten hinges, feet on the ground.
const Limb kLimbs[] = {
    {"Hip", -1, {0, 1.9f}, {0.25f, 0.3f}, {}, 0, 0},
    {"Neck", 0, {0, 2.6f}, {0.25f, 0.4f}, {0, 2.2f}, -30, 30},
    {"Head", 1, {0, 3.3f}, {0.28f, 0.28f}, {0, 3.0f}, -40, 40},
    {"ArmL", 1, {0, 2.6f}, {0.08f, 0.3f}, {0, 2.9f}, -150, 150},
    {"ElbowL", 3, {0, 2.0f}, {0.08f, 0.3f}, {0, 2.3f}, 0, 140},
    {"ArmR", 1, {0, 2.6f}, {0.08f, 0.3f}, {0, 2.9f}, -150, 150},
    {"ElbowR", 5, {0, 2.0f}, {0.08f, 0.3f}, {0, 2.3f}, 0, 140},
    {"LegL", 0, {0, 1.2f}, {0.1f, 0.4f}, {0, 1.6f}, -45, 90},
    {"KneeL", 7, {0, 0.4f}, {0.1f, 0.4f}, {0, 0.8f}, -90, 0},
    {"LegR", 0, {0, 1.2f}, {0.1f, 0.4f}, {0, 1.6f}, -90, 45},
    {"KneeR", 9, {0, 0.4f}, {0.1f, 0.4f}, {0, 0.8f}, 0, 90},
};

// Keeps the hip up and kicks now and then, like a fighter's own drive.
class Drive : public Component {
public:
    Rigidbody* hip = nullptr;
    int steps = 0;
    void FixedUpdate() override {
        ++steps;
        hip->AddForce({0, 90, 0});
        // Step 150 gives 1, which is odd, so the kick goes to +x; step 300 gives 2 and goes to -x.
        // Depending on nothing but the counter keeps the input equal in both runs.
        if (steps % 150 == 0) hip->AddForce({(steps / 150) % 2 ? 20.0f : -20.0f, 30, 0}, ForceMode::Impulse);
        RaycastHit hit;
        // With all layers probed, the ray can meet another limb of the same fighter before the
        // floor. On a miss height keeps its last value.
        if (Physics::Raycast(hip->position(), {0, -1, 0}, hit, 10, Physics::kAllLayers)) height = hit.distance;
    }
    float height = 0;
};

// An enter adds its number of contact points, a stay adds one, so a lost or extra callback can
// show up even where the final poses agree.
class Touches : public Component {
public:
    void OnCollisionEnter(const Collision& c) override { count += c.contactCount; }
    void OnCollisionStay(const Collision&) override { ++count; }
    int count = 0;
};

// Returns the bodies in kLimbs order, hip first. Both the parent lookup here and the hip check in
// the test rely on that order.
std::vector<Rigidbody*> BuildFighter(float x) {
    GameObject* root = GameObject::Create("fighter");
    root->transform()->localPosition = {x, 0, 0};
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> cols;
    for (const Limb& l : kLimbs) {
        GameObject* g = GameObject::Create(l.name, root->transform());
        g->tag = "Stickman";
        g->transform()->localPosition = l.center;
        Rigidbody* rb = g->AddComponent<Rigidbody>();
        rb->SetMaxAngularVelocity(20);
        g->AddComponent<Touches>();
        if (std::strcmp(l.name, "Head") == 0) cols.push_back(g->AddComponent<CircleCollider>());
        else {
            auto* box = g->AddComponent<BoxCollider>();
            box->size = {l.half.x * 2, l.half.y * 2, 1};
            cols.push_back(box);
        }
        if (l.parent >= 0) {
            auto* hinge = g->AddComponent<HingeJoint>();
            hinge->connectedBody = bodies[static_cast<size_t>(l.parent)];
            hinge->anchor = Vector3(l.pivot) - Vector3(l.center);
            hinge->useLimits = true;
            hinge->limits = {l.min, l.max};
            // True for the neck and both legs, which hang from the hip; the other joints swing
            // freely between their limits.
            hinge->useSpring = l.parent == 0;
            hinge->spring = {200, 5, 0};
        }
        bodies.push_back(rb);
    }
    // Visits each pair once, 55 calls for 11 colliders. Limbs overlap by design, both arms even
    // start in the same place, and would otherwise push each other apart.
    for (size_t i = 0; i < cols.size(); ++i)
        for (size_t j = i + 1; j < cols.size(); ++j) Physics::IgnoreCollision(cols[i], cols[j]);
    root->AddComponent<Drive>()->hip = bodies[0];
    return bodies;
}

struct Snapshot {
    std::vector<float> values;
    int touches = 0;
};

Snapshot RunFighters(int steps) {
    auto engine = std::make_unique<Engine>();
    // Equals the time given to Frame below, so a frame carries one physics step.
    engine->time.fixedDeltaTime = 0.02f;
    auto world = std::make_unique<PhysicsWorld>(*engine);
    // A walled arena keeps the fighters on the floor.
    for (Vector3 p : {Vector3{0, -0.5f, 0}, Vector3{-12, 5, 0}, Vector3{12, 5, 0}}) {
        GameObject* wall = GameObject::Create("wall");
        wall->transform()->localPosition = p;
        // A negative y marks the floor, whose top ends up at 0; the side walls leave inner faces
        // at x = -11.5 and 11.5.
        wall->AddComponent<BoxCollider>()->size = p.y < 0 ? Vector3{30, 1, 1} : Vector3{1, 12, 1};
    }
    std::vector<Rigidbody*> all;
    for (int i = 0; i < 4; ++i) {
        auto f = BuildFighter(-6.0f + 2.5f * static_cast<float>(i));  // close enough to bump into each other
        all.insert(all.end(), f.begin(), f.end());
    }
    for (int i = 0; i < steps; ++i) engine->Frame(0.02f);
    Snapshot s;
    for (Rigidbody* rb : all) {
        Vector3 p = rb->transform()->position();
        // Five floats per body and eleven bodies per fighter; the stride of the hip check, 5 * 11,
        // must change along with this list.
        s.values.insert(s.values.end(), {p.x, p.y, rb->transform()->rotation(), rb->velocity().x, rb->angularVelocity().z});
    }
    for (Touches* t : engine->FindObjectsOfType<Touches>()) s.touches += t->count;
    // The world was built on a reference to the engine, so it has to go first.
    world.reset();
    engine.reset();
    return s;
}

TEST(PhysicsDeterminismTest, TwoRunsWithTheSameInputsAreBitIdenticalAfterTenThousandSteps) {
    Snapshot first = RunFighters(10000);
    Snapshot second = RunFighters(10000);
    // Must hold before memcmp, which reads as many bytes from the second buffer as the first one
    // has.
    ASSERT_EQ(first.values.size(), second.values.size());
    EXPECT_EQ(std::memcmp(first.values.data(), second.values.data(), first.values.size() * sizeof(float)), 0);
    EXPECT_EQ(first.touches, second.touches);
    // Without any contact the runs could agree while testing very little.
    EXPECT_GT(first.touches, 0);
    // The fighters are still standing more or less: hips above the floor.
    for (size_t i = 0; i < first.values.size(); i += 5 * 11) EXPECT_GT(first.values[i + 1], 0.3f);
}

}  // namespace
