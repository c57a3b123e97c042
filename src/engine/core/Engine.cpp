#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
thread_local Engine* gCurrent = nullptr;

// A failing component must not take the frame loop down with it.
template <typename F> void Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(hook, " of ", c->gameObject() ? c->gameObject()->name : "?", " failed: ", e.what());
    } catch (...) {
        Log::Error(hook, " of ", c->gameObject() ? c->gameObject()->name : "?", " failed");
    }
}
}  // namespace

Engine::Engine()
    : active_(std::make_unique<Scene>("start", 0)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    previous_ = gCurrent;
    gCurrent = this;
}

Engine::~Engine() {
    // Tear down with the engine still current so components can reach it in OnDestroy.
    gCurrent = this;
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (GameObject* root : s->GetRootGameObjects()) DestroyImmediate(root);
    }
    routines.Clear();
    invokes.Clear();
    active_.reset();
    persistent_.reset();
    gCurrent = previous_;
}

Engine& Engine::current() {
    if (!gCurrent) {
        Log::Error("no engine is running");
        std::terminate();
    }
    return *gCurrent;
}

Engine* Engine::currentOrNull() { return gCurrent; }

inline bool Engine::Runs(const Component* c) {
    return c && c->started_ && !c->destroyRequested_ && c->enabled_ && c->owner_ && c->owner_->activeInHierarchy_;
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Engine::RegisterComponent(Component* c) {
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    for (auto& slots : hookSlots_) slots.push_back(static_cast<uint32_t>(c->registryIndex_));
}

void Engine::QueueStart(Component* c) { pendingStarts_.emplace_back(c); }

void Engine::RunStarts() {
    // Starting may create more components; take them in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c || c->started_ || c->destroyRequested_) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when it becomes enabled
        c->started_ = true;
        Guarded(c, "Start", [c] { c->Start(); });
    }
    pendingStarts_.clear();
}

