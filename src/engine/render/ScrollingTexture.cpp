#include "engine/render/ScrollingTexture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void ScrollingTexture::Update() {
    auto* sprite = gameObject()->GetComponent<SpriteRenderer>();
    if (!sprite) return;
    // Kept in 0..1 so the offset never grows large enough to lose precision.
    float t = Time::time();
    sprite->textureOffset = {scrollSpeed.x * t - std::floor(scrollSpeed.x * t), scrollSpeed.y * t - std::floor(scrollSpeed.y * t)};
}

}  // namespace engine
