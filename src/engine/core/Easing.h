#pragma once
// Easing curves for tweens: map 0..1 to 0..1 (some overshoot on the way).

namespace engine {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, BackIn, BackOut, BounceOut, ElasticOut };

float Evaluate(Ease ease, float t);

}  // namespace engine
