#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/SynthDsp.h"

namespace engine::SoundSynth {
namespace {

struct Book {
    std::vector<ClipRecipe> recipes;
    std::vector<std::string> names;
};

Book& TheBook() {
    static Book book;
    return book;
}

const ClipRecipe* Find(std::string_view name) {
    for (const ClipRecipe& r : TheBook().recipes)
        if (name == r.name) return &r;
    return nullptr;
}

}  // namespace

void Define(ClipRecipe recipe) {
    Book& book = TheBook();
    for (ClipRecipe& r : book.recipes)
        if (r.name == recipe.name) {
            r = std::move(recipe);
            return;
        }
    book.names.push_back(recipe.name);
    book.recipes.push_back(std::move(recipe));
}

const std::vector<std::string>& ClipNames() { return TheBook().names; }

bool IsLoop(std::string_view name) {
    const ClipRecipe* r = Find(name);
    return r && r->loop;
}

AudioClip MakeClip(std::string_view name) {
    const ClipRecipe* r = Find(name);
    if (!r) return AudioClip(std::string(name), 1, {});
    std::vector<float> s = r->make();
    // A loop's filter would start cold at the seam; loops are built without DC instead.
    if (!r->loop) dsp::BlockDc(s);
    dsp::Normalize(s, r->peak);
    // Loops must not be faded: the seam is already smooth and a fade would put a gap in it.
    if (!r->loop) dsp::FadeEdges(s, 1, 0.0005, 0.01);
    // Held as 16-bit, like the music: half the memory, and nothing a listener could hear.
    std::vector<std::int16_t> s16(s.size());
    std::transform(s.begin(), s.end(), s16.begin(), AudioClip::ToS16);
    return AudioClip::FromS16(r->name, 1, std::move(s16));
}

void RegisterAll(AudioLibrary& library, bool silent) {
    for (const std::string& name : ClipNames()) {
        if (silent)
            library.AddClip(name, [name] {
                return AudioClip::SilentMeasured(name, 1, [name] { return MakeClip(name).Frames(); });
            });
        else
            library.AddClip(name, [name] { return MakeClip(name); });
    }
    for (const std::string& name : MusicSynth::TrackNames())
        library.AddMusic(name, [name, silent] {
            return silent ? AudioClip::Silent(name, 2, MusicSynth::TrackFrames(name)) : MusicSynth::MakeTrack(name);
        });
}

}  // namespace engine::SoundSynth
