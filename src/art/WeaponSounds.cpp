/*
 * Synthesizes each effect into a buffer of Frames(length) samples by summing filtered noise,
 * gliding oscillators and decaying envelopes, with time taken as the sample index over kRate.
 * Generators, filters and phases are locals and the random seeds are fixed, so calls share no
 * state and repeat the same draws. Filters and phases carry over from sample to sample, so a loop
 * must visit its samples in order. Blast serves both guns, and Ring adds the metallic or icy
 * partials elsewhere.
 */
#include <algorithm>
#include <array>

#include "art/SoundRecipes.h"
#include "engine/audio/SynthDsp.h"

namespace art::synth {
using namespace engine::dsp;

namespace {

// Swept filters are retuned once per this many samples and hold their setting in between, which
// saves an exponential and a filter setup per sample. Index 0 passes the test too, so a filter is
// tuned before its first sample.
constexpr std::size_t kBlock = 32;

// A gun report: a sharp crack, a noise body whose brightness falls fast, and a low boom.
Samples Blast(float len, float bodyTau, float boomHz, float boomTau, std::uint32_t seed) {
    Rng rng(seed);
    Biquad crack, body;
    crack.HighPass(1200, 0.7f);
    Samples out(Frames(len));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // One noise draw feeds both filters, so crack and body are two bands of the same noise. A
        // second draw would shift the whole random sequence and change the sound.
        float t = float(i) / kRate, n = rng.Bipolar();
        // The cutoff falls faster than the body's loudness, so the tail turns dull before it
        // fades. With bodyTau 0.09 the time constant is 0.054 s: 5180 Hz at the start, about 2020
        // Hz after 0.054 s, then towards 180 Hz.
        if (i % kBlock == 0) body.LowPass(180 + 5000 * std::exp(-t / (bodyTau * 0.6f)), 0.9f);
        float x = 1.2f * crack.Process(n) * Decay(t, 0.010f);
        x += 1.4f * body.Process(n) * AttackDecay(t, 0.001f, bodyTau);
        // The boom starts at twice boomHz and settles on it, 110 to 55 Hz for the gunshot. A
        // gliding pitch needs an accumulated phase; multiplying the current frequency by t would
        // bend the glide.
        x += 1.1f * Sine(Advance(phase, boomHz * (1 + std::exp(-t / 0.02f)))) * Decay(t, boomTau);
        out[i] = Drive(x, 3.0f);
    }
    return out;
}

// Metal ringing: a few inharmonic partials, each a slightly detuned pair so it shimmers.
struct Partial {
    float hz, amp, tau;
};
// Partials hold their pitch, so the phase comes straight from t and no state is kept; callers can
// start a ring late by passing t minus its start. Halving the pair's sum keeps amp as the peak.
// The 587 Hz partial is paired with about 588.2 Hz and beats some 1.2 times a second, and higher
// partials beat faster.
float Ring(float t, const Partial* p, std::size_t count) {
    float x = 0;
    for (std::size_t k = 0; k < count; ++k) {
        float a = kTwoPi * p[k].hz * t;
        x += p[k].amp * Decay(t, p[k].tau) * (std::sin(a) + std::sin(a * 1.0021f)) * 0.5f;
    }
    return x;
}

}  // namespace

Samples Gunshot() { return Blast(0.45f, 0.09f, 55, 0.09f, 211); }

Samples Shotgun() {
    Samples out = Blast(0.85f, 0.18f, 38, 0.16f, 223);
    // The pump: two short mechanical clicks after the blast.
    Rng rng(227);
    Biquad bp;
    bp.BandPass(2600, 3.0f);
    for (float at : {0.50f, 0.62f}) {
        // Each click is added from its start to the end of the buffer, on top of the blast and the
        // earlier click's tail. The filter and the noise sequence run on from the first click into
        // the second.
        for (std::size_t i = Frames(at); i < out.size(); ++i) {
            float t = float(i) / kRate - at;
            out[i] += 0.5f * bp.Process(rng.Bipolar()) * Decay(t, 0.012f);
        }
    }
    return out;
}

