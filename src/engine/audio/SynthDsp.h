#pragma once
// Building blocks of the procedural sounds and music: a seeded noise source, simple filters,
// envelopes and buffer helpers. Everything is deterministic so a recipe gives the same samples
// on every run and machine.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::dsp {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kRate = 44100.0f;

inline std::size_t Frames(double seconds) { return seconds <= 0 ? 0 : std::size_t(seconds * kRate + 0.5); }
inline float MidiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// xorshift32: tiny, fast and identical everywhere (std distributions are not).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float Uniform() { return float(Next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float Bipolar() { return Uniform() * 2.0f - 1.0f; }                    // [-1, 1)
    int Range(int lo, int hi) { return lo + int(Next() % std::uint32_t(hi - lo + 1)); }  // inclusive

private:
    std::uint32_t state;
};

// One-pole smoothing filter; HighPass is its complement.
class OnePole {
public:
    void SetCutoff(float hz) { a = 1.0f - std::exp(-kTwoPi * hz / kRate); }
    float LowPass(float x) { return z += a * (x - z); }
    float HighPass(float x) { return x - LowPass(x); }

private:
    float a = 1.0f, z = 0.0f;
};

// RBJ biquad. Setting coefficients keeps the state, so a recipe may sweep the cutoff per block.
class Biquad {
public:
    void LowPass(float hz, float q);
    void HighPass(float hz, float q);
    void BandPass(float hz, float q);  // 0 dB peak gain
    float Process(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

private:
    void Set(float nb0, float nb1, float nb2, float na0, float na1, float na2);
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
};

// Oscillators on a phase in cycles [0, 1).
inline float Sine(float phase) { return std::sin(kTwoPi * phase); }
inline float Saw(float phase) { return 2.0f * phase - 1.0f; }
// Pulse with the given duty, shifted so it has no DC whatever the duty.
inline float Square(float phase, float duty = 0.5f) { return phase < duty ? 2.0f * (1.0f - duty) : -2.0f * duty; }
inline float Triangle(float phase) { return 1.0f - 4.0f * std::fabs(phase - 0.5f); }
inline float Advance(float& phase, float hz) {
    float p = phase;
    phase += hz / kRate;
    if (phase >= 1.0f || phase < 0.0f) phase -= std::floor(phase);
    return p;
}

// Envelopes: t in seconds from the note start.
inline float Decay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }
inline float AttackDecay(float t, float attack, float tau) {
    if (t < 0) return 0.0f;
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}
// Linear attack, hold at 1 until gate, then exponential release.
inline float Gate(float t, float attack, float gate, float release) {
    if (t < 0) return 0.0f;
    float a = attack > 0 && t < attack ? t / attack : 1.0f;
    return t < gate ? a : a * std::exp(-(t - gate) / release);
}
// Smooth bump that is 0 at 0 and at len and peaks at peakAt.
float Bump(float t, float peakAt, float len);

// A Pade approximation of tanh: the same soft knee at a fraction of the cost.
inline float SoftClip(float x) {
    if (x >= 3.0f) return 1.0f;
    if (x <= -3.0f) return -1.0f;
    float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}
// Soft saturation for grit without hard clipping; an input of 1 stays 1.
inline float Drive(float x, float amount) { return SoftClip(x * amount) / SoftClip(amount); }

// Gate() computed sample by sample with one multiply instead of an exp, for long notes.
class GateEnvelope {
public:
    GateEnvelope(float attack, float gate, float release)
        : attackFrames(attack * kRate), gateFrames(gate * kRate), coef(std::exp(-1.0f / (release * kRate))) {}
    float Next() {
        float n = float(frame++);
        if (n < gateFrames) level = attackFrames > 0 && n < attackFrames ? n / attackFrames : 1.0f;
        else level *= coef;
        return level;
    }

private:
    float attackFrames, gateFrames, coef;
    float level = 0;
    std::size_t frame = 0;
};

// Removes DC (a 20 Hz high-pass): saturating lopsided waveforms leaves an offset behind.
void BlockDc(std::vector<float>& mono);
// Scales the buffer so its peak is exactly `peak` (no-op on silence).
void Normalize(std::vector<float>& samples, float peak);
// Short fades against clicks at the edges.
void FadeEdges(std::vector<float>& samples, int channels, double fadeIn, double fadeOut);
// Crossfades the last `overlap` seconds into the start and drops them, so the buffer loops seamlessly.
void MakeLoop(std::vector<float>& mono, double overlap);

}  // namespace engine::dsp
