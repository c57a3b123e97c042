/*
 * Each frame, takes a point on the visible area plus the offset and converts it into the parent's
 * local space, so window resizes are followed; local z is kept.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"

namespace engine {

void UIAnchor::Apply() {
    engine::Rect area = UISpace::VisibleArea();
    Vector2 po = PivotOffset(side);
    Vector2 ui{area.x + area.w * po.x + pixelOffset.x, area.y + area.h * po.y + pixelOffset.y};
    Transform* t = transform();
    Affine2D parent = t->parent() ? UIRoot::ToUi(t->parent()) : Affine2D{};
    Vector2 p = parent.Inverse().Apply(ui);
    t->localPosition.x = p.x;
    t->localPosition.y = p.y;
}

}  // namespace engine
