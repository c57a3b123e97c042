#pragma once
// Clips and music tracks by name. An entry is either a ready clip or a recipe that is run on first
// use, so registering every synthesised sound at start-up costs nothing. PrepareInBackground runs
// the pending clip recipes on a worker thread so a first play later doesn't stall a frame; music
// is made on that worker only when asked for, and of the tracks handed out only the last one is
// kept here; the others last while someone holds them (a track is megabytes).
#include <atomic>
#include <condition_variable>
#include <deque>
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
    // waits for the worker when it is running that recipe right now; while the worker still has
    // the clip to make, a stand-in that takes it on first use (see AudioClip::Deferred).
    ClipPtr Clip(std::string_view name);
    ClipPtr Music(std::string_view name);
    // Never waits: the track if it is ready; null while the background worker makes it (asking
    // queues it there); without a background worker, the track made now.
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
    // Starts the worker thread and gives it every pending clip (a fight asks for them at once and
    // would otherwise make them itself); tracks asked for with TryMusic follow. The worker only
    // takes time the game leaves idle, so it never delays a frame.
    void PrepareInBackground();
    // Blocks until the worker has nothing left to do.
    void WaitForPreparation();
    void Clear();

private:
    // A slot outlives its table entry while the worker still holds it, so replacing or clearing
    // entries never races the worker.
    struct Slot {
        Recipe recipe;
        ClipPtr clip;
        std::weak_ptr<const AudioClip> handedOut;  // a track given away, while its holders keep it
        bool keepRecipe = false;                   // music: made again when asked after it went
        std::mutex mutex;                          // held while the recipe runs
        std::atomic<bool> ready{false};            // set after clip, for readers that don't call Get
        ClipPtr Get();
        // A track: the clip once, then only a weak hold, so it goes with its last holder.
        ClipPtr HandOut();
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
    void Queue(std::shared_ptr<Slot> slot);
    void Work(std::stop_token stop);

    Table clips{"clip"};
    Table music{"music track"};
    std::mutex queueMutex;
    std::condition_variable_any queueChanged;
    std::deque<std::shared_ptr<Slot>> queue;
    bool working = false;  // the worker is running a recipe taken off the queue
    ClipPtr lastTrack;     // the track handed out last, kept for the next who asks
    std::mutex lastTrackMutex;
    ClipPtr KeepAsLast(ClipPtr track);
    std::jthread worker;
};

}  // namespace engine
