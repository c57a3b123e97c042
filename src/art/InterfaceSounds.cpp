/*
 * Synthesizes the interface clips, either sample by sample for short ticks or as notes mixed into
 * a shared buffer. For the tunes, Note turns a semitone offset into a frequency and AddNote adds
 * the tone on top of what is already there, so notes may overlap into chords. Where Soften is used
 * it must come last, because it filters only what the buffer holds at that moment. Times are in
 * seconds from the start of the clip.
 */
#include <algorithm>
#include <array>

#include "art/SoundRecipes.h"
#include "engine/audio/SynthDsp.h"

namespace art::synth {
using namespace engine::dsp;

namespace {

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Bell };

float Osc(Wave w, float phase) {
    switch (w) {
        case Wave::Sine: return Sine(phase);
        case Wave::Triangle: return Triangle(phase);
        case Wave::Square: return 0.6f * Square(phase);
        case Wave::Pulse: return 0.6f * Square(phase, 0.25f);
        case Wave::Saw: return 0.6f * Saw(phase);
        // The upper partials are not whole multiples, so the phase must not be wrapped: going from
        // 1 back to 0 would make the 2.76 partial jump by 0.76 of a cycle.
        case Wave::Bell: return Sine(phase) + 0.35f * Sine(phase * 2.76f) + 0.2f * Sine(phase * 5.4f);
    }
    return 0;
}

// Adds one note to the buffer: a linear attack, held to `gate`, then an exponential release.
// Bells ignore the gate and simply ring out.
void AddNote(Samples& out, float at, float hz, float gate, float release, float amp, Wave wave,
             float vibrato = 0) {
    float phase = 0;
    // The tail gets five release times, then is cut at the buffer's end. Coin's second note would
    // run to 0.075 + 0.02 + 0.7 = 0.795 s but stops at 0.5 s. A note starting past the end writes
    // nothing.
    std::size_t start = Frames(at), end = std::min(out.size(), Frames(at + gate + release * 5));
    for (std::size_t i = start; i < end; ++i) {
        float t = float(i - start) / kRate;
        float env = wave == Wave::Bell ? AttackDecay(t, 0.002f, release) : Gate(t, 0.004f, gate, release);
        // Vibrato is a fraction of the pitch at 5.5 Hz, faded in over 150 ms: 0.02 on 440 Hz
        // swings by 8.8 Hz. Bells take their phase from hz directly, so it has no effect on them.
        float f = hz * (1.0f + vibrato * Sine(t * 5.5f) * std::min(t / 0.15f, 1.0f));
        // Bell partials need the unwrapped phase; others use the wrapped one.
        float p = wave == Wave::Bell ? t * hz : Advance(phase, f);
        out[i] += amp * env * Osc(wave, p);
    }
}

// Equal temperament around A4 = 440 Hz: 12 gives 880, -12 gives 220 and 3 gives about 523 (C5).
float Note(int semitonesFromA4) { return 440.0f * std::exp2(float(semitonesFromA4) / 12.0f); }

// Gentle lowpass over a whole buffer: takes the fizz off naive square and saw waves.
void Soften(Samples& s, float hz) {
    OnePole lp;
    lp.SetCutoff(hz);
    for (float& v : s) v = lp.LowPass(v);
}

}  // namespace

Samples Click() {
    Rng rng(401);
    Biquad hp;
    hp.HighPass(4000, 0.7f);
    Samples out(Frames(0.06));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        out[i] = Sine(Advance(phase, 1800)) * Decay(t, 0.008f) + 0.7f * hp.Process(rng.Bipolar()) * Decay(t, 0.002f);
    }
    return out;
}

Samples Button() {
    Samples out(Frames(0.16));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        float hz = 500 + 700 * (1 - std::exp(-t / 0.02f));
        float p = Advance(phase, hz);
        // The doubled phase, an octave up, can pass 1, so the floor wraps it again: 0.7 becomes
        // 1.4, then 0.4.
        out[i] = (Sine(p) + 0.3f * Triangle(p * 2 - std::floor(p * 2))) * AttackDecay(t, 0.002f, 0.04f);
    }
    return out;
}

Samples Coin() {
    Samples out(Frames(0.5));
    AddNote(out, 0.0f, Note(14), 0.07f, 0.01f, 0.6f, Wave::Square);   // B5
    AddNote(out, 0.075f, Note(19), 0.02f, 0.14f, 0.6f, Wave::Square); // E6
    Soften(out, 5000);
    return out;
}

Samples Buy() {
    Rng rng(409);
    Biquad ka;
    ka.BandPass(2500, 1.2f);
    Samples out(Frames(0.9));
    // The noise burst covers only the first 80 ms. This bound must stay within the buffer's
    // length, since the writes are unchecked.
    for (std::size_t i = 0; i < Frames(0.08); ++i)
        out[i] += 1.2f * ka.Process(rng.Bipolar()) * Decay(float(i) / kRate, 0.018f);
    AddNote(out, 0.06f, Note(19 + 3), 0, 0.30f, 0.5f, Wave::Bell);  // G6
    AddNote(out, 0.10f, Note(27), 0, 0.35f, 0.5f, Wave::Bell);      // C7
    AddNote(out, 0.16f, Note(31), 0, 0.25f, 0.25f, Wave::Bell);     // E7
    return out;
}