Samples Laser() {
    Samples out(Frames(0.36));
    float carrier = 0, mod = 0;
    OnePole lp;
    lp.SetCutoff(6000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        float hz = 250 + 1700 * std::exp(-t / 0.06f);
        // The modulator runs at half the carrier's frequency, and its depth of 3 radians dies
        // away, so the tone starts harsh and ends purer.
        float m = Sine(Advance(mod, hz * 0.5f)) * 3.0f * Decay(t, 0.1f);
        // The modulation is added to a copy, so the carrier's own phase never drifts. Dividing by
        // kTwoPi turns radians into cycles: 3 radians is about 0.48 of a cycle.
        float c = Advance(carrier, hz) + m / kTwoPi;
        // Modulation can push the phase outside 0 to 1, so it is wrapped for both waveforms: -0.38
        // becomes 0.62.
        c -= std::floor(c);
        float x = Sine(c) + 0.3f * Square(c, 0.3f);
        out[i] = lp.LowPass(x) * AttackDecay(t, 0.003f, 0.12f);
    }
    return out;
}

Samples Rocket() {
    Rng rng(229);
    Biquad hiss, rumble;
    rumble.LowPass(280, 0.8f);
    constexpr float len = 0.9f;
    Samples out(Frames(len));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        // The hiss climbs in a straight line from 900 Hz to 2700 Hz over 0.4 s, passing 1800 Hz at
        // 0.2 s; the min holds it there afterwards.
        if (i % kBlock == 0) hiss.BandPass(900 + 1800 * std::min(t / 0.4f, 1.0f), 1.2f);
        float x = 0.8f * Sine(Advance(phase, 60 + 80 * std::exp(-t / 0.02f))) * Decay(t, 0.05f);
        x += hiss.Process(n) * Gate(t, 0.02f, 0.35f, 0.2f);
        x += 2.0f * rumble.Process(n) * Gate(t, 0.01f, 0.3f, 0.25f);
        out[i] = Drive(x, 2.0f);
    }
    return out;
}

Samples Flame() {
    Rng rng(233), flicker(239), crackle(241);
    Biquad roar, body, ping;
    roar.LowPass(900, 0.7f);
    body.BandPass(260, 1.0f);
    ping.BandPass(3200, 6.0f);
    OnePole lfo;
    lfo.SetCutoff(7);
    constexpr double overlap = 0.25;
    // Renders a quarter second more than two seconds, and MakeLoop gets the same overlap figure.
    // There is no fading envelope, since the sound has to keep its level to repeat.
    Samples out(Frames(2.0 + overlap));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float n = rng.Bipolar();
        // Noise filtered at 7 Hz leaves a slow, weak drift, hence the gain of 4 around a base
        // level of 1.
        float wobble = 1.0f + 4.0f * lfo.LowPass(flicker.Bipolar());
        // A pop is a single loud sample that sets the narrow ping filter ringing. The zeros in
        // between must still go through the filter, or the ringing would freeze instead of dying
        // out.
        float pop = crackle.Uniform() < 0.0006f ? crackle.Bipolar() * 12.0f : 0.0f;
        out[i] = (roar.Process(n) + 1.5f * body.Process(n)) * wobble + ping.Process(pop);
    }
    MakeLoop(out, overlap);
    return out;
}

Samples Explosion() {
    Rng rng(251), debris(257);
    Biquad body, crack, ping;
    crack.HighPass(1500, 0.7f);
    ping.BandPass(2200, 4.0f);
    constexpr float len = 1.7f;
    Samples out(Frames(len));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        if (i % kBlock == 0) body.LowPass(140 + 5000 * std::exp(-t / 0.12f), 0.8f);
        float x = crack.Process(n) * Decay(t, 0.012f);
        x += 1.8f * body.Process(n) * AttackDecay(t, 0.004f, 0.38f);
        x += 1.3f * Sine(Advance(phase, 30 + 40 * std::exp(-t / 0.08f))) * AttackDecay(t, 0.004f, 0.3f);
        // Debris starts only after 0.15 s, and no debris number is drawn before that. Until then
        // ping receives only zeros, so the negative time passed to Decay below scales silence.
        float bit = t > 0.15f && debris.Uniform() < 0.0008f ? debris.Bipolar() * 6.0f : 0.0f;
        x += ping.Process(bit) * Decay(t - 0.15f, 0.5f);
        out[i] = Drive(x, 2.5f);
    }
    return out;
}

