#include <cmath>

#include "art/SoundRecipes.h"
#include "engine/audio/SynthDsp.h"

namespace art::synth {
using namespace engine::dsp;

// Steel points biting: a bright metallic tick over a short dull stab.
Samples SpikeHit() {
    Rng rng(401);
    Biquad metal, stab;
    metal.BandPass(4200, 5.0f);
    stab.LowPass(900, 0.8f);
    Samples out(Frames(0.22));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        float ring = std::sin(kTwoPi * 2630 * t) + 0.6f * std::sin(kTwoPi * 3910 * t);
        float x = 0.5f * ring * Decay(t, 0.04f) + 2.0f * metal.Process(n) * Decay(t, 0.012f);
        x += 1.6f * stab.Process(n) * AttackDecay(t, 0.002f, 0.03f);
        out[i] = Drive(x, 1.8f);
    }
    return out;
}

// A laser charging: a whine that climbs and speeds up its tremolo over a second.
Samples LaserWarm() {
    constexpr float len = 1.0f;
    Samples out(Frames(len));
    float phase = 0, trem = 0;
    OnePole lp;
    lp.SetCutoff(5000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, u = t / len;
        float hz = 180 + 1400 * u * u;
        float c = Advance(phase, hz);
        float wobble = 0.6f + 0.4f * Sine(Advance(trem, 6 + 30 * u));
        float x = (Sine(c) + 0.25f * Saw(c)) * wobble;
        out[i] = lp.LowPass(x) * Gate(t, 0.15f, len - 0.1f, 0.08f) * (0.4f + 0.6f * u);
    }
    return out;
}

// Fire catching: a soft low whoomp with a rush of noise.
Samples FireBurst() {
    Rng rng(409);
    Biquad rush;
    Samples out(Frames(0.7));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        if (i % 32 == 0) rush.LowPass(300 + 2500 * Bump(t, 0.12f, 0.6f), 0.7f);
        float x = 1.5f * rush.Process(n) * AttackDecay(t, 0.05f, 0.22f);
        x += 0.8f * Sine(Advance(phase, 70 + 40 * std::exp(-t / 0.1f))) * AttackDecay(t, 0.03f, 0.15f);
        out[i] = Drive(x, 1.4f);
    }
    return out;
}

// Skin on fire: hissing noise full of small crackles.
Samples Sizzle() {
    Rng rng(419), pops(421);
    Biquad hiss, ping;
    hiss.HighPass(3000, 0.7f);
    ping.BandPass(2500, 5.0f);
    Samples out(Frames(0.45));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        float pop = pops.Uniform() < 0.002f ? pops.Bipolar() * 10.0f : 0.0f;
        float x = 0.8f * hiss.Process(n) * AttackDecay(t, 0.01f, 0.18f) + ping.Process(pop) * Decay(t, 0.3f);
        out[i] = x;
    }
    return out;
}

// Into the water: a hollow plop, then the spray.
Samples Splash() {
    Rng rng(431);
    Biquad spray, body;
    spray.BandPass(1800, 0.8f);
    body.LowPass(500, 0.9f);
    Samples out(Frames(0.6));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        float x = 0.9f * Sine(Advance(phase, 220 + 500 * std::exp(-t / 0.03f))) * Decay(t, 0.06f);
        x += 1.3f * spray.Process(n) * AttackDecay(t, 0.02f, 0.16f) + 0.8f * body.Process(n) * Decay(t, 0.1f);
        out[i] = Drive(x, 1.3f);
    }
    return out;
}

// A foot on hard ground: a short soft scuff.
Samples Step() {
    Rng rng(433);
    Biquad scuff;
    scuff.BandPass(700, 1.2f);
    Samples out(Frames(0.12));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        out[i] = scuff.Process(rng.Bipolar()) * AttackDecay(t, 0.004f, 0.03f);
    }
    return out;
}

// Wood and rope taking the weight: a slow, rough, falling groan.
Samples Creak() {
    constexpr float len = 0.8f;
    Rng rng(439);
    Biquad res;
    Samples out(Frames(len));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        float hz = 140 - 50 * t / len + 8 * std::sin(kTwoPi * 5 * t);
        if (i % 32 == 0) res.BandPass(hz * 6, 4.0f);
        // Stick-slip: a pulse train with jittered pulses.
        float c = Advance(phase, hz);
        float pulse = (c < 0.08f ? 1.0f : 0.0f) * (0.6f + 0.4f * rng.Uniform());
        out[i] = res.Process(pulse + 0.05f * rng.Bipolar()) * Gate(t, 0.05f, len - 0.2f, 0.15f);
    }
    return out;
}

}  // namespace art::synth
