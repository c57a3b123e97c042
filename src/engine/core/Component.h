#pragma once
// A behaviour attached to a scene object. The engine calls the hooks in this order:
// Awake (created), OnEnable, Start (before its first frame), FixedUpdate (every physics step),
// Update (every frame), LateUpdate (after every frame), OnDisable, OnDestroy; plus the contact
// and trigger calls, delivered after the physics step.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyRequested() const { return destroyRequested_; }
    bool started() const { return started_; }
    // A component with nothing to do until something calls on it (a faded effect) leaves the
    // frame passes; WakeUp brings it back in its place.
    void Rest() { resting_ = true; }
    void WakeUp();
    bool resting() const { return resting_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty hooks note that they are empty, so the frame passes stop calling them: an
    // override must not call them (its own hook would never be called again).
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The contact hooks, empty, note it the same way: contacts go to every component of an
    // object, and most have none of these.
    enum ContactHook : uint8_t {
        kCollisionEnter = 1, kCollisionStay = 2, kCollisionExit = 4,
        kTriggerEnter = 8, kTriggerStay = 16, kTriggerExit = 32,
    };
    virtual void OnCollisionEnter(const Collision&) { noContactHooks_ |= kCollisionEnter; }
    virtual void OnCollisionStay(const Collision&) { noContactHooks_ |= kCollisionStay; }
    virtual void OnCollisionExit(const Collision&) { noContactHooks_ |= kCollisionExit; }
    virtual void OnTriggerEnter(Collider*) { noContactHooks_ |= kTriggerEnter; }
    virtual void OnTriggerStay(Collider*) { noContactHooks_ |= kTriggerStay; }
    virtual void OnTriggerExit(Collider*) { noContactHooks_ |= kTriggerExit; }
    bool lacksContactHook(ContactHook hook) const { return (noContactHooks_ & hook) != 0; }

    // Calls scheduled by name on scaled game time.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Routines run until they finish, are stopped, or this component or its object goes away.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool destroyRequested_ = false;
    bool tornDown_ = false;
    // Set once it starts a routine or schedules a call, so tearing down the many components
    // that never did skips searching the runners.
    bool ranRoutines_ = false;
    bool scheduledCalls_ = false;
    bool noFixedUpdate_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool resting_ = false;
    uint8_t noContactHooks_ = 0;
    uint8_t parkedHooks_ = 0;  // the frame passes it was taken out of while it could not run
    size_t registryIndex_ = 0;
};

// Requests destruction at the end of the frame (or after a delay in scaled seconds).
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* comp, float delay = 0);
// Moves a root object (and its children) to the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
