#pragma once
// The orthographic projection of one frame: what a Camera sees, as plain numbers.
// orthographicSize is half the view height in world units; the width follows the frame's
// aspect. Screen points are frame pixels, origin top-left, y down; world y points up.
#include "engine/core/Math.h"
#include "engine/render/DesignSpace.h"

namespace engine {

struct CameraView {
    Vector2 position;             // world point at the centre of the frame
    float orthographicSize = 5;
    float rotation = 0;           // degrees; the view turns the other way
    int pixelWidth = 1280;
    int pixelHeight = 720;

    float aspect() const { return pixelHeight > 0 ? float(pixelWidth) / float(pixelHeight) : 1.0f; }
    float pixelsPerUnit() const { return orthographicSize > 0 ? pixelHeight / (2 * orthographicSize) : 1.0f; }
    // Half extents of the view in world units.
    Vector2 halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

    Affine2D WorldToPixels() const;
    Affine2D PixelsToWorld() const { return WorldToPixels().Inverse(); }
    Vector2 WorldToScreenPoint(Vector2 world) const { return WorldToPixels().Apply(world); }
    Vector2 ScreenToWorldPoint(Vector2 pixel) const { return PixelsToWorld().Apply(pixel); }
    Vector2 WorldToDesignPoint(Vector2 world) const { return design().FromPixels(WorldToScreenPoint(world)); }
    Vector2 DesignToWorldPoint(Vector2 design) const { return ScreenToWorldPoint(this->design().ToPixels(design)); }
    DesignSpace design() const { return DesignSpace::Fit(pixelWidth, pixelHeight); }
    // The world rectangle in view (unrotated cameras).
    engine::Rect visibleWorld() const;
};

}  // namespace engine
