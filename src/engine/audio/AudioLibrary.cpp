/*
 * Looks up named slots in two tables and makes their audio on demand, either on the calling thread
 * or on one worker fed by a queue. Each slot's mutex covers its recipe run, each table's mutex
 * covers only the map, and queueMutex guards the queue together with the working flag. Starting
 * the worker changes the lookups: an unmade clip then comes back deferred, and an unmade track is
 * queued by TryMusic instead of being made on the spot.
 */
#include "engine/audio/AudioLibrary.h"

#include <pthread.h>
#include <sched.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

AudioLibrary::~AudioLibrary() {
    // Stops after the recipe running now; what is still queued is never made.
    worker.request_stop();
    // The worker uses the queue, its mutex and its condition, so it has to finish before those
    // members are destroyed.
    if (worker.joinable()) worker.join();
}

std::shared_ptr<AudioLibrary::Slot> AudioLibrary::Ready(AudioClip clip) {
    auto slot = std::make_shared<Slot>();
    slot->clip = std::make_shared<const AudioClip>(std::move(clip));
    slot->ready = true;
    return slot;
}

// The slot stays unready with no clip until the first Get runs the recipe.
std::shared_ptr<AudioLibrary::Slot> AudioLibrary::Pending(Recipe recipe) {
    auto slot = std::make_shared<Slot>();
    slot->recipe = std::move(recipe);
    return slot;
}

// The lock is held through the recipe, so a second caller waits and then shares the first one's
// clip instead of making another.
AudioLibrary::ClipPtr AudioLibrary::Slot::Get() {
    std::lock_guard lock(mutex);
    if (!clip)
        if (ClipPtr held = handedOut.lock()) return held;
    if (!clip && recipe) clip = std::make_shared<const AudioClip>(recipe());
    // A sound needs its recipe once; dropping it also frees whatever it captured.
    if (!keepRecipe) recipe = nullptr;
    // For a track this stays true even after its clip has been released, which is why TryMusic
    // looks at the slot's fields instead.
    ready = true;
    return clip;
}

AudioLibrary::ClipPtr AudioLibrary::Slot::HandOut() {
    // Get must let go of the mutex before it is locked again below, since it isn't recursive. The
    // local pointer keeps the track alive when the slot gives up its own hold.
    ClipPtr out = Get();
    std::lock_guard lock(mutex);
    if (keepRecipe && recipe && clip) {
        handedOut = clip;
        clip.reset();
    }
    return out;
}

void AudioLibrary::AddClip(AudioClip clip) {
    // The name is copied first because the clip is moved away on the next line.
    std::string name = clip.Name();
    clips.Add(name, Ready(std::move(clip)));
}

void AudioLibrary::AddClip(const std::string& name, Recipe recipe) { clips.Add(name, Pending(std::move(recipe))); }

void AudioLibrary::AddMusic(AudioClip track) {
    std::string name = track.Name();
    music.Add(name, Ready(std::move(track)));
}

void AudioLibrary::AddMusic(const std::string& name, Recipe recipe) {
    auto slot = Pending(std::move(recipe));
    // Set before the slot enters the table, so no other thread can find it without the flag.
    slot->keepRecipe = true;
    music.Add(name, std::move(slot));
}

AudioLibrary::ClipPtr AudioLibrary::Clip(std::string_view name) {
    std::shared_ptr<Slot> slot = clips.Find(name);
    if (!slot) return nullptr;
    if (slot->ready || !worker.joinable()) return slot->Get();
    // The worker has it queued: hand out a clip that takes the made one on first use, so a
    // scene that fetches its sounds while it builds does not make them on the game thread.
    return std::make_shared<const AudioClip>(AudioClip::Deferred(std::string(name), [slot] { return slot->Get(); }));
}

AudioLibrary::ClipPtr AudioLibrary::KeepAsLast(ClipPtr track) {
    // A null track leaves the previous one in place.
    std::lock_guard lock(lastTrackMutex);
    if (track) lastTrack = track;
    return track;
}

AudioLibrary::ClipPtr AudioLibrary::Music(std::string_view name) {
    std::shared_ptr<Slot> slot = music.Find(name);
    return slot ? KeepAsLast(slot->HandOut()) : nullptr;
}

AudioLibrary::ClipPtr AudioLibrary::TryMusic(std::string_view name) {
    std::shared_ptr<Slot> slot = music.Find(name);
    if (!slot) return nullptr;
    if (!worker.joinable()) return KeepAsLast(slot->HandOut());
    {
        // The worker holds the slot while it makes the track: not ready yet.
        std::unique_lock lock(slot->mutex, std::try_to_lock);
        if (!lock.owns_lock()) return nullptr;
        // Nothing needs making if the slot holds the track, a listener still does, or there is no
        // recipe to run.
        bool made = slot->clip || !slot->handedOut.expired() || !slot->recipe;
        if (!made) {
            lock.unlock();
            Queue(slot);
            return nullptr;
        }
    }
    return KeepAsLast(slot->HandOut());
}

