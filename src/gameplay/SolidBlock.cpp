/*
 * Builds one block object in a single call: a box collider and a rectangle of the same size, so
 * the drawn body matches what is hit. The optional strip is a child object with no collider of its
 * own, so it adds looks without changing the contact surface.
 */
#include "gameplay/SolidBlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeRenderer.h"

namespace gameplay {
using namespace engine;

GameObject* SolidBlock(Transform* parent, const char* name, Vector2 center, Vector2 size, Color color, bool edge) {
    GameObject* o = GameObject::Create(name, parent);
    o->tag = "Ground";
    o->layer = Layers::NameToLayer("Ground");
    o->transform()->localPosition = {center.x, center.y, 0};
    auto* c = o->AddComponent<BoxCollider>();
    c->size = {size.x, size.y, 1};
    c->friction = 0.6f;
    auto* r = o->AddComponent<ShapeRenderer>();
    r->shape = ShapeRenderer::Shape::Rect;
    r->size = size;
    r->color = color;
    r->outlineColor = Color::FromBytes(20, 20, 26);
    r->outlineWidth = 0.18f;
    r->sortingOrder = 2;
    if (edge) {
        GameObject* top = GameObject::Create("edge", o->transform());
        // For a block 4 high the strip is centred at 1.7 and spans 1.49 to 1.91, just under the
        // top edge at 2.
        top->transform()->localPosition = {0, size.y * 0.5f - 0.3f, 0};
        auto* e = top->AddComponent<ShapeRenderer>();
        e->shape = ShapeRenderer::Shape::Rect;
        e->size = {size.x - 0.36f, 0.42f};
        e->color = Color::Lerp(color, Color::white(), 0.25f);
        e->sortingOrder = 3;
    }
    return o;
}

}  // namespace gameplay
