#pragma once
// Clips and music tracks by name. An entry is either a ready clip or a recipe that is run on first
// use and kept, so registering every synthesised sound at start-up costs nothing. PrepareInBackground
// runs the pending recipes on a worker thread so a first play later doesn't stall a frame.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;
    using Recipe = std::function<AudioClip()>;

    AudioLibrary() = default;
    ~AudioLibrary();  // stops a background preparation after its current entry
    AudioLibrary(const AudioLibrary&) = delete;
    AudioLibrary& operator=(const AudioLibrary&) = delete;

    // Adding a name again replaces the entry.
    void AddClip(AudioClip clip);
    void AddClip(const std::string& name, Recipe recipe);
    void AddMusic(AudioClip track);
    void AddMusic(const std::string& name, Recipe recipe);

    // Null (and one warning per name) when the name is unknown. Runs the recipe if needed, or
    // waits for the worker when it is running that recipe right now.
    ClipPtr Clip(std::string_view name);
    ClipPtr Music(std::string_view name);
    // Never waits: the track if it is ready; null while the background preparation still has
    // it to do; without a background preparation, the track made now.
    ClipPtr TryMusic(std::string_view name);

    bool HasClip(std::string_view name) const { return clips.Has(name); }
    bool HasMusic(std::string_view name) const { return music.Has(name); }
    // True once the entry's recipe has run (or it was added ready).
    bool IsClipReady(std::string_view name) const { return clips.IsReady(name); }
    bool IsMusicReady(std::string_view name) const { return music.IsReady(name); }
    std::vector<std::string> ClipNames() const { return clips.Names(); }
    std::vector<std::string> MusicNames() const { return music.Names(); }

    // Runs every pending recipe now, e.g. behind a loading screen.
    void PrepareAll();
    // Runs every pending recipe on one worker thread: the short clips first (a fight asks for
    // them at once and would otherwise make them itself), then the music, which nobody waits
    // for (TryMusic). The worker only takes time the game leaves idle, so it never delays a frame.
    void PrepareInBackground();
    // Blocks until a background preparation is done.
    void WaitForPreparation();
    void Clear();

private:
    // A slot outlives its table entry while the worker still holds it, so replacing or clearing
    // entries never races the worker.
    struct Slot {
        Recipe recipe;
        ClipPtr clip;
        std::once_flag once;
        std::atomic<bool> ready{false};  // set after clip, for readers that don't call Get
        ClipPtr Get();
    };
    class Table {
    public:
        explicit Table(const char* what) : kind(what) {}
        void Add(const std::string& name, std::shared_ptr<Slot> slot);
        std::shared_ptr<Slot> Find(std::string_view name);
        ClipPtr Get(std::string_view name);
        bool Has(std::string_view name) const;
        bool IsReady(std::string_view name) const;
        std::vector<std::string> Names() const;
        std::vector<std::shared_ptr<Slot>> Slots() const;
        void Clear();

    private:
        const char* kind;
        mutable std::mutex mutex;
        std::map<std::string, std::shared_ptr<Slot>, std::less<>> entries;
        std::set<std::string, std::less<>> warned;
    };
    static std::shared_ptr<Slot> Ready(AudioClip clip);
    static std::shared_ptr<Slot> Pending(Recipe recipe);

    Table clips{"clip"};
    Table music{"music track"};
    std::jthread worker;
};

}  // namespace engine
