#pragma once
// A loaded scene: the objects it owns. The engine keeps one active scene and one persistent
// scene whose objects survive scene loads. Releasing an object leaves a hole that is closed the
// next time the list is read, so tearing down a big scene does not shift the list per object.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    GameObject* Add(std::unique_ptr<GameObject> obj);
    // Hands ownership of obj (not its children) to the caller.
    std::unique_ptr<GameObject> Release(GameObject* obj);
    // In the order they were added.
    const std::vector<std::unique_ptr<GameObject>>& objects() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t objectCount() const { return objects_.size() - holes_; }

private:
    void CloseHoles() const;

    std::string name_;
    int buildIndex_;
    mutable std::vector<std::unique_ptr<GameObject>> objects_;
    mutable size_t holes_ = 0;
};

}  // namespace engine
