#pragma once
// Scrolls the texture of the SpriteRenderer on the same object (water): the offset is
// time since start x speed, repeating.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ScrollingTexture : public Component {
public:
    Vector2 scrollSpeed{0.2f, 0};   // texture widths per second

    void Update() override;
};

}  // namespace engine
