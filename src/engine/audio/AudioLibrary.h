#pragma once
// Clips and music tracks by name. An entry is either a ready clip or a recipe that is run on first
// use and kept, so registering every synthesised sound at start-up costs nothing.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;
    using Recipe = std::function<AudioClip()>;

    // Adding a name again replaces the entry.
    void AddClip(AudioClip clip);
    void AddClip(const std::string& name, Recipe recipe);
    void AddMusic(AudioClip track);
    void AddMusic(const std::string& name, Recipe recipe);

    // Null (and one warning per name) when the name is unknown.
    ClipPtr Clip(std::string_view name);
    ClipPtr Music(std::string_view name);

    bool HasClip(std::string_view name) const { return clips.entries.count(name) > 0; }
    bool HasMusic(std::string_view name) const { return music.entries.count(name) > 0; }
    // True once the entry's recipe has run (or it was added ready).
    bool IsClipReady(std::string_view name) const { return clips.IsReady(name); }
    bool IsMusicReady(std::string_view name) const { return music.IsReady(name); }
    std::vector<std::string> ClipNames() const { return clips.Names(); }
    std::vector<std::string> MusicNames() const { return music.Names(); }

    // Runs every pending recipe now, e.g. behind a loading screen.
    void PrepareAll();
    void Clear();

private:
    struct Entry {
        ClipPtr clip;
        Recipe recipe;
    };
    struct Table {
        const char* kind;
        std::map<std::string, Entry, std::less<>> entries;
        std::set<std::string, std::less<>> warned;
        ClipPtr Get(std::string_view name);
        bool IsReady(std::string_view name) const;
        std::vector<std::string> Names() const;
    };
    Table clips{"clip"};
    Table music{"music track"};
};

}  // namespace engine
