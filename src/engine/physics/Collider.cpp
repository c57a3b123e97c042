/*
 * Turns a collider's shape fields into Box2D fixtures and keeps the two in step. Join registers
 * with the world, then Attach picks the nearest usable Rigidbody at or above the object, or
 * creates a static body for it. CreateFixtures has the subclass emit its shape into a FixtureSink
 * and reshapes or replaces fixtures from the gathered pieces. Sync compares the built... fields
 * with the live ones and redoes only what differs. Teardown runs the other way round: Detach needs
 * world_ and owner_ still set, because fixtures, scenery entries and the owner's list are released
 * through them. bounds() reuses BuildShape with another sink and needs no world.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
constexpr int kMaxPieces = 16;
constexpr int kMaxPoints = b2_maxPolygonVertices;

// Twice the signed area of the triangle o, a, b, positive for a counter-clockwise turn: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Box2D turns polygons it cannot use into a unit box, so thin or tiny ones are dropped here:
// weld points as Box2D does, take the hull, and ask for a real area.
bool UsablePolygon(const Vector2* pts, int n) {
    // Callers must check n against kMaxPoints first; this array has no room for more.
    std::array<Vector2, kMaxPoints> kept;
    int k = 0;
    // Half the slop, squared, so it compares directly with squared distances.
    const float weld = 0.25f * b2_linearSlop * b2_linearSlop;
    for (int i = 0; i < n; ++i) {
        bool unique = true;
        for (int j = 0; j < k && unique; ++j) unique = (pts[i] - kept[j]).sqrMagnitude() >= weld;
        if (unique) kept[k++] = pts[i];
    }
    if (k < 3) return false;
    for (int i = 1; i < k; ++i)  // at most eight points: insertion sort by x, then y
        for (int j = i; j > 0 && (kept[j].x < kept[j - 1].x || (kept[j].x == kept[j - 1].x && kept[j].y < kept[j - 1].y)); --j)
            std::swap(kept[j], kept[j - 1]);
    std::array<Vector2, 2 * kMaxPoints> hull;
    int h = 0;
    // Lower half of the hull, left to right. Popping on zero as well as on right turns removes
    // points in the middle of a straight edge.
    for (int i = 0; i < k; ++i) {
        while (h >= 2 && Cross(hull[h - 2], hull[h - 1], kept[i]) <= 0) --h;
        hull[h++] = kept[i];
    }
    // Upper half, right to left. It skips the last point, already on the hull, and the lower bound
    // keeps it from popping the finished lower half.
    for (int i = k - 2, lower = h + 1; i >= 0; --i) {
        while (h >= lower && Cross(hull[h - 2], hull[h - 1], kept[i]) <= 0) --h;
        hull[h++] = kept[i];
    }
    // The upper pass ends on the starting point again, so the duplicate goes. Three points on one
    // line leave h at 2 here and are refused.
    --h;
    if (h < 3) return false;
    float area = 0;
    for (int i = 1; i + 1 < h; ++i) area += Cross(hull[0], hull[i], hull[i + 1]);
    // The fan sums doubled triangle areas, hence the half. At Box2D's default slop of 0.005, a
    // square 0.003 on a side survives the welding but has an area of only 9e-6 and is refused.
    return area * 0.5f > 1e-5f;
}

// A collider's shape as Box2D pieces, gathered before touching any fixture.
struct Piece {
    bool circle;
    int count;
    std::array<Vector2, kMaxPoints> points;  // circle: centre in [0]; rounded polygon: the core
    float radius;                            // circle, rounded polygon; 0 for a plain polygon
    int outlineCount;                        // rounded polygon: its plain outline, for the inertia
    std::array<Vector2, kMaxPoints> outline;
};

b2PolygonShape MakePolygon(const Vector2* points, int count, float radius) {
    std::array<b2Vec2, kMaxPoints> v;
    for (int k = 0; k < count; ++k) v[k].Set(points[k].x, points[k].y);
    b2PolygonShape poly;
    poly.Set(v.data(), count);
    // Box2D collides a polygon with its radius as a skin around the corners, which does the
    // rounding. A radius of 0 keeps Box2D's own default skin.
    if (radius > 0) poly.m_radius = radius;
    return poly;
}

// The casts are unchecked: the shape's type must already agree with p.circle. CreateFixtures
// compares the types before it reshapes a fixture in place.
void SetShape(b2Shape* shape, const Piece& p) {
    if (p.circle) {
        auto* c = static_cast<b2CircleShape*>(shape);
        c->m_p.Set(p.points[0].x, p.points[0].y);
        c->m_radius = p.radius;
    } else {
        *static_cast<b2PolygonShape*>(shape) = MakePolygon(p.points.data(), p.count, p.radius);
    }
}

// The built shape must already hold p, so callers run SetShape first. Zero density, as triggers
// pass, gives zero mass and inertia.
b2MassData MassOf(const Piece& p, const b2Shape& built, float density) {
    b2MassData md{};
    if (!(density > 0)) return md;
    if (!p.circle && p.radius > 0) MakePolygon(p.outline.data(), p.outlineCount, 0).ComputeMass(&md, density);
    else built.ComputeMass(&md, density);
    return md;
}

// Identifies the ancestors by address, the object itself left out. Multiplying before each
// addition makes their order count, and an object without a parent gets 0.
uintptr_t ChainKey(const Transform* t) {
    uintptr_t key = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) key = key * 1000003u + reinterpret_cast<uintptr_t>(p);
    return key;
}

// Exact comparison is enough: FrameInBody repeats the same arithmetic on the same local fields, so
// an untouched chain gives identical floats.
bool SameFrame(const Affine2D& x, const Affine2D& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
}  // namespace

// Gathers pieces by copy, since the emitters pass arrays from their own stack. Unusable pieces and
// those past kMaxPieces are dropped without notice, so n can be lower than the number emitted,
// even zero.
class Collider::FixtureSink : public ShapeSink {
public:
    void Polygon(const Vector2* points, int count) override {
        if (n == kMaxPieces || count < 3 || count > kMaxPoints || !UsablePolygon(points, count)) return;
        Piece& p = pieces[n++];
        p.circle = false;
        p.count = count;
        // Has to be written, as the array is not cleared beforehand and MassOf tells plain from
        // rounded polygons by this value.
        p.radius = 0;
        std::copy(points, points + count, p.points.begin());
    }
    void Rounded(const Vector2* core, int count, float radius, const Vector2* outline, int outlineCount) override {
        // A core Box2D would weld or refuse, or a rounding too small to hold, takes the outline.
        if (!(radius > b2_linearSlop) || count < 3 || count > kMaxPoints || outlineCount < 3 ||
            outlineCount > kMaxPoints || !UsablePolygon(core, count) || !UsablePolygon(outline, outlineCount))
            return Polygon(outline, outlineCount);
        if (n == kMaxPieces) return;
        Piece& p = pieces[n++];
        p.circle = false;
        p.count = count;
        p.radius = radius;
        std::copy(core, core + count, p.points.begin());
        p.outlineCount = outlineCount;
        std::copy(outline, outline + outlineCount, p.outline.begin());
    }
    void Circle(Vector2 center, float radius) override {
        // Written as a negation so that a NaN radius is refused along with zero and negative ones.
        if (n == kMaxPieces || !(radius > 0)) return;
        Piece& p = pieces[n++];
        p.circle = true;
        p.count = 1;
        p.points[0] = center;
        p.radius = radius;
    }
    std::array<Piece, kMaxPieces> pieces;
    int n = 0;
};

// Rounded is not overridden, so a rounded shape arrives here as its outline through the base
// class.
class Collider::BoundsSink : public ShapeSink {
public:
    void Polygon(const Vector2* points, int count) override {
        for (int i = 0; i < count; ++i) Add(points[i], 0);
    }
    void Circle(Vector2 center, float radius) override { Add(center, radius); }
    void Add(Vector2 p, float r) {
        lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r)};
        hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r)};
        any = true;
    }
    // Starts inside out, so the first point added sets both corners.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    bool any = false;
};

Collider::~Collider() {
    if (world_) Leave();
    // A disabled collider has no world_ but may still be named in recorded contacts. The old world
    // may be gone by now, so IsLive is asked before the pointer is used.
    if (lastWorld_ && PhysicsWorld::IsLive(lastWorld_)) lastWorld_->ForgetContacts(this);
    // The other side of each pair holds a plain pointer to this collider, which must not outlive
    // it.
    ignored_.ForEach([this](Collider* o) { o->ignored_.erase(this); });
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) Join(w);
}

void Collider::OnDisable() {
    if (world_) Leave();
}

// world_ has to be set before Attach, which creates the static body and the fixtures through it.
void Collider::Join(PhysicsWorld* world) {
    world_ = world;
    lastWorld_ = world;
    world->Register(this);
    Attach();
}

void Collider::Leave() {
    Detach();
    world_->Unregister(this);
    world_ = nullptr;
}

// A destroy request on an ancestor counts too, so a collider about to go with its parent is not
// attached again by Sync.
bool Collider::StaysInWorld() const {
    if (!world_ || !isActiveAndEnabled() || destroyRequested()) return false;
    for (const Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->destroyRequested()) return false;
    return true;
}

// Starts at the collider's own object, so the nearest body wins. One without a Box2D body or about
// to be destroyed is passed over, and the search goes on upwards.
Rigidbody* Collider::FindOwner() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->body_ && !rb->destroyRequested()) return rb;
    return nullptr;
}

// The owner's mass is refreshed last, once CreateFixtures has filled fixtureMass_.
void Collider::Attach() {
    owner_ = FindOwner();
    const Transform* t = transform();
    if (owner_) {
        owner_->colliders_.push_back(this);
    } else {
        // A b2BodyDef is static by default. The body carries position and rotation only; scale
        // goes into the fixture shapes through FrameInBody.
        b2BodyDef d;
        Vector3 p = t->position();
        d.position.Set(p.x, p.y);
        d.angle = t->rotation() * kDeg2Rad;
        ParentPoseCache poses;
        seen_.Take(t, poses);
        staticBody_ = world_->box2d()->CreateBody(&d);
        builtChain_ = ChainKey(t);
    }
    CreateFixtures();
    if (owner_) owner_->RefreshMass();
}

// Fixtures go first, because DestroyFixtures finds their body through owner_ or staticBody_, which
// are cleared below.
void Collider::Detach(bool refreshOwnerMass) {
    DestroyFixtures();
    if (owner_) {
        std::erase(owner_->colliders_, this);
        if (refreshOwnerMass) owner_->RefreshMass();
        owner_ = nullptr;
    }
    if (staticBody_) {
        world_->box2d()->DestroyBody(staticBody_);
        staticBody_ = nullptr;
    }
}

void Collider::Reattach() {
    Detach();
    Attach();
}

// Drops the pointers without calling Box2D, unlike Leave. lastWorld_ stays set, and the destructor
// checks it before use.
void Collider::ForgetWorld() {
    fixtures_.clear();
    owner_ = nullptr;
    staticBody_ = nullptr;
    world_ = nullptr;
}

// The body's position and rotation stay out, since Box2D applies those; its object's scale goes
// in. With that object scaled by 2, a child at local (1, 0) lands at (2, 0) in the body's frame.
Affine2D Collider::FrameInBody(ParentPoseCache& poses) const {
    const Transform* t = tf();
    const Transform* bodyT = owner_ ? owner_->tf() : t;
    Vector3 s = owner_ ? owner_->lossyScale_ : poses.ScaleOf(bodyT);
    Affine2D frame{s.x, 0, 0, s.y, 0, 0};
    if (bodyT == t) return frame;
    // The locals between the body's object and ours, exact as long as nobody changes them.
    Affine2D chain = t->LocalMatrix();
    for (const Transform* p = t->parent(); p && p != bodyT; p = p->parent()) chain = p->LocalMatrix() * chain;
    return frame * chain;
}

void Collider::CreateFixtures() {
    b2Body* body = owner_ ? owner_->body_ : staticBody_;
    ParentPoseCache poses;
    builtFrame_ = FrameInBody(poses);
    if (owner_) builtScale_ = owner_->lossyScale_;
    builtTrigger_ = isTrigger;
    builtFriction_ = friction;
    builtBounciness_ = bounciness;
    // Has to be read before the next line overwrites the old layer.
    const bool layerChanged = builtLayer_ != gameObject()->layer;
    builtLayer_ = gameObject()->layer;
    RememberShape();
    if (!body) return;

    FixtureSink sink;
    BuildShape(builtFrame_, sink);
    // Reshape in place when the pieces still match and there are contacts to keep, so touching
    // pairs stay touching. Otherwise fresh fixtures give the broad phase boxes that fit.
    bool inPlace = sink.n > 0 && sink.n == static_cast<int>(fixtures_.size()) && body->GetContactList();
    // SetShape casts by kind, so each fixture must keep its kind. A changed isTrigger also leads
    // to fresh fixtures.
    for (int i = 0; inPlace && i < sink.n; ++i)
        inPlace = (fixtures_[i]->GetType() == b2Shape::e_circle) == sink.pieces[i].circle &&
                  fixtures_[i]->IsSensor() == isTrigger;
    if (inPlace) {
        for (int i = 0; i < sink.n; ++i) {
            const Piece& p = sink.pieces[i];
            SetShape(fixtures_[i]->GetShape(), p);
            fixtures_[i]->SetFriction(friction);
            fixtures_[i]->SetRestitution(bounciness);
            KeepMass(i, MassOf(p, *fixtures_[i]->GetShape(), isTrigger ? 0.0f : 1.0f));
        }
        // Moves the broad-phase boxes to the new shapes.
        body->SetTransform(body->GetPosition(), body->GetAngle());
        MoveSceneryBoxes();
        // Kept fixtures still have contacts that were filtered under the old layer, so these must
        // be filtered again. Fresh fixtures start without contacts.
        if (layerChanged) {
            Refilter();
            world_->ShapesChanged();
        }
        return;
    }

    DestroyFixtures();
    b2FixtureDef def;
    // Box2D gets no density: the body's mass is ours (Rigidbody::RefreshMass), and Box2D's own
    // sum for a small shape far from its body's origin rounds the inertia to nothing and asserts.
    def.density = 0;
    const float density = isTrigger ? 0.0f : 1.0f;
    def.friction = friction;
    def.restitution = bounciness;
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // One shape of each kind serves all pieces, because CreateFixture clones the shape it is
    // given.
    b2CircleShape circle;
    b2PolygonShape poly;
    for (int i = 0; i < sink.n; ++i) {
        const Piece& p = sink.pieces[i];
        b2Shape* shape = p.circle ? static_cast<b2Shape*>(&circle) : &poly;
        SetShape(shape, p);
        def.shape = shape;
        fixtures_.push_back(body->CreateFixture(&def));
        KeepMass(i, MassOf(p, *shape, density));
    }
    if (staticBody_)
        for (b2Fixture* f : fixtures_) world_->staticShapes().Add(f);
    world_->ShapesChanged();
}

void Collider::MoveSceneryBoxes() {
    if (!staticBody_) return;
    for (b2Fixture* f : fixtures_) world_->staticShapes().Move(f);
}

void Collider::DestroyFixtures() {
    b2Body* body = owner_ ? owner_->body_ : staticBody_;
    if (body)
        for (b2Fixture* f : fixtures_) {
            // Leaves the scenery index before Box2D frees the fixture, so the index never holds a
            // dangling pointer.
            if (staticBody_) world_->staticShapes().Remove(f);
            body->DestroyFixture(f);
        }
    if (world_ && !fixtures_.empty()) world_->ShapesChanged();
    fixtures_.clear();
    fixtureMass_.clear();
}

void Collider::KeepMass(int index, const b2MassData& md) {
    if (static_cast<int>(fixtureMass_.size()) <= index) fixtureMass_.resize(index + 1);
    fixtureMass_[index] = {md.mass, {md.center.x, md.center.y}, md.I};
}

// Goes from the widest change to the narrowest. Attach, Reattach and CreateFixtures all read every
// current field, so each of those branches can return at once.
void Collider::Sync(ParentPoseCache& poses) {
    const Transform* t = tf();
    // Without an owner or a body of its own the collider has no place in Box2D, so it looks for
    // one again if it is to stay.
    if (!owner_ && !staticBody_) {
        if (StaysInWorld()) Attach();
        return;
    }
    bool frameMayChange = true;
    if (owner_) {
        const Transform* bodyT = owner_->tf();
        if (bodyT == t) {
            // On the body's own object only its scale shapes the frame.
            frameMayChange = owner_->lossyScale_.x != builtScale_.x || owner_->lossyScale_.y != builtScale_.y;
        } else {
            // Still below the body? Re-parenting may have taken us elsewhere.
            const Transform* p = t;
            while (p && p != bodyT) p = p->parent();
            if (!p) {
                Reattach();
                return;
            }
        }
    } else if (seen_.Matches(t, poses)) {
        frameMayChange = false;  // scenery that nobody touched
    } else {
        if (ChainKey(t) != builtChain_) {
            Reattach();  // maybe below a body now
            return;
        }
        Vector3 pos = t->position();
        // Only the pose is moved here. A changed scale shows up in the frame comparison below and
        // rebuilds the fixtures.
        staticBody_->SetTransform({pos.x, pos.y}, t->rotation() * kDeg2Rad);
        MoveSceneryBoxes();
        seen_.Take(t, poses);
    }
    // The frame comes last because it may walk the parents; the cheaper tests often settle the
    // matter first.
    if (isTrigger != builtTrigger_ || ShapeChanged() || (frameMayChange && !SameFrame(FrameInBody(poses), builtFrame_))) {
        CreateFixtures();
        if (owner_) owner_->RefreshMass();
        return;
    }
    if (friction != builtFriction_ || bounciness != builtBounciness_) {
        for (b2Fixture* f : fixtures_) {
            f->SetFriction(friction);
            f->SetRestitution(bounciness);
        }
        builtFriction_ = friction;
        builtBounciness_ = bounciness;
    }
    if (gameObject()->layer != builtLayer_) {
        builtLayer_ = gameObject()->layer;
        Refilter();
        world_->ShapesChanged();
    }
}

void Collider::Refilter() {
    for (b2Fixture* f : fixtures_) f->Refilter();
}

bool Collider::IsIgnoring(const Collider* other) const {
    return other && ignored_.contains(other);
}

// Both sets change together, which the destructor relies on. Refiltering one side is enough, as a
// contact between the two involves fixtures of both.
void Collider::AddIgnored(Collider* other) {
    if (!other || IsIgnoring(other)) return;
    ignored_.insert(other);
    other->ignored_.insert(this);
    Refilter();
}

void Collider::RemoveIgnored(Collider* other) {
    if (!IsIgnoring(other)) return;
    ignored_.erase(other);
    other->ignored_.erase(this);
    // Refilter also touches the broad-phase proxies, so two shapes that already overlap are found
    // as a pair again.
    Refilter();
}

// Built from the live fields and transform, not the fixtures, so it shows changes before the next
// step and works while disabled. Corners (1, 2) and (3, 6) give centre (2, 4) and extents (1, 2).
Bounds Collider::bounds() const {
    const Transform* t = transform();
    BoundsSink sink;
    BuildShape(t->LocalToWorld(), sink);
    Vector3 pos = t->position();
    Bounds b;
    if (!sink.any) {
        b.center = pos;
        return b;
    }
    b.center = {(sink.lo.x + sink.hi.x) * 0.5f, (sink.lo.y + sink.hi.y) * 0.5f, pos.z};
    b.extents = {(sink.hi.x - sink.lo.x) * 0.5f, (sink.hi.y - sink.lo.y) * 0.5f, DepthExtent(t->lossyScale())};
    return b;
}

const std::string& Collider::tag() const { return gameObject()->tag; }
bool Collider::CompareTag(std::string_view t) const { return gameObject()->CompareTag(t); }

void Collider::EmitPolygon(ShapeSink& sink, const Affine2D& m, const Vector2* local, int count) {
    std::array<Vector2, kMaxPoints> out;
    // Corners past the limit are cut off, not refused.
    count = std::min(count, kMaxPoints);
    for (int i = 0; i < count; ++i) out[i] = m.Apply(local[i]);
    sink.Polygon(out.data(), count);
}

void Collider::EmitRounded(ShapeSink& sink, const Affine2D& m, const Vector2* core, int count, float radius,
                           const Vector2* outline, int outlineCount) {
    // Squared lengths of the mapped x and y axes. The frame is even when these match and the axes
    // stay perpendicular, which mirroring also satisfies. A quarter turn at scale 2 gives 4 and 4,
    // so the radius doubles; scale (2, 1) gives 4 and 1 and takes the outline.
    float sx = m.a * m.a + m.b * m.b, sy = m.c * m.c + m.d * m.d;
    bool even = std::fabs(m.a * m.c + m.b * m.d) <= 1e-6f * (sx + sy) && std::fabs(sx - sy) <= 1e-6f * (sx + sy);
    // An uneven frame would turn the round corners into ellipses, which a single radius cannot
    // describe.
    if (!even) return EmitPolygon(sink, m, outline, outlineCount);
    std::array<Vector2, kMaxPoints> c, o;
    count = std::min(count, kMaxPoints);
    outlineCount = std::min(outlineCount, kMaxPoints);
    for (int i = 0; i < count; ++i) c[i] = m.Apply(core[i]);
    for (int i = 0; i < outlineCount; ++i) o[i] = m.Apply(outline[i]);
    sink.Rounded(c.data(), count, radius * std::sqrt(sx), o.data(), outlineCount);
}

// The longer of the two mapped axes, so scale (2, -3) gives 3 whatever the rotation.
float Collider::MaxScale(const Affine2D& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

}  // namespace engine
