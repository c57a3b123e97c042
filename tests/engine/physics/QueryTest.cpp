/*
 * Checks rays, segments and sphere overlaps against a small known scene: what they find, in which
 * order, and how masks, trigger settings and moved or destroyed colliders change the answer.
 * PhysicsQueryTest builds the scene and steps once so that the world knows it, and the
 * parameterized fixtures derived from it repeat queries with other settings. The queries take no
 * world as an argument and work on the one the fixture made. The capsule cases need none of that
 * scene and compare hits with points and normals worked out from the geometry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "PhysicsFixture.h"

using namespace engine;

namespace {

// A floor (layer "Ground"), a crate standing at x = 5 (layer "Default") and a trigger zone
// around x = -5 (layer "Trigger"). The crate is scenery unless CrateOnABody says it is on a
// (kinematic, so it stays put) body: probes for layers with nothing moving take another path.
class PhysicsQueryTest : public physicstest::PhysicsTest {
protected:
    // Called from SetUp and not from a constructor, where an override in a derived fixture would
    // not be reached yet.
    virtual bool CrateOnABody() const { return false; }
    void SetUp() override {
        PhysicsTest::SetUp();
        floor = Floor();
        floor->layer = Layers::NameToLayer("Ground");
        // Centred at 0.5 with size 1, so it stands on the floor with its top at y = 1 and its
        // sides at x = 4.5 and 5.5. The distances in the tests follow from these numbers.
        crate = Box("crate", {5, 0.5f, 0}, {1, 1, 1}, CrateOnABody());
        if (CrateOnABody()) crate->GetComponent<Rigidbody>()->SetKinematic(true);
        zone = Box("zone", {-5, 1, 0}, {2, 2, 1}, false);
        zone->layer = Layers::NameToLayer("Trigger");
        zone->GetComponent<Collider>()->isTrigger = true;
        Step();
    }
    Collider* C(GameObject* g) { return g->GetComponent<Collider>(); }
    // Plain pointers filled in by SetUp; one of them must not be used after its object has been
    // destroyed and a step has run.
    GameObject* floor;
    GameObject* crate;
    GameObject* zone;
};

TEST_F(PhysicsQueryTest, RaycastReportsTheFirstHit) {
    RaycastHit hit;
    // The direction has length 2 on purpose. From y = 4 to the crate's top is 3 units, and a
    // distance counted in direction lengths would come out as 1.5.
    ASSERT_TRUE(Physics::Raycast({5, 4, 0}, {0, -2, 0}, hit));
    EXPECT_EQ(hit.collider, C(crate));
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NEAR(hit.point.x, 5, 1e-4f);
    EXPECT_NEAR(hit.distance, 3, 1e-4f) << "along the normalized direction";
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    // The crate is scenery in this fixture, so there is no body to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, crate->transform());

    // The top is 3 away, half a unit beyond the reach.
    EXPECT_FALSE(Physics::Raycast({5, 4, 0}, {0, -1, 0}, 2.5f)) << "too short";
    EXPECT_FALSE(Physics::Raycast({5, 4, 0}, {0, 1, 0})) << "wrong way";
    EXPECT_FALSE(Physics::Raycast({5, 0.5f, 0}, {1, 0, 0}, 0.2f)) << "starting inside finds nothing";
}

TEST_F(PhysicsQueryTest, RaycastAllListsEveryColliderNearestFirst) {
    // At height 0.5 the ray passes above the floor and meets the zone at x = -4 - 2 = -6 and the
    // crate at 4.5, hence 4 and 14.5 from the start. Collide is passed explicitly because the zone
    // is a trigger.
    auto hits = Physics::RaycastAll({-10, 0.5f, 0}, {1, 0, 0}, 30, Physics::kAllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, C(zone));
    EXPECT_EQ(hits[1].collider, C(crate));
    EXPECT_NEAR(hits[0].distance, 4, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 14.5f, 1e-4f);
}

TEST_F(PhysicsQueryTest, LinecastTestsTheSegmentOnly) {
    EXPECT_TRUE(Physics::Linecast({0, 0.5f, 0}, {10, 0.5f, 0}));
    // Ends at x = 4, half a unit before the crate. An endless ray along the same line would hit
    // it.
    EXPECT_FALSE(Physics::Linecast({0, 0.5f, 0}, {4, 0.5f, 0}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 3, 0}, {0, -3, 0}, hit));
    EXPECT_EQ(hit.collider, C(floor));
    EXPECT_NEAR(hit.distance, 3, 1e-4f);
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsEveryColliderWithinTheRadiusOnce) {
    auto within = [](std::vector<Collider*> v, Collider* c) { return std::count(v.begin(), v.end(), c); };
    // The centre is 1 above the crate's top and 2 above the floor, so radius 1.2 reaches just the
    // crate and 2.5 reaches both.
    auto near = Physics::OverlapSphere({5, 2, 0}, 1.2f);
    EXPECT_EQ(within(near, C(crate)), 1);
    EXPECT_EQ(within(near, C(floor)), 0);
    auto wide = Physics::OverlapSphere({5, 2, 0}, 2.5f);
    EXPECT_EQ(wide.size(), 2u);

    GameObject* wheel = GameObject::Create("wheel");
    wheel->transform()->localPosition = {0, 8, 0};
    auto* p = wheel->AddComponent<PolygonCollider>();
    // 0.2094 radians is about 12 degrees, so 30 points close a circle of radius 1.
    for (int i = 0; i < 30; ++i) p->points.push_back({std::cos(i * 0.2094f), std::sin(i * 0.2094f)});
    Step();
    auto hits = Physics::OverlapSphere({0, 8, 0}, 3);
    EXPECT_EQ(within(hits, p), 1) << "one entry for a shape made of pieces";

    // Room for one result while two colliders overlap: the returned count is what fitted, not what
    // was found.
    Collider* buffer[1];
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 2, 0}, 2.5f, buffer), 1);
    EXPECT_TRUE(Physics::CheckSphere({5, 2, 0}, 1.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 1));
}

// The two flags say which of the colliders the mask lets through, and the expected results are
// built from them.
struct MaskCase {
    const char* name;
    uint32_t mask;
    bool crate, floor;
};
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class PhysicsMaskTest : public PhysicsQueryTest, public ::testing::WithParamInterface<std::tuple<MaskCase, bool>> {
protected:
    // Read while SetUp builds the scene, which works because the parameter is already set by then.
    bool CrateOnABody() const override { return std::get<1>(GetParam()); }
};

TEST_P(PhysicsMaskTest, EveryQueryHonoursTheLayerMask) {
    const MaskCase& c = std::get<0>(GetParam());
    // Straight down onto the crate, then the floor below it.
    RaycastHit hit;
    bool any = Physics::Raycast({5, 3, 0}, {0, -1, 0}, hit, 10, c.mask);
    EXPECT_EQ(any, c.crate || c.floor);
    if (any) {
        // When both pass the mask the crate wins, its top being at y = 1 and the floor's at 0.
        EXPECT_EQ(hit.collider, c.crate ? C(crate) : C(floor));
    }
    // Each flag converts to 0 or 1, so the sum is the number of hits expected.
    EXPECT_EQ(Physics::RaycastAll({5, 3, 0}, {0, -1, 0}, 10, c.mask).size(), size_t(c.crate) + size_t(c.floor));
    // The segment runs at height 0.5, clear of the floor, so the answer depends on the crate
    // alone.
    EXPECT_EQ(Physics::Linecast({4, 0.5f, 0}, {6, 0.5f, 0}, c.mask), c.crate);
    EXPECT_EQ(Physics::CheckSphere({0, 0, 0}, 0.5f, c.mask), c.floor);
    EXPECT_EQ(Physics::OverlapSphere({5, 0.5f, 0}, 0.2f, c.mask).size(), size_t(c.crate));
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsMaskTest,
                         ::testing::Combine(::testing::Values(MaskCase{"Everything", Physics::kAllLayers, true, true},
                                                              MaskCase{"GroundOnly", Layers::GetMask("Ground"), false, true},
                                                              MaskCase{"DefaultOnly", Layers::GetMask("Default"), true, false},
                                                              MaskCase{"Both", Layers::GetMask("Default", "Ground"), true, true},
                                                              MaskCase{"Neither", Layers::GetMask("Water"), false, false}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             // The suffix keeps names unique, which GoogleTest requires, as each
                             // mask runs once with a body and once without.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_CrateOnABody" : "_CrateScenery");
                         });

struct TriggerQueryCase {
    const char* name;
    QueryTriggerInteraction q;
    bool globalHits;
    bool seesZone;
};
void PrintTo(const TriggerQueryCase& c, std::ostream* os) { *os << c.name; }

class PhysicsTriggerQueryTest : public PhysicsQueryTest, public ::testing::WithParamInterface<TriggerQueryCase> {};

TEST_P(PhysicsTriggerQueryTest, TriggersAreReportedOnlyWhenAsked) {
    const TriggerQueryCase& c = GetParam();
    // For Collide and Ignore the global setting is the opposite of the expected result, which
    // shows that the argument overrides it.
    Physics::SetQueriesHitTriggers(c.globalHits);
    RaycastHit hit;
    // Succeeds with or without the zone, because the ray goes on to the floor 4 units down. What
    // differs is the collider it reports.
    ASSERT_TRUE(Physics::Raycast({-5, 4, 0}, {0, -1, 0}, hit, 10, Physics::kAllLayers, c.q));
    EXPECT_EQ(hit.collider == C(zone), c.seesZone);
    EXPECT_EQ(Physics::CheckSphere({-5, 1, 0}, 0.3f, Physics::kAllLayers, c.q), c.seesZone);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerQueryTest,
    ::testing::Values(TriggerQueryCase{"Collide", QueryTriggerInteraction::Collide, false, true},
                      TriggerQueryCase{"Ignore", QueryTriggerInteraction::Ignore, true, false},
                      TriggerQueryCase{"GlobalOn", QueryTriggerInteraction::UseGlobal, true, true},
                      TriggerQueryCase{"GlobalOff", QueryTriggerInteraction::UseGlobal, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueryTest, QueriesSeeCodeMovesAfterTheNextStepOrASync) {
    crate->transform()->localPosition = {20, 0.5f, 0};
    // Still finds the crate at its old place, since the move has not reached the world. A reach of
    // 2.2 ends at y = 0.8, below the crate's top but above the floor, so the floor cannot answer
    // instead.
    EXPECT_TRUE(Physics::Raycast({5, 3, 0}, {0, -1, 0}, 2.2f));
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({5, 3, 0}, {0, -1, 0}, 2.2f));
    EXPECT_TRUE(Physics::Raycast({20, 3, 0}, {0, -1, 0}, 2.2f));
}

TEST_F(PhysicsQueryTest, ProbesFollowCollidersThatChangeLayerBodyOrGoAway) {
    const uint32_t ground = Layers::GetMask("Ground");
    // A ball resting on the floor, under a ground probe.
    GameObject* ball = Ball("ball", {-12, 0.5f, 0});
    ball->GetComponent<Rigidbody>()->SetKinematic(true);
    Step();
    RaycastHit hit;
    // The ball's top at y = 1 is nearer than the floor, so the mask alone makes the floor the
    // answer.
    ASSERT_TRUE(Physics::Raycast({-12, 3, 0}, {0, -1, 0}, hit, 10, ground));
    EXPECT_EQ(hit.collider, C(floor)) << "a ball on another layer is looked through";

    ball->layer = Layers::NameToLayer("Ground");
    Step();
    ASSERT_TRUE(Physics::Raycast({-12, 3, 0}, {0, -1, 0}, hit, 10, ground));
    EXPECT_EQ(hit.collider, ball->GetComponent<Collider>()) << "moved to the ground layer";
    // The sphere reaches down to y = 0.9, into the ball but well clear of the floor, so a hit can
    // only come from the ball.
    EXPECT_TRUE(Physics::CheckSphere({-12, 1.2f, 0}, 0.3f, ground));

    // The floor put on a body of its own still answers ground probes.
    floor->AddComponent<Rigidbody>()->SetKinematic(true);
    Step();
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit, 10, ground));
    EXPECT_EQ(hit.collider, C(floor));

    Destroy(ball);
    Destroy(floor);
    // The destroyed colliders leave the queries with this step; the probes below then check both
    // places where ground used to be.
    Step();
    EXPECT_FALSE(Physics::Raycast({-12, 3, 0}, {0, -1, 0}, 10, ground));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.5f, ground));
    EXPECT_TRUE(Physics::Raycast({5, 3, 0}, {0, -1, 0}, 10, Layers::GetMask("Default"))) << "the crate stays";
}

TEST_F(PhysicsQueryTest, WithoutAWorldNothingIsFound) {
    // The engine and its objects stay, so the scene still exists while there is no world to query.
    // Each call must then report nothing found.
    world_.reset();
    EXPECT_FALSE(Physics::Raycast({5, 4, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 100).empty());
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 100));
}

// A capsule of radius 0.5 standing from y = 8 to y = 11 at x = 0, seen by rays from outside.
struct CapsuleRayCase {
    const char* name;
    Vector3 origin, direction;
    bool hits;
    // Ignored when hits is false, so the missing cases leave both empty.
    Vector3 point, normal;
};
void PrintTo(const CapsuleRayCase& c, std::ostream* os) { *os << c.name; }

class PhysicsCapsuleRayTest : public physicstest::PhysicsTest, public ::testing::WithParamInterface<CapsuleRayCase> {};

TEST_P(PhysicsCapsuleRayTest, RaysMeetTheRoundedSurface) {
    GameObject* g = GameObject::Create("capsule");
    g->transform()->localPosition = {0, 9.5f, 0};
    auto* c = g->AddComponent<CapsuleCollider>();
    c->radius = 0.5f;
    // The height includes both round ends: 3 around a centre of 9.5 spans 8 to 11, with the cap
    // centres at 8.5 and 10.5.
    c->height = 3;
    Step();
    const CapsuleRayCase& k = GetParam();
    RaycastHit hit;
    bool found = Physics::Raycast(k.origin, k.direction, hit, 20);
    ASSERT_EQ(found, k.hits);
    if (!found) return;
    EXPECT_EQ(hit.collider, c);
    // Within a hundredth of the radius: the ends are flat over the core's centimetre.
    EXPECT_NEAR(hit.point.x, k.point.x, 5e-3f);
    EXPECT_NEAR(hit.point.y, k.point.y, 5e-3f);
    EXPECT_NEAR(hit.normal.x, k.normal.x, 1e-2f);
    EXPECT_NEAR(hit.normal.y, k.normal.y, 1e-2f);
    // Measured to the reported point, not the expected one, so distance and point must agree with
    // each other more closely than either matches the ideal shape.
    EXPECT_NEAR(hit.distance, (hit.point - k.origin).magnitude(), 1e-3f);
}

// One over the square root of two, the size of each component of a unit vector at 45 degrees.
const float kDiag = 0.70710678f;
// Cap hits follow from the circle: at x = 0.3 the surface lies sqrt(0.25 - 0.09) = 0.4 below the
// centre at 8.5, so y is 8.1, and dividing (0.3, -0.4) by the radius gives the normal (0.6, -0.8).
// The slanted ray aims straight at the upper cap's centre, so its normal points back along it. At
// x = 0.51 the ray passes just outside the radius.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsCapsuleRayTest,
    ::testing::Values(
        CapsuleRayCase{"FromTheSide", {-5, 9, 0}, {1, 0, 0}, true, {-0.5f, 9, 0}, {-1, 0, 0}},
        CapsuleRayCase{"FromAbove", {0, 15, 0}, {0, -1, 0}, true, {0, 11, 0}, {0, 1, 0}},
        CapsuleRayCase{"FromBelowOffCentre", {0.3f, 5, 0}, {0, 1, 0}, true, {0.3f, 8.1f, 0}, {0.6f, -0.8f, 0}},
        CapsuleRayCase{"OntoTheTopCapAslant", {5, 15.5f, 0}, {-kDiag, -kDiag, 0}, true, {0.5f * kDiag, 10.5f + 0.5f * kDiag, 0}, {kDiag, kDiag, 0}},
        CapsuleRayCase{"PastTheRoundCorner", {0.45f, 15, 0}, {0, -1, 0}, true, {0.45f, 10.5f + 0.21794f, 0}, {0.9f, 0.43589f, 0}},
        CapsuleRayCase{"JustPastTheSide", {0.51f, 15, 0}, {0, -1, 0}, false, {}, {}},
        CapsuleRayCase{"FromInside", {0, 9.5f, 0}, {1, 0, 0}, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
