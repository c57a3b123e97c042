/*
 * Holds the per-axis vector smoothing and the packing of a colour into 32 bits.
 */
#include "engine/core/Math.h"

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    Vector3 out;
    out.x = Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime);
    out.y = Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime);
    out.z = Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime);
    return out;
}

// Red lands in the top byte: (1, 0.5, 0, 1) gives 0xFF8000FF. Clamping first keeps a channel from
// spilling into its neighbour.
uint32_t Color::ToRGBA8() const {
    auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (ch(r) << 24) | (ch(g) << 16) | (ch(b) << 8) | ch(a);
}

}  // namespace engine