Samples Freeze() {
    Rng rng(263), cracks(269);
    Biquad hp;
    hp.HighPass(4000, 0.7f);
    std::array<Partial, 6> partials{};
    std::array<float, 6> starts{};
    for (std::size_t k = 0; k < partials.size(); ++k) {
        // Braced values are evaluated left to right, so the draws go to hz, amp, tau in that
        // order; reordering the fields would change the sound.
        partials[k] = {2200 + 4300 * rng.Uniform(), 0.5f + 0.5f * rng.Uniform(), 0.18f + 0.2f * rng.Uniform()};
        // Staggers the six partials 0.05 s apart, from 0 to 0.25 s.
        starts[k] = 0.3f * float(k) / float(partials.size());
    }
    constexpr float len = 0.95f;
    Samples out(Frames(len));
    float phase = 0, gate = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        float x = 0;
        for (std::size_t k = 0; k < partials.size(); ++k)
            if (t > starts[k]) x += 0.4f * Ring(t - starts[k], &partials[k], 1);
        // Ice cracking: the noise comes in short random bursts.
        if (i % 220 == 0) gate = cracks.Uniform() < 0.35f ? 1.0f : 0.0f;
        // The filter and generator run even while the gate is shut, so opening it only uncovers
        // noise already in progress. Neighbouring open blocks of 220 samples join into one longer
        // burst.
        x += 0.6f * gate * hp.Process(rng.Bipolar()) * Decay(t, 0.35f);
        x += 0.5f * Sine(Advance(phase, 150 + 300 * std::exp(-t / 0.05f))) * Decay(t, 0.08f);
        out[i] = x;
    }
    return out;
}

Samples Clang() {
    static constexpr std::array<Partial, 5> kPartials{{
        {587, 1.0f, 0.60f}, {1403, 0.7f, 0.40f}, {2210, 0.5f, 0.30f}, {3120, 0.35f, 0.20f}, {4589, 0.25f, 0.12f}}};
    Rng rng(271);
    Biquad strike;
    strike.BandPass(3000, 1.5f);
    Samples out(Frames(1.0));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        // Every partial starts at phase zero, so the ring itself begins at silence; the brief
        // noise strike supplies the attack.
        out[i] = Ring(t, kPartials.data(), kPartials.size()) + 1.5f * strike.Process(rng.Bipolar()) * Decay(t, 0.008f);
    }
    return out;
}

Samples Bow() {
    // Plucked string (Karplus-Strong) for the twang, then a short arrow whoosh.
    Rng rng(277);
    // The length of the delay line sets the pitch: one trip round it is one cycle of about 140 Hz,
    // cut to whole samples.
    const std::size_t period = std::size_t(kRate / 140.0f);
    std::vector<float> line(period);
    OnePole init;
    init.SetCutoff(2500);
    // Filling the line with softened noise makes the pluck less harsh than raw noise would.
    for (float& v : line) v = init.LowPass(rng.Bipolar());
    Biquad air;
    constexpr float len = 0.6f;
    Samples out(Frames(len));
    float prev = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        std::size_t k = i % period;
        float v = line[k];
        // The old value is read before its slot is overwritten with the damped average of it and
        // its predecessor. Averaging removes high frequencies first, so each trip round the line
        // sounds duller and quieter.
        line[k] = 0.996f * 0.5f * (v + prev);
        prev = v;
        if (i % kBlock == 0) air.BandPass(800 + 2500 * Bump(t, 0.08f, 0.25f), 1.5f);
        out[i] = v * Decay(t, 0.25f) + 0.5f * air.Process(rng.Bipolar()) * Bump(t, 0.08f, 0.25f);
    }
    return out;
}

Samples Zap() {
    Rng rng(281), walk(283);
    Biquad hp, bright;
    hp.HighPass(200, 0.7f);
    bright.BandPass(2200, 1.0f);
    constexpr float len = 0.5f;
    Samples out(Frames(len));
    float phase = 0, hz = 95, gate = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        if (i % 220 == 0) {
            // The pitch wanders by random steps and is held within 60 to 180 Hz: 170 plus a step
            // of 25 gives 180. The gate below drops to 0.2 rather than 0, so the crackle thins
            // without stopping.
            hz = std::clamp(hz + walk.Bipolar() * 30.0f, 60.0f, 180.0f);
            gate = walk.Uniform() < 0.7f ? 1.0f : 0.2f;
        }
        float buzz = hp.Process(Square(Advance(phase, hz), 0.3f));
        float crackle = bright.Process(rng.Bipolar()) * gate * 2.0f;
        out[i] = Drive((0.6f * buzz + crackle) * Gate(t, 0.004f, 0.36f, 0.04f), 3.0f);
    }
    return out;
}

