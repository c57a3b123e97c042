#pragma once
// Scenes registered by name and build index, loaded at the end of a frame, at once, in the
// background with activation held back, or through a fade.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Scene;

// A background load. progress climbs to 0.9 and stays there until activation is allowed.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(const std::string& name, int buildIndex, Builder builder);
    bool Has(const std::string& name) const;
    // Both return false (and log) for an unknown scene.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Fades to the colour over half the duration, loads, then fades back in (real time).
    bool LoadSceneWithFade(const std::string& name, float duration, Color color);

    // The overlay colour of a running fade (alpha 0 when none).
    Color fadeOverlay() const;
    bool fading() const { return fade_.active; }
    const std::string& pendingScene() const { return pending_; }

    // Engine hooks.
    void BeginFrame(float unscaledDelta);
    // Returns the scene name to switch to now, or empty.
    std::string TakeDueLoad();

private:
    struct Entry {
        int buildIndex;
        Builder builder;
    };
    struct Fade {
        bool active = false;
        bool loaded = false;
        float elapsed = 0;
        float duration = 0;
        Color color;
        std::string target;
    };
    std::string NameOf(int buildIndex) const;

    std::map<std::string, Entry> scenes_;
    std::string pending_;
    std::shared_ptr<AsyncOperation> async_;
    std::string asyncTarget_;
    Fade fade_;

    friend class Engine;
    const Builder* BuilderOf(const std::string& name, int* buildIndex) const;
};

}  // namespace engine
