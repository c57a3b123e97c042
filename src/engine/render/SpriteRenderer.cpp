/*
 * Copies the component's fields into one world-space draw request, unless the sprite has no name
 * or is fully transparent.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/WorldPose.h"

namespace engine {

void SpriteRenderer::AddRequests(DrawList& list) {
    if (sprite.empty() || color.a <= 0) return;
    WorldPose pose = WorldPose::From(transform()->LocalToWorld());
    SpriteDraw d;
    d.name = sprite;
    d.center = pose.position;
    // The scale keeps its sign: width 1 under scale -2 gives -2, which carries the mirroring
    // along.
    d.size = {size.x * pose.scale.x, size.y * pose.scale.y};
    d.rotation = pose.rotation;
    d.tint = color;
    d.flipX = flipX;
    d.flipY = flipY;
    d.uvOffset = textureOffset;
    d.uvScale = textureScale;
    d.fill = fill;
    d.fillAmount = fillAmount;
    list.Sprite(d);
}

}  // namespace engine
