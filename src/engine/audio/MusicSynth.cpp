#include "engine/audio/MusicSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>

#include "engine/audio/SynthDsp.h"

namespace engine::MusicSynth {
using namespace dsp;

namespace {

constexpr int kSteps = 16;     // sixteenth notes per bar
constexpr int kRest = 100;     // bass step: silence
constexpr int kHold = 101;     // bass step: the previous note goes on
constexpr std::size_t kBlock = 32;

struct Chord {
    int root;  // semitones from the key's root
    bool minor;
};

// One song: patterns are 16 steps per bar; arrangement strings have one character per bar
// ('1' plays, '0' rests, 'f' on the snare line plays a roll into the next bar).
struct Song {
    const char* name;
    float bpm;
    int bars;
    int key;  // MIDI note of the bass root
    std::vector<Chord> chords;  // one per bar, cycled
    const char* kick;
    const char* snare;
    const char* hats;  // 'x' closed, 'X' accented closed, 'o' open
    std::array<int, kSteps> bass;
    const char* arp;  // chord tone index per step: 0 root, 1 third, 2 fifth, 3 octave; '.' rest
    std::array<const char*, 2> leadRhythm;  // 32 steps each: 'x' note, '-' hold, '.' rest
    std::uint32_t seed;
    struct {
        const char *kick, *snare, *hats, *bass, *arp, *lead, *pad;
    } parts;
};

// Each entry: name, tempo, bars, key; chords; kick, snare and hat patterns; bass; arpeggio; the
// two lead rhythms and the melody seed; then the arrangement of kick, snare, hats, bass, arp,
// lead and pad.
const std::vector<Song>& Songs() {
    static const std::vector<Song> kSongs{
        {"menu", 112, 16, 38, {{0, true}, {-4, false}, {3, false}, {-2, false}},
         "x.....x...x.....", "....x.......x...", "..x...x...x...xo",
         {0, kHold, kRest, 0, kRest, kRest, 0, kHold, kRest, kRest, 7, kRest, 12, kRest, 10, kRest},
         "0.1.2.3.2.1.0.2.",
         {"x---x-x-x---x-..x---x-x-x-------", "x-x-x---x-x-x---x---x---x-------"}, 1001,
         {"0011111111111111", "001111101111111f", "0111111111111111", "0011111111111111",
          "1111111111111111", "0000111111111111", "1111111111111111"}},
        {"fight1", 140, 16, 40, {{0, true}, {0, true}, {-4, false}, {-2, false}},
         "x...x...x...x...", "....x.......x...", "xxXxxxXxxxXxxxXx",
         {0, 0, 12, 0, kRest, 0, 12, 0, 0, 0, 12, 0, kRest, 0, 7, 10},
         "0.2.1.3.0.2.1.3.",
         {"x-x.x-x.x---x.x.x-x.x-x.x-------", "x.x.x.x.x---x---x-x-x-x-x-------"}, 2002,
         {"1111111111111111", "1111111f1111111f", "1111111111111111", "1111111111111111",
          "1111111100001111", "0000111111111111", "0000000000000000"}},
        {"fight2", 150, 20, 45, {{0, true}, {-2, false}, {-4, false}, {-5, false}},
         "x.....x.x.x.....", "....x.......x..x", "x.xxx.xxx.xxx.xx",
         {0, kRest, 0, 0, 0, kRest, 0, 0, 0, kRest, 0, 0, 12, kRest, 7, kRest},
         "0120012001200123",
         {"x-x-x-x-x---x---x-x-x-x-x-x-x---", "x---x---x-x-x-x-x---x---x-------"}, 3003,
         {"11111111111111111111", "1111111f1111111f111f", "11111111111111111111", "11111111111111111111",
          "11110000111111111111", "00001111111111111111", "00000000000011110000"}},
        {"endless", 128, 16, 36, {{0, true}, {0, true}, {1, false}, {0, true}},
         "x...x...x...x...", "....x.......x...", "xxoxxxoxxxoxxxox",
         {0, 0, 12, 0, 0, 0, 12, 0, 0, 0, 12, 0, 0, 1, 0, 1},
         "0.1.0.2.0.1.0.3.",
         {"x-------x---x---x-------x-x-x---", "x---x---x-------x---x---x-------"}, 4004,
         {"1111110011111111", "111111f01111111f", "1111111111111111", "1111110011111111",
          "1111111111111111", "0000000011111111", "1111111111111111"}},
    };
    return kSongs;
}

// The loop's mix, interleaved stereo, held in blocks. Writes past the end wrap to the start.
// A track is tens of megabytes of floats and the peak while making it counts: there is one bus
// for every part, the echo is placed with the notes instead of read from a send bus, and the
// blocks are given back one by one as the 16-bit copy is made.
class MixBus {
public:
    static constexpr std::size_t kBlockFrames = std::size_t(1) << 16;

