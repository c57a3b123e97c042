#pragma once
// The game's gravity, about two and a half times Earth's: jumps are short and snappy instead of floaty.
// The fighter template (jump, height keeper, drives) is tuned against it, so every world that
// holds fighters is made with it. Most of the torso's weight sits in the neck: the jump lifts
// hip and neck, while the wall jump's sideways push and the walk push move the hip alone.
#include "engine/core/Math.h"

namespace fighters {

inline constexpr engine::Vector3 kGravity{0, -25.0f, 0};

}  // namespace fighters