void Engine::Frame(float frameDelta, double realDelta) {
    frameStats.BeginFrame();
    TimeState& t = time;
    t.frameCount++;
    t.unscaledDeltaTime = frameDelta;
    t.unscaledTime += frameDelta;
    t.realtime += realDelta;
    t.deltaTime = std::min(frameDelta, t.maximumDeltaTime) * t.timeScale;
    t.frameTime += t.deltaTime;
    t.time = t.frameTime;

    sceneManager.BeginFrame(frameDelta);
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->BeginFrame();

    // Fixed steps on scaled time: none while the time scale is 0.
    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    while (t.fixedDeltaTime > 0 && fixedAccumulator_ >= t.fixedDeltaTime && steps < maxFixedStepsPerFrame) {
        RunStarts();
        t.inFixedStep = true;
        t.fixedTime += t.fixedDeltaTime;
        t.time = t.fixedTime;
        RunHook(kFixedUpdateHook, &Component::noFixedUpdate_, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
        for (auto* s : std::vector<EngineSystem*>(systems_)) s->FixedStep(t.fixedDeltaTime);
        routines.RunFixed();
        t.inFixedStep = false;
        fixedAccumulator_ -= t.fixedDeltaTime;
        ++steps;
    }
    if (steps == maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, double(t.fixedDeltaTime));
    t.time = t.frameTime;

    RunStarts();
    RunHook(kUpdateHook, &Component::noUpdate_, "Update", [](Component* c) { c->Update(); });
    invokes.Run(t.time);
    routines.RunFrame();
    RunHook(kLateUpdateHook, &Component::noLateUpdate_, "LateUpdate", [](Component* c) { c->LateUpdate(); });

    RunDrawPhase();

    ProcessDestroys();
    std::string next = sceneManager.TakeDueLoad();
    if (!next.empty()) SwitchScene(next);
    // Empty slots cost the passes almost nothing, and compacting walks the whole registry: wait
    // until a quarter of it is empty, so a brawl's stream of short-lived effects costs per effect,
    // not per frame times the scene.
    if (deadComponents_ * 4 >= components_.size()) CompactComponents();
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->EndFrame();
    frameStats.EndFrame();
}

namespace {
// Puts a slot into a sorted list of slots unless it is there already.
void InsertSlot(std::vector<uint32_t>& slots, uint32_t slot) {
    auto at = std::lower_bound(slots.begin(), slots.end(), slot);
    if (at == slots.end() || *at != slot) slots.insert(at, slot);
}
}  // namespace

inline bool Engine::Idle(const Component* c) {
    return !c->enabled_ || !c->owner_ || !c->owner_->activeInHierarchy_ || c->destroyRequested_ || c->resting_;
}

template <typename Call>
void Engine::RunHook(Hook hook, bool Component::*missing, const char* name, Call call) {
    std::vector<uint32_t>& slots = hookSlots_[hook];
    HookPass& pass = hookPasses_[hook];
    const uint8_t bit = static_cast<uint8_t>(1u << hook);
    // Components made during the pass wait for the next one. Slots whose component is gone or
    // has no such hook are dropped on the way, and those of disabled components or inactive
    // objects are parked until they wake (WakeHooks); the rest keep their order. Components
    // woken during the pass further down the order still run in it, as if they had stayed.
    const size_t n = slots.size();
    pass.kept.clear();
    pass.running = true;
    size_t i = 0, j = 0;
    while (i < n || j < pass.ahead.size()) {
        bool fromAhead = j < pass.ahead.size() && (i >= n || pass.ahead[j] < slots[i]);
        uint32_t slot = fromAhead ? pass.ahead[j++] : slots[i++];
        pass.at = slot;
        Component* c = components_[slot];
        if (!c || c->*missing) continue;
        if (Idle(c)) {
            c->parkedHooks_ |= bit;
            continue;
        }
        if (Runs(c)) {
            Guarded(c, name, [c, &call] { call(c); });
            // A component destroyed by its own call left its slot empty: do not read it.
            Component* after = components_[slot];
            if (!after || after->*missing) continue;
        }
        pass.kept.push_back(slot);
    }
    pass.running = false;
    pass.kept.insert(pass.kept.end(), slots.begin() + static_cast<std::ptrdiff_t>(n), slots.end());
    slots.swap(pass.kept);
    pass.ahead.clear();
    for (uint32_t slot : pass.behind) InsertSlot(slots, slot);
    pass.behind.clear();
}

void Engine::WakeHooks(Component* c) {
    // A torn-down component's slot may belong to another one after a compaction.
    if (!c || c->parkedHooks_ == 0 || c->tornDown_) return;
    auto slot = static_cast<uint32_t>(c->registryIndex_);
    for (int h = 0; h < kHookCount; ++h) {
        const uint8_t bit = static_cast<uint8_t>(1u << h);
        if (!(c->parkedHooks_ & bit)) continue;
        HookPass& pass = hookPasses_[h];
        if (!pass.running) InsertSlot(hookSlots_[h], slot);
        else InsertSlot(slot > pass.at ? pass.ahead : pass.behind, slot);
    }
    c->parkedHooks_ = 0;
}

void Engine::RunDrawPhase() {
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->Draw();
}

void Engine::QueueDestroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyRequested_) return;
    if (delay <= 0) obj->destroyRequested_ = true;
    AddDestroy({Ref<GameObject>(obj), {}, time.time + std::max(0.0f, delay), 0});
}

void Engine::QueueDestroy(Component* c, float delay) {
    if (!c || c->destroyRequested_) return;
    if (delay <= 0) c->destroyRequested_ = true;
    AddDestroy({{}, Ref<Component>(c), time.time + std::max(0.0f, delay), 0});
}

