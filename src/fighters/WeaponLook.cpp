/*
 * Turns the look, particle and collider parts of a template into engine components. BuildLook
 * makes one child object for each picture piece, while AddParticles and AddCollider add a single
 * component to an object the caller already has and return it for further setup. They copy the
 * values as given, so checks such as a polygon's least number of points belong to the parsing.
 */
#include "fighters/WeaponLook.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"

namespace fighters {

void BuildLook(engine::Transform* parent, const std::vector<LookPiece>& pieces, int baseOrder) {
    int n = 0;
    for (const LookPiece& p : pieces) {
        auto* obj = engine::GameObject::Create("piece" + std::to_string(n++), parent);
        // The layer is taken from the parent at this moment, so the caller must set it before
        // building the look.
        obj->layer = parent->gameObject()->layer;
        obj->transform()->localPosition = {p.pos.x, p.pos.y, 0};
        obj->transform()->localRotation = p.rot;
        auto* r = obj->AddComponent<engine::ShapeRenderer>();
        using S = engine::ShapeRenderer::Shape;
        switch (p.shape) {
            case LookPiece::Shape::RECT: r->shape = S::Rect; break;
            case LookPiece::Shape::CIRCLE: r->shape = S::Circle; break;
            case LookPiece::Shape::CAPSULE: r->shape = S::Capsule; break;
            case LookPiece::Shape::POLYGON: r->shape = S::Polygon; break;
        }
        // The measures of all shapes are copied, whatever the piece's shape is.
        r->size = p.size;
        r->radius = p.radius;
        r->from = p.from;
        r->to = p.to;
        r->points = p.points;
        r->color = p.color;
        r->outlineColor = p.outline;
        r->outlineWidth = p.outlineWidth;
        r->cornerRadius = p.corner;
        // A piece's order is relative to the whole picture: with a base of 10, a piece of order -1
        // gets 9 and sorts before one of order 0.
        r->sortingOrder = baseOrder + p.order;
    }
}

// The burst's count is not passed on to the particle system; a caller that emits bursts has to
// keep it, as WeaponBuilder does in flashCount.
engine::ParticleSystem* AddParticles(engine::GameObject* obj, const ParticleBurst& b, int order) {
    auto* ps = obj->AddComponent<engine::ParticleSystem>();
    ps->startColor = b.color;
    ps->startColor2 = b.color2;
    // Two equal colours switch the random mix off, which is what a template with only one colour
    // leads to.
    ps->randomBetweenColors = !(b.color == b.color2);
    ps->startLifetime = b.life;
    ps->startSpeedMin = b.speedMin;
    ps->startSpeedMax = b.speedMax;
    ps->startSize = b.sizeStart;
    ps->endSize = b.sizeEnd;
    ps->spreadAngle = b.spread;
    ps->gravity = b.gravity;
    ps->damping = b.damping;
    ps->SetRateOverTime(b.rate);
    ps->sortingOrder = order;
    return ps;
}

engine::Collider* AddCollider(engine::GameObject* obj, const ColliderShape& s, bool trigger) {
    engine::Collider* c = nullptr;
    switch (s.kind) {
        case ColliderShape::Kind::BOX: {
            auto* b = obj->AddComponent<engine::BoxCollider>();
            b->center = {s.center.x, s.center.y, 0};
            // The templates are flat, so the box gets a fixed depth of 1.
            b->size = {s.size.x, s.size.y, 1};
            c = b;
            break;
        }
        case ColliderShape::Kind::CIRCLE: {
            auto* b = obj->AddComponent<engine::CircleCollider>();
            b->center = {s.center.x, s.center.y, 0};
            b->radius = s.radius;
            c = b;
            break;
        }
        case ColliderShape::Kind::CAPSULE: {
            auto* b = obj->AddComponent<engine::CapsuleCollider>();
            b->center = {s.center.x, s.center.y, 0};
            // The width is halved to give the radius: a size of 0.4 by 2 makes a capsule of radius
            // 0.2 and height 2. The shape's own radius is not used here.
            b->radius = s.size.x * 0.5f;
            b->height = s.size.y;
            b->direction = 1;
            c = b;
            break;
        }
    }
    // This relies on one of the cases above having set c, so a new collider kind needs its own
    // case.
    c->isTrigger = trigger;
    return c;
}

}  // namespace fighters
