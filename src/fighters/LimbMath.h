#pragma once
// Angles between directions as the fighters use them: degrees, unsigned or signed about z.
#include <cmath>

#include "engine/core/Math.h"

namespace fighters {

// Unsigned angle in degrees (0 to 180); 0 when either vector is zero.
inline float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-12f) return 0;
    float c = std::clamp(engine::Vector3::Dot(a, b) / d, -1.0f, 1.0f);
    return std::acos(c) * engine::kRad2Deg;
}

// The angle from +x to v, signed by the z of (+x cross v); a zero z counts as positive.
inline float SignedAngle(engine::Vector3 v) {
    float unsignedAngle = AngleBetween({1, 0, 0}, v);
    float z = engine::Vector3::Cross({1, 0, 0}, v).z;
    return z < 0 ? -unsignedAngle : unsignedAngle;
}

}  // namespace fighters
