#pragma once
// Keeps fighters readable on the world behind them: a body colour whose brightness contrast
// with the background is below kMinRatio is lightened (toward white) or darkened (toward black)
// just enough, keeping its hue. The background is a band of relative luminance set by the
// world's backdrop; without one, colours pass unchanged.
#include "engine/core/Math.h"

namespace fighters {

class FighterContrast {
public:
    static constexpr float kMinRatio = 3;

    // Relative luminance of an sRGB colour, 0 (black) to 1 (white).
    static float Luminance(engine::Color c);
    // Contrast ratio of two luminances, 1 to 21.
    static float Ratio(float a, float b);
    // The worst ratio of a colour against every luminance of a band.
    static float WorstRatio(engine::Color c, float bandMin, float bandMax);

    // The colour moved the least toward white or black so that its worst ratio against the band
    // reaches `ratio` (or as close as the band allows). Alpha is kept.
    static engine::Color Readable(engine::Color c, float bandMin, float bandMax, float ratio = kMinRatio);

    // The background now behind the fighters.
    static void SetBackground(float bandMin, float bandMax);
    static void ClearBackground();
    static bool HasBackground() { return hasBackground_; }
    static float BackgroundMin() { return min_; }
    static float BackgroundMax() { return max_; }
    // Readable against the current background (unchanged without one).
    static engine::Color Readable(engine::Color c);

private:
    static inline bool hasBackground_ = false;
    static inline float min_ = 0, max_ = 0;
};

}  // namespace fighters