    // echoDelay: frames between the ping-pong echo's taps.
    MixBus(std::size_t frames_, std::size_t echoDelay_) : frames(frames_), echoDelay(echoDelay_) {
        for (std::size_t at = 0; at < frames; at += kBlockFrames)
            blocks.emplace_back(2 * std::min(kBlockFrames, frames - at), 0.0f);
    }
    std::size_t Frames() const { return frames; }
    // duck, when given, is a gain per frame of the note (the kick's pumping); toEcho also plays
    // the note's three echoes, right, left, right, each quieter.
    void Add(std::size_t start, const std::vector<float>& mono, float gain, float pan, const float* duck = nullptr,
             bool toEcho = false) {
        // Constant-power pan, pan in -1..1.
        float a = (pan + 1.0f) * kTwoPi / 8.0f;
        float gl = gain * std::cos(a), gr = gain * std::sin(a);
        Place(start, mono, gl, gr, duck);
        if (!toEcho) return;
        float echo = 0.35f * 0.5f * (gl + gr);
        for (int tap = 1; tap <= 3; ++tap, echo *= 0.45f)
            Place(start + std::size_t(tap) * echoDelay, mono, tap % 2 ? 0.0f : echo, tap % 2 ? echo : 0.0f, duck);
    }
    // Runs f(left, right) on every frame in order, in place.
    template <typename F>
    void Each(F f) {
        for (auto& b : blocks)
            for (std::size_t i = 0; i < b.size(); i += 2) f(b[i], b[i + 1]);
    }
    // The 16-bit copy of every sample times scale. It goes through 16-bit blocks, each float
    // block let go once copied, so the floats and the whole copy are never held at once.
    std::vector<std::int16_t> TakeS16(float scale) {
        std::vector<std::vector<std::int16_t>> halves;
        for (auto& b : blocks) {
            std::vector<std::int16_t> h(b.size());
            for (std::size_t i = 0; i < b.size(); ++i) h[i] = AudioClip::ToS16(b[i] * scale);
            std::vector<float>().swap(b);
            halves.push_back(std::move(h));
        }
        blocks.clear();
        std::vector<std::int16_t> out;
        out.reserve(2 * frames);
        for (auto& h : halves) {
            out.insert(out.end(), h.begin(), h.end());
            std::vector<std::int16_t>().swap(h);
        }
        return out;
    }

private:
    void Place(std::size_t start, const std::vector<float>& mono, float gl, float gr, const float* duck) {
        std::size_t k = start % frames;
        for (std::size_t i = 0; i < mono.size();) {
            // One run up to the end of a block or of the loop.
            std::vector<float>& b = blocks[k / kBlockFrames];
            std::size_t off = k % kBlockFrames;
            std::size_t run = std::min({mono.size() - i, b.size() / 2 - off, frames - k});
            float* out = b.data() + 2 * off;
            for (std::size_t n = 0; n < run; ++n) {
                float v = duck ? mono[i + n] * duck[i + n] : mono[i + n];
                out[2 * n] += v * gl;
                out[2 * n + 1] += v * gr;
            }
            i += run;
            k += run;
            if (k == frames) k = 0;
        }
    }
    std::size_t frames, echoDelay;
    std::vector<std::vector<float>> blocks;
};

// The bass and pads dip after every kick. The dip is worked out for each note from where the
// kicks are, rather than held as a gain for every frame of the loop.
class KickDucking {
public:
    explicit KickDucking(std::size_t loopFrames_) : loopFrames(loopFrames_), pump(dsp::Frames(0.2)) {
        for (std::size_t i = 0; i < pump.size(); ++i) pump[i] = 1.0f - 0.55f * Decay(float(i) / kRate, 0.07f);
    }
    void AddKick(std::size_t start) { kicks.push_back(start % loopFrames); }
    // The gain for each frame of a note of `length` frames from `start`: the deepest of the dips
    // that cover it, 1 where none does. Dips wrap around the loop like the notes do.
    const float* For(std::size_t start, std::size_t length) {
        gains.assign(length, 1.0f);
        const std::size_t s = start % loopFrames;
        for (std::size_t kick : kicks) {
            // Where the dip starts, counted in note frames: once before the note's start (a
            // dip still going on) and then every loop after it.
            std::size_t d = (kick + loopFrames - s) % loopFrames;
            for (std::ptrdiff_t base = std::ptrdiff_t(d) - std::ptrdiff_t(loopFrames); base < std::ptrdiff_t(length);
                 base += std::ptrdiff_t(loopFrames)) {
                std::ptrdiff_t from = std::max<std::ptrdiff_t>(base, 0);
                std::ptrdiff_t to = std::min(base + std::ptrdiff_t(pump.size()), std::ptrdiff_t(length));
                for (std::ptrdiff_t i = from; i < to; ++i)
                    gains[std::size_t(i)] = std::min(gains[std::size_t(i)], pump[std::size_t(i - base)]);
            }
        }
        return gains.data();
    }

private:
    std::size_t loopFrames;
    std::vector<float> pump;
    std::vector<std::size_t> kicks;
    std::vector<float> gains;  // reused from note to note
};

// Notes repeat a lot in a loop. A part first notes down where each distinct (pitch, length)
// sounds; then each is rendered once, placed everywhere it plays and dropped before the next,
// so one note is held at a time instead of all of them.
class NotePlan {
public:
    void Place(int note, int length, std::size_t start, float pan) { notes[{note, length}].push_back({start, pan}); }
    // render(samples, note, length) makes a note; add(samples, start, pan) places it.
    template <typename Render, typename Add>
    void Play(Render render, Add add) {
        std::vector<float> samples;
        for (const auto& [key, places] : notes) {
            render(samples, key.first, key.second);
            for (const Spot& p : places) add(samples, p.start, p.pan);
        }
        notes.clear();
    }

private:
    struct Spot {
        std::size_t start;
        float pan;
    };
    std::map<std::pair<int, int>, std::vector<Spot>> notes;
};

std::vector<float> MakeKick() {
    Rng rng(7);
    std::vector<float> s(dsp::Frames(0.35));
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        float x = Sine(Advance(phase, 45 + 110 * std::exp(-t / 0.03f))) * Decay(t, 0.18f);
        s[i] = Drive(x + 0.3f * rng.Bipolar() * Decay(t, 0.002f), 1.5f);
    }
    return s;
}

std::vector<float> MakeSnare() {
    Rng rng(13);
    Biquad hp;
    hp.HighPass(1500, 0.7f);
    std::vector<float> s(dsp::Frames(0.25));
    float p1 = 0, p2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        float tone = (Sine(Advance(p1, 185)) + 0.5f * Sine(Advance(p2, 330))) * Decay(t, 0.05f);
        s[i] = 0.6f * tone + hp.Process(rng.Bipolar()) * Decay(t, 0.09f);
    }
    return s;
}