namespace {
// Orders the destroy heap: the soonest due on top, then the first asked for.
template <typename R> bool DueLater(const R& a, const R& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
}  // namespace

void Engine::AddDestroy(DestroyRequest r) {
    r.order = destroyOrder_++;
    destroys_.push_back(std::move(r));
    std::push_heap(destroys_.begin(), destroys_.end(), DueLater<DestroyRequest>);
}

void Engine::ProcessDestroys() {
    // The due requests go in the order they were made. Requests made by OnDestroy calls are
    // handled in the same pass when already due, after the ones before them.
    const double now = time.time + 1e-9;
    while (!destroys_.empty() && destroys_.front().due <= now) {
        dueNow_.clear();
        while (!destroys_.empty() && destroys_.front().due <= now) {
            std::pop_heap(destroys_.begin(), destroys_.end(), DueLater<DestroyRequest>);
            dueNow_.push_back(std::move(destroys_.back()));
            destroys_.pop_back();
        }
        std::sort(dueNow_.begin(), dueNow_.end(), [](const DestroyRequest& a, const DestroyRequest& b) {
            return a.order < b.order;
        });
        for (DestroyRequest& r : dueNow_) {
            GameObject* obj = r.obj.get();
            Component* comp = r.comp.get();
            r.obj = nullptr;
            r.comp = nullptr;
            if (obj) DestroyImmediate(obj);
            if (comp) DestroyImmediate(comp);
        }
    }
    dueNow_.clear();
}

void Engine::TearDownComponent(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    if (c->ranRoutines_) routines.StopAll(c);
    if (c->scheduledCalls_) invokes.CancelAll(c);
    c->destroyRequested_ = true;
    c->tornDown_ = true;
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
        components_[c->registryIndex_] = nullptr;
        ++deadComponents_;
    }
}

void Engine::DestroySubtree(GameObject* obj) {
    obj->destroyRequested_ = true;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (!c->tornDown_) TearDownComponent(c);
    }
    // Children may be re-parented by OnDestroy calls; take a copy.
    auto children = obj->transform_.children();
    for (Transform* child : children) DestroySubtree(child->gameObject());
}

void Engine::DestroyImmediate(GameObject* obj) {
    if (!obj || !obj->alive()) return;
    DestroySubtree(obj);
    // Free leaves first; the scene owns every object directly.
    std::function<void(GameObject*)> release = [&](GameObject* o) {
        auto children = o->transform_.children();
        for (Transform* ch : children) release(ch->gameObject());
        if (o->transform_.parent_) std::erase(o->transform_.parent_->children_, &o->transform_);
        o->transform_.parent_ = nullptr;
        std::unique_ptr<GameObject> owned = o->scene_ ? o->scene_->Release(o) : nullptr;
        owned.reset();
    };
    release(obj);
}

void Engine::DestroyImmediate(Component* c) {
    if (!c || !c->alive() || c->tornDown_) return;
    GameObject* owner = c->gameObject();
    TearDownComponent(c);
    if (owner) owner->RemoveDestroyedComponents();
}

void Engine::CompactComponents() {
    if (deadComponents_ == 0) return;
    constexpr uint32_t kGone = UINT32_MAX;
    compactedSlot_.assign(components_.size(), kGone);
    size_t kept = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!components_[i]) continue;
        components_[kept] = components_[i];
        components_[kept]->registryIndex_ = kept;
        compactedSlot_[i] = static_cast<uint32_t>(kept);
        ++kept;
    }
    components_.resize(kept);
    for (auto& slots : hookSlots_) {
        size_t k = 0;
        for (uint32_t s : slots)
            if (compactedSlot_[s] != kGone) slots[k++] = compactedSlot_[s];
        slots.resize(k);
    }
    deadComponents_ = 0;
}

void Engine::MoveToScene(GameObject* obj, Scene* scene) {
    if (!obj || obj->scene_ == scene) return;
    std::function<void(GameObject*)> move = [&](GameObject* o) {
        if (o->scene_ != scene) {
            auto owned = o->scene_->Release(o);
            if (owned) scene->Add(std::move(owned));
        }
        for (Transform* ch : o->transform_.children()) move(ch->gameObject());
    };
    move(obj);
}

void Engine::MoveToPersistent(GameObject* obj) {
    if (!obj) return;
    MoveToScene(obj->transform()->root()->gameObject(), persistent_.get());
}

void Engine::SwitchScene(const std::string& name) {
    int buildIndex = 0;
    const SceneManager::Builder* builder = sceneManager.BuilderOf(name, &buildIndex);
    if (!builder) {
        Log::Error("unknown scene \"", name, "\"");
        return;
    }
    for (GameObject* root : active_->GetRootGameObjects()) DestroyImmediate(root);
    CompactComponents();
    active_ = std::make_unique<Scene>(name, buildIndex);
    try {
        (*builder)(*active_);
    } catch (const std::exception& e) {
        Log::Error("building scene \"", name, "\" failed: ", e.what());
    }
    OnSceneLoaded.Invoke(name);
}

void Engine::LoadSceneNow(const std::string& name) { SwitchScene(name); }

}  // namespace engine
