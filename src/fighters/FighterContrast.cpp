/*
 * Measures the contrast between a colour and a band of luminances, and shifts the colour toward
 * white or black when it is too low. Luminance feeds Ratio, WorstRatio applies that to the band,
 * and Readable searches with it. The band is static state shared by all callers, and changing it
 * does not update colours already handed out.
 */
#include "fighters/FighterContrast.h"

#include <algorithm>
#include <cmath>

namespace fighters {
using engine::Color;

namespace {
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float FighterContrast::Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float FighterContrast::Ratio(float a, float b) {
    float hi = std::max(a, b), lo = std::min(a, b);
    // The 0.05 keeps black from dividing by zero and caps the ratio at 1.05 / 0.05 = 21.
    return (hi + 0.05f) / (lo + 0.05f);
}

float FighterContrast::WorstRatio(Color c, float bandMin, float bandMax) {
    float l = Luminance(c);
    // Inside the band the worst is 1; outside it, the band's nearer end.
    if (l >= bandMin && l <= bandMax) return 1;
    return l > bandMax ? Ratio(l, bandMax) : Ratio(l, bandMin);
}

Color FighterContrast::Readable(Color c, float bandMin, float bandMax, float ratio) {
    if (WorstRatio(c, bandMin, bandMax) >= ratio) return c;
    // Try both ways and keep the smaller change that works; the larger ratio if neither does.
    auto search = [&](Color toward) {
        float lo = 0, hi = 1;
        // If even the full shift fails, 2 is returned: it lies outside the 0 to 1 range of real
        // shifts and marks failure.
        if (WorstRatio(Color::Lerp(c, toward, 1).WithAlpha(c.a), bandMin, bandMax) < ratio) return 2.0f;
        // Each pass halves the interval, so 20 passes narrow it to about a millionth. hi has
        // always passed the test, which is why it is returned.
        for (int i = 0; i < 20; ++i) {
            float mid = (lo + hi) * 0.5f;
            if (WorstRatio(Color::Lerp(c, toward, mid).WithAlpha(c.a), bandMin, bandMax) >= ratio) hi = mid;
            else lo = mid;
        }
        return hi;
    };
    float up = search(Color::white()), down = search(Color::black());
    if (up > 1 && down > 1) {
        Color w = Color::white().WithAlpha(c.a), b = Color::black().WithAlpha(c.a);
        return WorstRatio(w, bandMin, bandMax) >= WorstRatio(b, bandMin, bandMax) ? w : b;
    }
    Color toward = up <= down ? Color::white() : Color::black();
    return Color::Lerp(c, toward, std::min(up, down)).WithAlpha(c.a);
}

void FighterContrast::SetBackground(float bandMin, float bandMax) {
    hasBackground_ = true;
    min_ = std::min(bandMin, bandMax);
    max_ = std::max(bandMin, bandMax);
}

void FighterContrast::ClearBackground() { hasBackground_ = false; }

Color FighterContrast::Readable(Color c) { return hasBackground_ ? Readable(c, min_, max_) : c; }

}  // namespace fighters
