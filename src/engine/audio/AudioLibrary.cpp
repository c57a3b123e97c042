#include "engine/audio/AudioLibrary.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

void AudioLibrary::AddClip(AudioClip clip) {
    std::string name = clip.Name();
    clips.entries[name] = Entry{std::make_shared<const AudioClip>(std::move(clip)), nullptr};
}

void AudioLibrary::AddClip(const std::string& name, Recipe recipe) {
    clips.entries[name] = Entry{nullptr, std::move(recipe)};
}

void AudioLibrary::AddMusic(AudioClip track) {
    std::string name = track.Name();
    music.entries[name] = Entry{std::make_shared<const AudioClip>(std::move(track)), nullptr};
}

void AudioLibrary::AddMusic(const std::string& name, Recipe recipe) {
    music.entries[name] = Entry{nullptr, std::move(recipe)};
}

AudioLibrary::ClipPtr AudioLibrary::Clip(std::string_view name) { return clips.Get(name); }
AudioLibrary::ClipPtr AudioLibrary::Music(std::string_view name) { return music.Get(name); }

void AudioLibrary::PrepareAll() {
    for (auto& [name, entry] : clips.entries) clips.Get(name);
    for (auto& [name, entry] : music.entries) music.Get(name);
}

void AudioLibrary::Clear() {
    clips.entries.clear();
    clips.warned.clear();
    music.entries.clear();
    music.warned.clear();
}

AudioLibrary::ClipPtr AudioLibrary::Table::Get(std::string_view name) {
    auto it = entries.find(name);
    if (it == entries.end()) {
        if (warned.emplace(name).second) Log::Warning("audio: no ", kind, " named \"", name, "\"");
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.clip && e.recipe) {
        e.clip = std::make_shared<const AudioClip>(e.recipe());
        e.recipe = nullptr;
    }
    return e.clip;
}

bool AudioLibrary::Table::IsReady(std::string_view name) const {
    auto it = entries.find(name);
    return it != entries.end() && it->second.clip != nullptr;
}

std::vector<std::string> AudioLibrary::Table::Names() const {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

}  // namespace engine
