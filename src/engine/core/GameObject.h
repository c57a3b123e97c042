#pragma once
// A scene object: a name, tag, layer, active flag, transform and components. Owned by its scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Makes an object in the active scene (or the parent's scene), under the given parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Starts inactive so a builder can fill every field before the first lifecycle call.
    static GameObject* CreateInactive(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool destroyRequested() const { return destroyRequested_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants depth first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lookups across every loaded scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    GameObject(std::string n, Scene* scene);
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    // Recomputes the cached hierarchy flag of this subtree from its own flags and the parent's.
    void RefreshActiveCache();
    // Runs the enable/disable transitions of this subtree after an activity change.
    void PropagateActivity(bool wasActive);
    void RemoveDestroyedComponents();
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children())
            c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_;
    Scene* scene_;
    size_t sceneIndex_ = 0;  // where the scene keeps it
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // cached: every frame pass asks it of every component
    bool destroyRequested_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
