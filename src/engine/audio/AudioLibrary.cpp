#include "engine/audio/AudioLibrary.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {

AudioLibrary::~AudioLibrary() {
    worker.request_stop();
    WaitForPreparation();
}

std::shared_ptr<AudioLibrary::Slot> AudioLibrary::Ready(AudioClip clip) {
    auto slot = std::make_shared<Slot>();
    slot->clip = std::make_shared<const AudioClip>(std::move(clip));
    std::call_once(slot->once, [] {});
    slot->ready = true;
    return slot;
}

std::shared_ptr<AudioLibrary::Slot> AudioLibrary::Pending(Recipe recipe) {
    auto slot = std::make_shared<Slot>();
    slot->recipe = std::move(recipe);
    return slot;
}

AudioLibrary::ClipPtr AudioLibrary::Slot::Get() {
    std::call_once(once, [this] {
        if (recipe) clip = std::make_shared<const AudioClip>(recipe());
        recipe = nullptr;
        ready = true;
    });
    return clip;
}

void AudioLibrary::AddClip(AudioClip clip) {
    std::string name = clip.Name();
    clips.Add(name, Ready(std::move(clip)));
}

void AudioLibrary::AddClip(const std::string& name, Recipe recipe) { clips.Add(name, Pending(std::move(recipe))); }

void AudioLibrary::AddMusic(AudioClip track) {
    std::string name = track.Name();
    music.Add(name, Ready(std::move(track)));
}

void AudioLibrary::AddMusic(const std::string& name, Recipe recipe) { music.Add(name, Pending(std::move(recipe))); }

AudioLibrary::ClipPtr AudioLibrary::Clip(std::string_view name) { return clips.Get(name); }
AudioLibrary::ClipPtr AudioLibrary::Music(std::string_view name) { return music.Get(name); }

AudioLibrary::ClipPtr AudioLibrary::TryMusic(std::string_view name) {
    std::shared_ptr<Slot> slot = music.Find(name);
    if (!slot) return nullptr;
    if (slot->ready) return slot->Get();
    return worker.joinable() ? nullptr : slot->Get();
}

void AudioLibrary::PrepareAll() {
    for (const auto& slot : music.Slots()) slot->Get();
    for (const auto& slot : clips.Slots()) slot->Get();
}

void AudioLibrary::PrepareInBackground() {
    WaitForPreparation();
    std::vector<std::shared_ptr<Slot>> slots = clips.Slots();
    for (auto& s : music.Slots()) slots.push_back(std::move(s));
    worker = std::jthread([slots = std::move(slots)](std::stop_token stop) {
        // Idle priority: on a busy (or single) core the game thread always comes first.
        sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        for (const auto& slot : slots) {
            if (stop.stop_requested()) return;
            slot->Get();
        }
    });
}

void AudioLibrary::WaitForPreparation() {
    if (worker.joinable()) worker.join();
}

void AudioLibrary::Clear() {
    clips.Clear();
    music.Clear();
}

void AudioLibrary::Table::Add(const std::string& name, std::shared_ptr<Slot> slot) {
    std::lock_guard lock(mutex);
    entries[name] = std::move(slot);
}

std::shared_ptr<AudioLibrary::Slot> AudioLibrary::Table::Find(std::string_view name) {
    std::lock_guard lock(mutex);
    auto it = entries.find(name);
    if (it != entries.end()) return it->second;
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
