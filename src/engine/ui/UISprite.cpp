/*
 * Turns a sprite widget into one draw-list entry, converting its local rectangle, scale and tint
 * for the renderer.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

#include "engine/render/SpriteRegistry.h"

namespace engine {

void UISprite::MakePixelPerfect() {
    Vector2 s = SpriteRegistry::instance().NaturalSize(spriteName);
    // A natural size with a zero or negative side leaves the widget's size alone.
    if (s.x > 0 && s.y > 0) SetSize(s);
}

void UISprite::Draw(DrawList& list, const UIDrawState& state) {
    if (spriteName.empty()) return;
    engine::Rect r = LocalRect();
    Vector2 scale = state.Scale();
    SpriteDraw d;
    d.name = spriteName;
    d.center = state.ToDesign(r.center());
    d.size = {r.w * std::fabs(scale.x), r.h * std::fabs(scale.y)};
    d.rotation = state.Rotation();
    d.tint = MultiplyColors(color, state.tint);
    // Sizes are made positive above, so a mirrored x scale has to become a flip; together with
    // flipX the two cancel out.
    d.flipX = flipX != (scale.x < 0);
    d.flipY = flipY;
    // One border value serves both axes, so it follows the y scale alone.
    if (type == UISpriteType::Sliced) d.sliceBorder = border * std::fabs(scale.y);
    if (type == UISpriteType::Filled) {
        d.fill = fillDirection == UIFillDirection::Horizontal ? FillMethod::Horizontal
                 : fillDirection == UIFillDirection::Vertical ? FillMethod::Vertical
                                                              : FillMethod::Radial360;
        d.fillAmount = Mathf::Clamp01(fillAmount);
        d.fillInvert = invert;
        if (d.fillAmount <= 0) return;
    }
    list.Sprite(d);
}

}  // namespace engine
