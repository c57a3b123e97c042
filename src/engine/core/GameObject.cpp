/*
 * Creates scene objects, caches whether each is active in the hierarchy, and drives the Awake,
 * OnEnable and OnDisable calls of their components. The scene owns the objects and each object
 * owns its components, while transforms link parent and child by raw pointer. An activity change
 * takes two passes: RefreshActiveCache settles the flags of the whole subtree, then
 * PropagateActivity runs the callbacks, which therefore see the new state everywhere.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), transform_(this), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::current();
    Scene* scene = parent ? parent->gameObject()->scene() : e.activeScene();
    GameObject* obj = scene->Add(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
    if (parent) {
        obj->transform_.parent_ = parent;
        parent->children_.push_back(&obj->transform_);
    }
    // The flag starts out true, so an object made under an inactive parent is corrected here.
    obj->RefreshActiveCache();
    return obj;
}

GameObject* GameObject::CreateInactive(std::string name, Transform* parent) {
    GameObject* obj = Create(std::move(name), parent);
    // Both flags can be set directly because the object has no components or children yet.
    // Components attached from now on wait for activation to get their Awake.
    obj->activeSelf_ = false;
    obj->activeInHierarchy_ = false;
    return obj;
}

void GameObject::RefreshActiveCache() {
    Transform* p = transform_.parent();
    bool was = activeInHierarchy_;
    // Reads the parent's cached flag, so the walk must go from parent to child.
    activeInHierarchy_ = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (activeInHierarchy_ && !was)
        if (Engine* e = Engine::currentOrNull())
            for (auto& c : components_) e->WakeHooks(c.get());
    for (Transform* child : transform_.children()) child->gameObject()->RefreshActiveCache();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    // Owner, list and registry are set before Awake, so that callback can already reach its object
    // and siblings.
    components_.push_back(std::move(c));
    Engine::current().RegisterComponent(raw);
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled the component or marked it for destruction, so its state is
        // checked again.
        if (raw->enabled_ && !raw->destroyRequested_ && raw->alive()) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
            Engine::current().QueueStart(raw);
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag flips. Under an inactive parent it is false before and after, so no
    // callbacks run.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveCache();
    PropagateActivity(was);
}

void GameObject::PropagateActivity(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    Engine& e = Engine::current();
    // Components can add components or children while we walk; iterate by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_) continue;
        if (now) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && !c->enabledCalled_) {
                // Set before the call, so a nested activity change inside OnEnable doesn't enable
                // it twice.
                c->enabledCalled_ = true;
                c->OnEnable();
                // A component that has started is not queued again when re-enabled.
                if (!c->started_) e.QueueStart(c);
            }
        } else if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    // An object that goes inactive stops the routines of its components.
    if (!now) e.routines.StopAllOnObject(this);
    // A copy, since callbacks may add or move children during the walk.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* child : kids) {
        GameObject* g = child->gameObject();
        if (!g->activeSelf_) continue;  // its own flag keeps it inactive either way
        g->PropagateActivity(wasActive);
    }
}

void GameObject::OnParentChanged() {
    RefreshActiveCache();
    // An object without a parent stays in its present scene; otherwise it follows the parent's.
    Scene* target = transform_.parent() ? transform_.parent()->gameObject()->scene() : scene_;
    if (target != scene_) Engine::current().MoveToScene(this, target);
}

void GameObject::RemoveDestroyedComponents() {
    // Erasing the unique_ptr deletes the component, so only those already torn down go.
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->tornDown_; });
}

namespace {
template <typename F> GameObject* FirstActive(F&& match) {
    // The active scene comes before the persistent one, so its match wins.
    for (Scene* s : Engine::current().loadedScenes())
        for (auto& o : s->objects())
            if (!o->destroyRequested() && o->activeInHierarchy() && match(*o)) return o.get();
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FirstActive([&](const GameObject& o) { return o.name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstActive([&](const GameObject& o) { return o.tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* s : Engine::current().loadedScenes())
        for (auto& o : s->objects())
            if (!o->destroyRequested() && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
    return out;
}

}  // namespace engine