std::vector<float> MakeHat(float len, float tau, std::uint32_t seed) {
    Rng rng(seed);
    Biquad hp;
    hp.HighPass(7000, 0.8f);
    std::vector<float> s(dsp::Frames(len));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = hp.Process(rng.Bipolar()) * Decay(float(i) / kRate, tau);
    return s;
}

void Bass(std::vector<float>& s, float hz, float dur) {
    s.assign(dsp::Frames(dur + 0.04), 0.0f);
    GateEnvelope env(0.003f, dur - 0.01f, 0.015f);
    Biquad lp;
    float a = 0, b = 0, sub = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        if (i % kBlock == 0) lp.LowPass(200 + 1600 * std::exp(-t / 0.08f), 1.2f);
        float x = 0.5f * (Saw(Advance(a, hz * 0.9977f)) + Saw(Advance(b, hz * 1.0023f)));
        x = lp.Process(x) + 0.5f * Sine(Advance(sub, hz * 0.5f));
        s[i] = x * env.Next();
    }
}

void Arp(std::vector<float>& s, float hz, float dur) {
    s.assign(dsp::Frames(dur * 1.5f), 0.0f);
    OnePole lp;
    lp.SetCutoff(3500);
    float a = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        float p = Advance(a, hz);
        s[i] = lp.LowPass(Square(p, 0.25f) + 0.3f * Saw(p)) * AttackDecay(t, 0.002f, 0.09f);
    }
}

