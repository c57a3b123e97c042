/*
 * Synthesizes the fight clips in code: each public function sizes a buffer from a length in
 * seconds, fills it sample by sample and returns it. A sample is a sum of filtered noise and
 * pitched tones shaped by envelopes; the impacts and cries end in Drive. Filters and phases carry
 * over from one sample to the next, so the loops must run in order from zero. Generators are
 * created inside each call with constant seeds, so nothing is kept between calls.
 */
#include <algorithm>
#include <array>

#include "art/SoundRecipes.h"
#include "engine/audio/SynthDsp.h"

namespace art::synth {
using namespace engine::dsp;

namespace {

// Coefficient updates are cheap but not free; sweeps recompute them every block of samples.
constexpr std::size_t kBlock = 32;

struct Formants {
    float f1, f2, f3;
};
constexpr Formants kAh{750, 1150, 2600};
constexpr Formants kAw{570, 850, 2400};
constexpr Formants kUh{520, 1000, 2450};

// Linear blend per formant, not clamped, so callers keep t within 0 to 1. Halfway from kAh to kUh
// gives 635, 1075 and 2525 Hz.
Formants Mix(Formants a, Formants b, float t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

// A voice: a buzzy glottal source through three resonances plus breath.
class Voice {
public:
    explicit Voice(std::uint32_t seed) : rng(seed) { lp.LowPass(5000, 0.7f); }
    // Call with i rising by one from 0: the resonances are first tuned at i = 0 and then only on
    // multiples of kBlock, so a change in f can take up to 32 samples to be heard, while f0 acts
    // at once.
    float Sample(std::size_t i, float f0, Formants f, float breath, float growl) {
        if (i % kBlock == 0) {
            b1.BandPass(f.f1, 7);
            b2.BandPass(f.f2, 9);
            b3.BandPass(f.f3, 12);
        }
        float t = float(i) / kRate;
        float src = lp.Process(Saw(Advance(phase, f0)));
        // Amplitude roughness at a sub-audio rate gives the throat its rasp.
        src *= 1.0f + growl * Sine(t * 31.0f + 0.3f * Sine(t * 3.0f));
        // Breath joins after the growl, so the rasp does not modulate it, but before the
        // resonances, so it still takes on the vowel.
        src += breath * rng.Bipolar();
        return b1.Process(src) + 0.7f * b2.Process(src) + 0.35f * b3.Process(src);
    }

private:
    Rng rng;
    Biquad lp, b1, b2, b3;
    float phase = 0;
};

// A low falling sine: the body of every impact.
float Thump(float t, float& phase, float baseHz, float dropHz, float tau) {
    // The pitch starts at baseHz + dropHz and settles on baseHz: with 110 and 90 it is 200 Hz at
    // first and about 143 Hz after 15 ms.
    float hz = baseHz + dropHz * std::exp(-t / 0.015f);
    return Sine(Advance(phase, hz)) * Decay(t, tau);
}

}  // namespace

Samples Hit(int variant) {
    struct P {
        float thumpHz, dropHz, thumpTau, smackHz, smackQ, smackTau, click, len;
        std::uint32_t seed;
    };
    static constexpr std::array<P, 4> kParams{{
        {110, 90, 0.060f, 1500, 1.2f, 0.035f, 0.50f, 0.22f, 11},
        {90, 70, 0.070f, 900, 1.0f, 0.045f, 0.40f, 0.25f, 23},
        {140, 110, 0.050f, 2300, 1.5f, 0.028f, 0.60f, 0.20f, 37},
        {75, 60, 0.085f, 1200, 0.8f, 0.050f, 0.35f, 0.28f, 41},
    }};
    // The unsigned cast and the modulo keep the index inside the table for whatever variant is
    // passed: 4 wraps to 0, and -1 lands on 3.
    const P& p = kParams[std::size_t(variant) % kParams.size()];
    Rng rng(p.seed);
    Biquad smack, clickHp;
    smack.BandPass(p.smackHz, p.smackQ);
    clickHp.HighPass(3000, 0.7f);
    Samples out(Frames(p.len));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        float x = Thump(t, phase, p.thumpHz, p.dropHz, p.thumpTau);
        x += 1.6f * smack.Process(n) * Decay(t, p.smackTau);
        x += p.click * clickHp.Process(n) * Decay(t, 0.003f);
        out[i] = Drive(x, 2.0f);
    }
    return out;
}

Samples HeavyHit() {
    Rng rng(53);
    Biquad crunch, body;
    crunch.LowPass(2500, 0.8f);
    body.BandPass(700, 0.9f);
    Samples out(Frames(0.55));
    // Each thump needs its own phase, since the two overlap at different pitches; phase2 stays at
    // 0 until the second knock starts.
    float phase = 0, phase2 = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        float x = 1.2f * Thump(t, phase, 55, 160, 0.16f);
        // A second, smaller knock: the target's body hitting back.
        if (t > 0.055f) x += 0.5f * Thump(t - 0.055f, phase2, 70, 90, 0.08f);
        // The inner Drive comes before the decay, so it works on full-level noise throughout and
        // the crunch keeps its character while it fades.
        x += 0.9f * Drive(crunch.Process(n) * 3.0f, 2.0f) * Decay(t, 0.07f);
        x += 0.8f * body.Process(n) * Decay(t, 0.12f);
        out[i] = Drive(x, 2.5f);
    }
    return out;
}

