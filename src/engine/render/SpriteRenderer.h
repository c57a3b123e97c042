#pragma once
// Draws a named sprite on its object: centred on the object, `size` world units before the
// object's scale, turned with the object's rotation. A negative scale mirrors it like flipX.
#include <string>

#include "engine/core/Tintable.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class SpriteRenderer : public RenderComponent, public Tintable {
public:
    std::string sprite;
    Color color = Color::white();
    Vector2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    // The main texture's offset and tiling; offsets repeat (water scrolls by moving this).
    Vector2 textureOffset;
    Vector2 textureScale{1, 1};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;

    Color tint() const override { return color; }
    void SetTint(Color c) override { color = c; }

protected:
    void AddRequests(DrawList& list) override;
};

}  // namespace engine
