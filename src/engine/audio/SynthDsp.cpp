/*
 * Turns cutoff frequencies into biquad coefficients, and shapes, levels and loops finished sample
 * buffers in place. The three filter designs share one path: clamp the frequency, derive a cosine
 * and an alpha, then pass six raw coefficients to Set, which scales them for Process. The buffer
 * helpers keep nothing between calls, and MakeLoop alone changes a buffer's length, so fades or
 * levels that depend on the final edges belong after it.
 */
#include "engine/audio/SynthDsp.h"

#include <algorithm>

namespace engine::dsp {

void Biquad::Set(float nb0, float nb1, float nb2, float na0, float na1, float na2) {
    // Dividing by na0 makes the leading feedback coefficient 1, which Process takes for granted:
    // it never divides.
    b0 = nb0 / na0;
    b1 = nb1 / na0;
    b2 = nb2 / na0;
    a1 = na1 / na0;
    a2 = na2 / na0;
}

void Biquad::LowPass(float hz, float q) {
    // The clamp ends at 19845 Hz, below half the sample rate, so sin(w) stays above zero and a
    // positive q gives a positive alpha.
    float w = kTwoPi * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate;
    float c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(float hz, float q) {
    float w = kTwoPi * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate;
    float c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(float hz, float q) {
    float w = kTwoPi * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate;
    float c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Bump(float t, float peakAt, float len) {
    // With t strictly inside (0, len), neither division can be by zero: a peakAt of 0 never enters
    // the rising branch and a peakAt of len never leaves it. Halfway up or down, x is 0.5 and the
    // result is 0.5.
    if (t <= 0 || t >= len) return 0.0f;
    if (t < peakAt) {
        float x = t / peakAt;
        return x * x * (3 - 2 * x);
    }
    float x = 1.0f - (t - peakAt) / (len - peakAt);
    return x * x * (3 - 2 * x);
}

void BlockDc(std::vector<float>& mono) {
    const float r = 1.0f - kTwoPi * 20.0f / kRate;
    float x1 = 0, y1 = 0;
    for (float& v : mono) {
        float y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    float m = 0;
    for (float v : samples) m = std::max(m, std::fabs(v));
    // Near silence has no usable peak; dividing by it would blow up noise or give infinities.
    if (m < 1e-9f) return;
    float g = peak / m;
    for (float& v : samples) v *= g;
}

void FadeEdges(std::vector<float>& samples, int channels, double fadeIn, double fadeOut) {
    std::size_t frames = samples.size() / std::size_t(channels);
    // A fade longer than the buffer is cut to its length, and a zero-length one skips its loop and
    // so its division. Where the two fades overlap, their gains multiply.
    std::size_t in = std::min(Frames(fadeIn), frames), out = std::min(Frames(fadeOut), frames);
    for (std::size_t f = 0; f < in; ++f)
        for (int c = 0; c < channels; ++c) samples[f * channels + c] *= float(f) / float(in);
    for (std::size_t f = 0; f < out; ++f)
        for (int c = 0; c < channels; ++c) samples[(frames - 1 - f) * channels + c] *= float(f) / float(out);
}

void MakeLoop(std::vector<float>& mono, double overlap) {
    // At most half the buffer overlaps, so the tail being read is never overwritten. With 10
    // samples and n = 3, samples 7 to 9 blend into 0 to 2 and 7 remain; sample 6 then runs into a
    // start that is mostly old sample 7.
    std::size_t n = std::min(Frames(overlap), mono.size() / 2);
    if (n == 0) return;
    std::size_t keep = mono.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // Equal-power crossfade: noise-like material keeps its loudness through the seam.
        float t = (float(i) + 0.5f) / float(n);
        float in = std::sin(t * kTwoPi * 0.25f), out = std::cos(t * kTwoPi * 0.25f);
        mono[i] = mono[i] * in + mono[keep + i] * out;
    }
    mono.resize(keep);
}

}  // namespace engine::dsp
