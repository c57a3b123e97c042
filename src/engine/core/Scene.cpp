#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject* Scene::Add(std::unique_ptr<GameObject> obj) {
    GameObject* raw = obj.get();
    raw->scene_ = this;
    objects_.push_back(std::move(obj));
    return raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == objects_.end()) return nullptr;
    auto out = std::move(*it);
    objects_.erase(it);
    return out;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform()->parent()) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
