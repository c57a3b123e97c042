#include "engine/audio/MusicSynth.h"

#include <algorithm>
#include <array>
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

// A stereo bus the length of the loop; writes past the end wrap to the start.
class Bus {
public:
    explicit Bus(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t Frames() const { return left.size(); }
    // duck, when given, is a gain per loop frame (the kick's pumping).
    void Add(std::size_t start, const std::vector<float>& mono, float gain, float pan,
             const std::vector<float>* duck = nullptr) {
        // Constant-power pan, pan in -1..1.
        float a = (pan + 1.0f) * kTwoPi / 8.0f;
        float gl = gain * std::cos(a), gr = gain * std::sin(a);
        std::size_t n = Frames(), k = start % n;
        for (std::size_t i = 0; i < mono.size(); ++i, ++k) {
            if (k == n) k = 0;
            float v = duck ? mono[i] * (*duck)[k] : mono[i];
            left[k] += v * gl;
            right[k] += v * gr;
        }
    }
    std::vector<float> left, right;
};

// Notes repeat a lot in a loop; each distinct (pitch, length) is rendered once.
class NoteCache {
public:
    template <typename Render>
    const std::vector<float>& Get(int note, int length, Render render) {
        auto [it, added] = notes.try_emplace({note, length});
        if (added) render(it->second);
        return it->second;
    }

private:
    std::map<std::pair<int, int>, std::vector<float>> notes;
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

// One pad voice: two detuned saws, one per side, darkened by two one-pole stages.
void Pad(std::vector<float>& l, std::vector<float>& r, float hz, float dur) {
    l.assign(dsp::Frames(dur + 0.9), 0.0f);
    r.assign(l.size(), 0.0f);
    OnePole l1, l2, r1, r2;
    for (OnePole* f : {&l1, &l2, &r1, &r2}) f->SetCutoff(1100);
    float a = 0, b = 0;
    GateEnvelope gate(0.25f, dur - 0.1f, 0.3f);
    for (std::size_t i = 0; i < l.size(); ++i) {
        float env = gate.Next();
        l[i] = l2.LowPass(l1.LowPass(Saw(Advance(a, hz * 0.994f)))) * env;
        r[i] = r2.LowPass(r1.LowPass(Saw(Advance(b, hz * 1.006f)))) * env;
    }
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

    Bus dry(frames), fx(frames);  // fx also feeds the echo
    const std::vector<float> kick = MakeKick(), snare = MakeSnare();
    const std::vector<float> hat = MakeHat(0.06f, 0.015f, 17), openHat = MakeHat(0.3f, 0.11f, 19);
    const auto& parts = song.parts;

    // First the kicks, so the pumping they cause is known before anything tonal is placed.
    std::vector<float> duck(frames, 1.0f);
    std::vector<float> pump(dsp::Frames(0.2));
    for (std::size_t i = 0; i < pump.size(); ++i) pump[i] = 1.0f - 0.55f * Decay(float(i) / kRate, 0.07f);
    for (int step = 0; step < song.bars * kSteps; ++step) {
        if (!Plays(parts.kick, step / kSteps) || song.kick[step % kSteps] != 'x') continue;
        dry.Add(at(step), kick, 1.0f, 0.0f);
        for (std::size_t i = 0; i < pump.size(); ++i) {
            float& d = duck[(at(step) + i) % frames];
            d = std::min(d, pump[i]);
        }
    }

    NoteCache bassNotes, arpNotes, leadNotes;
    std::map<int, std::pair<std::vector<float>, std::vector<float>>> pads;  // left and right voice
    for (int bar = 0; bar < song.bars; ++bar) {
        const Chord& chord = song.chords[std::size_t(bar) % song.chords.size()];
        for (int s = 0; s < kSteps; ++s) {
            int step = bar * kSteps + s;
            bool roll = Plays(parts.snare, bar) && parts.snare[bar] == 'f' && s >= 12;
            if (Plays(parts.snare, bar) && (song.snare[s] == 'x' || roll))
                dry.Add(at(step), snare, roll ? 0.4f + 0.12f * float(s - 12) : 0.7f, -0.1f);
            if (Plays(parts.hats, bar) && song.hats[s] != '.') {
                char h = song.hats[s];
                dry.Add(at(step), h == 'o' ? openHat : hat, h == 'X' ? 0.3f : h == 'o' ? 0.22f : 0.18f, 0.3f);
            }
            int b = song.bass[std::size_t(s)];
            if (Plays(parts.bass, bar) && b != kRest && b != kHold) {
                int len = 1;
                while (s + len < kSteps && song.bass[std::size_t(s + len)] == kHold) ++len;
                int midi = song.key + chord.root + b;
                const auto& n = bassNotes.Get(midi, len, [&](std::vector<float>& out) {
                    Bass(out, MidiToHz(float(midi)), stepSeconds * float(len) * 0.9f);
                });
                dry.Add(at(step), n, 0.55f, 0.0f, &duck);
            }
            if (Plays(parts.arp, bar) && song.arp[s] != '.') {
                int midi = song.key + 24 + ChordTone(chord, song.arp[s] - '0');
                const auto& n = arpNotes.Get(midi, 1, [&](std::vector<float>& out) {
                    Arp(out, MidiToHz(float(midi)), stepSeconds);
                });
                fx.Add(at(step), n, 0.2f, (s % 2 == 0) ? -0.4f : 0.4f);
            }
        }
        if (Plays(parts.pad, bar)) {
            for (int k = 0; k < 3; ++k) {
                int midi = song.key + 12 + ChordTone(chord, k);
                auto [it, added] = pads.try_emplace(midi);
                if (added) Pad(it->second.first, it->second.second, MidiToHz(float(midi)), float(barSeconds));
                dry.Add(at(bar * kSteps), it->second.first, 0.16f, -0.8f, &duck);
                dry.Add(at(bar * kSteps), it->second.second, 0.16f, 0.8f, &duck);
            }
        }
    }

    // The lead repeats its eight bars wherever its part plays.
    for (const LeadNote& n : Melody(song)) {
        for (int rep = 0; rep * 8 < song.bars; ++rep) {
            int step = rep * 8 * kSteps + n.step;
            int bar = step / kSteps;
            if (bar >= song.bars || !Plays(parts.lead, bar)) continue;
            int midi = song.key + 12 + n.semis;
            const auto& note = leadNotes.Get(midi, n.length, [&](std::vector<float>& out) {
                Lead(out, MidiToHz(float(midi)), stepSeconds * float(n.length) * 0.95f);
            });
            fx.Add(at(step), note, 0.28f, 0.0f);
        }
    }

    // Ping-pong echo on a dotted eighth, read around the loop so the tail of the last bar
    // sounds at the start of the first.
    // The mix goes back into the dry bus (each frame reads only its own dry frame), and every
    // scratch buffer is let go before the interleaved copy is made: a track is tens of megabytes
    // of floats, and the peak while making it counts.
    std::vector<float>().swap(duck);
    pads.clear();
    bassNotes = {}, arpNotes = {}, leadNotes = {};
    const std::size_t delay = at(3) % frames;
    for (std::size_t i = 0; i < frames; ++i) {
        float l = dry.left[i] + fx.left[i];
        float r = dry.right[i] + fx.right[i];
        float gain = 0.35f;
        std::size_t j = i;
        for (int tap = 1; tap <= 3; ++tap, gain *= 0.45f) {
            j = j >= delay ? j - delay : j + frames - delay;
            float m = 0.5f * (fx.left[j] + fx.right[j]) * gain;
            (tap % 2 ? r : l) += m;
        }
        dry.left[i] = Drive(l, 1.3f);
        dry.right[i] = Drive(r, 1.3f);
    }
    fx = Bus(0);
    std::vector<float> interleaved(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        interleaved[2 * i] = dry.left[i];
        interleaved[2 * i + 1] = dry.right[i];
    }
    dry = Bus(0);
    dsp::Normalize(interleaved, 0.85f);
    return AudioClip(song.name, 2, std::move(interleaved));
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
