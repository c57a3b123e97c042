/*
 * Answers ray and circle queries against the current PhysicsWorld and passes settings on to it. A
 * query turns its layer mask and trigger option into a Filter, then walks a tree of bounding
 * boxes: the scenery tree when no wanted layer holds a moving collider, otherwise Box2D's broad
 * phase. Candidates must pass the filter before the costly shape test. A callback object gathers
 * the results, and its return value decides how far the walk goes on.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RoundedRayCast.h"

namespace engine {
namespace {
// Box2D casts need an end point; this is far beyond any arena.
constexpr float kLongestRay = 1e5f;

// The fixture's user data carries its Collider pointer as an integer. The const_cast is there
// because Box2D's accessor is not const.
Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

struct Filter {
    uint32_t mask;
    bool triggers;
    bool Accepts(const b2Fixture* f, Collider* c) const {
        if (!c) return false;
        if (f->IsSensor() && !triggers) return false;
        // Bit n of the mask admits layer n: with ~(1u << 2), layer 2 yields 0 and layer 3 yields
        // 1. Masking with 31 keeps the shift within the 32 bits.
        return (mask >> (c->gameObject()->layer & 31)) & 1u;
    }
};

// Collide and Ignore settle the matter themselves; only UseGlobal reads the world's switch, at the
// moment of the query.
Filter MakeFilter(const PhysicsWorld& w, uint32_t mask, QueryTriggerInteraction q) {
    bool triggers = q == QueryTriggerInteraction::Collide ||
                    (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
    return {mask, triggers};
}

// Needs a non-null collider; callers get here only after Accepts has turned null away.
RaycastHit MakeHit(Collider* c, const b2Vec2& point, const b2Vec2& normal, float distance) {
    RaycastHit h;
    h.point = {point.x, point.y, 0};
    h.normal = {normal.x, normal.y, 0};
    h.distance = distance;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = h.rigidbody ? h.rigidbody->transform() : c->transform();
    return h;
}

class ClosestHit : public b2RayCastCallback {
public:
    ClosestHit(Filter f, float length) : filter(f), length(length) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider* c = ColliderOf(f);
        if (!filter.Accepts(f, c)) return -1;  // look through it
        // best starts at 1, so without the found test a hit exactly at the end of the ray,
        // fraction 1, would be lost.
        if (!found || fraction < best) {
            found = true;
            best = fraction;
            hit = MakeHit(c, point, normal, fraction * length);
        }
        // Returning the fraction shortens the ray to this hit. After a hit at 0.4 the walk no
        // longer looks for a shape at 0.7, and later hits can only be as near or nearer.
        return fraction;
    }
    Filter filter;
    float length;
    bool found = false;
    float best = 1;
    RaycastHit hit;
};

class AllHits : public b2RayCastCallback {
public:
    AllHits(Filter f, float length) : filter(f), length(length) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider* c = ColliderOf(f);
        if (!filter.Accepts(f, c)) return -1;
        float d = fraction * length;
        // One hit per collider, the nearest of its pieces.
        auto same = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit& h) { return h.collider == c; });
        // Pieces arrive in tree order, not by distance: a collider met at 5 and then at 3 ends up
        // with its single entry at 3.
        if (same == hits.end()) hits.push_back(MakeHit(c, point, normal, d));
        else if (d < same->distance) *same = MakeHit(c, point, normal, d);
        // Returning 1 keeps the ray at full length, so colliders behind this one are still
        // reached.
        return 1;
    }
    Filter filter;
    float length;
    std::vector<RaycastHit> hits;
};

// Colliders whose shapes touch a circle; stops early when `limit` are found.
class CircleOverlap : public b2QueryCallback {
public:
    CircleOverlap(Filter f, Vector3 center, float radius, std::span<Collider*> out) : filter(f), out(out) {
        // The centre goes into the shape in world coordinates, which is why the circle is later
        // tested with an identity transform.
        circle.m_p.Set(center.x, center.y);
        circle.m_radius = radius;
        identity.SetIdentity();
    }
    // Returning true moves on to the next candidate. The checks run from cheap to costly, with the
    // shape overlap last.
    bool ReportFixture(b2Fixture* f) override {
        Collider* c = ColliderOf(f);
        if (!filter.Accepts(f, c)) return true;
        if (accept && !(*accept)(c)) return true;
        // A collider with several fixtures can come up more than once; it takes only one slot.
        if (std::find(out.begin(), out.begin() + count, c) != out.begin() + count) return true;
        const b2Shape* shape = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            if (b2TestOverlap(&circle, 0, shape, i, identity, xf)) {
                // This writes before any check for room, so the span must have at least one slot
                // when the query starts.
                out[count++] = c;
                break;
            }
        }
        // False ends the query as soon as the span is full; with a span of one, the first overlap
        // ends it.
        return count < out.size();
    }
    Filter filter;
    std::span<Collider*> out;
    // Borrowed from the caller and read during the query only; null means no extra question is
    // asked.
    const std::function<bool(Collider*)>* accept = nullptr;
    size_t count = 0;
    b2CircleShape circle;
    b2Transform identity;
};

// One piece of a shape against the ray; what the callback returns clips the rest of the walk.
float TestPiece(const Filter& filter, b2RayCastCallback* callback, const b2RayCastInput& input, b2Fixture* f, int32 child) {
    if (!filter.Accepts(f, ColliderOf(f))) return -1;  // look through it
    b2RayCastOutput out;
    const b2Shape* shape = f->GetShape();
    const auto* polygon = shape->GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape*>(shape) : nullptr;
    // Box2D's polygon ray cast tests the straight edges and leaves out the shape's radius, so
    // rounded polygons go through RayCastRounded instead.
    bool hit = polygon && IsRounded(*polygon) ? RayCastRounded(*polygon, f->GetBody()->GetTransform(), input, &out)
                                              : f->RayCast(&out, input, child);
    // A miss hands back the current length, so the walk goes on with the ray unchanged. Returning
    // 0 would end it.
    if (!hit) return input.maxFraction;
    // The fraction runs from p1 to p2: 0.25 on a ray from x = 0 to x = 8 gives x = 2.
    b2Vec2 point = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
    return callback->ReportFixture(f, point, out.normal, out.fraction);
}

// Only scenery answers when no layer the probe looks for holds a moving collider.
bool SceneryOnly(PhysicsWorld& world, const Filter& filter) { return (filter.mask & world.MovingLayers()) == 0; }

// Walks a tree's proxies for a ray; pieceOf(proxyId) names the fixture and its child.
template <typename PieceOf>
struct RayWalk {
    PieceOf pieceOf;
    const Filter* filter;
    b2RayCastCallback* callback;
    float RayCastCallback(const b2RayCastInput& in, int32 proxyId) {
        auto [fixture, child] = pieceOf(proxyId);
        return TestPiece(*filter, callback, in, fixture, child);
    }
};

// As b2World::RayCast, but a shape is asked about the ray only when its layer counts: probes
// cross many limbs of layers they ignore, and the shape test is the costly part.
void CastRay(PhysicsWorld& world, const Filter& filter, b2RayCastCallback* callback, b2Vec2 p1, b2Vec2 p2) {
    b2RayCastInput input;
    input.maxFraction = 1.0f;
    input.p1 = p1;
    input.p2 = p2;
    if (SceneryOnly(world, filter)) {
        const b2DynamicTree& tree = world.staticShapes().tree();
        // Scenery tree entries point straight at a fixture, while broad phase entries point at a
        // proxy that names fixture and child. Each tree therefore needs its own pieceOf.
        auto pieceOf = [&tree](int32 id) { return std::pair{static_cast<b2Fixture*>(tree.GetUserData(id)), int32(0)}; };
        RayWalk<decltype(pieceOf)> walk{pieceOf, &filter, callback};
        tree.RayCast(&walk, input);
        return;
    }
    const b2BroadPhase& broadPhase = world.box2d()->GetContactManager().m_broadPhase;
    auto pieceOf = [&broadPhase](int32 id) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(id));
        return std::pair{proxy->fixture, proxy->childIndex};
    };
    RayWalk<decltype(pieceOf)> walk{pieceOf, &filter, callback};
    broadPhase.RayCast(&walk, input);
}

// As b2World::QueryAABB, through the scenery tree when that is all the filter can accept.
void QueryBox(PhysicsWorld& world, const Filter& filter, b2QueryCallback* callback, const b2AABB& box) {
    if (!SceneryOnly(world, filter)) {
        world.box2d()->QueryAABB(callback, box);
        return;
    }
    struct SceneryQuery {
        const b2DynamicTree* tree;
        b2QueryCallback* callback;
        // Passing the callback's result through lets a full result buffer stop this walk just as
        // it stops Box2D's own query.
        bool QueryCallback(int32 proxyId) { return callback->ReportFixture(static_cast<b2Fixture*>(tree->GetUserData(proxyId))); }
    };
    const b2DynamicTree& tree = world.staticShapes().tree();
    SceneryQuery query{&tree, callback};
    // The tree compares bounding boxes only, so the callback still has to test the real shape.
    tree.Query(&query, box);
}

b2AABB BoxAround(Vector3 c, float r) {
    b2AABB box;
    box.lowerBound.Set(c.x - r, c.y - r);
    box.upperBound.Set(c.x + r, c.y + r);
    return box;
}
}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::current();
    // Without a world this gives the same gravity a new PhysicsWorld starts with.
    return w ? w->gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 g) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->SetGravity(g);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->queriesHitTriggers : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->queriesHitTriggers = hit;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::current();
    // Only x and y count. A direction along z alone leaves no length in the plane, and the check
    // below then reports no hit.
    Vector2 d = Vector2{direction.x, direction.y}.normalized();
    // An infinite distance must be cut down first: on a ray along an axis, 0 * infinity would make
    // an end coordinate NaN.
    float length = std::min(maxDistance, kLongestRay);
    // Written as !(length > 0) so that a NaN distance is refused along with zero and negative
    // ones.
    if (!w || d.sqrMagnitude() == 0 || !(length > 0)) return false;
    ClosestHit cb(MakeFilter(*w, layerMask, triggers), length);
    CastRay(*w, cb.filter, &cb, {origin.x, origin.y}, {origin.x + d.x * length, origin.y + d.y * length});
    // On a miss the caller's hit keeps whatever it held before.
    if (cb.found) hit = cb.hit;
    return cb.found;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::current();
    Vector2 d = Vector2{direction.x, direction.y}.normalized();
    float length = std::min(maxDistance, kLongestRay);
    if (!w || d.sqrMagnitude() == 0 || !(length > 0)) return {};
    AllHits cb(MakeFilter(*w, layerMask, triggers), length);
    CastRay(*w, cb.filter, &cb, {origin.x, origin.y}, {origin.x + d.x * length, origin.y + d.y * length});
    // The walk reports hits in tree order, so they are sorted here; equal distances keep the order
    // in which they were found.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A member of a local object is not moved implicitly on return, so without std::move the
    // vector would be copied.
    return std::move(cb.hits);
}

bool Physics::Linecast(Vector3 start, Vector3 end, uint32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    // The length is measured in the plane because Raycast normalizes x and y only. From (0, 0, 5)
    // to (3, 4, 0) it is 5; counting z would give about 7.07 and overshoot the end.
    float length = Vector2{d.x, d.y}.magnitude();
    if (length <= 0) return false;
    return Raycast(start, d, hit, length, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out(64);
    for (;;) {
        int n = OverlapSphereNonAlloc(position, radius, out, layerMask, triggers);
        // Only a count below the buffer size proves that nothing was cut off. Exactly 64 hits
        // therefore cause a second query with 256 slots, then 1024 if those fill too.
        if (static_cast<size_t>(n) < out.size()) {
            out.resize(static_cast<size_t>(n));
            return out;
        }
        out.resize(out.size() * 4);  // full: ask again with room to spare
    }
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, uint32_t layerMask,
                                   QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::current();
    // An empty buffer is refused because the callback stores before it checks for room. A negative
    // or NaN radius finds nothing, while zero is allowed and tests a single point.
    if (!w || results.empty() || !(radius >= 0)) return 0;
    CircleOverlap cb(MakeFilter(*w, layerMask, triggers), position, radius, results);
    QueryBox(*w, cb.filter, &cb, BoxAround(position, radius));
    return static_cast<int>(cb.count);
}

Collider* Physics::OverlapSphereFirst(Vector3 position, float radius, const std::function<bool(Collider*)>& accept,
                                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::current();
    if (!w || !(radius >= 0)) return nullptr;
    Collider* first = nullptr;
    // The local pointer serves as a one-slot buffer, so the query ends at the first collider that
    // is both accepted and overlapping.
    CircleOverlap cb(MakeFilter(*w, layerMask, triggers), position, radius, std::span<Collider*>(&first, 1));
    cb.accept = &accept;
    QueryBox(*w, cb.filter, &cb, BoxAround(position, radius));
    return cb.count > 0 ? first : nullptr;
}

bool Physics::CheckSphere(Vector3 position, float radius, uint32_t layerMask, QueryTriggerInteraction triggers) {
    Collider* first = nullptr;
    // One slot is enough for a yes or no, and filling it ends the query early.
    return OverlapSphereNonAlloc(position, radius, std::span<Collider*>(&first, 1), layerMask, triggers) > 0;
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore) a->AddIgnored(b);
    else a->RemoveIgnored(b);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) { return a && b && a->IsIgnoring(b); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* w = PhysicsWorld::current();
    // Without a world no pair of layers counts as ignored.
    return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->SyncTransforms();
}

}  // namespace engine
