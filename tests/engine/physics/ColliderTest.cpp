/*
 * Checks how box, circle, capsule and polygon colliders appear in the physics world: the bounds
 * they report, the height they rest at, the rigidbody they belong to and how they follow changes
 * made while the world runs. The two parameterised suites read tables whose add function builds
 * one collider through the Add helpers; the other tests set up small scenes and advance them with
 * Step. Simulated positions are compared with a tolerance, since the solver settles near the exact
 * value.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsFixture.h"

using namespace engine;

namespace {

class PhysicsColliderTest : public physicstest::PhysicsTest {};

// One row of the bounds table. The transform is set before add runs; center and extents are the
// expected world bounds, with extents being half sizes.
struct ShapeCase {
    const char* name;
    std::function<Collider*(GameObject*)> add;
    Vector3 position;
    float rotation;
    Vector3 scale;
    Vector3 center;
    Vector3 extents;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from a gtest Test, so WithParamInterface adds just the parameter;
// TestWithParam would bring in a second Test base.
class PhysicsShapeTest : public PhysicsColliderTest, public ::testing::WithParamInterface<ShapeCase> {};

// The fields are written after AddComponent, so the tests also depend on the collider taking up
// values set later.
Collider* AddBox(GameObject* g, Vector3 size, Vector3 center = {}) {
    auto* b = g->AddComponent<BoxCollider>();
    b->size = size;
    b->center = center;
    return b;
}
Collider* AddCircle(GameObject* g, float r) {
    auto* c = g->AddComponent<CircleCollider>();
    c->radius = r;
    return c;
}
// dir 1 stands the capsule along y and 0 lays it along x. h is the whole length with the round
// ends: a height of 3 gives a half extent of 1.5, not 2.
Collider* AddCapsule(GameObject* g, float r, float h, int dir) {
    auto* c = g->AddComponent<CapsuleCollider>();
    c->radius = r;
    c->height = h;
    c->direction = dir;
    return c;
}
Collider* AddPolygon(GameObject* g, std::vector<Vector2> pts, Vector2 offset = {}) {
    auto* p = g->AddComponent<PolygonCollider>();
    p->points = std::move(pts);
    p->offset = offset;
    return p;
}
// Corners run counter-clockwise from (r, 0). The cases use 20 and 24 corners, both divisible by 4,
// so corners also fall on the other axis points, and the half extent and resting height come out
// as r itself.
std::vector<Vector2> RegularPolygon(int n, float r) {
    std::vector<Vector2> pts;
    for (int i = 0; i < n; ++i) pts.push_back({r * std::cos(2 * kPi * i / n), r * std::sin(2 * kPi * i / n)});
    return pts;
}

TEST_P(PhysicsShapeTest, BoundsCoverTheShapeInTheWorld) {
    const ShapeCase& c = GetParam();
    GameObject* g = GameObject::Create("shape");
    g->transform()->localPosition = c.position;
    g->transform()->localRotation = c.rotation;
    g->transform()->localScale = c.scale;
    Collider* col = c.add(g);
    // No step has run yet, so the bounds must follow from the transform and the collider's fields
    // alone.
    Bounds b = col->bounds();
    EXPECT_NEAR(b.center.x, c.center.x, 1e-3f);
    EXPECT_NEAR(b.center.y, c.center.y, 1e-3f);
    EXPECT_NEAR(b.center.z, c.center.z, 1e-3f);
    EXPECT_NEAR(b.extents.x, c.extents.x, 1e-3f);
    EXPECT_NEAR(b.extents.y, c.extents.y, 1e-3f);
    EXPECT_NEAR(b.extents.z, c.extents.z, 1e-3f);
}

// A unit box at 45 degrees reaches 0.5 * 1.41421 = 0.70711. Scale also moves the collider's own
// centre (1 * 2 = 2), and a circle takes the larger of its x and y scales, so it stays round. A
// capsule shorter than its diameter, 0.6 against 1, counts as a circle.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsShapeTest,
    ::testing::Values(
        ShapeCase{"Box", [](GameObject* g) { return AddBox(g, {2, 1, 3}); }, {1, 2, 4}, 0, {1, 1, 1}, {1, 2, 4}, {1, 0.5f, 1.5f}},
        ShapeCase{"BoxTurned", [](GameObject* g) { return AddBox(g, {2, 1, 1}); }, {0, 0, 0}, 90, {1, 1, 1}, {0, 0, 0}, {0.5f, 1, 0.5f}},
        ShapeCase{"BoxAtHalfTurn", [](GameObject* g) { return AddBox(g, {1, 1, 1}); }, {0, 0, 0}, 45, {1, 1, 1}, {0, 0, 0}, {0.70711f, 0.70711f, 0.5f}},
        ShapeCase{"BoxScaledOffCentre", [](GameObject* g) { return AddBox(g, {1, 1, 1}, {1, 0, 0}); }, {0, 0, 0}, 0, {2, 3, 1}, {2, 0, 0}, {1, 1.5f, 0.5f}},
        ShapeCase{"CircleScaled", [](GameObject* g) { return AddCircle(g, 0.5f); }, {3, 0, 0}, 0, {2, 1, 1}, {3, 0, 0}, {1, 1, 1}},
        ShapeCase{"CapsuleUpright", [](GameObject* g) { return AddCapsule(g, 0.5f, 3, 1); }, {0, 0, 0}, 0, {1, 1, 1}, {0, 0, 0}, {0.5f, 1.5f, 0.5f}},
        ShapeCase{"CapsuleLying", [](GameObject* g) { return AddCapsule(g, 0.5f, 3, 0); }, {0, 0, 0}, 0, {1, 1, 1}, {0, 0, 0}, {1.5f, 0.5f, 0.5f}},
        ShapeCase{"CapsuleShortIsACircle", [](GameObject* g) { return AddCapsule(g, 0.5f, 0.6f, 1); }, {0, 0, 0}, 0, {1, 1, 1}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
        ShapeCase{"Triangle", [](GameObject* g) { return AddPolygon(g, {{0, 0}, {2, 0}, {0, 1}}, {1, 0}); }, {0, 0, 0}, 0, {1, 1, 1}, {2, 0.5f, 0}, {1, 0.5f, 0.5f}},
        ShapeCase{"ManySidedPolygon", [](GameObject* g) { return AddPolygon(g, RegularPolygon(20, 1)); }, {0, 0, 0}, 0, {1, 1, 1}, {0, 0, 0}, {1, 1, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RestCase {
    const char* name;
    std::function<Collider*(GameObject*)> add;
    float restingHeight;  // of the object's origin above the floor
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class PhysicsRestTest : public PhysicsColliderTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(PhysicsRestTest, EveryShapeRestsOnTheFloorAtItsOwnHeight) {
    Floor();
    GameObject* g = GameObject::Create("shape");
    g->transform()->localPosition = {0, 3, 0};
    // With rotation frozen the shape lands in the pose it was built in; a triangle or capsule that
    // tipped over would rest at another height.
    g->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    GetParam().add(g);
    Step(150);
    EXPECT_NEAR(g->transform()->position().y, GetParam().restingHeight, 0.03f);
}

// The expected height is the distance from the origin down to the lowest point: 0.6 / 2 for the
// box, 2 / 2 for the upright capsule, the radius for the lying one and 0.5 for the triangle's
// base.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsRestTest,
    ::testing::Values(RestCase{"Box", [](GameObject* g) { return AddBox(g, {1, 0.6f, 1}); }, 0.3f},
                      RestCase{"Circle", [](GameObject* g) { return AddCircle(g, 0.4f); }, 0.4f},
                      RestCase{"CapsuleUpright", [](GameObject* g) { return AddCapsule(g, 0.3f, 2, 1); }, 1.0f},
                      RestCase{"CapsuleLying", [](GameObject* g) { return AddCapsule(g, 0.3f, 2, 0); }, 0.3f},
                      RestCase{"Triangle", [](GameObject* g) { return AddPolygon(g, {{-1, -0.5f}, {1, -0.5f}, {0, 1}}); }, 0.5f},
                      RestCase{"ManySidedPolygon", [](GameObject* g) { return AddPolygon(g, RegularPolygon(24, 1)); }, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsColliderTest, ChildCollidersMoveWithTheBodyAbove) {
    Floor();
    GameObject* root = GameObject::Create("body");
    root->transform()->localPosition = {0, 3, 0};
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->SetFreezeRotation(true);
    GameObject* left = GameObject::Create("left", root->transform());
    left->transform()->localPosition = {-1, 0, 0};
    Collider* a = AddBox(left, {1, 1, 1});
    GameObject* right = GameObject::Create("right", root->transform());
    right->transform()->localPosition = {1, 0, 0};
    right->transform()->localScale = {1, 2, 1};
    Collider* b = AddBox(right, {1, 1, 1});
    EXPECT_EQ(a->attachedRigidbody(), rb);
    EXPECT_EQ(b->attachedRigidbody(), rb);
    // Both child colliders share the root's body, and the floor, having no Rigidbody, does not
    // count.
    EXPECT_EQ(world().bodyCount(), 1u);
    Step(150);
    // The taller right box carries the body: its bottom is 1 below the root.
    EXPECT_NEAR(root->transform()->position().y, 1, 0.03f);
    EXPECT_NEAR(left->transform()->position().y, 1, 0.03f);
    // The boxes have areas 1 and 2 at x = -1 and 1, so the centre of mass is (-1 + 2) / 3.
    EXPECT_NEAR(rb->worldCenterOfMass().x, 1.0f / 3.0f, 1e-3f) << "the bigger box weighs more";
}

TEST_F(PhysicsColliderTest, StaticCollidersFollowTheirTransform) {
    GameObject* shelf = Box("shelf", {0, 0, 0}, {2, 0.5f, 1}, false);
    GameObject* ball = Ball("ball", {6, 3, 0});
    // The shelf was made at x = 0, so the ball at x = 6 is caught only if the shape moves too. It
    // rests at 0.25 + 0.5 = 0.75.
    shelf->transform()->localPosition = {6, 0, 0};
    Step(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.75f, 0.03f);
}

TEST_F(PhysicsColliderTest, AddingABodyTakesOverStaticColliders) {
    Floor();
    GameObject* crate = Box("crate", {0, 3, 0}, {1, 1, 1}, false);
    Step(10);
    EXPECT_EQ(crate->transform()->position().y, 3);
    Rigidbody* rb = crate->AddComponent<Rigidbody>();
    EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), rb);
    Step(100);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);

    // Without its body the collider stays as scenery.
    Destroy(rb);
    // Destroy does not act at once; this step lets the body go before the collider is asked about
    // it.
    Step();
    EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    GameObject* ball = Ball("ball", {0, 3, 0});
    Step(100);
    // The crate's top is at 1, and the ball's radius adds 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsColliderTest, AStretchedTriggerKeepsItsOccupants) {
    GameObject* beam = Box("beam", {0, 0, 0}, {1, 1, 1}, false);
    beam->GetComponent<Collider>()->isTrigger = true;
    auto* log = beam->AddComponent<physicstest::ContactLog>();
    GameObject* ball = Ball("ball", {0, -2, 0}, 0.25f);
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    // A sleeping pair would send no stays, and the ball here lies still.
    world().allowSleeping = false;
    for (int i = 0; i < 30; ++i) {
        // Grows from 6 to 6 + 0.1 * 29 = 8.9 high. Half of that is at least 3, so the ball at y =
        // -2 is inside at each size.
        beam->transform()->localScale = {1, 6.0f + 0.1f * static_cast<float>(i), 1};
        Step();
    }
    EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_EQ(log->triggerExit, 0) << "reshaping in place does not end the overlap";
    EXPECT_GT(log->triggerStay, 25);
    EXPECT_NEAR(beam->GetComponent<Collider>()->bounds().extents.y, 0.5f * (6 + 2.9f), 1e-3f);
}

TEST_F(PhysicsColliderTest, TurningIntoATriggerLetsBodiesThrough) {
    GameObject* lid = Box("lid", {0, 0, 0}, {4, 0.5f, 1}, false);
    GameObject* ball = Ball("ball", {0, 1, 0});
    Step(60);
    // The ball must be lying on the lid first, or falling past it later would prove nothing about
    // the switch.
    ASSERT_NEAR(ball->transform()->position().y, 0.75f, 0.03f);
    lid->GetComponent<Collider>()->isTrigger = true;
    Step(60);
    EXPECT_LT(ball->transform()->position().y, -1);
}

TEST_F(PhysicsColliderTest, ShapesTooThinForBox2DAreLeftOutUntilTheyGrow) {
    GameObject* slab = Box("slab", {0, 0, 0}, {4, 0, 1}, false);
    GameObject* ball = Ball("ball", {0, 1, 0});
    Step(60);
    EXPECT_LT(ball->transform()->position().y, -1);
    slab->GetComponent<BoxCollider>()->size = {4, 1, 1};
    ball->transform()->localPosition = {0, 2, 0};
    // The speed gained in the fall is cleared, so the new drop starts from rest.
    ball->GetComponent<Rigidbody>()->SetVelocity({});
    Step(60);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);
}

}  // namespace
