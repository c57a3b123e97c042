#pragma once
// The frame loop and the registry of live objects and components.
//   1. systems' BeginFrame (input)
//   2. fixed steps on scaled time: FixedUpdate, physics step and contacts, fixed routines
//   3. Update, scheduled calls, routines, LateUpdate
//   4. Draw
//   5. destruction of what was marked; a pending scene switch
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameStats.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class EngineSystem;
class GameObject;
class Scene;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this thread. Exactly one exists while the game (or a test) runs.
    static Engine& current();
    static Engine* currentOrNull();

    TimeState time;
    InvokeScheduler invokes;
    RoutineRunner routines;
    SceneManager sceneManager;
    FrameStats frameStats;
    int maxFixedStepsPerFrame = 8;

    // Runs one frame of `frameDelta` unscaled seconds. realDelta advances real time.
    void Frame(float frameDelta, double realDelta);
    void Frame(float frameDelta) { Frame(frameDelta, frameDelta); }

    // Systems are owned by whoever made them and must outlive their registration.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    template <typename T> T* GetSystem() const {
        for (auto* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    // Switches now, outside the frame loop (start-up, tests).
    void LoadSceneNow(const std::string& name);

    // The systems' Draw phase once more, outside the frame: a renderer that draws only on
    // demand collects the current frame this way when a screenshot asks for it.
    void RunDrawPhase();

    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    // Registry hooks used by GameObject and Component.
    void RegisterComponent(Component* c);
    void QueueStart(Component* c);
    // A component that may run again (enabled, or its object became active) returns to the
    // frame passes it was parked out of.
    void WakeHooks(Component* c);
    void QueueDestroy(GameObject* obj, float delay);
    void QueueDestroy(Component* c, float delay);
    void DestroyImmediate(GameObject* obj);
    void DestroyImmediate(Component* c);
    void MoveToPersistent(GameObject* obj);
    void MoveToScene(GameObject* obj, Scene* scene);
    size_t componentCount() const { return components_.size() - deadComponents_; }
    // How many components each frame pass walks (fixed update, update, late update): those that
    // have the hook or have not run yet.
    struct PassSizes {
        size_t fixedUpdate, update, lateUpdate;
    };
    PassSizes passSizes() const {
        return {hookSlots_[kFixedUpdateHook].size(), hookSlots_[kUpdateHook].size(), hookSlots_[kLateUpdateHook].size()};
    }

    // Every component alive, in creation order, for lookups like "find the object of type".
    template <typename T> std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->destroyRequested() && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    template <typename T> T* FindObjectOfType() const {
        for (Component* c : components_)
            if (c && !c->destroyRequested() && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    std::vector<Scene*> loadedScenes() const { return {active_.get(), persistent_.get()}; }

    Event<const std::string&> OnSceneLoaded;

private:
    void RunStarts();
    void ProcessDestroys();
    void DestroySubtree(GameObject* obj);
    void TearDownComponent(Component* c);
    void SwitchScene(const std::string& name);
    void CompactComponents();
    // Whether a component takes part in the frame passes; asked of every component three times
    // a frame, so it reads the flags directly.
    static bool Runs(const Component* c);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> components_;
    // Per hook, the registry slots of the components that may have it, in registry order. A
    // component leaves a list once its base hook ran (it has none) or it is gone, so the passes
    // walk only components that do something.
    enum Hook { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kHookCount };
    std::vector<uint32_t> hookSlots_[kHookCount];
    std::vector<uint32_t> compactedSlot_;  // scratch: where each slot went when compacting
    template <typename Call> void RunHook(Hook hook, bool Component::*missing, const char* name, Call call);
    // Disabled, on an inactive object, resting or going: it cannot run until woken.
    static bool Idle(const Component* c);
    struct HookPass {
        bool running = false;
        uint32_t at = 0;               // the slot being visited
        std::vector<uint32_t> ahead;   // woken during the pass, still to come in it (sorted)
        std::vector<uint32_t> behind;  // woken during the pass, behind it: back after it
        std::vector<uint32_t> kept;    // the list being rebuilt
    };
    HookPass hookPasses_[kHookCount];
    size_t deadComponents_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    struct DestroyRequest {
        Ref<GameObject> obj;
        Ref<Component> comp;
        double due;
        uint64_t order;  // when it was asked for: due requests go in this order
    };
    // A heap on the due time, so a frame looks only at what is due: a brawl keeps hundreds of
    // effects waiting for their delayed destruction.
    std::vector<DestroyRequest> destroys_;
    std::vector<DestroyRequest> dueNow_;  // scratch for one pass
    uint64_t destroyOrder_ = 0;
    void AddDestroy(DestroyRequest r);
    std::vector<EngineSystem*> systems_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
