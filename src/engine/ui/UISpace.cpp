/*
 * Asks the renderer for its visible area on each call and converts it to widget space.
 */
#include "engine/ui/UISpace.h"

#include "engine/render/Renderer.h"

namespace engine::UISpace {

engine::Rect VisibleArea() {
    if (Renderer* r = Renderer::instance()) return RectFromDesign(r->design().visible());
    return {-kHalfWidth, -kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight};
}

}  // namespace engine::UISpace
