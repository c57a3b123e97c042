/*
 * Owns a scene's objects in a list and stores each object's slot in the object itself, so
 * releasing one needs no search. Release empties the slot, and closing the holes later renumbers
 * the objects that moved.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject* Scene::Add(std::unique_ptr<GameObject> obj) {
    GameObject* raw = obj.get();
    raw->scene_ = this;
    raw->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(obj));
    return raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* obj) {
    // The slot must still hold this very object; null or an object of another scene yields null.
    if (!obj || obj->scene_ != this || obj->sceneIndex_ >= objects_.size() || objects_[obj->sceneIndex_].get() != obj)
        return nullptr;
    auto out = std::move(objects_[obj->sceneIndex_]);
    // With 200 slots the list is compacted at the 101st hole.
    ++holes_;
    // Keep the list from filling up with holes while nobody reads it.
    if (holes_ > 64 && holes_ * 2 > objects_.size()) CloseHoles();
    return out;
}

void Scene::CloseHoles() const {
    if (holes_ == 0) return;
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
    holes_ = 0;
}

const std::vector<std::unique_ptr<GameObject>>& Scene::objects() const {
    CloseHoles();
    return objects_;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // Skips holes instead of closing them, so stored slots stay unchanged here.
    for (auto& o : objects_)
        if (o && !o->transform()->parent()) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
