/*
 * Builds the world-to-pixel matrix and the rectangle in view from the camera's plain numbers.
 */
#include "engine/render/CameraView.h"

namespace engine {

Affine2D CameraView::WorldToPixels() const {
    float ppu = pixelsPerUnit();
    Affine2D toCamera = Affine2D::TRS({}, -rotation, {1, 1}) * Affine2D::TRS(-position, 0, {1, 1});
    // -ppu flips y: at size 5 and height 720, ppu is 72, so a point 1 unit above the centre lands
    // at 360 - 72 = 288.
    Affine2D toPixels{ppu, 0, 0, -ppu, pixelWidth * 0.5f, pixelHeight * 0.5f};
    return toPixels * toCamera;
}

engine::Rect CameraView::visibleWorld() const {
    Vector2 h = halfExtents();
    return {position.x - h.x, position.y - h.y, h.x * 2, h.y * 2};
}

}  // namespace engine
