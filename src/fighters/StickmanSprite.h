#pragma once
// A procedural picture of a fighter piece: a few shapes given in the frame of a limb (a limb's
// fill or outline, a hat, a belt, the shield bubble). Tinted shapes take the sprite's colour, so
// SetColor and the hit flash recolour them. The picture mirrors along the limb's x axis while
// the `mirror` transform has a negative x scale (the costume containers follow the facing side).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Tintable.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderComponent.h"

namespace fighters {

struct SpriteShape {
    enum class Kind { Circle, Capsule, Polygon, Ring, Rect, Line };
    Kind kind = Kind::Circle;
    // Circle, Ring, Rect: points[0] is the centre. Capsule, Line: the two ends. Polygon: convex.
    std::vector<engine::Vector2> points;
    float radius = 0.1f;   // circle, capsule and ring radius; rect corner radius
    float width = 0;       // ring thickness, line width, outline width
    engine::Vector2 size;  // rect
    float startAngle = 0, sweep = 360;  // ring arc
    engine::Color color = engine::Color::white();
    engine::Color outline = engine::Color::clear();
    bool tinted = false;   // colour taken from the sprite's tint (alpha multiplied)
    int order = 0;         // added to the sprite's sorting order
};

class StickmanSprite : public engine::RenderComponent, public engine::Tintable {
public:
    engine::Ref<engine::Transform> anchor;  // own transform when null
    engine::Ref<engine::Transform> mirror;  // no mirroring when null
    std::vector<SpriteShape> shapes;
    engine::Color color = engine::Color::white();

    engine::Color tint() const override { return color; }
    void SetTint(engine::Color c) override { color = c; }

protected:
    void AddRequests(engine::DrawList& list) override;
};

}  // namespace fighters