Samples Slash() {
    // Three claws pass one after another: each a bright whoosh with a metal edge.
    static constexpr std::array<Partial, 3> kEdge{{{2800, 0.5f, 0.08f}, {3900, 0.4f, 0.06f}, {5100, 0.3f, 0.05f}}};
    Rng rng(293);
    std::array<Biquad, 3> sweep;
    constexpr float len = 0.36f;
    Samples out(Frames(len));
    for (std::size_t c = 0; c < 3; ++c) {
        // The claws start at 0, 0.028 and 0.056 s. Each has its own filter, because their sweeps
        // overlap in time while the passes run one after another.
        float at = 0.028f * float(c);
        for (std::size_t i = Frames(at); i < out.size(); ++i) {
            float t = float(i) / kRate - at;
            float b = Bump(t, 0.06f, 0.25f);
            // Blocks are counted from the claw's own start, so its filter is tuned on its first
            // sample; counting from the buffer's start could leave up to 31 samples before the
            // first tuning.
            if ((i - Frames(at)) % kBlock == 0) sweep[c].BandPass(1000 + 4000 * b, 1.8f);
            out[i] += sweep[c].Process(rng.Bipolar()) * b + 0.6f * Ring(t, kEdge.data(), kEdge.size());
        }
    }
    return out;
}

Samples Repulsor() {
    Rng rng(307);
    Biquad body;
    constexpr float charge = 0.15f, len = 0.6f;
    Samples out(Frames(len));
    float phase = 0, whine = 0, boom = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        float x = 0;
        if (t < charge) {
            float k = t / charge;
            // Pitch rises with the square of the progress while loudness rises evenly: halfway
            // through the charge it is 600 Hz at half level, and close to 1500 Hz at the end.
            x += 0.5f * Sine(Advance(phase, 300 + 1200 * k * k)) * k;
        } else {
            float tb = t - charge;
            if (i % kBlock == 0) body.LowPass(200 + 4000 * std::exp(-tb / 0.08f), 0.8f);
            x += 1.4f * body.Process(rng.Bipolar()) * AttackDecay(tb, 0.002f, 0.15f);
            x += 0.9f * Sine(Advance(boom, 70 + 80 * std::exp(-tb / 0.03f))) * Decay(tb, 0.1f);
            x += 0.4f * Sine(Advance(whine, 400 + 1100 * std::exp(-tb / 0.1f))) * Decay(tb, 0.18f);
        }
        out[i] = Drive(x, 2.0f);
    }
    return out;
}

Samples Web() {
    Rng rng(311);
    Biquad thwip, stick;
    stick.BandPass(800, 1.0f);
    Samples out(Frames(0.26));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, n = rng.Bipolar();
        // The band sweeps from 1500 to 4500 Hz in the first 0.05 s and then stays there. The stick
        // layer below filters the same noise lower and decays more slowly, so it forms the tail.
        if (i % kBlock == 0) thwip.BandPass(1500 + 3000 * std::min(t / 0.05f, 1.0f), 2.5f);
        float x = 1.5f * thwip.Process(n) * AttackDecay(t, 0.002f, 0.04f);
        x += 0.6f * Sine(Advance(phase, 120 + 130 * std::exp(-t / 0.02f))) * Decay(t, 0.03f);
        x += 0.3f * stick.Process(n) * Decay(t, 0.1f);
        out[i] = x;
    }
    return out;
}

Samples Pickup() {
    static constexpr std::array<Partial, 2> kShink{{{1800, 0.6f, 0.15f}, {2700, 0.4f, 0.12f}}};
    Samples out(Frames(0.32));
    float phase = 0;
    OnePole lp;
    lp.SetCutoff(4000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        // The blip jumps an octave at 0.05 s. Both notes share one phase, so the wave continues
        // from where it was.
        float blipHz = t < 0.05f ? 600.0f : 1200.0f;
        float blip = 0.35f * lp.LowPass(Square(Advance(phase, blipHz))) * Gate(t, 0.002f, 0.09f, 0.02f);
        float shink = t > 0.04f ? Ring(t - 0.04f, kShink.data(), kShink.size()) : 0.0f;
        out[i] = blip + shink;
    }
    return out;
}

}  // namespace art::synth
