/*
 * Collects scene load requests and hands out at most one scene name each time TakeDueLoad is
 * called. Direct loads set the pending name at once, a fade sets it at its midpoint, and a
 * background load sets it when its progress is full and activation is allowed. BeginFrame moves
 * fades and background loads forward, so neither gets anywhere without it. All three paths share
 * the one pending name, so the last to write it wins.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    scenes_[name] = Entry{buildIndex, std::move(builder)};
}

bool SceneManager::Has(const std::string& name) const { return scenes_.count(name) > 0; }

std::string SceneManager::NameOf(int buildIndex) const {
    // The map is ordered by name, so if two scenes share a build index the alphabetically first is
    // returned.
    for (auto& [name, e] : scenes_)
        if (e.buildIndex == buildIndex) return name;
    return {};
}

const SceneManager::Builder* SceneManager::BuilderOf(const std::string& name, int* buildIndex) const {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return nullptr;
    if (buildIndex) *buildIndex = it->second.buildIndex;
    return &it->second.builder;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("unknown scene \"", name, "\"");
        return false;
    }
    pending_ = name;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOf(buildIndex);
    if (name.empty()) {
        Log::Error("no scene with build index ", buildIndex);
        return false;
    }
    return LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("unknown scene \"", name, "\"");
        return nullptr;
    }
    // Only the latest operation is tracked. A handle kept from an earlier unfinished call no
    // longer advances.
    async_ = std::make_shared<AsyncOperation>();
    asyncTarget_ = name;
    return async_;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = NameOf(buildIndex);
    if (name.empty()) {
        Log::Error("no scene with build index ", buildIndex);
        return nullptr;
    }
    return LoadSceneAsync(name);
}

bool SceneManager::LoadSceneWithFade(const std::string& name, float duration, Color color) {
    if (!Has(name)) {
        Log::Error("unknown scene \"", name, "\"");
        return false;
    }
    fade_ = Fade{true, false, 0, std::max(0.0f, duration), color, name};
    return true;
}

Color SceneManager::fadeOverlay() const {
    if (!fade_.active) return Color::clear();
    float half = fade_.duration / 2;
    // With a duration of 2, half is 1: an elapsed time of 0.25 gives 0.25 before the load and 0.75
    // after it. A zero duration gives full cover and avoids dividing by zero.
    float a = half <= 0 ? 1.0f : (fade_.loaded ? 1.0f - fade_.elapsed / half : fade_.elapsed / half);
    return fade_.color.WithAlpha(fade_.color.a * Mathf::Clamp01(a));
}

void SceneManager::BeginFrame(float unscaledDelta) {
    if (async_ && !async_->isDone && async_->progress < 0.9f) {
        // A scene here is built in one go; the climb only lets loading screens show progress.
        async_->progress = std::min(0.9f, async_->progress + 0.3f);
    }
    if (fade_.active) {
        fade_.elapsed += unscaledDelta;
        float half = fade_.duration / 2;
        if (!fade_.loaded && fade_.elapsed >= half) {
            pending_ = fade_.target;
            fade_.loaded = true;
            // Restarts the clock so the fade back in gets its own full half, however far the frame
            // overshot.
            fade_.elapsed = 0;
        } else if (fade_.loaded && fade_.elapsed >= half) {
            fade_.active = false;
        }
    }
}

std::string SceneManager::TakeDueLoad() {
    if (async_ && !async_->isDone && async_->progress >= 0.9f && async_->allowSceneActivation) {
        async_->progress = 1.0f;
        async_->isDone = true;
        pending_ = asyncTarget_;
        // The caller's shared pointer keeps the finished operation readable after this one is
        // dropped.
        async_.reset();
    }
    // Emptying the name as it is returned makes each request load once.
    return std::exchange(pending_, std::string());
}

}  // namespace engine
