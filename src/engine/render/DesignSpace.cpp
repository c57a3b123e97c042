/*
 * Fits the design rectangle into a frame and measures the whole frame in design units.
 */
#include "engine/render/DesignSpace.h"

#include <algorithm>

namespace engine {

DesignSpace DesignSpace::Fit(int pixelWidth, int pixelHeight) {
    DesignSpace d;
    // At least 1 pixel keeps scale above 0, as FromPixels divides by it.
    d.pixelWidth = std::max(1, pixelWidth);
    d.pixelHeight = std::max(1, pixelHeight);
    d.scale = std::min(d.pixelWidth / kWidth, d.pixelHeight / kHeight);
    // A 1600x720 frame gives scale 1 and offset (160, 0), so visible() starts at x = -160.
    d.offset = {(d.pixelWidth - kWidth * d.scale) * 0.5f, (d.pixelHeight - kHeight * d.scale) * 0.5f};
    return d;
}

engine::Rect DesignSpace::visible() const {
    Vector2 lo = FromPixels({0, 0});
    Vector2 hi = FromPixels({float(pixelWidth), float(pixelHeight)});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