void Lead(std::vector<float>& s, float hz, float dur) {
    s.assign(dsp::Frames(dur + 0.4), 0.0f);
    GateEnvelope env(0.01f, dur, 0.08f);
    Biquad lp;
    float a = 0, b = 0, vib = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i % kBlock == 0) {
            // Filter and vibrato move slowly; once per block is plenty.
            float t = float(i) / kRate;
            lp.LowPass(1800 + 1500 * Decay(t, 0.15f), 1.0f);
            vib = 1.0f + 0.006f * Sine(t * 5.5f - std::floor(t * 5.5f)) * std::clamp((t - 0.15f) / 0.2f, 0.0f, 1.0f);
        }
        float x = Saw(Advance(a, hz * vib * 0.996f)) + Square(Advance(b, hz * vib * 1.004f), 0.4f) * 0.6f;
        s[i] = lp.Process(x) * env.Next();
    }
}

// One side of a pad voice: a saw darkened by two one-pole stages. The two sides are detuned
// apart, which is what makes the pad wide.
void Pad(std::vector<float>& s, float hz, float dur) {
    s.assign(dsp::Frames(dur + 0.9), 0.0f);
    OnePole f1, f2;
    for (OnePole* f : {&f1, &f2}) f->SetCutoff(1100);
    float a = 0;
    GateEnvelope gate(0.25f, dur - 0.1f, 0.3f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = f2.LowPass(f1.LowPass(Saw(Advance(a, hz)))) * gate.Next();
}

int ChordTone(const Chord& c, int index) {
    static constexpr std::array<int, 4> kMinor{0, 3, 7, 12}, kMajor{0, 4, 7, 12};
    return c.root + (c.minor ? kMinor : kMajor)[std::size_t(index) % 4];
}

// Natural minor, extended over a few octaves, relative to the key root.
bool InScale(int semis) {
    static constexpr std::array<bool, 12> kMinor{true, false, true, true, false, true, false, true, true, false, true, false};
    return kMinor[std::size_t(((semis % 12) + 12) % 12)];
}

// Eight bars of melody: phrases A A' B A'' made from the song's two rhythms. Strong beats land
// on chord tones, the rest walk the scale; all from the song's seed.
struct LeadNote {
    int step;  // from the start of the eight bars
    int length;
    int semis;  // from the key root
};

std::vector<LeadNote> Melody(const Song& song) {
    Rng rng(song.seed);
    constexpr int lo = 12, hi = 31;  // keeps the lead in the octave above the bass
    auto phrase = [&](int rhythm, int firstBar, int endOnRoot) {
        std::vector<LeadNote> notes;
        const char* r = song.leadRhythm[std::size_t(rhythm)];
        int pitch = 19;
        for (int s = 0; s < 32; ++s) {
            if (r[s] != 'x') continue;
            int len = 1;
            while (s + len < 32 && r[s + len] == '-') ++len;
            const Chord& c = song.chords[std::size_t(firstBar + s / kSteps) % song.chords.size()];
            if (s % 4 == 0) {
                // The chord tone nearest to where the line is, one octave or another.
                int best = pitch, bestDist = 99;
                for (int oct = 12; oct <= 24; oct += 12)
                    for (int k = 0; k < 3; ++k) {
                        int cand = ChordTone(c, k) + oct;
                        int d = std::abs(cand - pitch) + int(rng.Next() % 3);
                        if (d < bestDist && cand >= lo && cand <= hi) best = cand, bestDist = d;
                    }
                pitch = best;
            } else {
                int moves = rng.Range(1, 2) * (rng.Uniform() < 0.5f ? -1 : 1);
                int dir = moves > 0 ? 1 : -1;
                for (int m = 0; m != moves; m += dir) {
                    do pitch += dir;
                    while (!InScale(pitch));
                }
                if (pitch < lo || pitch > hi) pitch = std::clamp(pitch, lo, hi) - 2 * dir;
                while (!InScale(pitch)) --pitch;
            }
            notes.push_back({s, len, pitch});
        }
        if (endOnRoot && !notes.empty()) notes.back().semis = 12 + (notes.back().semis >= 18 ? 12 : 0);
        return notes;
    };
    std::vector<LeadNote> a = phrase(0, 0, 0), b = phrase(1, 4, 0), a2 = phrase(0, 2, 1);
    std::vector<LeadNote> melody;
    auto append = [&](const std::vector<LeadNote>& p, int offset) {
        for (LeadNote n : p) melody.push_back({n.step + offset, n.length, n.semis});
    };
    append(a, 0);
    append(a2, 32);
    append(b, 64);
    append(a2, 96);
    return melody;
}

// Bars past the end of an arrangement line rest.
bool Plays(const char* part, int bar) { return int(std::strlen(part)) > bar && part[bar] != '0'; }

std::size_t SongFrames(const Song& song) { return dsp::Frames(4.0 * 60.0 / song.bpm * song.bars); }

AudioClip Render(const Song& song) {
    const double barSeconds = 4.0 * 60.0 / song.bpm;
    const std::size_t frames = SongFrames(song);
    const double stepFrames = double(frames) / double(song.bars * kSteps);
    const float stepSeconds = float(barSeconds / kSteps);
    auto at = [&](int step) { return std::size_t(std::llround(step * stepFrames)); };

    // Ping-pong echo on a dotted eighth; it wraps around the loop like the notes, so the tail
    // of the last bar sounds at the start of the first.
    MixBus mix(frames, at(3) % frames);
    const std::vector<float> kick = MakeKick(), snare = MakeSnare();
    const std::vector<float> hat = MakeHat(0.06f, 0.015f, 17), openHat = MakeHat(0.3f, 0.11f, 19);
    const auto& parts = song.parts;

    // First the kicks, so the pumping they cause is known before anything tonal is placed.
    KickDucking duck(frames);
    for (int step = 0; step < song.bars * kSteps; ++step) {
        if (!Plays(parts.kick, step / kSteps) || song.kick[step % kSteps] != 'x') continue;
        mix.Add(at(step), kick, 1.0f, 0.0f);
        duck.AddKick(at(step));
    }

    NotePlan bass, arp, lead;
    std::map<int, std::vector<std::size_t>> padStarts;  // by note: where its bars start
    for (int bar = 0; bar < song.bars; ++bar) {
        const Chord& chord = song.chords[std::size_t(bar) % song.chords.size()];
        for (int s = 0; s < kSteps; ++s) {
            int step = bar * kSteps + s;
            bool roll = Plays(parts.snare, bar) && parts.snare[bar] == 'f' && s >= 12;
            if (Plays(parts.snare, bar) && (song.snare[s] == 'x' || roll))
                mix.Add(at(step), snare, roll ? 0.4f + 0.12f * float(s - 12) : 0.7f, -0.1f);
            if (Plays(parts.hats, bar) && song.hats[s] != '.') {
                char h = song.hats[s];
                mix.Add(at(step), h == 'o' ? openHat : hat, h == 'X' ? 0.3f : h == 'o' ? 0.22f : 0.18f, 0.3f);
            }
            int b = song.bass[std::size_t(s)];
            if (Plays(parts.bass, bar) && b != kRest && b != kHold) {
                int len = 1;
                while (s + len < kSteps && song.bass[std::size_t(s + len)] == kHold) ++len;
                bass.Place(song.key + chord.root + b, len, at(step), 0.0f);
            }
            if (Plays(parts.arp, bar) && song.arp[s] != '.')
                arp.Place(song.key + 24 + ChordTone(chord, song.arp[s] - '0'), 1, at(step), (s % 2 == 0) ? -0.4f : 0.4f);
        }
        if (Plays(parts.pad, bar))
            for (int k = 0; k < 3; ++k) padStarts[song.key + 12 + ChordTone(chord, k)].push_back(at(bar * kSteps));
    }

    // A pad side is a bar and a release long, so only one is held at a time: each is made once
    // and placed in every bar it plays in.
    {
        std::vector<float> side;
        for (const auto& [midi, starts] : padStarts)
            for (float pan : {-0.8f, 0.8f}) {
                Pad(side, MidiToHz(float(midi)) * (pan < 0 ? 0.994f : 1.006f), float(barSeconds));
                for (std::size_t start : starts) mix.Add(start, side, 0.16f, pan, duck.For(start, side.size()));
            }
    }

    // The lead repeats its eight bars wherever its part plays.
    for (const LeadNote& n : Melody(song)) {
        for (int rep = 0; rep * 8 < song.bars; ++rep) {
            int step = rep * 8 * kSteps + n.step;
            int bar = step / kSteps;
            if (bar >= song.bars || !Plays(parts.lead, bar)) continue;
            lead.Place(song.key + 12 + n.semis, n.length, at(step), 0.0f);
        }
    }

    bass.Play([&](std::vector<float>& out, int midi, int len) {
        Bass(out, MidiToHz(float(midi)), stepSeconds * float(len) * 0.9f);
    }, [&](const std::vector<float>& n, std::size_t start, float pan) {
        mix.Add(start, n, 0.55f, pan, duck.For(start, n.size()));
    });
    arp.Play([&](std::vector<float>& out, int midi, int) { Arp(out, MidiToHz(float(midi)), stepSeconds); },
             [&](const std::vector<float>& n, std::size_t start, float pan) {
                 mix.Add(start, n, 0.2f, pan, nullptr, true);
             });
    lead.Play([&](std::vector<float>& out, int midi, int len) {
        Lead(out, MidiToHz(float(midi)), stepSeconds * float(len) * 0.95f);
    }, [&](const std::vector<float>& n, std::size_t start, float pan) {
        mix.Add(start, n, 0.28f, pan, nullptr, true);
    });

    // The echo was placed with its notes; what is left is the bus's drive and the level.
    float peak = 0;
    mix.Each([&peak](float& l, float& r) {
        l = Drive(l, 1.3f);
        r = Drive(r, 1.3f);
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
    });
    // Normalised on the floats, so the 16-bit copy loses nothing but its rounding.
    std::vector<std::int16_t> samples = mix.TakeS16(peak < 1e-9f ? 1.0f : 0.85f / peak);
    return AudioClip::FromS16(song.name, 2, std::move(samples));
}

}  // namespace

const std::vector<std::string>& TrackNames() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const Song& s : Songs()) names.emplace_back(s.name);
        return names;
    }();
    return kNames;
}

std::size_t TrackFrames(std::string_view name) {
    for (const Song& s : Songs())
        if (name == s.name) return SongFrames(s);
    return 0;
}

AudioClip MakeTrack(std::string_view name) {
    for (const Song& s : Songs())
        if (name == s.name) return Render(s);
    return AudioClip(std::string(name), 2, {});
}

}  // namespace engine::MusicSynth
