/*
 * Handles a component's enable and wake transitions, and hands its timed calls, coroutines and
 * destruction to the current engine. SetEnabled and WakeUp return it to the frame passes that
 * parked it. Scheduling a call or starting a routine sets a flag, which teardown reads to decide
 * whether that runner must be searched for leftovers.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // This comes before the inactive check because waking too early is harmless: a pass that still
    // finds the component idle parks it again.
    if (enabled)
        if (Engine* e = Engine::currentOrNull()) e->WakeHooks(this);
    if (!owner_ || !owner_->activeInHierarchy() || destroyRequested_) return;
    // The enabledCalled_ flag pairs each OnEnable with one OnDisable. Awake is held back until the
    // first enabling on an active object.
    if (enabled && !enabledCalled_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        enabledCalled_ = true;
        OnEnable();
        // Start is only queued; the engine calls it before the next fixed step or Update.
        if (!started_) Engine::current().QueueStart(this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::WakeUp() {
    if (!resting_) return;
    resting_ = false;
    if (Engine* e = Engine::currentOrNull()) e->WakeHooks(this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    Engine& e = Engine::current();
    scheduledCalls_ = true;
    // A negative delay counts as 0: at time 12, a delay of -3 is due at 12.
    e.invokes.Schedule(this, name, e.time.time + std::max(0.0f, delay), 0, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call) {
    Engine& e = Engine::current();
    scheduledCalls_ = true;
    // The floor keeps the interval above 0, the value Invoke passes for a single call.
    e.invokes.Schedule(this, name, e.time.time + std::max(0.0f, delay), std::max(rate, 1e-4f), std::move(call));
}

void Component::CancelInvoke(const std::string& name) { Engine::current().invokes.Cancel(this, name); }
void Component::CancelInvoke() { Engine::current().invokes.CancelAll(this); }
bool Component::IsInvoking(const std::string& name) const { return Engine::current().invokes.IsInvoking(this, name); }
bool Component::IsInvoking() const { return Engine::current().invokes.IsInvoking(this); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Like the engines this mirrors, an inactive object cannot start routines.
    if (!owner_ || !owner_->activeInHierarchy()) return {};
    ranRoutines_ = true;
    return Engine::current().routines.Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { Engine::current().routines.Stop(handle); }
void Component::StopAllCoroutines() { Engine::current().routines.StopAll(this); }

void Destroy(GameObject* obj, float delay) {
    if (obj) Engine::current().QueueDestroy(obj, delay);
}

void Destroy(Component* comp, float delay) {
    if (comp) Engine::current().QueueDestroy(comp, delay);
}

void DontDestroyOnLoad(GameObject* obj) { Engine::current().MoveToPersistent(obj); }

}  // namespace engine
