#pragma once
// The UI's 1280x720 design space and how it maps onto a frame of any pixel size: scaled
// uniformly to fit inside the frame and centred. On a frame of another aspect the design
// rectangle leaves margins on two sides; visible() is the whole frame in design units, so
// widgets anchored to an edge can reach the real edge. Design and pixel y both point down.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct DesignSpace {
    static constexpr float kWidth = 1280;
    static constexpr float kHeight = 720;

    int pixelWidth = 1280;
    int pixelHeight = 720;
    float scale = 1;   // pixels per design unit
    Vector2 offset;    // pixel position of design (0, 0)

    static DesignSpace Fit(int pixelWidth, int pixelHeight);

    Vector2 ToPixels(Vector2 design) const { return offset + design * scale; }
    Vector2 FromPixels(Vector2 pixel) const { return (pixel - offset) / scale; }
    engine::Rect ToPixels(const engine::Rect& r) const {
        Vector2 p = ToPixels(r.min());
        return {p.x, p.y, r.w * scale, r.h * scale};
    }
    // The whole frame in design coordinates (x may start below 0 on a wide frame).
    engine::Rect visible() const;
};

}  // namespace engine