Samples Whoosh(int variant) {
    struct P {
        float lo, hi, q, peakAt, len;
        std::uint32_t seed;
    };
    static constexpr std::array<P, 3> kParams{{
        {350, 2400, 1.6f, 0.14f, 0.30f, 61},
        {250, 1700, 1.3f, 0.18f, 0.38f, 67},
        {500, 3400, 2.0f, 0.10f, 0.24f, 71},
    }};
    const P& p = kParams[std::size_t(variant) % kParams.size()];
    Rng rng(p.seed);
    Biquad bp, bp2;
    Samples out(Frames(p.len));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        float b = Bump(t, p.peakAt, p.len);
        if (i % kBlock == 0) {
            float hz = p.lo + (p.hi - p.lo) * b;
            bp.BandPass(hz, p.q);
            bp2.BandPass(hz * 2.1f, p.q * 1.5f);
        }
        float n = rng.Bipolar();
        // The envelope is b to the power 1.5, which fades faster than b alone: 0.25 becomes 0.125.
        // The root needs b to be no less than zero.
        out[i] = (bp.Process(n) + 0.35f * bp2.Process(n)) * b * std::sqrt(b);
    }
    return out;
}

Samples Jump() {
    Rng rng(79);
    Biquad bp;
    Samples out(Frames(0.22));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        // The band climbs from 600 to 3200 Hz in the first 120 ms; the min then holds it there for
        // the rest of the clip.
        if (i % kBlock == 0) bp.BandPass(600 + 2600 * std::min(t / 0.12f, 1.0f), 2.0f);
        float air = bp.Process(rng.Bipolar()) * Bump(t, 0.04f, 0.2f);
        float hz = 180 + 260 * (1 - std::exp(-t / 0.05f));
        float tone = 0.45f * Triangle(Advance(phase, hz)) * AttackDecay(t, 0.005f, 0.06f);
        out[i] = air + tone;
    }
    return out;
}

Samples Land() {
    Rng rng(83);
    OnePole dust;
    dust.SetCutoff(600);
    Biquad grit;
    grit.HighPass(2500, 0.7f);
    Samples out(Frames(0.26));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        float x = Thump(t, phase, 42, 40, 0.07f);
        x += 1.5f * dust.LowPass(n) * Decay(t, 0.05f);
        x += 0.15f * grit.Process(n) * Decay(t, 0.03f);
        out[i] = Drive(x, 1.5f);
    }
    return out;
}

Samples Scream() {
    Voice voice(89);
    Rng wobble(97);
    OnePole jitter;
    jitter.SetCutoff(12);
    constexpr float len = 1.1f;
    Samples out(Frames(len));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        // Smoothing at 12 Hz leaves little of the noise's swing, so the gain of 6 restores some; a
        // j of 0.1 shifts the pitch by 2.5 Hz.
        float j = jitter.LowPass(wobble.Bipolar()) * 6.0f;
        float f0 = 165 + 70 * Bump(t, 0.25f, len) + 5.0f * Sine(t * 6.0f) + 25 * j;
        Formants f = Mix(kAh, kAw, std::min(t / len, 1.0f));
        float env = Gate(t, 0.05f, 0.75f, 0.12f);
        out[i] = Drive(voice.Sample(i, f0, f, 0.25f, 0.55f) * env * 2.0f, 3.0f);
    }
    return out;
}

Samples Death() {
    Voice voice(101);
    Rng rng(103);
    OnePole dust;
    dust.SetCutoff(500);
    constexpr float len = 0.95f, fallAt = 0.62f;
    Samples out(Frames(len));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        // Reaches 1 at 0.6 s, just before the fall at 0.62 s. The pitch glides from 210 to 95 Hz
        // with it, and the vowel from kAh to kUh.
        float k = std::min(t / 0.6f, 1.0f);
        float f0 = 210 - 115 * k + 3 * Sine(t * 5.0f);
        float env = Gate(t, 0.02f, 0.42f, 0.1f);
        float x = voice.Sample(i, f0, Mix(kAh, kUh, k), 0.15f, 0.3f) * env * 1.5f;
        // The body hits the floor.
        float tf = t - fallAt;
        if (tf > 0) x += 1.1f * Thump(tf, phase, 48, 60, 0.09f) + 0.8f * dust.LowPass(rng.Bipolar()) * Decay(tf, 0.06f);
        out[i] = Drive(x, 2.0f);
    }
    return out;
}

}  // namespace art::synth
