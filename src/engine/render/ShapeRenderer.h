#pragma once
// Draws a plain shape on its object, in the object's local space (so it moves, turns and scales
// with it): a rectangle, a circle, a capsule between two local points, or a convex polygon.
#include <vector>

#include "engine/core/Tintable.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class ShapeRenderer : public RenderComponent, public Tintable {
public:
    enum class Shape { Rect, Circle, Capsule, Polygon };

    Shape shape = Shape::Rect;
    Color color = Color::white();
    Color outlineColor = Color::clear();
    float outlineWidth = 0;     // world units
    Vector2 size{1, 1};         // Rect: centred on the object
    float cornerRadius = 0;     // Rect
    float radius = 0.5f;        // Circle, Capsule
    Vector2 from{0, -0.5f}, to{0, 0.5f};  // Capsule ends, local
    std::vector<Vector2> points;          // Polygon, local

    Color tint() const override { return color; }
    void SetTint(Color c) override { color = c; }

protected:
    void AddRequests(DrawList& list) override;
};

}  // namespace engine
