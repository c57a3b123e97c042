/*
 * Shapes progress with one closed formula per curve, after clamping it so that input outside 0..1
 * yields an endpoint.
 */
#include "engine/core/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseIn: return t * t;
        case Ease::EaseOut: return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::BackIn: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            // This dips below 0 before rising: t = 0.5 gives 0.338 - 0.425, about -0.088.
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::BackOut: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::BounceOut: {
            const float n1 = 7.5625f, d1 = 2.75f;
            // Since 7.5625 is 2.75 squared, the first arc reaches 1 at t = 1 / 2.75.
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
            if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
        case Ease::ElasticOut: {
            // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
            if (t == 0 || t == 1) return t;
            const float c4 = (2 * kPi) / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}

}  // namespace engine