Samples NoMoney() {
    Samples out(Frames(0.5));
    AddNote(out, 0.0f, Note(-12), 0.16f, 0.02f, 0.7f, Wave::Square, 0.01f);  // A3
    AddNote(out, 0.2f, Note(-16), 0.22f, 0.04f, 0.7f, Wave::Square, 0.01f);  // F3
    Soften(out, 1500);
    return out;
}

Samples Unlock() {
    Samples out(Frames(0.9));
    // The offsets sit an octave below the named notes; the + 12 in the loop lifts 3 to 15, which
    // is C6.
    const std::array<int, 4> notes{3, 7, 10, 15};  // C6 E6 G6 C7
    for (std::size_t k = 0; k < notes.size(); ++k)
        AddNote(out, 0.07f * float(k), Note(notes[k] + 12), 0, k + 1 == notes.size() ? 0.35f : 0.18f, 0.45f, Wave::Bell);
    return out;
}

Samples Reward() {
    Rng rng(419);
    Biquad shimmer;
    shimmer.HighPass(6000, 0.7f);
    Samples out(Frames(1.4));
    const std::array<int, 7> notes{3, 7, 10, 15, 19, 22, 27};  // C major up two octaves from C5
    for (std::size_t k = 0; k < notes.size(); ++k)
        AddNote(out, 0.05f * float(k), Note(notes[k]), 0, 0.2f, 0.35f, Wave::Bell);
    // The chord enters at 0.38 s, after the last note of the run has started at 6 * 0.05 = 0.30 s.
    for (int n : {15, 19, 22}) AddNote(out, 0.38f, Note(n), 0.3f, 0.35f, 0.2f, Wave::Triangle);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        out[i] += 0.25f * shimmer.Process(rng.Bipolar()) * Bump(t, 0.3f, 1.2f);
    }
    return out;
}

Samples SpinTick() {
    Rng rng(421);
    Biquad bp;
    bp.BandPass(3000, 2.0f);
    Samples out(Frames(0.045));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate;
        out[i] = Sine(Advance(phase, 1200)) * Decay(t, 0.006f) + bp.Process(rng.Bipolar()) * Decay(t, 0.003f);
    }
    return out;
}

Samples Win() {
    Samples out(Frames(2.3));
    // A short fanfare: C E G, up to C, a little turn, and a held major chord.
    struct N { float at, len; int note; };
    static constexpr std::array<N, 7> kLead{{
        {0.00f, 0.10f, 3}, {0.12f, 0.10f, 7}, {0.24f, 0.10f, 10}, {0.36f, 0.30f, 15},
        {0.72f, 0.10f, 10}, {0.84f, 0.10f, 12}, {0.96f, 0.80f, 15}}};
    // Only the last lead note is longer than half a second, so it alone gets vibrato.
    for (const N& n : kLead) AddNote(out, n.at, Note(n.note), n.len, 0.08f, 0.5f, Wave::Pulse, n.len > 0.5f ? 0.006f : 0);
    // Lowered an octave to C4, E4 and G4, under the final lead note that starts at the same
    // moment.
    for (int n : {3, 7, 10}) AddNote(out, 0.96f, Note(n - 12), 0.8f, 0.3f, 0.22f, Wave::Saw);
    AddNote(out, 0.0f, Note(-21), 0.6f, 0.05f, 0.5f, Wave::Triangle);  // C3
    AddNote(out, 0.72f, Note(-14), 0.2f, 0.05f, 0.5f, Wave::Triangle); // G3
    AddNote(out, 0.96f, Note(-21), 0.8f, 0.3f, 0.6f, Wave::Triangle);
    Soften(out, 4500);
    return out;
}

Samples Lose() {
    // The sad trombone: four falling notes, the last one long and wobbling.
    Samples out(Frames(2.3));
    struct N { float at, len; int note; };
    static constexpr std::array<N, 4> kNotes{{{0.0f, 0.3f, -2}, {0.38f, 0.3f, -3}, {0.76f, 0.3f, -4}, {1.14f, 0.85f, -5}}};
    for (const N& n : kNotes) {
        // Each note gets its own buffer because the tails overlap: the first lasts until 0.3 + 5 *
        // 0.12 = 0.9 s, while the second starts at 0.38 s. In a shared buffer, one note's wah
        // would also filter its neighbours.
        Samples note(out.size());
        AddNote(note, n.at, Note(n.note - 12), n.len, 0.12f, 0.7f, Wave::Saw, n.len > 0.5f ? 0.02f : 0.004f);
        // A lowpass that opens and closes with each note: the "wah" of a plunger mute.
        Biquad wah;
        for (std::size_t i = 0; i < note.size(); ++i) {
            // Counted from the note's own start, so it is negative during the lead-in, where the
            // filter is fed silence.
            float t = float(i) / kRate - n.at;
            if (i % 32 == 0) wah.LowPass(300 + 1500 * Bump(t, 0.12f, n.len + 0.1f), 2.0f);
            out[i] += wah.Process(note[i]);
        }
    }
    return out;
}

Samples Beep() {
    Samples out(Frames(0.2));
    AddNote(out, 0, 880, 0.12f, 0.02f, 0.7f, Wave::Square);
    Soften(out, 4000);
    return out;
}

Samples Go() {
    Samples out(Frames(0.65));
    // All three start together, and their tails, which would reach 0.8 s, are cut at the buffer's
    // 0.65 s.
    for (int n : {12, 19, 24}) AddNote(out, 0, Note(n), 0.4f, 0.08f, 0.35f, Wave::Square);  // A5 E6 A6
    Soften(out, 6000);
    return out;
}

}  // namespace art::synth
