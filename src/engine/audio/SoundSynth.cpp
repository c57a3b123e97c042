#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <functional>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/SynthDsp.h"
#include "engine/audio/SynthRecipes.h"

namespace engine::SoundSynth {
namespace {

struct Recipe {
    const char* name;
    std::function<synth::Samples()> make;
    float peak;  // loudness relative to the other clips
    bool loop = false;
};

const std::vector<Recipe>& Recipes() {
    using namespace synth;
    static const std::vector<Recipe> kRecipes{
        {"hit1", [] { return Hit(0); }, 0.9f},
        {"hit2", [] { return Hit(1); }, 0.9f},
        {"hit3", [] { return Hit(2); }, 0.9f},
        {"hit4", [] { return Hit(3); }, 0.9f},
        {"heavyhit", HeavyHit, 0.95f},
        {"whoosh", [] { return Whoosh(0); }, 0.6f},
        {"whoosh2", [] { return Whoosh(1); }, 0.6f},
        {"whoosh3", [] { return Whoosh(2); }, 0.6f},
        {"jump", Jump, 0.6f},
        {"land", Land, 0.7f},
        {"scream", Scream, 0.85f},
        {"death", Death, 0.85f},
        {"gunshot", Gunshot, 0.9f},
        {"shotgun", Shotgun, 0.95f},
        {"laser", Laser, 0.7f},
        {"rocket", Rocket, 0.85f},
        {"flame", Flame, 0.6f, true},
        {"explosion", Explosion, 0.95f},
        {"freeze", Freeze, 0.7f},
        {"clang", Clang, 0.8f},
        {"bow", Bow, 0.75f},
        {"zap", Zap, 0.55f},
        {"pickup", Pickup, 0.6f},
        {"slash", Slash, 0.75f},
        {"repulsor", Repulsor, 0.85f},
        {"web", Web, 0.7f},
        {"spikehit", SpikeHit, 0.75f},
        {"laserwarm", LaserWarm, 0.5f},
        {"fireburst", FireBurst, 0.75f},
        {"sizzle", Sizzle, 0.5f},
        {"splash", Splash, 0.7f},
        {"step", Step, 0.35f},
        {"creak", Creak, 0.6f},
        {"click", Click, 0.5f},
        {"button", Button, 0.55f},
        {"coin", Coin, 0.55f},
        {"buy", Buy, 0.6f},
        {"nomoney", NoMoney, 0.4f},
        {"unlock", Unlock, 0.6f},
        {"reward", Reward, 0.6f},
        {"spintick", SpinTick, 0.45f},
        {"win", Win, 0.7f},
        {"lose", Lose, 0.7f},
        {"beep", Beep, 0.4f},
        {"go", Go, 0.55f},
    };
    return kRecipes;
}

const Recipe* Find(std::string_view name) {
    for (const Recipe& r : Recipes())
        if (name == r.name) return &r;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& ClipNames() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const Recipe& r : Recipes()) names.emplace_back(r.name);
        return names;
    }();
    return kNames;
}

bool IsLoop(std::string_view name) {
    const Recipe* r = Find(name);
    return r && r->loop;
}

AudioClip MakeClip(std::string_view name) {
    const Recipe* r = Find(name);
    if (!r) return AudioClip(std::string(name), 1, {});
    synth::Samples s = r->make();
    // A loop's filter would start cold at the seam; loops are built without DC instead.
    if (!r->loop) dsp::BlockDc(s);
    dsp::Normalize(s, r->peak);
    // Loops must not be faded: the seam is already smooth and a fade would put a gap in it.
    if (!r->loop) dsp::FadeEdges(s, 1, 0.0005, 0.01);
    return AudioClip(r->name, 1, std::move(s));
}

void RegisterAll(AudioLibrary& library) {
    for (const Recipe& r : Recipes()) {
        std::string name = r.name;
        library.AddClip(name, [name] { return MakeClip(name); });
    }
    for (const std::string& name : MusicSynth::TrackNames())
        library.AddMusic(name, [name] { return MusicSynth::MakeTrack(name); });
}

}  // namespace engine::SoundSynth