void AudioLibrary::PrepareAll() {
    // Slots returns a copy of the list, so the table isn't locked while the recipes run.
    for (const auto& slot : music.Slots()) slot->Get();
    for (const auto& slot : clips.Slots()) slot->Get();
}

void AudioLibrary::Queue(std::shared_ptr<Slot> slot) {
    std::lock_guard lock(queueMutex);
    // A caller may poll TryMusic every frame; the search keeps its slot from being queued again
    // while it waits.
    if (std::find(queue.begin(), queue.end(), slot) == queue.end()) queue.push_back(std::move(slot));
    // The worker and WaitForPreparation share this condition, so waking just one thread could miss
    // the worker.
    queueChanged.notify_all();
}

void AudioLibrary::Work(std::stop_token stop) {
    // Idle priority: on a busy (or single) core the game thread always comes first.
    sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    for (;;) {
        std::shared_ptr<Slot> slot;
        {
            std::unique_lock lock(queueMutex);
#if defined(__GLIBC__)
            // A recipe's scratch buffers are megabytes that this thread's heap would otherwise
            // keep for good; hand them back before going idle.
            if (working && queue.empty()) malloc_trim(0);
#endif
            working = false;
            queueChanged.notify_all();
            if (!queueChanged.wait(lock, stop, [this] { return !queue.empty(); })) return;
            slot = std::move(queue.front());
            queue.pop_front();
            // Set under the same lock as the pop, so a waiter can't see an empty queue and an idle
            // worker while a recipe is about to start.
            working = true;
        }
        slot->Get();
    }
}

void AudioLibrary::PrepareInBackground() {
    {
        std::lock_guard lock(queueMutex);
        // Moving from these pointers only empties the copied list; the table keeps its own.
        for (auto& slot : clips.Slots())
            if (!slot->ready) queue.push_back(std::move(slot));
    }
    if (!worker.joinable()) worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    queueChanged.notify_all();
}

void AudioLibrary::WaitForPreparation() {
    if (!worker.joinable()) return;
    std::unique_lock lock(queueMutex);
    // An empty queue alone isn't enough: the last recipe may still be running.
    queueChanged.wait(lock, [this] { return queue.empty() && !working; });
}

void AudioLibrary::Clear() {
    clips.Clear();
    music.Clear();
    // Without this the last track would stay in memory after its entry is gone.
    std::lock_guard lock(lastTrackMutex);
    lastTrack = nullptr;
}

void AudioLibrary::Table::Add(const std::string& name, std::shared_ptr<Slot> slot) {
    std::lock_guard lock(mutex);
    entries[name] = std::move(slot);
}

std::shared_ptr<AudioLibrary::Slot> AudioLibrary::Table::Find(std::string_view name) {
    std::lock_guard lock(mutex);
    auto it = entries.find(name);
    if (it != entries.end()) return it->second;
    // emplace reports an insertion only on the first miss, which gives one warning per name until
    // Clear empties the set.
    if (warned.emplace(name).second) Log::Warning("audio: no ", kind, " named \"", name, "\"");
    return nullptr;
}

AudioLibrary::ClipPtr AudioLibrary::Table::Get(std::string_view name) {
    // The recipe runs outside the table's lock: other names stay available meanwhile.
    std::shared_ptr<Slot> slot = Find(name);
    return slot ? slot->Get() : nullptr;
}

bool AudioLibrary::Table::Has(std::string_view name) const {
    std::lock_guard lock(mutex);
    return entries.find(name) != entries.end();
}

bool AudioLibrary::Table::IsReady(std::string_view name) const {
    std::lock_guard lock(mutex);
    auto it = entries.find(name);
    // Reads the atomic without the slot's mutex, so the check doesn't wait for a running recipe.
    return it != entries.end() && it->second->ready;
}

std::vector<std::string> AudioLibrary::Table::Names() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& [name, slot] : entries) names.push_back(name);
    return names;
}

std::vector<std::shared_ptr<AudioLibrary::Slot>> AudioLibrary::Table::Slots() const {
    std::lock_guard lock(mutex);
    std::vector<std::shared_ptr<Slot>> slots;
    for (const auto& [name, slot] : entries) slots.push_back(slot);
    return slots;
}

void AudioLibrary::Table::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
    warned.clear();
}

}  // namespace engine
