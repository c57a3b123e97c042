#pragma once
// What a widget needs to draw itself: where its local space lands and the tint it inherits.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/UISpace.h"

namespace engine {

inline Color MultiplyColors(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct UIDrawState {
    Affine2D toUi;                 // widget local -> widget space (pressed buttons scaled in)
    Color tint = Color::white();   // multiplies the widget's colour; alpha has the panels' alpha

    Vector2 ToDesign(Vector2 local) const { return UISpace::ToDesign(toUi.Apply(local)); }
    // Scale along the widget's own axes; x is negative when the widget is mirrored.
    Vector2 Scale() const {
        float sx = std::sqrt(toUi.a * toUi.a + toUi.b * toUi.b);
        float sy = std::sqrt(toUi.c * toUi.c + toUi.d * toUi.d);
        return {toUi.Determinant() < 0 ? -sx : sx, sy};
    }
    // Degrees counter-clockwise, as the draw list wants them.
    float Rotation() const {
        float s = toUi.Determinant() < 0 ? -1.0f : 1.0f;
        return std::atan2(toUi.b * s, toUi.a * s) * kRad2Deg;
    }
};

}  // namespace engine
